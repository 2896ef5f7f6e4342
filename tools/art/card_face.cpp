#include "art/card_face.h"

#include "art/card_court.h"
#include "art/card_geometry.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Pip positions of the number cards as (column, row) in the pip area: columns 0, 1/2 and 1 from
// left to right, rows from 0 at the top to 1 at the bottom. Pips below the middle stand upside down.
std::vector<QPointF> pipPlaces(int rank)
{
    const double third = 1.0 / 3.0;
    std::vector<QPointF> sides;
    std::vector<QPointF> middle;
    switch (rank) {
    case 2:
        middle = {{0.5, 0.0}, {0.5, 1.0}};
        break;
    case 3:
        middle = {{0.5, 0.0}, {0.5, 0.5}, {0.5, 1.0}};
        break;
    case 4:
        sides = {{0, 0}, {0, 1}};
        break;
    case 5:
        sides = {{0, 0}, {0, 1}};
        middle = {{0.5, 0.5}};
        break;
    case 6:
        sides = {{0, 0}, {0, 0.5}, {0, 1}};
        break;
    case 7:
        sides = {{0, 0}, {0, 0.5}, {0, 1}};
        middle = {{0.5, 0.25}};
        break;
    case 8:
        sides = {{0, 0}, {0, 0.5}, {0, 1}};
        middle = {{0.5, 0.25}, {0.5, 0.75}};
        break;
    case 9:
        sides = {{0, 0}, {0, third}, {0, 2 * third}, {0, 1}};
        middle = {{0.5, 0.5}};
        break;
    case 10:
        sides = {{0, 0}, {0, third}, {0, 2 * third}, {0, 1}};
        middle = {{0.5, third / 2}, {0.5, 1 - third / 2}};
        break;
    default:
        break;
    }
    std::vector<QPointF> places = middle;
    for (const QPointF& place : sides) {
        places.push_back(place);
        places.push_back({1.0, place.y()});
    }
    return places;
}

struct TPipArea {
    double Left;
    double Right;
    double Top;
    double Bottom;
    double PipHeight;
    double AceHeight;
};

// Large print keeps the pips between its wide index columns.
TPipArea pipArea(const TCardStyle& style)
{
    if (style.LargePrint) {
        return {50, 96, 30, 168, 19, 46};
    }
    return {42, 104, 37, 161, 27, 58};
}

void paintNumberCard(
    QPainter& painter, const TCardStyle& style, const TCardArtSources& sources, int suit, int rank)
{
    const TPipArea area = pipArea(style);
    for (const QPointF& place : pipPlaces(rank)) {
        const QPointF centre(area.Left + place.x() * (area.Right - area.Left),
            area.Top + place.y() * (area.Bottom - area.Top));
        fnPaintSuitSign(
            painter, sources, suit, centre, area.PipHeight, place.y() > 0.5, fnSuitInk(style, suit));
    }
}

// A thin ring of small signs framing the pip of an ace.
void paintAceOrnament(QPainter& painter, const TCardStyle& style, const TCardArtSources& sources, int suit,
    double radiusX, double radiusY)
{
    const QPointF centre(kDesignWidth / 2, kDesignHeight / 2);
    const QColor ink = fnSuitInk(style, suit);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 0.8));
    painter.drawEllipse(centre, radiusX, radiusY);
    painter.setPen(QPen(ink, 0.4));
    painter.drawEllipse(centre, radiusX - 2.5, radiusY - 2.5);
    const int count = 16;
    for (int i = 0; i < count; ++i) {
        const double angle = 2.0 * std::numbers::pi * (i + 0.5) / count;
        const QPointF at(
            centre.x() + (radiusX + 4.5) * std::cos(angle), centre.y() + (radiusY + 4.5) * std::sin(angle));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        if (i % 4 == 1) {
            fnPaintSuitSign(painter, sources, suit, at, 6.5, at.y() > centre.y(), ink);
        } else {
            painter.drawEllipse(at, 1.1, 1.1);
        }
    }
}

void paintAce(QPainter& painter, const TCardStyle& style, const TCardArtSources& sources, int suit)
{
    const TPipArea area = pipArea(style);
    const QPointF centre(kDesignWidth / 2, kDesignHeight / 2);
    const bool showpiece = suit == kSpades;
    const double height = showpiece ? area.AceHeight * 1.3 : area.AceHeight;
    if (showpiece || style.FramedAces) {
        const double rx = style.LargePrint ? 24 : (showpiece ? 46 : 40);
        const double ry = style.LargePrint ? 44 : (showpiece ? 54 : 48);
        paintAceOrnament(painter, style, sources, suit, rx, ry);
    }
    fnPaintSuitSign(painter, sources, suit, centre, height, false, fnSuitInk(style, suit));
    if (showpiece) {
        // A fine inner line gives the ace of spades its engraved look.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(style.Paper, 0.9));
        painter.drawPath(fnSuitSignPath(sources, kSpades, centre - QPointF(0, height * 0.03), height * 0.78));
    }
}

} // namespace

void fnUseDesignGrid(QPainter& painter, QSize size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / kDesignWidth, size.height() / kDesignHeight);
}

QColor fnSuitInk(const TCardStyle& style, int suit)
{
    return fnIsRedSuit(suit) ? style.RedInk : style.BlackInk;
}

void fnPaintSuitSign(QPainter& painter, const TCardArtSources& sources, int suit, QPointF centre,
    double height, bool inverted, const QColor& colour)
{
    painter.fillPath(fnSuitSignPath(sources, suit, centre, height, inverted), colour);
}

QImage fnDrawBlankFace(const TCardStyle& style, QSize size)
{
    QImage face(size, QImage::Format_RGB32);
    // Outside the rounded outline the face keeps its edge colour: the program blends those pixels
    // with the table, so the edge line runs on unbroken around the corners.
    face.fill(style.Edge);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double radius = fnCardCornerRadius(size);
    const QRectF card(0, 0, size.width(), size.height());
    // Large faces get a soft second line inside the edge, so the edge stays visible after the
    // program has scaled the face down.
    double inset = 1.0;
    if (size.width() >= 100) {
        painter.setBrush(QColor::fromRgbF((style.Edge.redF() + 2 * style.Paper.redF()) / 3,
            (style.Edge.greenF() + 2 * style.Paper.greenF()) / 3,
            (style.Edge.blueF() + 2 * style.Paper.blueF()) / 3));
        painter.drawRoundedRect(card.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
        inset = 2.0;
    }
    painter.setBrush(style.Paper);
    painter.drawRoundedRect(card.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
    return face;
}

QImage fnDrawCardFace(const TCardStyle& style, const TCardArtSources& sources, int suit, int rank, QSize size)
{
    QImage face = fnDrawBlankFace(style, size);
    QPainter painter(&face);
    fnUseDesignGrid(painter, size);
    painter.setPen(Qt::NoPen);
    if (rank == 1) {
        paintAce(painter, style, sources, suit);
    } else if (rank <= 10) {
        paintNumberCard(painter, style, sources, suit, rank);
    } else {
        fnPaintCourtCard(painter, style, sources, suit, rank);
    }
    return face;
}
