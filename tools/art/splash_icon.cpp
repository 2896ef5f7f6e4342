#include "art/art_paint.h"
#include "art/art_pictures.h"
#include "art/icon_files.h"
#include "art/table_art.h"
#include "art/vector_art.h"
#include "art/vector_paths.h"

#include <QJsonArray>

// The splash picture and the program icon (resources/splash/splash.json). The icon is drawn afresh
// at every size of the icon file; the small size is also the icon shown while a window skin is on, and
// the large one is the icon an installed program shows in the desktop's menus.

void fnGenerateSplashAndIcon(ArtOutput& qel, ArtOutput& desktop)
{
    fnAddPictures(qel, QStringLiteral("splash/splash.json"));
    QJsonObject root;
    if (!fnLoadArtJson(QStringLiteral("splash/splash.json"), root, qel)) {
        return;
    }
    const QJsonObject shapes = fnArtShapes(root, qel);
    const QJsonObject icon = root.value(QLatin1String("icon")).toObject();
    const QJsonArray logical = icon.value(QLatin1String("logical")).toArray();
    const QSizeF design(logical.at(0).toDouble(256), logical.at(1).toDouble(256));
    const auto draw = [&](int pixels) {
        return fnRenderDesign(QSize(pixels, pixels), design, Qt::transparent, [&](QPainter& painter) {
            fnPaintLayers(painter, icon.value(QLatin1String("layers")).toArray(), shapes, qel,
                QStringLiteral("program icon"));
        });
    };
    std::vector<QImage> images;
    for (const QJsonValue& size : icon.value(QLatin1String("sizes")).toArray()) {
        const int pixels = size.toInt();
        if (pixels < 8 || pixels > 256) {
            qel.addError(QStringLiteral("program icon: the size %1 is not between 8 and 256").arg(pixels));
            return;
        }
        images.push_back(draw(pixels));
    }
    if (images.empty()) {
        qel.addError(QStringLiteral("program icon: no sizes"));
        return;
    }
    qel.addFile("ICON", "ICON_ORVELLA", fnIconFile(images));
    qel.addFile("ICON", "ICON_ORVELLA_16X16_256_SKINS", fnIconFile({draw(16)}));
    desktop.addImage("ICON", "kestrow", draw(256));
}
