/*
 * Turns a card picture about its centre and paints it with smoothed edges onto a larger frame. One
 * transform yields both the bounding rectangle and the painted picture, so the two agree. The
 * caller's image is read as the underlay before the finished frame replaces it.
 */
#include "rendering/rotated_card.h"

#include <QPainter>
#include <QTransform>

namespace {

// The card's turn about its centre, moved to its place in the frame.
QTransform frameTransform(QSize card, float angle)
{
    const double w = card.width() - 1;
    const double h = card.height() - 1;
    QTransform transform;
    // Qt applies these steps to a point from last to first: the centre goes to the origin, the
    // turn follows, then the move into the frame. For a 71 x 96 card the centre lands at about
    // (63.6, 63.3) in a 127 x 124 frame.
    transform.translate(w / 1.1, h / 1.5);
    transform.rotate(static_cast<double>(angle));
    transform.translate(-w / 2, -h / 2);
    return transform;
}

// The card as a 32-bit image with a transparent one-pixel border.
QImage withTransparentBorder(const QImage& card)
{
    QImage source = card.convertToFormat(QImage::Format_ARGB32);
    const int w = source.width();
    const int h = source.height();
    for (int x = 0; x < w; ++x) {
        source.setPixel(x, 0, qRgba(0, 0, 0, 0));
        source.setPixel(x, h - 1, qRgba(0, 0, 0, 0));
    }
    for (int y = 0; y < h; ++y) {
        source.setPixel(0, y, qRgba(0, 0, 0, 0));
        source.setPixel(w - 1, y, qRgba(0, 0, 0, 0));
    }
    return source;
}

} // namespace

QSize fnRotatedCardFrameSize(QSize card)
{
    return QSize(static_cast<int>(1.8 * card.width()), static_cast<int>(1.3 * card.height()));
}

void fnDrawRotatedCard(const QImage& card, QRgb ground, QImage* result, QRectF& bounds, float angle)
{
    const QTransform transform = frameTransform(card.size(), angle);
    bounds = transform.mapRect(QRectF(0, 0, card.width(), card.height()));
    // The bounds are already set at this point, even for a null card.
    if (result == nullptr || card.isNull())
        return;
    // Not premultiplied: a transparent ground keeps its colour (white around the cache's masks).
    QImage frame(fnRotatedCardFrameSize(card.size()), QImage::Format_ARGB32);
    frame.fill(QColor::fromRgba(ground));
    QPainter painter(&frame);
    if (!result->isNull())
        painter.drawImage(0, 0, *result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(transform);
    painter.drawImage(0, 0, withTransparentBorder(card));
    // Painting has to end before the frame's pixels are handed on.
    painter.end();
    const QImage::Format format = result->isNull() ? QImage::Format_ARGB32 : result->format();
    *result = frame.convertToFormat(format);
}
