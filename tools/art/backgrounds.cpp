/*
 * Paints the table backgrounds listed in a JSON file and adds them to the bundle as JPEG. The
 * "kind" of each entry picks the painter. Felt, leaves and silk begin with softField, which
 * computes slow colour changes cheaply, and end with addGrain; leaves and silk draw their shapes
 * in between. Cloth computes each pixel directly so that it can tile. Noise and random numbers
 * both start from the entry's seed, so the order in which random numbers are drawn is part of the
 * picture.
 */
#include "art/art_paint.h"
#include "art/table_art.h"
#include "art/vector_paths.h"

#include <QJsonArray>
#include <QPainterPath>

#include <cmath>
#include <numbers>
#include <random>

// The table backgrounds (resources/backgrounds/backgrounds.json), kept as JPEG raw data "B" + number.
// Textures are computed from smooth noise; the large pictures compute their soft variations on a
// quarter-size grid that is smoothly enlarged, and add the fine grain per pixel.

namespace {

using Params = QJsonObject;

QSize sizeOf(const Params& p)
{
    const QJsonArray size = p.value(QLatin1String("size")).toArray();
    // Each side has its own default, so a missing array gives 1024 x 768.
    return QSize(size.at(0).toInt(1024), size.at(1).toInt(768));
}

std::uint32_t seedOf(const Params& p)
{
    return static_cast<std::uint32_t>(p.value(QLatin1String("seed")).toInt(1));
}

// A field of values computed on a coarse grid and enlarged to the picture's size.
QImage softField(QSize size, int step, const std::function<QColor(double, double)>& colourAt)
{
    // Rounded up, plus one more sample, so the enlarged grid reaches past the picture's edge: a
    // width of 1024 with a step of 4 gives 257 samples and 1028 pixels, of which the copy below
    // keeps 1024.
    const QSize coarse((size.width() + step - 1) / step + 1, (size.height() + step - 1) / step + 1);
    QImage field(coarse, QImage::Format_RGB32);
    for (int y = 0; y < coarse.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(field.scanLine(y));
        for (int x = 0; x < coarse.width(); ++x) {
            // The callback gets picture coordinates, not grid ones, so its formulas do not depend
            // on the step. The last samples can lie at or just beyond the picture's edge.
            line[x] = colourAt(x * step, y * step).rgb();
        }
    }
    return field.scaled(coarse * step, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .copy(QRect(QPoint(0, 0), size));
}

// Adds a fine, even grain: each pixel is brightened or darkened by up to `amount`.
void addGrain(QImage& image, double amount, std::uint32_t seed)
{
    // The image must have 32 bits per pixel, since its lines are written as QRgb. One number is
    // drawn per pixel, row by row.
    std::mt19937 random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The random part runs from -1 to just below 1, so an amount of 0.04 shifts a pixel by
            // up to about 10 of 255 levels. All three channels get the same shift, which changes
            // the brightness and leaves the tint nearly alone.
            const double shift
                = (static_cast<double>(random() >> 8) / (1 << 24) - 0.5) * 2.0 * amount * 255.0;
            const auto channel = [shift](int value) { return qBound(0, qRound(value + shift), 255); };
            line[x] = qRgb(channel(qRed(line[x])), channel(qGreen(line[x])), channel(qBlue(line[x])));
        }
    }
}

QImage felt(const Params& p)
{
    const QSize size = sizeOf(p);
    const std::uint32_t seed = seedOf(p);
    const QColor colour = fnArtColour(p.value(QLatin1String("colour")));
    const QColor light = fnArtColour(p.value(QLatin1String("light")));
    const QColor dark = fnArtColour(p.value(QLatin1String("dark")));
    const double mottle = p.value(QLatin1String("mottle")).toDouble(0.1);
    const double vignette = p.value(QLatin1String("vignette")).toDouble(0.2);
    QImage image = softField(size, 4, [&](double x, double y) {
        // Broad cloudy patches of the nap, then the darkening towards the edges of the table.
        const double n = fnFractalNoise(x / 260.0, y / 260.0, seed, 4) - 0.5;
        // The noise is centred on 0, and its sign picks the lighter or the darker colour; the
        // minus keeps the weight positive. With a mottle of 0.1, n = 0.25 mixes in 0.2 of the
        // light colour.
        QColor c = n > 0 ? fnMixArtColour(colour, light, n * 2.0 * mottle * 4.0)
                         : fnMixArtColour(colour, dark, -n * 2.0 * mottle * 4.0);
        const double dx = x / size.width() - 0.5;
        const double dy = y / size.height() - 0.5;
        // The squared distance is 0 in the centre, 0.25 at the middle of a side and 0.5 in a
        // corner, which gives 0, 0.55 and, capped, 1. With a vignette of 0.2 the corners thus take
        // 0.4 of the dark colour.
        const double edge = std::min(1.0, (dx * dx + dy * dy) * 2.2);
        return fnMixArtColour(c, dark, edge * vignette * 2.0);
    });
    // The grain has to follow the enlargement, whose smoothing would blur it away.
    addGrain(image, p.value(QLatin1String("grain")).toDouble(0.04), seed);
    return image;
}

QImage cloth(const Params& p)
{
    // A square tile: the noise repeats with the tile and the threads divide it evenly.
    const QSize size = sizeOf(p);
    const std::uint32_t seed = seedOf(p);
    const QColor colour = fnArtColour(p.value(QLatin1String("colour")));
    const QColor light = fnArtColour(p.value(QLatin1String("light")));
    const QColor dark = fnArtColour(p.value(QLatin1String("dark")));
    // For the weave to meet at the seams, both sides of the tile should be multiples of twice the
    // thread: 256 pixels with a thread of 4 make 64 threads, an even number. A thread of 1 would
    // leave no room for the ridge below, hence the minimum of 2.
    const int thread = qMax(2, p.value(QLatin1String("thread")).toInt(4));
    const int cells = 8;
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // The coordinates run from 0 to 8 across the tile and the period is 8 as well, so the
            // right edge leads back into the left one, and the bottom into the top.
            const double n = fnFractalNoise(x * cells / double(size.width()),
                                 y * cells / double(size.height()), seed, 3, cells, cells)
                - 0.5;
            // Over and under: warp threads show in one checker field, weft threads in the other.
            const bool warp = ((x / thread) + (y / thread)) % 2 == 0;
            // Position across the thread, from 0 to below 1. With a thread of 4 the sine gives 0,
            // 0.71, 1 and 0.71, a rounded ridge that is darkest at the gap.
            const double along = warp ? (y % thread) / double(thread) : (x % thread) / double(thread);
            const double ridge = std::sin(along * std::numbers::pi);
            // The weight runs from 0.35 in the gap to 0.75 on the ridge, and the noise moves it by
            // at most 0.25 either way.
            QColor c = fnMixArtColour(dark, light, 0.35 + 0.4 * ridge + n * 0.5);
            c = fnMixArtColour(c, colour, 0.35);
            line[x] = c.rgb();
        }
    }
    return image;
}

// The stem is at the origin and the tip at (length, 0), so a rotation turns the leaf about its
// stem. The curves stay inside their control points: a length of 100 puts those up to 36 off the
// axis, while the blade reaches about 24 to each side.
QPainterPath leafPath(double length)
{
    const double w = length * 0.36;
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(length * 0.25, -w, length * 0.7, -w * 0.8, length, 0);
    path.cubicTo(length * 0.7, w * 0.8, length * 0.25, w, 0, 0);
    return path;
}

QImage leaves(const Params& p)
{
    const QSize size = sizeOf(p);
    const std::uint32_t seed = seedOf(p);
    const QJsonArray ground = p.value(QLatin1String("ground")).toArray();
    const QColor top = fnArtColour(ground.at(0));
    const QColor bottom = fnArtColour(ground.at(1));
    QImage image = softField(size, 8, [&](double x, double y) {
        const double n = fnFractalNoise(x / 300.0, y / 300.0, seed, 3) - 0.5;
        // The share of black lies between -0.05 and 0.35; fnMixArtColour clamps the negative part
        // to 0.
        return fnMixArtColour(fnMixArtColour(top, bottom, y / size.height()), Qt::black, 0.15 + n * 0.4);
    });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Colour, length, place and angle of the leaves all come from this one generator, so an added
    // or removed call changes the leaves that follow.
    std::mt19937 random(seed);
    const auto unit = [&random]() { return static_cast<double>(random() >> 8) / (1 << 24); };
    const QJsonArray palette = p.value(QLatin1String("palette")).toArray();
    const QJsonArray length = p.value(QLatin1String("length")).toArray();
    const double shortest = length.at(0).toDouble(60);
    const double longest = length.at(1).toDouble(140);
    const double shade = p.value(QLatin1String("shade")).toDouble(0.3);
    const int count = p.value(QLatin1String("leaves")).toInt(300);
    for (int i = 0; i < count; ++i) {
        // Leaves drawn early lie deeper and are darker, those drawn last lie on top.
        const double depth = 1.0 - double(i) / count;
        const QColor base
            = fnArtColour(palette.at(static_cast<int>(unit() * palette.size()) % palette.size()));
        // With a shade of 0.3 the first leaf takes 0.4 of black and the last little more than 0.1.
        const QColor colour = fnMixArtColour(base, Qt::black, depth * shade + 0.1);
        const double size_ = shortest + unit() * (longest - shortest);
        painter.save();
        // Stems may lie up to 50 pixels outside the picture, so leaves also reach in across the
        // borders and the edges do not look bare.
        painter.translate(unit() * (size.width() + 100) - 50, unit() * (size.height() + 100) - 50);
        painter.rotate(unit() * 360.0);
        const QPainterPath leaf = leafPath(size_);
        // The shadow must be painted before the blade that covers most of it. Its offset follows
        // the leaf's own turned axes.
        painter.fillPath(leaf.translated(3, 4), QColor(0, 0, 0, 50));
        QLinearGradient gradient(0, -size_ * 0.3, 0, size_ * 0.3);
        gradient.setColorAt(0, colour.lighter(112));
        gradient.setColorAt(1, colour.darker(112));
        painter.fillPath(leaf, gradient);
        // The midrib and a few veins, a little lighter than the blade.
        QPen vein(colour.lighter(125), qMax(1.0, size_ / 70.0));
        vein.setCapStyle(Qt::RoundCap);
        painter.setPen(vein);
        painter.drawLine(QPointF(-size_ * 0.08, 0), QPointF(size_ * 0.92, 0));
        vein.setWidthF(qMax(0.7, size_ / 120.0));
        painter.setPen(vein);
        for (int v = 1; v <= 4; ++v) {
            // The side veins start at 0.18 to 0.73 of the length and the last ends at 0.85, short
            // of the tip.
            const double at = size_ * v / 5.5;
            painter.drawLine(QPointF(at, 0), QPointF(at + size_ * 0.12, -size_ * 0.13));
            painter.drawLine(QPointF(at, 0), QPointF(at + size_ * 0.12, size_ * 0.13));
        }
        painter.restore();
    }
    // The painter has to let go of the image before addGrain writes to its pixels directly.
    painter.end();
    // Another seed than the one that placed the leaves, so the grain does not replay the same
    // random sequence.
    addGrain(image, 0.02, seed + 1);
    return image;
}

QPainterPath heartPath(double size)
{
    // A heart in a box of `size`, its point downwards, centred on the origin.
    const double s = size / 2.0;
    // Runs from the lower point up the left side to the notch and back down the right. The two
    // sides mirror each other, so a changed point needs its partner changed with x negated.
    QPainterPath path;
    path.moveTo(0, s * 0.95);
    path.cubicTo(-s * 0.2, s * 0.7, -s, s * 0.25, -s, -s * 0.3);
    path.cubicTo(-s, -s * 0.85, -s * 0.35, -s * 1.0, 0, -s * 0.55);
    path.cubicTo(s * 0.35, -s * 1.0, s, -s * 0.85, s, -s * 0.3);
    path.cubicTo(s, s * 0.25, s * 0.2, s * 0.7, 0, s * 0.95);
    path.closeSubpath();
    return path;
}

QImage silk(const Params& p)
{
    const QSize size = sizeOf(p);
    const std::uint32_t seed = seedOf(p);
    const QColor light = fnArtColour(p.value(QLatin1String("light")));
    const QColor colour = fnArtColour(p.value(QLatin1String("colour")));
    const QColor dark = fnArtColour(p.value(QLatin1String("dark")));
    const double folds = p.value(QLatin1String("folds")).toDouble(5.0);
    QImage image = softField(size, 4, [&](double x, double y) {
        // Long diagonal folds whose course wanders with the noise: the sheen of draped silk.
        const double u = (x * 0.8 + y * 0.6) / size.width();
        const double wander = fnFractalNoise(x / 500.0, y / 500.0, seed, 3) - 0.5;
        // With 5 folds, a 1024 x 768 picture holds 6.25 waves from the top left to the bottom
        // right corner, since u reaches 1.25 there. The noise shifts a fold by up to 0.8 of a
        // wave.
        const double wave = std::sin((u * folds + wander * 1.6) * 2.0 * std::numbers::pi);
        // The cube narrows the highlight to the crest: a wave of 0.5 leaves only 0.125. The
        // negative half is cut to 0 first and handled by the dark branch.
        const double sheen = std::pow(std::max(0.0, wave), 3.0);
        QColor c = wave < 0 ? fnMixArtColour(colour, dark, -wave * 0.45)
                            : fnMixArtColour(colour, light, sheen * 0.9);
        return c;
    });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    std::mt19937 random(seed);
    const auto unit = [&random]() { return static_cast<double>(random() >> 8) / (1 << 24); };
    const QJsonArray heartSize = p.value(QLatin1String("heartSize")).toArray();
    const QColor heart = fnArtColour(p.value(QLatin1String("heart")));
    const QColor edge = fnArtColour(p.value(QLatin1String("heartEdge")));
    const int count = p.value(QLatin1String("hearts")).toInt(40);
    // The hearts lie on a loose grid so that they spread evenly without lining up.
    const int columns = qMax(1, static_cast<int>(std::sqrt(count * double(size.width()) / size.height())));
    // Rounding up to whole rows can give more hearts than asked for: 40 on 1024 x 768 make 7
    // columns and 6 rows, so 42.
    const int rows = qMax(1, (count + columns - 1) / columns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const double cellW = double(size.width()) / columns;
            const double cellH = double(size.height()) / rows;
            // Odd and even rows shift a quarter cell in opposite directions, and chance adds up to
            // 0.175 of a cell. The centre thus stays between 0.075 and 0.925 of its cell, inside
            // the picture.
            const double x = (column + 0.5 + (row % 2 ? 0.25 : -0.25) + (unit() - 0.5) * 0.35) * cellW;
            const double y = (row + 0.5 + (unit() - 0.5) * 0.35) * cellH;
            const double s = heartSize.at(0).toDouble(40)
                + unit() * (heartSize.at(1).toDouble(90) - heartSize.at(0).toDouble(40));
            painter.save();
            painter.translate(x, y);
            // A tilt of at most 20 degrees to either side keeps the hearts upright.
            painter.rotate((unit() - 0.5) * 40.0);
            const QPainterPath path = heartPath(s);
            painter.fillPath(path.translated(2, 3), QColor(120, 40, 70, 40));
            // The bright centre sits up and to the left of the heart's middle, like a light from
            // that side, and turns with the tilt.
            QRadialGradient gradient(-s * 0.2, -s * 0.25, s * 0.8);
            gradient.setColorAt(0, heart.lighter(108));
            gradient.setColorAt(1, fnMixArtColour(heart, edge, 0.6));
            painter.fillPath(path, gradient);
            painter.strokePath(path, QPen(edge, qMax(1.0, s / 40.0)));
            painter.restore();
        }
    }
    painter.end();
    addGrain(image, 0.012, seed + 1);
    return image;
}

} // namespace

void fnGenerateBackgrounds(ArtOutput& qel)
{
    QJsonObject root;
    if (!fnLoadArtJson(QStringLiteral("backgrounds/backgrounds.json"), root, qel)) {
        return;
    }
    const int quality = root.value(QLatin1String("quality")).toInt(90);
    const QJsonObject backgrounds = root.value(QLatin1String("backgrounds")).toObject();
    for (auto it = backgrounds.begin(); it != backgrounds.end(); ++it) {
        const Params p = it.value().toObject();
        const QString kind = p.value(QLatin1String("kind")).toString();
        QImage image;
        if (kind == QLatin1String("felt")) {
            image = felt(p);
        } else if (kind == QLatin1String("cloth")) {
            image = cloth(p);
        } else if (kind == QLatin1String("leaves")) {
            image = leaves(p);
        } else if (kind == QLatin1String("silk")) {
            image = silk(p);
        } else {
            // The remaining backgrounds are still made, so one run reports all unknown kinds, but
            // the recorded error keeps the bundle from being written.
            qel.addError(QStringLiteral("background %1: unknown kind \"%2\"").arg(it.key(), kind));
            continue;
        }
        qel.addImage("RCDATA", it.key().toStdString(), image, "JPG", quality);
    }
}
