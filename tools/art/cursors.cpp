/*
 * Builds one cursor file for each combination of kind, style and variant in the JSON table and
 * adds it to the output as a CURSOR resource. A variant's description first gets its colours from
 * the style, then its layers are painted, and then the picture and its hot spot are encoded
 * together. A kind may name another kind to mirror instead of having variants of its own. An
 * unknown mirror target skips that kind, and a hot spot outside the picture skips that cursor,
 * each with an error in the output.
 */
#include "art/art_paint.h"
#include "art/art_pictures.h"
#include "art/icon_files.h"
#include "art/table_art.h"
#include "art/vector_art.h"
#include "art/vector_paths.h"

#include <QJsonArray>

// The table cursors (resources/cursors/cursors.json): "CUR_" + kind + style + "A" or "B", for
// example CUR_RIGHT_HAND2B, each a cursor file with its hot spot.

namespace {

// Replaces the colour names "@name" of a cursor's layers by the colours of the style.
QJsonValue styled(const QJsonValue& value, const QJsonObject& style)
{
    // With a style of {"ink": "#202020"} the string "@ink" becomes "#202020". The colour put in is
    // not searched for names again.
    if (value.isString() && value.toString().startsWith(QLatin1Char('@'))) {
        return style.value(value.toString().mid(1));
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            array[i] = styled(array.at(i), style);
        }
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            it.value() = styled(it.value(), style);
        }
        return object;
    }
    return value;
}

} // namespace

void fnGenerateCursors(ArtOutput& qel)
{
    QJsonObject root;
    if (!fnLoadArtJson(QStringLiteral("cursors/cursors.json"), root, qel)) {
        return;
    }
    const QJsonObject shapes = fnArtShapes(root, qel);
    const QJsonArray sizeValue = root.value(QLatin1String("size")).toArray();
    const QSize size(sizeValue.at(0).toInt(32), sizeValue.at(1).toInt(32));
    const QJsonObject styles = root.value(QLatin1String("styles")).toObject();
    const QJsonObject kinds = root.value(QLatin1String("kinds")).toObject();
    for (auto kind = kinds.begin(); kind != kinds.end(); ++kind) {
        QJsonObject variants = kind.value().toObject();
        const bool mirrored = variants.contains(QLatin1String("mirror"));
        if (mirrored) {
            // Only the variants are borrowed: the names below still use this kind's own key. An
            // unknown target gives an empty object, which is reported.
            variants = kinds.value(variants.value(QLatin1String("mirror")).toString()).toObject();
            if (variants.isEmpty()) {
                qel.addError(QStringLiteral("cursor kind %1 mirrors an unknown kind").arg(kind.key()));
                continue;
            }
        }
        for (auto style = styles.begin(); style != styles.end(); ++style) {
            for (auto variant = variants.begin(); variant != variants.end(); ++variant) {
                const QJsonObject cursor = styled(variant.value(), style.value().toObject()).toObject();
                const QString name = QStringLiteral("CUR_%1%2%3").arg(kind.key(), style.key(), variant.key());
                const QJsonArray layers = cursor.value(QLatin1String("layers")).toArray();
                QImage image = fnRenderDesign(size, QSizeF(size), Qt::transparent,
                    [&](QPainter& painter) { fnPaintLayers(painter, layers, shapes, qel, name); });
                if (mirrored) {
                    // Flipping the finished picture keeps the two hands exact mirror images.
                    image = image.mirrored(true, false);
                }
                const QJsonArray spot = cursor.value(QLatin1String("hotspot")).toArray();
                QPoint hotspot(spot.at(0).toInt(), spot.at(1).toInt());
                if (mirrored) {
                    // In a picture 32 wide, x = 5 moves to 32 - 1 - 5 = 26. Without the - 1, x = 0
                    // would land on 32, just outside.
                    hotspot.setX(size.width() - 1 - hotspot.x());
                }
                // Checked after mirroring, on the final position. The cursor file stores the
                // coordinates as unsigned 16-bit numbers, so a negative one would wrap there.
                if (!QRect(QPoint(0, 0), size).contains(hotspot)) {
                    qel.addError(QStringLiteral("%1: the hot spot lies outside the cursor").arg(name));
                    continue;
                }
                qel.addFile("CURSOR", name.toStdString(), fnCursorFile(image, hotspot));
            }
        }
    }
}
