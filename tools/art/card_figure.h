#pragma once

// The painter of the court figures and the joker: filled shapes with the outline of the style,
// written as SVG path data on the figure's own grid, which callers place with the painter's
// transform.

#include "art/art_paint.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

class TFigurePainter {
public:
    // `lineWidth` is the outline width on the figure's grid; it is kept at least half a pixel wide
    // on the device, so small cards keep their outlines.
    TFigurePainter(QPainter& painter, const QColor& line, double lineWidth);

    // A shape filled and outlined.
    void shape(const char* pathData, const QColor& fill);
    void shape(const QPainterPath& path, const QColor& fill);
    // A shape filled without an outline.
    void fill(const char* pathData, const QColor& fill);
    void fill(const QPainterPath& path, const QColor& fill);
    // A line of the given width (scaled like the outline).
    void line(const char* pathData, const QColor& colour, double width);
    void circle(QPointF centre, double radius, const QColor& fill, bool outlined = true);
    void ellipse(QPointF centre, double rx, double ry, const QColor& fill, bool outlined = true);

    // The same shape mirrored about the vertical line x = axis.
    static QPainterPath mirrored(const QPainterPath& path, double axis);
    static QPainterPath path(const char* pathData);

    QPainter& painter() { return mPainter; }

private:
    QPen outlinePen(double width) const;

    QPainter& mPainter;
    QColor mLine;
    double mLineWidth;
};
