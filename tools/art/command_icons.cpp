/*
 * Renders glyphs described in JSON as square icons and stores each as an icon file of one picture.
 * A set lists command stems with a shared size, suffix and disabled flag, and a separate table
 * says which glyph each stem uses. Fixed icons skip that table and name their glyph and size
 * themselves. Both go through the same rendering step, which returns a null image for an unknown
 * glyph, so one bad entry costs only its own icon.
 */
#include "art/art_paint.h"
#include "art/art_pictures.h"
#include "art/icon_files.h"
#include "art/table_art.h"
#include "art/vector_art.h"
#include "art/vector_paths.h"

#include <QJsonArray>

// The command icons of QEL2 (resources/icons/command_icons.json): stem + set suffix, for example
// "UNDO_001_xp_16X16", each an icon file of one picture.

namespace {

// A disabled command: the glyph in light grey, half transparent.
QImage greyed(const QImage& source)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            // The even mix with 190 lifts dark tones and narrows the range: black becomes 95 and
            // white 222. Alpha falls to six tenths, so 255 becomes 153 and clear pixels stay
            // clear.
            const int light = (grey * 5 + 190 * 5) / 10;
            line[x] = qRgba(light, light, light, qAlpha(line[x]) * 6 / 10);
        }
    }
    return image;
}

} // namespace

void fnGenerateCommandIcons(ArtOutput& qel2)
{
    QJsonObject root;
    if (!fnLoadArtJson(QStringLiteral("icons/command_icons.json"), root, qel2)) {
        return;
    }
    const QJsonObject shapes = fnArtShapes(root, qel2);
    const QJsonObject glyphs = root.value(QLatin1String("glyphs")).toObject();
    const QJsonObject glyphOf = root.value(QLatin1String("glyphOf")).toObject();
    const auto render = [&](const QString& glyph, int size, const QString& name) {
        const QJsonArray layers = glyphs.value(glyph).toArray();
        if (layers.isEmpty()) {
            qel2.addError(QStringLiteral("icon %1: no glyph \"%2\"").arg(name, glyph));
            return QImage();
        }
        // Glyphs are laid out on a 32 x 32 grid whatever the pixel size, so one description serves
        // every set.
        return fnRenderDesign(QSize(size, size), QSizeF(32, 32), Qt::transparent,
            [&](QPainter& painter) { fnPaintLayers(painter, layers, shapes, qel2, name); });
    };

    for (const QJsonValue& setValue : root.value(QLatin1String("sets")).toArray()) {
        const QJsonObject set = setValue.toObject();
        const int size = set.value(QLatin1String("size")).toInt();
        const QString suffix = set.value(QLatin1String("suffix")).toString();
        const bool disabled = set.value(QLatin1String("disabled")).toBool(false);
        for (const QJsonValue& stemValue : set.value(QLatin1String("stems")).toArray()) {
            const QString stem = stemValue.toString();
            const QString name = stem + suffix;
            // A stem missing from the table gives an empty glyph name, which is reported under the
            // icon's full name.
            const QImage image = render(glyphOf.value(stem).toString(), size, name);
            if (!image.isNull()) {
                qel2.addFile("ICON", name.toStdString(), fnIconFile({disabled ? greyed(image) : image}));
            }
        }
    }
    const QJsonObject fixed = root.value(QLatin1String("fixed")).toObject();
    for (auto it = fixed.begin(); it != fixed.end(); ++it) {
        const QJsonObject icon = it.value().toObject();
        // A fixed icon without a size is drawn at 16 pixels.
        const QImage image = render(icon.value(QLatin1String("glyph")).toString(),
            icon.value(QLatin1String("size")).toInt(16), it.key());
        if (!image.isNull()) {
            qel2.addFile("ICON", it.key().toStdString(), fnIconFile({image}));
        }
    }
}
