#pragma once

#include "rendering/card_images.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <array>
#include <string>

// Card sheets and the faces cut from them. A card sheet holds 5 columns by 12 rows of card cells: rows
// 3s, 3s + 1 and 3s + 2 belong to suit s (hearts, diamonds, clubs, spades) and hold ace to 5, 6 to 10
// and jack to king; the free cell at column 3 of row 11 holds the stack face. A fixed set has one sheet
// of 6 x 4 cells per suit and size, of which the top three rows are read in the same order.

// The size letter of a card sheet measured width x height (5 x 12 cards of that letter's size); ' '
// for a sheet of any other size. The smallest size "L" has no sheets.
char fnSheetSizeLetter(int width, int height);

// The suit (0..3) whose pictures fill the suit slot 0..3 of a deck of that many suits: a one-suit deck
// shows spades in every slot, a two-suit deck hearts in the first two and spades in the last two, any
// other deck each suit in its own slot.
int fnSuitSlotSource(int slot, int suitCount);

// The cell (column, row) of a card of suit 0..3 and rank 1..13 in a card sheet; in a per-suit sheet
// the row is taken for suit 0.
QPoint fnSheetCell(int suit, int rank);

// Cuts the 52 faces and the stack face out of a sheet that measures 5 x 12 cards of the given size,
// substituting suits for a one- or two-suit deck. The joker (face 52) is left as it is. A face whose
// cell lies outside the sheet comes out white.
void fnCutCardSheet(const QImage& sheet, QSize card, int suitCount,
    std::array<QImage, kCardImageCount>& faces, QImage& stackFace);

// Cuts faces firstFace .. firstFace + 12 out of a per-suit sheet of a fixed set.
void fnCutSuitSheet(
    const QImage& sheet, QSize card, int firstFace, std::array<QImage, kCardImageCount>& faces);

// The unsharp-mask amounts a set gets: Sheet for the whole sheet after resampling, Court for the jacks,
// queens and kings, Number for the 2 to 10 and Ace for the aces.
struct TSharpenAmounts {
    double Sheet = 0;
    double Court = 0;
    double Number = 0;
    double Ace = 0;
    bool operator==(const TSharpenAmounts&) const = default;
};

// The amounts of a built-in set (empty name; by its three-digit number) or of a named set (a pack set
// id or a customized sheet's path, searched in lower case), at size Z or at any other size.
TSharpenAmounts fnSharpenAmounts(const std::string& setName, const std::string& setNumber, bool atSizeZ);

// Sharpens the faces by part at their own size; an amount of 0 leaves that part alone.
void fnSharpenFaceParts(std::array<QImage, kCardImageCount>& faces, const TSharpenAmounts& amounts);

// The stack face made from the two of hearts: its top-right third (Trunc(width / 3) x Trunc(height / 3))
// mirrored top to bottom and drawn over its bottom-right third.
QImage fnMakeStackFace(const QImage& twoOfHearts);
