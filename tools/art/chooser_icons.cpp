/*
 * Draws the chooser's 16 x 16 tree icons from colours and labels in a JSON file and adds each to
 * the output under its resource name. Game types are crossed with result states, so each type gets
 * one icon per state, while folders and marks name their images directly. Every icon starts as a
 * square of the key colour and is painted over with smoothed shapes that stay clear of the
 * top-left pixel.
 */
#include "art/chooser_art.h"

#include "art/vector_paths.h"
#include "foundation/card_codes.h"

#include <QFont>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kIconSize = 16;

// An icon on the key colour; only its top-left pixel is sure to keep the key, which is what the
// chooser makes transparent.
QImage keyedIcon(const QColor& key)
{
    QImage image(kIconSize, kIconSize, QImage::Format_RGB32);
    image.fill(key);
    return image;
}

void drawLabel(QPainter& painter, const QRectF& box, const QString& label, const QString& family)
{
    QFont font(family);
    // Two characters such as "10" need the smaller size to fit the same box.
    font.setPixelSize(label.size() > 1 ? 7 : 9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, label);
}

QImage typeIcon(const QColor& key, const QColor& colour, const QString& label, const QString& family)
{
    QImage image = keyedIcon(key);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offsets put a pen one unit wide exactly over whole pixels, so straight edges
    // stay sharp despite smoothing. The outline covers columns 2 to 13 and rows 1 to 14.
    const QRectF card(2.5, 1.5, 11, 13);
    painter.setPen(QPen(colour.darker(150), 1));
    painter.setBrush(colour);
    painter.drawRoundedRect(card, 2, 2);
    drawLabel(painter, card, label, family);
    return image;
}

QImage folderIcon(const QColor& key, const QColor& colour, bool open)
{
    QImage image = keyedIcon(key);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(170), 1));
    painter.setBrush(colour.darker(115));
    // The tab is painted first, and the back of the folder then covers its lower part.
    painter.drawRoundedRect(QRectF(1.5, 3.5, 6, 3), 1, 1);
    painter.drawRect(QRectF(1.5, 4.5, 13, 9));
    if (open) {
        // The slanted flap covers only the lower part, so the darker back shows above it and the
        // folder looks open. A closed folder gets a straight front instead.
        QPainterPath flap;
        flap.moveTo(1.5, 13.5);
        flap.lineTo(4.5, 7.5);
        flap.lineTo(15.0, 7.5);
        flap.lineTo(12.5, 13.5);
        flap.closeSubpath();
        painter.setBrush(colour.lighter(125));
        painter.drawPath(flap);
    } else {
        painter.setBrush(colour);
        painter.drawRect(QRectF(1.5, 6.5, 13, 7));
    }
    return image;
}

QImage markIcon(const QColor& key, const QColor& colour, const QString& label, const QString& family)
{
    QImage image = keyedIcon(key);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(150), 1));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    drawLabel(painter, QRectF(1.5, 1.5, 13, 13), label, family);
    return image;
}

} // namespace

void fnGenerateChooserIcons(ArtOutput& qel)
{
    QJsonObject root;
    if (!fnLoadArtJson(QStringLiteral("chooser/chooser_icons.json"), root, qel)) {
        return;
    }
    const QColor key = fnArtColour(root.value(QLatin1String("key")), Qt::magenta);
    const QString family = root.value(QLatin1String("labelFont")).toString(QStringLiteral("DejaVu Sans"));
    const QJsonObject states = root.value(QLatin1String("states")).toObject();
    const QJsonObject types = root.value(QLatin1String("types")).toObject();
    for (auto type = types.begin(); type != types.end(); ++type) {
        // The JSON key is the game type's number as text. A type without an image name is reported
        // and skipped, and the others are still drawn.
        const std::string base = fnGameTypeImageName(type.key().toInt());
        if (base.empty()) {
            qel.addError(QStringLiteral("chooser icons: no game type %1").arg(type.key()));
            continue;
        }
        for (auto state = states.begin(); state != states.end(); ++state) {
            // The state's key is appended to the type's base name, so changing a key in the JSON
            // renames the resources.
            qel.addImage("BITMAP", base + state.key().toStdString(),
                typeIcon(key, fnArtColour(state.value()), type.value().toString(), family));
        }
    }
    const QJsonObject folders = root.value(QLatin1String("folders")).toObject();
    for (auto folder = folders.begin(); folder != folders.end(); ++folder) {
        // The array holds the colour and whether the folder is open; without the second value it
        // is drawn closed.
        const QJsonArray value = folder.value().toArray();
        qel.addImage("BITMAP", folder.key().toStdString(),
            folderIcon(key, fnArtColour(value.at(0)), value.at(1).toBool()));
    }
    const QJsonObject marks = root.value(QLatin1String("marks")).toObject();
    for (auto mark = marks.begin(); mark != marks.end(); ++mark) {
        // The array holds the colour and the label.
        const QJsonArray value = mark.value().toArray();
        qel.addImage("BITMAP", mark.key().toStdString(),
            markIcon(key, fnArtColour(value.at(0)), value.at(1).toString(), family));
    }
}
