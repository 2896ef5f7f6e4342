/*
 * Paints one card face at the design size from back to front: the blank face first, then the
 * corner words, four stars and the jester. The corner word is painted twice through a half turn of
 * the painter, in a different ink each time. The jester has its own unit grid, which the painter's
 * transform fits into a rectangle of the card. That last transform stays on the painter, so the
 * jester has to come after everything placed in card pixels.
 */
#include "art/card_joker.h"

#include "art/card_face.h"
#include "art/card_figure.h"
#include "art/card_geometry.h"
#include "art/card_index.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

// The jester is drawn on a grid 100 units wide and 130 high.
constexpr double kJesterWidth = 100.0;
constexpr double kJesterHeight = 130.0;

// Ten corners, 36 degrees apart, alternate between the outer and the inner radius. The first angle
// is -90 degrees, which points up because y grows downwards: centre (112, 30) with outer radius 5
// starts at (112, 25).
QPainterPath star(QPointF centre, double outer, double inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

// Coordinates are jester grid units, so the caller sets the scale and position first. Later shapes
// cover earlier ones, so the order of the calls matters.
void paintJester(QPainter& painter, const TCardStyle& style)
{
    const TCourtPalette& palette = style.Court;
    TFigurePainter art(painter, palette.Line, style.FigureLine);

    // A harlequin tunic of lozenges.
    const QPainterPath tunic = TFigurePainter::path(
        "M 12 130 L 16 104 C 18 94, 29 88, 42 86 L 58 86 C 71 88, 82 94, 84 104 L 88 130 Z");
    art.shape(tunic, palette.Red);
    // The lozenge centres run from 6 to 93.5 across and 86 to 133.5 down, beyond the tunic, so the
    // clip trims them. The restore lifts it again before the collar and head, which lie outside
    // the tunic.
    painter.save();
    painter.setClipPath(tunic);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 8; ++column) {
            // Skipped cells let the red tunic show through. Of the rest, even rows hold gold
            // lozenges in odd columns and odd rows blue ones in even columns.
            if ((row + column) % 2 == 0) {
                continue;
            }
            const QPointF centre(6 + column * 12.5, 86 + row * 9.5);
            QPainterPath lozenge;
            lozenge.moveTo(centre + QPointF(0, -4.75));
            lozenge.lineTo(centre + QPointF(6.25, 0));
            lozenge.lineTo(centre + QPointF(0, 4.75));
            lozenge.lineTo(centre + QPointF(-6.25, 0));
            lozenge.closeSubpath();
            art.shape(lozenge, row % 2 == 0 ? palette.Gold : palette.Blue);
        }
    }
    painter.restore();
    // The transparent fill keeps the lozenges visible while the tunic's shape is gone over once
    // more without the clip.
    art.shape(tunic, Qt::transparent);

    // A pointed collar with a bell at every point.
    art.shape(
        "M 24 89 L 29 100 L 35.5 90.5 L 42.5 101 L 50 91 L 57.5 101 L 64.5 90.5 L 71 100 L 76 89 C 64 82, 36 "
        "82, 24 89 Z",
        palette.Gold);
    // These are the collar's lower tips. Each bell is centred 1.6 below its tip.
    for (QPointF bell : {QPointF(29, 100), QPointF(42.5, 101), QPointF(57.5, 101), QPointF(71, 100)}) {
        art.circle(bell + QPointF(0, 1.6), 1.9, palette.Light);
    }

    art.shape("M 44 76 L 56 76 L 57 86 L 43 86 Z", palette.Skin);
    art.ellipse({50, 63}, 13, 16, palette.Skin);
    const QColor cheek = fnMixArtColour(palette.Skin, palette.Red, 0.35);
    art.ellipse({42.5, 67.5}, 3.2, 2.2, cheek, false);
    art.ellipse({57.5, 67.5}, 3.2, 2.2, cheek, false);
    // The eyes mirror each other about x = 50, but both pupils shift by +0.6, so they look the
    // same way.
    for (double x : {44.2, 55.8}) {
        art.ellipse({x, 60.2}, 3.3, 2.4, palette.Light);
        art.circle({x + 0.6, 60.5}, 1.5, palette.Line, false);
    }
    art.line("M 40.8 56.2 Q 44.2 53.8 47.4 55.6 M 52.6 55.6 Q 55.8 53.8 59.2 56.2", palette.Line, 0.8);
    art.circle({50, 66.2}, 2.6, palette.Red);
    art.shape("M 42.4 71 C 45 76.8, 55 76.8, 57.6 71 C 54 73, 46 73, 42.4 71 Z", palette.Red);
    art.line("M 41.4 70.4 Q 42 71.2 42.8 70.8 M 58.6 70.4 Q 58 71.2 57.2 70.8", palette.Line, 0.6);

    // The three-pointed cap, each point ending in a bell.
    const QPainterPath side
        = TFigurePainter::path("M 36.5 52.5 C 29 39, 19 31, 6 37.5 C 18 36, 28 44, 45.5 47.5 Z");
    art.shape(side, palette.Blue);
    // Mirroring about x = 50 takes the tip from x = 6 to x = 94, where the third bell is placed
    // below.
    art.shape(TFigurePainter::mirrored(side, 50), palette.Gold);
    art.shape("M 43.6 48.4 C 41.6 33, 45.6 19, 53.6 8 C 55 20, 56.2 34, 56.8 48.4 Z", palette.Red);
    // The band follows the three points so that it covers their lower ends.
    art.shape("M 36 53.6 C 40 46.6, 60 46.6, 64 53.6 L 64.4 48.2 C 58 43, 42 43, 35.6 48.2 Z", palette.Gold);
    for (QPointF bell : {QPointF(6, 37.5), QPointF(53.6, 7), QPointF(94, 37.5)}) {
        art.circle(bell, 3.2, palette.Gold);
    }
}

void paintCornerWord(QPainter& painter, const TCardStyle& style, const TCardArtSources& sources, QColor ink)
{
    const double height = 11;
    double top = 7;
    for (const char* letter : {"J", "O", "K", "E", "R"}) {
        painter.fillPath(
            fnIndexLetterPath(style, sources, QString::fromLatin1(letter), 13.5, top, height), ink);
        // Tops advance by 14.5 pixels: 7, 21.5, 36, 50.5 and 65, so the last letter ends at 76.
        top += height + 3.5;
    }
}

} // namespace

QImage fnDrawJoker(const TCardStyle& style, const TCardArtSources& sources)
{
    const QSize size(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
    QImage face = fnDrawBlankFace(style, size);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF middle(kDesignWidth / 2, kDesignHeight / 2);
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        if (turn == 1) {
            // Rotating about the middle of the card sends (x, y) to (width - x, height - y), so
            // the second word reads upside down in the opposite corner.
            painter.translate(middle);
            painter.rotate(180);
            painter.translate(-middle);
        }
        paintCornerWord(painter, style, sources, turn == 0 ? style.RedInk : style.BlackInk);
        painter.restore();
    }
    for (QPointF at : {QPointF(112, 30), QPointF(124, 48), QPointF(34, 168), QPointF(22, 150)}) {
        painter.fillPath(star(at, 5, 2.2), style.Court.Gold);
    }
    const QRectF place(27, 30, 92, 138);
    // The smaller ratio keeps the proportions: 92 / 100 = 0.92 against 138 / 130 = 1.06 gives
    // 0.92. The jester is then 92 wide and 119.6 high, centred across and standing on the bottom
    // edge, with the spare height above it.
    const double scale = std::min(place.width() / kJesterWidth, place.height() / kJesterHeight);
    painter.translate(place.center().x() - kJesterWidth * scale / 2, place.bottom() - kJesterHeight * scale);
    painter.scale(scale, scale);
    paintJester(painter, style);
    return face;
}
