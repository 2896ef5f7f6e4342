#pragma once

#include <QColor>
#include <QImage>

// The source turned by the angle in degrees (positive angles turn it counter-clockwise on the
// screen) into a new 32-bit picture of the turned bounding box's size; the pixels that fall
// outside the source take the background colour. The picture is Format_RGB32 for a source
// without alpha (the background colour opaque) and Format_ARGB32 for a source with alpha (the
// background colour with its own alpha). Turns by multiples of 90 degrees move every pixel
// exactly. Always gives true.
bool fnRotateBitmap(const QImage& source, const QColor& background, QImage& target, double angle);
