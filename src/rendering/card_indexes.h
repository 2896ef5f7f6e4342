#pragma once

#include "rendering/card_images.h"

#include <QImage>

#include <array>
#include <string_view>

// Composed card indexes. Faces cut from a sheet made at the largest size would show blurred corner
// indexes at small sizes, so each face gets its rank and suit sign drawn anew from a numbers image and a
// suits image made for the card size: at the top-left, and turned by 180 degrees at the bottom-right.
//
// Numbers image: 13 columns (ace .. king) by 2 rows (red ranks above black ones), cells separated by
// one-pixel lines, white is clear. Suits image: 4 bands (hearts, diamonds, clubs, spades from the top),
// the colour of its pixel (1, 1) is clear.

// Which of the four index parts a face gets.
struct TCardPartFlags {
    bool TopNumber = true;
    bool TopSuit = true;
    bool BottomNumber = true;
    bool BottomSuit = true;
    bool operator==(const TCardPartFlags&) const = default;
};

// True when the pack set id (compared in lower case) carries some indexes of its own, so that some
// parts must be left out.
bool fnIsListedPackSet(std::string_view setName);

// The parts a face of card number 1..52 (hearts ace .. spades king) gets for the pack set id.
TCardPartFlags fnGetCardPartFlags(int cardNumber, std::string_view setName);

// The suits image made at size Z fitted to a numbers image of another size: the four bands without the
// lines between them, resampled (linear) to Trunc(numbers width / 13) + 1 pixels wide and sharpened.
QImage fnFitSuitsImage(const QImage& suitsZ, int numbersWidth);

// Draws the indexes on faces 0..51 from the numbers and suits images, with the suit substitution of a
// one- or two-suit deck. For a listed pack set the parts come from fnGetCardPartFlags; otherwise every
// face gets all four. Nothing is drawn when either image is empty or too small to hold its cells.
void fnComposeCardIndexes(std::array<QImage, kCardImageCount>& faces, const QImage& numbers,
    const QImage& suits, int suitCount, std::string_view setName);
