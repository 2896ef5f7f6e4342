#pragma once

#include <QColor>
#include <QImage>

// Small pictures shared by the bitmap tests.

// A picture in which every pixel has its own colour, so any moved, lost or doubled pixel shows.
inline QImage patternImage(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba((x * 37 + 11) % 256, (y * 53 + 7) % 256, (x * 5 + y * 17) % 256, 255));
    return image.convertToFormat(format);
}

// A picture of one colour.
inline QImage filledImage(int width, int height, QRgb colour, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(width, height, format);
    image.fill(QColor::fromRgba(colour));
    return image;
}
