#pragma once

// A small layered vector format for the art sources. A drawing is a JSON array of layers painted in
// order; each layer has one geometry, an optional transform and its paint:
//
//   geometry  "d": SVG path data | "shape": name in the shape table | "circle": [cx, cy, r] |
//             "ellipse": [cx, cy, rx, ry] | "rect": [x, y, w, h] or [x, y, w, h, radius] |
//             "text": {"text", "font", "size", "bold", "italic", "x", "y"} (centred on x, y) |
//             "group": [layers]
//   transform "at": [x, y], "rotate": degrees, "scale": s or [sx, sy] (applied in that order)
//   paint     "fill": colour or gradient, "stroke": colour or gradient, "width", "opacity"
//   clipping  "clip": true makes the geometry clip the layers after it in the same group
//   copies    "repeat": n with "step": [dx, dy] and "turn": degrees per copy, or "spiral": true
//             with "spread" (golden-angle spiral)
//
// A gradient is {"linear": [x1, y1, x2, y2], "stops": [[0, colour], [1, colour]]} or
// {"radial": [cx, cy, r], "stops": [...]}. Shapes in the table are path data or layer arrays.

#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QString>

class ArtOutput;

// Paints the layers; problems are recorded in `errors`, naming `where`.
void fnPaintLayers(QPainter& painter, const QJsonArray& layers, const QJsonObject& shapes, ArtOutput& errors,
    const QString& where);

// The outline of one layer's geometry in the layer's own coordinates (transform not applied).
QPainterPath fnLayerGeometry(
    const QJsonObject& layer, const QJsonObject& shapes, ArtOutput& errors, const QString& where);

// A brush from a colour text or a gradient object.
QBrush fnArtBrush(const QJsonValue& value);
