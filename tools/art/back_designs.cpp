#include "art/art_paint.h"
#include "art/table_art.h"
#include "art/vector_art.h"
#include "art/vector_paths.h"

#include <QJsonArray>

// The card backs. Every back is one design in the card's logical size (resources/backs/backs.json):
// a paper margin, a framed panel and, inside the panel, a pattern drawn here or a picture made of
// vector layers. The design is drawn afresh at every size letter, so small backs stay crisp:
// "DZ" + number (the largest size, scaled by the program), "DB" + number, and the deck markers
// "D" + size letter + number for the remaining sizes.

namespace {

struct BackFrame {
    QSizeF card;
    double margin = 6.0;
    double radius = 7.0;
    QColor paper;
};

// A lattice of diamonds, two tones alternating, with thin lines along both diagonals.
void paintRhombusPattern(QPainter& painter, const QRectF& panel, const QJsonObject& pattern)
{
    const QJsonArray cell = pattern.value(QLatin1String("cell")).toArray();
    const double w = cell.at(0).toDouble(12.0);
    const double h = cell.at(1).toDouble(16.0);
    const QJsonArray fills = pattern.value(QLatin1String("fill")).toArray();
    const QColor first = fnArtColour(fills.at(0));
    const QColor second = fnArtColour(fills.at(1), first);
    painter.fillRect(panel, first);
    // Rows of diamonds centred on the panel, so the pattern is the same turned upside down.
    const QPointF centre = panel.center();
    const int columns = static_cast<int>(panel.width() / w) + 4;
    const int rows = static_cast<int>(panel.height() / (h / 2.0)) + 4;
    painter.setPen(Qt::NoPen);
    for (int row = -rows / 2; row <= rows / 2; ++row) {
        for (int column = -columns / 2; column <= columns / 2; ++column) {
            const double x = centre.x() + column * w + ((row & 1) ? w / 2.0 : 0.0);
            const double y = centre.y() + row * h / 2.0;
            QPainterPath diamond;
            diamond.moveTo(x, y - h / 2.0);
            diamond.lineTo(x + w / 2.0, y);
            diamond.lineTo(x, y + h / 2.0);
            diamond.lineTo(x - w / 2.0, y);
            diamond.closeSubpath();
            const bool inner = ((row % 4) + 4) % 4 == 0 && ((column & 1) == 0);
            painter.fillPath(diamond, inner ? second : first);
            painter.strokePath(diamond,
                QPen(fnArtColour(pattern.value(QLatin1String("line"))),
                    pattern.value(QLatin1String("lineWidth")).toDouble(0.6)));
            if (pattern.contains(QLatin1String("dot"))) {
                const double r = pattern.value(QLatin1String("dotRadius")).toDouble(0.9);
                painter.setBrush(fnArtColour(pattern.value(QLatin1String("dot"))));
                painter.drawEllipse(QPointF(x, y - h / 2.0), r, r);
                painter.setBrush(Qt::NoBrush);
            }
        }
    }
}

// Small crosses on a grid, every other row shifted by half a cell.
void paintCrossPattern(QPainter& painter, const QRectF& panel, const QJsonObject& pattern)
{
    const QJsonArray cell = pattern.value(QLatin1String("cell")).toArray();
    const double w = cell.at(0).toDouble(12.0);
    const double h = cell.at(1).toDouble(12.0);
    const double arm = pattern.value(QLatin1String("arm")).toDouble(3.0);
    const double thickness = pattern.value(QLatin1String("thickness")).toDouble(1.6);
    painter.fillRect(panel, fnArtColour(pattern.value(QLatin1String("fill"))));
    const QColor cross = fnArtColour(pattern.value(QLatin1String("cross")));
    const QColor shade = fnArtColour(pattern.value(QLatin1String("shade")), Qt::transparent);
    const QPointF centre = panel.center();
    const int columns = static_cast<int>(panel.width() / w) + 4;
    const int rows = static_cast<int>(panel.height() / h) + 4;
    for (int row = -rows / 2; row <= rows / 2; ++row) {
        for (int column = -columns / 2; column <= columns / 2; ++column) {
            const double x = centre.x() + column * w + ((row & 1) ? w / 2.0 : 0.0);
            const double y = centre.y() + row * h;
            // A faint diamond behind each cross gives the pattern its woven look.
            QPainterPath diamond;
            diamond.moveTo(x, y - h / 2.0);
            diamond.lineTo(x + w / 2.0, y);
            diamond.lineTo(x, y + h / 2.0);
            diamond.lineTo(x - w / 2.0, y);
            diamond.closeSubpath();
            painter.fillPath(diamond, shade);
            QPainterPath plus;
            plus.addRect(QRectF(x - arm, y - thickness / 2.0, 2.0 * arm, thickness));
            plus.addRect(QRectF(x - thickness / 2.0, y - arm, thickness, 2.0 * arm));
            painter.fillPath(plus.simplified(), cross);
        }
    }
}

QImage drawBack(const QSize pixels, const BackFrame& frame, const QJsonObject& back,
    const QJsonObject& shapes, ArtOutput& qel, const QString& where)
{
    return fnRenderDesign(pixels, frame.card, frame.paper, [&](QPainter& painter) {
        const QRectF panel(frame.margin, frame.margin, frame.card.width() - 2.0 * frame.margin,
            frame.card.height() - 2.0 * frame.margin);
        QPainterPath panelPath;
        panelPath.addRoundedRect(panel, frame.radius, frame.radius);
        painter.save();
        painter.setClipPath(panelPath);
        const QJsonObject pattern = back.value(QLatin1String("pattern")).toObject();
        const QString kind = pattern.value(QLatin1String("kind")).toString();
        if (kind == QLatin1String("rhombus")) {
            paintRhombusPattern(painter, panel, pattern);
        } else if (kind == QLatin1String("cross")) {
            paintCrossPattern(painter, panel, pattern);
        } else if (!kind.isEmpty()) {
            qel.addError(QStringLiteral("%1: unknown pattern \"%2\"").arg(where, kind));
        }
        fnPaintLayers(painter, back.value(QLatin1String("layers")).toArray(), shapes, qel, where);
        painter.restore();
        // The frame: a line in the design's colour on the panel's edge and a fine paper-coloured line
        // just inside it.
        const QColor frameColour = fnArtColour(back.value(QLatin1String("frame")), Qt::darkGray);
        painter.strokePath(panelPath, QPen(frameColour, 1.4));
        QPainterPath inner;
        inner.addRoundedRect(panel.adjusted(2.6, 2.6, -2.6, -2.6), frame.radius - 2.0, frame.radius - 2.0);
        QColor line = frame.paper;
        line.setAlphaF(0.75f);
        painter.strokePath(inner, QPen(line, 0.8));
    });
}

} // namespace

void fnGenerateCardBacks(ArtOutput& qel)
{
    QJsonObject root;
    if (!fnLoadArtJson(QStringLiteral("backs/backs.json"), root, qel)) {
        return;
    }
    const QJsonObject card = root.value(QLatin1String("card")).toObject();
    BackFrame frame;
    frame.card = QSizeF(
        card.value(QLatin1String("width")).toDouble(146), card.value(QLatin1String("height")).toDouble(198));
    frame.margin = card.value(QLatin1String("margin")).toDouble(6.0);
    frame.radius = card.value(QLatin1String("radius")).toDouble(7.0);
    frame.paper = fnArtColour(card.value(QLatin1String("paper")), Qt::white);
    const QJsonObject sizes = root.value(QLatin1String("sizes")).toObject();
    const QJsonObject shapes = root.value(QLatin1String("shapes")).toObject();
    const QJsonObject backs = root.value(QLatin1String("backs")).toObject();
    if (backs.isEmpty() || sizes.isEmpty()) {
        qel.addError(QStringLiteral("backs/backs.json names no backs or no sizes"));
        return;
    }
    for (auto back = backs.begin(); back != backs.end(); ++back) {
        const QString where = QStringLiteral("back %1").arg(back.key());
        for (auto size = sizes.begin(); size != sizes.end(); ++size) {
            const QJsonArray extent = size.value().toArray();
            const QSize pixels(extent.at(0).toInt(), extent.at(1).toInt());
            const QImage image = drawBack(pixels, frame, back.value().toObject(), shapes, qel, where);
            qel.addImage("BITMAP", ("D" + size.key() + back.key()).toStdString(),
                image.convertToFormat(QImage::Format_RGB32));
        }
    }
}
