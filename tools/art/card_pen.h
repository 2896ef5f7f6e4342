#pragma once

// The index pen: letters are drawn by sweeping a small convex nib along their centre lines, which
// gives even strokes with a round nib and thick and thin strokes with an oval or a broad one.

#include "art/card_style.h"

#include <QPainterPath>
#include <QPolygonF>

// The nib of the pen for strokes of that weight in pixels. Below about a pixel and a half thick and
// thin strokes cannot be told apart, so small letters always get the round nib.
QPolygonF fnIndexNib(TIndexPen pen, double weight);

// The area the nib covers when it is moved along every subpath of the centre lines. The result is
// one path whose parts all turn the same way, so filling it with the winding rule paints their
// union in one pass, without seams.
QPainterPath fnSweepNib(const QPainterPath& centreLines, const QPolygonF& nib);
