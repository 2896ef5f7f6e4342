/*
 * Turns the "pictures" of a JSON source into images of a bundle. fnAddPictures loads the file, has
 * fnArtShapes merge its shapes with the shared ones, renders each picture with fnRenderPicture and
 * passes the result to addImage. A picture without a usable size is reported and skipped while the
 * others go on.
 */
#include "art/art_pictures.h"

#include "art/art_output.h"
#include "art/art_paint.h"
#include "art/vector_art.h"
#include "art/vector_paths.h"

#include <QJsonArray>

namespace {

QSize sizeFrom(const QJsonValue& value, const QSize& fallback)
{
    const QJsonArray size = value.toArray();
    // A missing value reads as an empty array and so gives the fallback too.
    if (size.size() != 2) {
        return fallback;
    }
    return QSize(size.at(0).toInt(), size.at(1).toInt());
}

} // namespace

QJsonObject fnArtShapes(const QJsonObject& root, ArtOutput& errors)
{
    // The shared shapes are kept for the life of the process, so the source folder must be set
    // before the first call. The statics have no lock of their own around the loading.
    static QJsonObject common;
    static bool loaded = false;
    if (!loaded) {
        QJsonObject shared;
        if (fnLoadArtJson(QStringLiteral("common/shapes.json"), shared, errors)) {
            common = shared.value(QLatin1String("shapes")).toObject();
        }
        // Set even after a failed load, so the error is recorded once, with the first caller, and
        // later calls go on with the file's own shapes alone.
        loaded = true;
    }
    QJsonObject shapes = common;
    const QJsonObject own = root.value(QLatin1String("shapes")).toObject();
    for (auto it = own.begin(); it != own.end(); ++it) {
        shapes.insert(it.key(), it.value());
    }
    return shapes;
}

QImage fnRenderPicture(const QJsonObject& picture, const QJsonObject& shapes, ArtOutput& errors,
    const QString& where, QSize pixels)
{
    const QSize size = sizeFrom(picture.value(QLatin1String("size")), QSize());
    // A missing size arrives as an invalid QSize, which counts as empty and is caught here as
    // well.
    if (size.isEmpty() || size.width() > 4096 || size.height() > 4096) {
        errors.addError(
            QStringLiteral("%1: the picture needs a size between 1 x 1 and 4096 x 4096").arg(where));
        return {};
    }
    // Without "logical" one unit is one pixel. A logical size of 100 x 50 with a size of 200 x 100
    // draws everything at double scale.
    const QSize logical = sizeFrom(picture.value(QLatin1String("logical")), size);
    const QColor background = fnArtColour(picture.value(QLatin1String("background")), Qt::transparent);
    return fnRenderDesign(
        pixels.isValid() ? pixels : size, QSizeF(logical), background, [&](QPainter& painter) {
            fnPaintLayers(painter, picture.value(QLatin1String("layers")).toArray(), shapes, errors, where);
        });
}

void fnAddPictures(ArtOutput& bundle, const QString& sourceFile)
{
    QJsonObject root;
    if (!fnLoadArtJson(sourceFile, root, bundle)) {
        return;
    }
    const QJsonObject shapes = fnArtShapes(root, bundle);
    const QJsonObject pictures = root.value(QLatin1String("pictures")).toObject();
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
        const QJsonObject picture = it.value().toObject();
        const QString where = QStringLiteral("%1: %2").arg(sourceFile, it.key());
        QImage image = fnRenderPicture(picture, shapes, bundle, where);
        if (image.isNull()) {
            continue;
        }
        const QString format = picture.value(QLatin1String("format")).toString(QStringLiteral("PNG"));
        // Opaque pictures are stored without an alpha channel, as the program's 24-bit bitmaps are.
        if (picture.contains(QLatin1String("background"))) {
            image = image.convertToFormat(QImage::Format_RGB32);
        }
        // The temporary behind the format pointer lives until this call ends, which suffices
        // because addImage copies the text.
        bundle.addImage(picture.value(QLatin1String("type")).toString(QStringLiteral("BITMAP")).toStdString(),
            it.key().toStdString(), image, format.toLatin1().constData(),
            picture.value(QLatin1String("quality")).toInt(-1));
    }
}
