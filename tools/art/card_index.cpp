#include "art/card_index.h"

#include "art/card_geometry.h"
#include "art/card_pen.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace {

struct TIndexSize {
    char Letter;
    int RankTop;
    int RankHeight;
    double CentreX;
    int SuitTop;
    int SuitHeight;
};

// The indexes are drawn for each size, not scaled: the smallest letters keep to whole pixels and
// the rank with the top of its suit sign stays visible in a fanned pile at every size.
constexpr TIndexSize kRegularIndexes[] = {
    {'Z', 4, 16, 13.5, 22, 13},
    {'Y', 3, 14, 11.5, 19, 11},
    {'X', 3, 12, 9.5, 17, 9},
    {'S', 2, 10, 8.0, 14, 8},
    {'B', 2, 9, 7.0, 13, 7},
    {'M', 2, 8, 6.0, 11, 6},
    {'N', 2, 7, 5.5, 10, 5},
    {'L', 1, 5, 3.5, 7, 4},
};

// Large print: rank and suit sign fill the larger step of a fanned large-print pile.
constexpr TIndexSize kLargeIndexes[] = {
    {'Z', 5, 30, 20.0, 38, 16},
    {'Y', 4, 25, 17.0, 32, 13},
    {'X', 4, 21, 14.0, 27, 11},
    {'S', 3, 17, 11.5, 22, 9},
    {'B', 3, 14, 9.5, 19, 8},
    {'M', 2, 12, 8.0, 16, 6},
    {'N', 2, 10, 7.0, 13, 5},
    {'L', 1, 6, 4.0, 8, 4},
};

// Below this height the serifs would only blur the letter.
constexpr double kSmallestSerifHeight = 10.0;

const TIndexSize& indexSize(const TCardStyle& style, char letter)
{
    const auto& table = style.LargePrint ? kLargeIndexes : kRegularIndexes;
    for (const TIndexSize& size : table) {
        if (size.Letter == letter) {
            return size;
        }
    }
    return table[0];
}

double penWeight(const TCardStyle& style, double height)
{
    return std::max(1.0, style.PenWeight * height);
}

QRgb mix(const QColor& paper, const QColor& ink, double cover)
{
    const auto channel = [cover](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * cover)); };
    return qRgb(channel(paper.red(), ink.red()), channel(paper.green(), ink.green()),
        channel(paper.blue(), ink.blue()));
}

struct TInkShape {
    QPainterPath Path;
    QColor Ink;
    QRectF Clip;
};

// Fills the outlines on a clear mask and turns every touched pixel into ink on the set's paper, and
// every untouched one into white. The letters' soft edges thus blend into the face's own paper when
// the program copies them with white as the clear colour. The shapes lie in cells that do not
// overlap, so one mask serves them all.
void paintInk(QImage& image, const QList<TInkShape>& shapes, const QColor& paper)
{
    QImage mask(image.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const TInkShape& shape : shapes) {
        painter.setClipRect(shape.Clip);
        painter.fillPath(shape.Path, Qt::black);
    }
    painter.end();
    for (const TInkShape& shape : shapes) {
        const QRect area = shape.Clip.toAlignedRect() & image.rect();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto* cover = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = area.left(); x <= area.right(); ++x) {
                const int alpha = qAlpha(cover[x]);
                if (alpha > 0) {
                    out[x] = mix(paper, shape.Ink, alpha / 255.0);
                }
            }
        }
    }
}

} // namespace

QPainterPath fnIndexLetterPath(const TCardStyle& style, const TCardArtSources& sources, const QString& text,
    double centreX, double top, double height)
{
    // Every letter is swept once per set and height and then only moved: the numbers images, the
    // layouts and the fixed sets ask for the same letters again and again.
    static std::map<std::tuple<std::string, QString, double>, QPainterPath> swept;
    const auto key = std::make_tuple(style.SetNumber, text, height);
    auto found = swept.find(key);
    if (found == swept.end()) {
        const auto letter = sources.Letters.find(text);
        if (letter == sources.Letters.end()) {
            return {};
        }
        const QPolygonF nib = fnIndexNib(style.Pen, penWeight(style, height));
        const QRectF nibBox = nib.boundingRect();
        // The centre lines are scaled so that the ink, nib included, spans the height exactly.
        const double scale = (height - nibBox.height()) / 100.0;
        QPainterPath lines = letter->second.Strokes;
        if (style.Serifs && height >= kSmallestSerifHeight && !letter->second.Serifs.isEmpty()) {
            lines.addPath(letter->second.Serifs);
        }
        QTransform place;
        place.translate(-letter->second.Width * scale / 2.0, -nibBox.top());
        place.scale(scale, scale);
        found = swept.emplace(key, fnSweepNib(place.map(lines), nib)).first;
    }
    return found->second.translated(centreX, top);
}

TIndexLayout fnIndexLayout(const TCardStyle& style, const TCardArtSources& sources, char letter)
{
    const TIndexSize& size = indexSize(style, letter);
    TIndexLayout layout;
    layout.RankTop = size.RankTop;
    layout.RankHeight = size.RankHeight;
    layout.CentreX = size.CentreX;
    layout.PenWeight = penWeight(style, size.RankHeight);
    layout.SuitHeight = size.SuitHeight;

    // The cells must hold the widest and deepest rank and the widest suit sign.
    QRectF ink;
    for (int rank = 1; rank <= 13; ++rank) {
        ink |= fnIndexLetterPath(
            style, sources, fnRankText(rank), size.CentreX, size.RankTop, size.RankHeight)
                   .boundingRect();
    }
    for (int suit = 0; suit < 4; ++suit) {
        ink |= fnSuitSignPath(sources, suit, {size.CentreX, size.SuitHeight / 2.0}, size.SuitHeight)
                   .boundingRect();
    }
    layout.NumberCellWidth = static_cast<int>(std::ceil(ink.right())) + 1;
    layout.NumberCellHeight = static_cast<int>(std::ceil(ink.bottom())) + 1;
    layout.SuitTop = std::max(size.SuitTop, layout.NumberCellHeight);
    // A suits band holds its cell (the sign and a clear row below it) and the separator line.
    layout.SuitBandPitch = layout.SuitTop - layout.NumberCellHeight + layout.SuitHeight + 3;
    return layout;
}

QImage fnMakeNumbersImage(const TCardStyle& style, const TCardArtSources& sources, char letter)
{
    const TIndexLayout layout = fnIndexLayout(style, sources, letter);
    const int pitchX = layout.NumberCellWidth + 1;
    const int pitchY = layout.NumberCellHeight + 1;
    QImage image(13 * pitchX + 1, 2 * pitchY + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QList<TInkShape> shapes;
    for (int row = 0; row < 2; ++row) {
        const QColor& ink = row == 0 ? style.RedInk : style.BlackInk;
        for (int rank = 1; rank <= 13; ++rank) {
            // A cell is copied to the card's corner, so the rank sits in it where it sits on the card.
            const QPointF cell(1 + (rank - 1) * pitchX, 1 + row * pitchY);
            shapes.append({fnIndexLetterPath(style, sources, fnRankText(rank), layout.CentreX + cell.x(),
                               layout.RankTop + cell.y(), layout.RankHeight),
                ink, QRectF(cell, QSizeF(layout.NumberCellWidth, layout.NumberCellHeight))});
        }
    }
    paintInk(image, shapes, style.Paper);
    return image;
}

QImage fnMakeSuitsImage(const TCardStyle& style, const TCardArtSources& sources, char letter)
{
    const TIndexLayout layout = fnIndexLayout(style, sources, letter);
    QImage image(layout.NumberCellWidth + 2, 4 * layout.SuitBandPitch + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QList<TInkShape> shapes;
    for (int suit = 0; suit < 4; ++suit) {
        // The cell of band k starts at (1, 1 + k * pitch) and is copied to (1, number cell height).
        const int cellTop = 1 + suit * layout.SuitBandPitch;
        const double top = cellTop + (layout.SuitTop - layout.NumberCellHeight);
        shapes.append({fnSuitSignPath(
                           sources, suit, {layout.CentreX, top + layout.SuitHeight / 2.0}, layout.SuitHeight),
            fnIsRedSuit(suit) ? style.RedInk : style.BlackInk,
            QRectF(1, cellTop, layout.NumberCellWidth, layout.SuitBandPitch - 2)});
    }
    paintInk(image, shapes, style.Paper);
    image.setPixel(1, 1, qRgb(255, 255, 255));
    return image;
}

TIndexImages fnPrepareIndexImages(const QImage& numbers, const QImage& suits)
{
    TIndexImages images;
    images.Numbers = numbers.convertToFormat(QImage::Format_RGB32);
    images.Suits = suits.convertToFormat(QImage::Format_RGB32);
    images.TurnedNumbers = images.Numbers.mirrored(true, true);
    images.TurnedSuits = images.Suits.mirrored(true, true);
    return images;
}

void fnComposeIndexes(QImage& face, int suit, int rank, const TIndexImages& images)
{
    if (images.Numbers.isNull() || images.Suits.width() < 3 || images.Suits.height() < 4 || rank < 1
        || rank > 13 || suit < 0 || suit > 3 || face.format() != QImage::Format_RGB32) {
        return;
    }
    const int nw = images.Numbers.width() / 13 - 1;
    const int nh = images.Numbers.height() / 2 - 1;
    const int sw = images.Suits.width() - 2;
    const int sh = images.Suits.height() / 4 - 1;
    const QRgb white = qRgb(255, 255, 255);
    const QRgb suitsClear = images.Suits.pixel(1, 1);
    const bool red = fnIsRedSuit(suit);

    // Copies a part of an index image to the face; pixels of the clear colour are left out.
    const auto copyPart = [&face](const QImage& from, QRect source, QPoint to, QRgb clear) {
        const QRect target
            = QRect(to, source.size()) & face.rect() & from.rect().translated(to - source.topLeft());
        for (int y = target.top(); y <= target.bottom(); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(y - to.y() + source.top()));
            auto* out = reinterpret_cast<QRgb*>(face.scanLine(y));
            for (int x = target.left(); x <= target.right(); ++x) {
                const QRgb pixel = in[x - to.x() + source.left()];
                if ((pixel & 0xFFFFFF) != (clear & 0xFFFFFF)) {
                    out[x] = pixel;
                }
            }
        }
    };
    const int width = face.width();
    const int height = face.height();
    copyPart(images.Numbers, QRect(1 + (rank - 1) * (nw + 1), red ? 1 : nh + 2, nw, nh), QPoint(0, 0), white);
    copyPart(images.Suits, QRect(1, 1 + suit * (sh + 1), sw, sh - 1), QPoint(1, nh), suitsClear);
    copyPart(images.TurnedNumbers, QRect(1 + (13 - rank) * (nw + 1), red ? nh + 2 : 1, nw, nh),
        QPoint(width - nw, height - nh), white);
    copyPart(images.TurnedSuits, QRect(1, 1 + (3 - suit) * (sh + 1) + 1, sw, sh - 1),
        QPoint(width - nw - 1, height - nh - sh), suitsClear);
}
