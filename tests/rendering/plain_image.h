#pragma once

#include "foundation/bitmap_filters.h"

#include <QImage>

// An image of one colour in the format of every picture of the table.
inline QImage plainImage(int width, int height, QRgb colour)
{
    QImage image(width, height, kBitmap24Format);
    image.fill(colour);
    return image;
}
