/*
 * Turns JSON layer arrays into painter calls or into a single outline. Painting runs from
 * fnPaintLayers through paintAt and paintLayer, which call each other for groups and composed
 * shapes; outlines come from rawGeometry, which joins nested parts through shapePath and
 * placedGeometry. Both routes share the shape table, the error list and a depth count that ends
 * circular references. A bad piece is recorded and left out while the rest is still drawn, so
 * success shows in the error list and not in a return value.
 */
#include "art/vector_art.h"

#include "art/art_output.h"
#include "art/vector_paths.h"

#include <QFont>
#include <QGradient>
#include <QtMath>

#include <cmath>

namespace {

// Shapes may refer to other shapes; a chain deeper than this is a loop in the sources.
constexpr int kMaxDepth = 12;

// Entries missing from the array read as 0, because QJsonArray::at() gives an undefined value
// beyond the end.
QRectF rectFrom(const QJsonArray& values)
{
    return QRectF(
        values.at(0).toDouble(), values.at(1).toDouble(), values.at(2).toDouble(), values.at(3).toDouble());
}

// Lays the text out with its baseline at the origin, then moves the outline as a whole. A box from
// (0, -10) to (20, 0) has its centre at (10, -5); for x = 50 and y = 50 it moves by (40, 55) and
// covers 40 to 60 across and 45 to 55 down.
QPainterPath textPath(const QJsonObject& text)
{
    QFont font(text.value(QLatin1String("font")).toString(QStringLiteral("DejaVu Sans")));
    // Qt wants a pixel size above zero. toInt() accepts whole numbers, so a size of 10.5 falls
    // back to 12.
    font.setPixelSize(qMax(1, text.value(QLatin1String("size")).toInt(12)));
    font.setBold(text.value(QLatin1String("bold")).toBool(false));
    font.setItalic(text.value(QLatin1String("italic")).toBool(false));
    // Hinting would fit the glyphs to a pixel grid, but this outline is scaled later by the layer
    // and painter transforms.
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(0, 0, font, text.value(QLatin1String("text")).toString());
    // Centred on the glyphs' own box, so that letters of any shape sit in the middle of their place.
    const QRectF box = path.boundingRect();
    const QPointF centre(
        text.value(QLatin1String("x")).toDouble(), text.value(QLatin1String("y")).toDouble());
    path.translate(centre - box.center());
    return path;
}

QPainterPath rawGeometry(
    const QJsonObject& layer, const QJsonObject& shapes, ArtOutput& errors, const QString& where, int depth);
QTransform layerTransform(const QJsonObject& layer);

// The layer's outline in the coordinates of the group that holds it.
QPainterPath placedGeometry(
    const QJsonObject& layer, const QJsonObject& shapes, ArtOutput& errors, const QString& where, int depth)
{
    return layerTransform(layer).map(rawGeometry(layer, shapes, errors, where, depth));
}

void paintAt(QPainter& painter, const QJsonArray& layers, const QJsonObject& shapes, ArtOutput& errors,
    const QString& where, int depth);

// Resolves a name from the shape table: a text is path data, an array is a list of layers. Path
// data with an error yields an empty path besides the recorded message, so the caller simply adds
// nothing.
QPainterPath shapePath(
    const QString& name, const QJsonObject& shapes, ArtOutput& errors, const QString& where, int depth)
{
    const QJsonValue shape = shapes.value(name);
    if (shape.isString()) {
        QString error;
        const QPainterPath path = fnParseSvgPath(shape.toString(), &error);
        if (!error.isEmpty()) {
            errors.addError(QStringLiteral("%1: shape %2: %3").arg(where, name, error));
        }
        return path;
    }
    if (shape.isArray()) {
        // A composed shape's outline is the union of its parts' outlines; overlapping parts must
        // not cut holes into each other.
        QPainterPath path;
        for (const QJsonValue& part : shape.toArray()) {
            // The growing depth is what stops a shape that contains itself. A composed shape costs
            // two levels: starting from a layer at depth 0, the parts of the sixth nested shape
            // are at 12 and still pass, those of the seventh are at 14 and are refused by
            // rawGeometry.
            path = path.united(placedGeometry(part.toObject(), shapes, errors, where, depth + 1));
        }
        return path;
    }
    errors.addError(QStringLiteral("%1: unknown shape \"%2\"").arg(where, name));
    return {};
}

// Each call works in the coordinates set up by the calls before it, so a point is scaled first,
// then rotated, then moved. With "at" [10, 0], "rotate" 90 and "scale" 2, the point (1, 0) becomes
// (2, 0), then (0, 2), then (10, 2). Changing the order of the calls would move existing drawings.
QTransform layerTransform(const QJsonObject& layer)
{
    QTransform transform;
    const QJsonArray at = layer.value(QLatin1String("at")).toArray();
    if (at.size() == 2) {
        transform.translate(at.at(0).toDouble(), at.at(1).toDouble());
    }
    if (layer.contains(QLatin1String("rotate"))) {
        transform.rotate(layer.value(QLatin1String("rotate")).toDouble());
    }
    const QJsonValue scale = layer.value(QLatin1String("scale"));
    if (scale.isArray()) {
        // A missing second factor counts as 1, so [2] stretches the width alone, while the plain
        // number 2 scales both ways.
        transform.scale(scale.toArray().at(0).toDouble(1.0), scale.toArray().at(1).toDouble(1.0));
    } else if (scale.isDouble()) {
        transform.scale(scale.toDouble(), scale.toDouble());
    }
    return transform;
}

// Builds the outline without the layer's own transform; parts of a group or composed shape do get
// theirs, through placedGeometry. The first geometry key found in this order wins, so a layer with
// both "circle" and "rect" is a circle.
QPainterPath rawGeometry(
    const QJsonObject& layer, const QJsonObject& shapes, ArtOutput& errors, const QString& where, int depth)
{
    QPainterPath path;
    if (depth > kMaxDepth) {
        errors.addError(QStringLiteral("%1: shapes refer to each other in a loop").arg(where));
        return path;
    }
    if (layer.contains(QLatin1String("d"))) {
        QString error;
        path = fnParseSvgPath(layer.value(QLatin1String("d")).toString(), &error);
        if (!error.isEmpty()) {
            errors.addError(QStringLiteral("%1: %2").arg(where, error));
        }
    } else if (layer.contains(QLatin1String("shape"))) {
        path = shapePath(layer.value(QLatin1String("shape")).toString(), shapes, errors, where, depth + 1);
    } else if (layer.contains(QLatin1String("circle"))) {
        const QJsonArray c = layer.value(QLatin1String("circle")).toArray();
        path.addEllipse(
            QPointF(c.at(0).toDouble(), c.at(1).toDouble()), c.at(2).toDouble(), c.at(2).toDouble());
    } else if (layer.contains(QLatin1String("ellipse"))) {
        const QJsonArray e = layer.value(QLatin1String("ellipse")).toArray();
        path.addEllipse(
            QPointF(e.at(0).toDouble(), e.at(1).toDouble()), e.at(2).toDouble(), e.at(3).toDouble());
    } else if (layer.contains(QLatin1String("rect"))) {
        const QJsonArray r = layer.value(QLatin1String("rect")).toArray();
        // The fifth number is the optional corner radius; 0 gives square corners.
        const double radius = r.size() > 4 ? r.at(4).toDouble() : 0.0;
        path.addRoundedRect(rectFrom(r), radius, radius);
    } else if (layer.contains(QLatin1String("text"))) {
        path = textPath(layer.value(QLatin1String("text")).toObject());
    } else if (layer.contains(QLatin1String("group"))) {
        for (const QJsonValue& part : layer.value(QLatin1String("group")).toArray()) {
            path = path.united(placedGeometry(part.toObject(), shapes, errors, where, depth + 1));
        }
    } else {
        errors.addError(QStringLiteral("%1: a layer without geometry").arg(where));
    }
    return path;
}

void paintLayer(QPainter& painter, const QJsonObject& layer, const QJsonObject& shapes, ArtOutput& errors,
    const QString& where, int depth);

// Paints copies of a layer: each copy is moved by "step" and turned by "turn" degrees more than the
// last, or, with "spiral", placed on the golden-angle spiral with radius "spread" times the root of
// its number (the arrangement of seeds in a flower head).
void paintRepeated(QPainter& painter, const QJsonObject& layer, const QJsonObject& shapes, ArtOutput& errors,
    const QString& where, int depth)
{
    QJsonObject single = layer;
    // Without this, paintLayer would see "repeat" again and come straight back here without end.
    single.remove(QLatin1String("repeat"));
    // A missing or fractional count reads as 0 and paints nothing.
    const int count = qBound(0, layer.value(QLatin1String("repeat")).toInt(), 10000);
    const QJsonArray step = layer.value(QLatin1String("step")).toArray();
    const double turn = layer.value(QLatin1String("turn")).toDouble(0.0);
    const bool spiral = layer.value(QLatin1String("spiral")).toBool(false);
    const double spread = layer.value(QLatin1String("spread")).toDouble(1.0);
    for (int i = 0; i < count; ++i) {
        // Each copy starts from the same painter state and is placed by its number, so offsets do
        // not build up from one copy to the next.
        painter.save();
        if (spiral) {
            const double angle = qDegreesToRadians(137.50776 * i);
            // The square root gives the copies about equal room from the middle outwards, and the
            // added half keeps copy 0 off the exact centre. With a spread of 2, copy 0 lies about
            // 1.41 from the centre and copy 4 about 4.24.
            const double radius = spread * std::sqrt(i + 0.5);
            painter.translate(radius * std::cos(angle), radius * std::sin(angle));
        } else {
            // Moving before turning keeps the steps on a straight line, with each copy turned
            // about its own moved origin. With "step" [10, 0] and "turn" 15, copy 3 sits at 30 and
            // is turned by 45 degrees.
            painter.translate(step.at(0).toDouble() * i, step.at(1).toDouble() * i);
            painter.rotate(turn * i);
        }
        paintLayer(painter, single, shapes, errors, where, depth);
        painter.restore();
    }
}

void paintLayer(QPainter& painter, const QJsonObject& layer, const QJsonObject& shapes, ArtOutput& errors,
    const QString& where, int depth)
{
    if (layer.contains(QLatin1String("repeat"))) {
        paintRepeated(painter, layer, shapes, errors, where, depth);
        return;
    }
    painter.save();
    // The true argument combines the transform with the one already set; replacing it would lose
    // the placement by enclosing groups and copies.
    painter.setTransform(layerTransform(layer), true);
    if (layer.contains(QLatin1String("opacity"))) {
        // Opacities multiply through nested groups: 0.5 inside 0.5 paints at 0.25. The value acts
        // on each drawn piece, so overlapping parts of a translucent group show through one
        // another.
        painter.setOpacity(painter.opacity() * layer.value(QLatin1String("opacity")).toDouble(1.0));
    }
    if (layer.contains(QLatin1String("group"))) {
        paintAt(painter, layer.value(QLatin1String("group")).toArray(), shapes, errors, where, depth + 1);
        painter.restore();
        return;
    }
    // With a fill or stroke of its own, such a layer skips this branch and the joined outline of
    // the shape is painted in that one paint. Without either, the parts keep their own colours.
    if (layer.contains(QLatin1String("shape"))
        && shapes.value(layer.value(QLatin1String("shape")).toString()).isArray()
        && !layer.contains(QLatin1String("fill")) && !layer.contains(QLatin1String("stroke"))) {
        // A shape made of painted layers, used like a symbol.
        if (depth > kMaxDepth) {
            errors.addError(QStringLiteral("%1: shapes refer to each other in a loop").arg(where));
        } else {
            paintAt(painter, shapes.value(layer.value(QLatin1String("shape")).toString()).toArray(), shapes,
                errors, where, depth + 1);
        }
        painter.restore();
        return;
    }
    const QPainterPath path = rawGeometry(layer, shapes, errors, where, depth + 1);
    if (layer.value(QLatin1String("clip")).toBool(false)) {
        // The clip outlives this layer: it is undone when the enclosing group ends.
        painter.restore();
        // The restore above has to come first, or it would undo the new clip as well. It also
        // drops the layer's transform, which is why the path is mapped by hand here. Intersecting
        // means that a second clip in the group narrows the first.
        painter.setClipPath(layerTransform(layer).map(path), Qt::IntersectClip);
        return;
    }
    painter.setPen(Qt::NoPen);
    if (layer.contains(QLatin1String("fill"))) {
        // The fill goes first so that the stroke lies over its edge. Both are painted under the
        // layer's transform, so gradient points are in the layer's coordinates and a width of 2 at
        // scale 3 comes out as 6.
        painter.fillPath(path, fnArtBrush(layer.value(QLatin1String("fill"))));
    }
    if (layer.contains(QLatin1String("stroke"))) {
        QPen pen(fnArtBrush(layer.value(QLatin1String("stroke"))),
            layer.value(QLatin1String("width")).toDouble(1.0));
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        painter.strokePath(path, pen);
    }
    painter.restore();
}

// This save and restore pair is what ends a clip set by one of the layers; the layers after it in
// the array are still painted under it.
void paintAt(QPainter& painter, const QJsonArray& layers, const QJsonObject& shapes, ArtOutput& errors,
    const QString& where, int depth)
{
    painter.save();
    for (const QJsonValue& layer : layers) {
        paintLayer(painter, layer.toObject(), shapes, errors, where, depth);
    }
    painter.restore();
}

} // namespace

// Anything but an object is taken as a plain colour. In an object, "radial" wins over "linear",
// and the stops are handed to Qt in the order written, which should run from the lowest position
// to the highest.
QBrush fnArtBrush(const QJsonValue& value)
{
    if (!value.isObject()) {
        return QBrush(fnArtColour(value));
    }
    const QJsonObject object = value.toObject();
    const QJsonArray stops = object.value(QLatin1String("stops")).toArray();
    QGradientStops gradientStops;
    for (const QJsonValue& stop : stops) {
        gradientStops.append({stop.toArray().at(0).toDouble(), fnArtColour(stop.toArray().at(1))});
    }
    if (object.contains(QLatin1String("radial"))) {
        const QJsonArray r = object.value(QLatin1String("radial")).toArray();
        QRadialGradient gradient(QPointF(r.at(0).toDouble(), r.at(1).toDouble()), r.at(2).toDouble());
        gradient.setStops(gradientStops);
        return QBrush(gradient);
    }
    const QJsonArray l = object.value(QLatin1String("linear")).toArray();
    QLinearGradient gradient(l.at(0).toDouble(), l.at(1).toDouble(), l.at(2).toDouble(), l.at(3).toDouble());
    gradient.setStops(gradientStops);
    return QBrush(gradient);
}

QPainterPath fnLayerGeometry(
    const QJsonObject& layer, const QJsonObject& shapes, ArtOutput& errors, const QString& where)
{
    return rawGeometry(layer, shapes, errors, where, 0);
}

void fnPaintLayers(QPainter& painter, const QJsonArray& layers, const QJsonObject& shapes, ArtOutput& errors,
    const QString& where)
{
    paintAt(painter, layers, shapes, errors, where, 0);
}
