#include "art/art_sources.h"
#include "art/table_art.h"
#include "art/vector_paths.h"

#include <QJsonArray>
#include <QRegularExpression>

// The window skins (resources/skins/skins.json): one style sheet, skin.qss, filled with each skin's
// colours. Every "@name@" of the sheet must be a colour the skin gives, so that no skin ships with a hole
// in it. The sheet opens with the comment naming the face colour, which is how the program reads it.

namespace {

QByteArray filledSheet(const QString& sheet, const QJsonObject& colours, const QString& skin, ArtOutput& qelk)
{
    static const QRegularExpression slot(QStringLiteral("@([A-Za-z]+)@"));
    QString text = sheet;
    for (QRegularExpressionMatch match = slot.match(text); match.hasMatch(); match = slot.match(text)) {
        const QString key = match.captured(1);
        const QColor colour = fnArtColour(colours.value(key), QColor());
        if (!colour.isValid()) {
            qelk.addError(QStringLiteral("skin %1: no colour \"%2\"").arg(skin, key));
            return {};
        }
        text.replace(match.capturedStart(), match.capturedLength(), colour.name());
    }
    const QColor face = fnArtColour(colours.value(QLatin1String("face")), QColor());
    if (!face.isValid()) {
        qelk.addError(QStringLiteral("skin %1: no face colour").arg(skin));
        return {};
    }
    return QStringLiteral("/* face: %1 */\n%2").arg(face.name(), text).toLatin1();
}

} // namespace

void fnGenerateSkins(ArtOutput& qelk, ArtOutput& program)
{
    QJsonObject root;
    if (!fnLoadArtJson(QStringLiteral("skins/skins.json"), root, qelk))
        return;
    QByteArray sheet;
    if (!fnReadArtSource(root.value(QLatin1String("sheet")).toString(), sheet, qelk))
        return;
    QByteArray list;
    for (const QJsonValue& value : root.value(QLatin1String("skins")).toArray()) {
        const QJsonObject skin = value.toObject();
        const QString resource = skin.value(QLatin1String("resource")).toString();
        const QString name = skin.value(QLatin1String("name")).toString();
        if (resource.isEmpty() || name.isEmpty() || resource.contains(QLatin1Char('='))) {
            qelk.addError(
                QStringLiteral("skins: a skin needs a resource name without \"=\" and a display name"));
            return;
        }
        const QByteArray data = filledSheet(
            QString::fromLatin1(sheet), skin.value(QLatin1String("colours")).toObject(), name, qelk);
        if (data.isEmpty())
            return;
        qelk.addFile("SKINS", resource.toStdString(), data, "qss");
        list += (resource + QLatin1Char('=') + name).toLatin1() + "\r\n";
    }
    if (list.isEmpty()) {
        qelk.addError(QStringLiteral("skins: no skins"));
        return;
    }
    program.addFile("DATA", "qelk", list, "dat");
}
