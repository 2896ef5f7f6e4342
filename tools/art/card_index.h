#pragma once

// The corner indexes. The program cuts the scalable sheets into faces and then draws each face's
// indexes anew from two images made for the card size: the numbers image (13 ranks in a red and a
// black row) and the suits image (four bands, hearts to spades). This unit makes those images, and
// puts indexes on faces the same way the program does, for the fixed sets and the contact sheet.

#include "art/card_sources.h"
#include "art/card_style.h"

#include <QImage>
#include <QPainterPath>

// Where the indexes of a set sit on a card of one size, in pixels of the card.
struct TIndexLayout {
    int RankTop = 0; // Top of the rank letters.
    int RankHeight = 0; // From the top of a letter to its foot.
    double CentreX = 0; // Rank and suit sign are centred on this column.
    double PenWeight = 1;
    int SuitTop = 0;
    int SuitHeight = 0;
    int NumberCellWidth = 0; // A cell of the numbers image, drawn at the card's corner.
    int NumberCellHeight = 0;
    int SuitBandPitch = 0; // Height of a band of the suits image, separator included.
};

// The index layout of the style at a size letter (one of the eight card sizes).
TIndexLayout fnIndexLayout(const TCardStyle& style, const TCardArtSources& sources, char letter);

// The outline of an index letter ("A" .. "K", or a letter of "JOKER") written with the style's pen:
// `height` pixels from its top at `top` to its foot, centred on `centreX`.
QPainterPath fnIndexLetterPath(const TCardStyle& style, const TCardArtSources& sources, const QString& text,
    double centreX, double top, double height);

// "CZ<set>_NUMBERS_<letter>": white is clear; each cell holds its rank at the place it takes on the
// card, the red row above the black one.
QImage fnMakeNumbersImage(const TCardStyle& style, const TCardArtSources& sources, char letter);

// "CZ<set>_SUITS_<letter>": bands for hearts, diamonds, clubs and spades; the colour of the pixel
// (1, 1), white, is clear.
QImage fnMakeSuitsImage(const TCardStyle& style, const TCardArtSources& sources, char letter);

// The numbers and suits images with their copies turned by 180 degrees, made once for many faces.
struct TIndexImages {
    QImage Numbers;
    QImage Suits;
    QImage TurnedNumbers;
    QImage TurnedSuits;
};

TIndexImages fnPrepareIndexImages(const QImage& numbers, const QImage& suits);

// Draws the four index parts of the card (suit 0..3, rank 1..13) on a 32-bit face from the images,
// as the program's card loader does: rank and suit at the top-left, both turned at the bottom-right.
void fnComposeIndexes(QImage& face, int suit, int rank, const TIndexImages& images);
