#pragma once

// Painting helpers shared by the art generators: smooth noise for textures, colour mixing and
// drawing a design given in its own logical size into an image of any pixel size.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

#include <cstdint>
#include <functional>

// Smooth value noise in [0, 1] on a lattice of unit cells. With a period above 0 along an axis the
// noise repeats after that many cells, so textures made from it tile without seams.
double fnValueNoise(double x, double y, std::uint32_t seed, int periodX = 0, int periodY = 0);

// Octaves of value noise, each twice as fine and half as strong as the last, scaled to [0, 1].
double fnFractalNoise(double x, double y, std::uint32_t seed, int octaves, int periodX = 0, int periodY = 0);

// The colour a + (b - a) * t per channel, alpha included.
QColor fnMixArtColour(const QColor& a, const QColor& b, double t);

// An image of `pixels` filled with `base`, on which `draw` paints in a coordinate system of
// `logical` units (antialiased), so one design serves every size.
QImage fnRenderDesign(
    QSize pixels, QSizeF logical, const QColor& base, const std::function<void(QPainter&)>& draw);
