#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// Fills the rectangle with a vertical gradient in 256 solid bands, from colour2 at the bottom to
// almost colour1 at the top (the top band is colour2 + 255/256 of the difference). The pixels
// filled are exactly those of the rectangle; an empty rectangle fills nothing.
void fnFillGradientVertical(
    QPainter& canvas, const QRect& rect, const QColor& colour1, const QColor& colour2);

// a x b / c rounded to the nearest integer, halves away from zero, computed without overflow;
// -1 when c is 0 or the result does not fit an int.
int fnMulDiv(int a, int b, int c);
