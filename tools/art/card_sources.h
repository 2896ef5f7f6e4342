#pragma once

// The vector sources of the card faces under resources/cards/: the four suit signs and the centre
// lines of the index letters.

#include <QPainterPath>
#include <QString>

#include <array>
#include <map>

class ArtOutput;

// Suits in the order the program counts them.
enum TSuit { kHearts = 0, kDiamonds = 1, kClubs = 2, kSpades = 3 };

struct TIndexLetter {
    double Width = 0; // On the 100-unit letter line.
    QPainterPath Strokes;
    QPainterPath Serifs; // Empty when the letter has none.
};

struct TCardArtSources {
    std::array<QPainterPath, 4> Suits; // Filled outlines in a 100 x 100 box.
    std::map<QString, TIndexLetter> Letters; // "A", "2" .. "10", "J", "Q", "K", and the letters of "JOKER".
};

// Reads the sources; false (with every problem recorded in `errors`) when one is missing or bad.
bool fnLoadCardArtSources(TCardArtSources& sources, ArtOutput& errors);

// The outline of a suit sign `height` units high with its middle at `centre`, upside down when
// `inverted`.
QPainterPath fnSuitSignPath(
    const TCardArtSources& sources, int suit, QPointF centre, double height, bool inverted = false);

// The text of a rank 1..13 as the index writes it.
QString fnRankText(int rank);

// True for hearts and diamonds.
bool fnIsRedSuit(int suit);
