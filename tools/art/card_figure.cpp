/*
 * Draws filled and outlined shapes from SVG path text through a borrowed QPainter, which must
 * outlive the object. Text overloads parse through a shared cache and pass the path on. Outline
 * widths are worked out at each call, so callers may change the transform between shapes. Pen and
 * brush stay changed afterwards.
 */
#include "art/card_figure.h"

#include "art/vector_paths.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr double kThinnestDeviceLine = 0.5;

} // namespace

TFigurePainter::TFigurePainter(QPainter& painter, const QColor& line, double lineWidth)
    : mPainter(painter)
    , mLine(line)
    , mLineWidth(lineWidth)
{
}

QPainterPath TFigurePainter::path(const char* pathData)
{
    // The figures are drawn many times over (every set, every size), so each text is parsed once.
    static std::map<const char*, QPainterPath> parsed;
    // The key is the pointer, not the characters, so a text must keep its address and content for
    // the whole run, as a literal does.
    const auto found = parsed.find(pathData);
    if (found != parsed.end()) {
        return found->second;
    }
    return parsed.emplace(pathData, fnParseSvgPath(QString::fromLatin1(pathData))).first->second;
}

QPainterPath TFigurePainter::mirrored(const QPainterPath& path, double axis)
{
    // Maps x to 2 * axis - x: with axis 50, 40 becomes 60.
    return QTransform(-1, 0, 0, 1, 2 * axis, 0).map(path);
}

QPen TFigurePainter::outlinePen(double width) const
{
    const QTransform& world = mPainter.worldTransform();
    const double scale = std::sqrt(std::abs(world.determinant()));
    // At scale 0.25 a width of 1 would cover 0.25 pixels; it is raised to 0.5, giving a pen of 2
    // grid units.
    const double device = std::max(width * scale, kThinnestDeviceLine);
    QPen pen(mLine, scale > 0 ? device / scale : width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void TFigurePainter::shape(const QPainterPath& path, const QColor& fill)
{
    mPainter.setPen(outlinePen(mLineWidth));
    mPainter.setBrush(fill);
    mPainter.drawPath(path);
}

void TFigurePainter::shape(const char* pathData, const QColor& fill)
{
    shape(path(pathData), fill);
}

void TFigurePainter::fill(const QPainterPath& path, const QColor& fill)
{
    mPainter.fillPath(path, fill);
}

void TFigurePainter::fill(const char* pathData, const QColor& fill)
{
    // The parameter hides the method's name, hence this->.
    this->fill(path(pathData), fill);
}

void TFigurePainter::line(const char* pathData, const QColor& colour, double width)
{
    QPen pen = outlinePen(width);
    pen.setColor(colour);
    mPainter.setPen(pen);
    // Without this, drawPath would fill the line's path with the brush left by an earlier shape.
    mPainter.setBrush(Qt::NoBrush);
    mPainter.drawPath(path(pathData));
}

void TFigurePainter::circle(QPointF centre, double radius, const QColor& fill, bool outlined)
{
    ellipse(centre, radius, radius, fill, outlined);
}

void TFigurePainter::ellipse(QPointF centre, double rx, double ry, const QColor& fill, bool outlined)
{
    if (outlined) {
        mPainter.setPen(outlinePen(mLineWidth));
    } else {
        mPainter.setPen(Qt::NoPen);
    }
    mPainter.setBrush(fill);
    mPainter.drawEllipse(centre, rx, ry);
}
