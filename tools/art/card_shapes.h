#pragma once

// The card's shape for the program's corner cutting and drag shadow.
//
// Corner images describe the top-left corner of a card of one size; the program turns them for the
// other corners. All four are squares of the same side:
//   "_a1" the weight of the table beneath: white outside the card, black on it, grey on the rim;
//   "_a2" strictly black and white: white where the corner pixel is rewritten;
//   "_a3" the outline: grey on the rim (the edge line as it looks on a light table), white elsewhere;
//   "_a4" the bottom-right corner for the drag shadow: white outside the card, black on it.
//
// The shadow templates are grey multipliers (white leaves the table as it is) designed for the
// largest card and scaled by the program: "crd_shd1" the strip right of a card, as high as the card
// and its shadow, "crd_shd2" the strip below it, as wide as the card, "crd_shd3" the inner corner.

#include <QImage>
#include <QSize>

enum class TCornerImage { Alpha = 1, Region = 2, Outline = 3, ShadowMask = 4 };

// A corner image for the card size.
QImage fnMakeCornerImage(QSize cardSize, TCornerImage kind);

// The shadow templates 1 (right strip), 2 (bottom strip) and 3 (inner corner).
QImage fnMakeShadowTemplate(int number);

// The shadow's multiplier at a point of the largest card's grid (the card covers 0..146 x 0..198):
// 1 leaves the table unchanged, smaller values darken it.
double fnShadowMultiplier(double x, double y);
