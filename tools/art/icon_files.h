#pragma once

// Icon and cursor files in the common .ico / .cur layout: a directory of images, each stored as a
// 32-bit bitmap with its transparency mask (or as PNG from 256 pixels up). A cursor's directory
// entry carries its hot spot.

#include <QByteArray>
#include <QImage>
#include <QPoint>

#include <vector>

// An icon file holding every image (at most 256 x 256 each).
QByteArray fnIconFile(const std::vector<QImage>& images);

// A cursor file of one image with its hot spot.
QByteArray fnCursorFile(const QImage& image, QPoint hotspot);

// The hot spot stored in a cursor file's first directory entry; false when the data is not a
// cursor file.
bool fnCursorHotspot(const QByteArray& file, QPoint& hotspot);
