/*
 * Draws one picture for each entry of the markers table, then hands a second table of pictures to
 * a shared helper. The slot layers are common to all markers and lie beneath each marker's own
 * layers. The second table is processed even when the first one fails to load.
 */
#include "art/art_paint.h"
#include "art/art_pictures.h"
#include "art/table_art.h"
#include "art/vector_art.h"
#include "art/vector_paths.h"

#include <QJsonArray>

// The empty-pile markers (resources/markers/markers.json) and the other small pictures of the table
// and the main window (resources/pictures/table_pictures.json).

void fnGenerateMarkers(ArtOutput& qel)
{
    QJsonObject root;
    if (fnLoadArtJson(QStringLiteral("markers/markers.json"), root, qel)) {
        const QJsonObject shapes = fnArtShapes(root, qel);
        const QJsonArray sizeValue = root.value(QLatin1String("size")).toArray();
        // A missing entry falls back to its default, so a table without a size gives 146 x 198.
        const QSize size(sizeValue.at(0).toInt(146), sizeValue.at(1).toInt(198));
        const QColor background = fnArtColour(root.value(QLatin1String("background")), Qt::darkGreen);
        const QJsonArray slot = root.value(QLatin1String("slot")).toArray();
        const QJsonObject labelFont = root.value(QLatin1String("labelFont")).toObject();
        const QJsonValue ink = root.value(QLatin1String("palette")).toObject().value(QLatin1String("ink"));
        const QJsonObject markers = root.value(QLatin1String("markers")).toObject();
        for (auto it = markers.begin(); it != markers.end(); ++it) {
            const QJsonObject marker = it.value().toObject();
            QJsonArray layers = marker.value(QLatin1String("layers")).toArray();
            if (marker.contains(QLatin1String("label"))) {
                // A rank marker: the rank in the label font, in the middle of the slot.
                QJsonObject text = labelFont;
                // These values go into a copy of the label font and replace keys of the same name
                // there. At the default size the text is placed at 73, 99.
                text.insert(QLatin1String("text"), marker.value(QLatin1String("label")));
                text.insert(QLatin1String("x"), size.width() / 2.0);
                text.insert(QLatin1String("y"), size.height() / 2.0);
                // Appended last, so the label is painted over the marker's other layers.
                layers.append(QJsonObject {{QStringLiteral("text"), text}, {QStringLiteral("fill"), ink},
                    {QStringLiteral("opacity"), 0.85}});
            }
            const QString where = QStringLiteral("marker %1").arg(it.key());
            const QImage image = fnRenderDesign(size, QSizeF(size), background, [&](QPainter& painter) {
                fnPaintLayers(painter, slot, shapes, qel, where);
                fnPaintLayers(painter, layers, shapes, qel, where);
            });
            // RGB32 has no alpha channel, so the background colour has to fill whatever the layers
            // leave uncovered.
            qel.addImage("BITMAP", it.key().toStdString(), image.convertToFormat(QImage::Format_RGB32));
        }
    }
    fnAddPictures(qel, QStringLiteral("pictures/table_pictures.json"));
}
