/*
 * Turns two JSON files into painter paths for the suit signs and index letters, and places a sign
 * wherever a face needs it. Loading goes on after a bad entry, so that one run reports as many
 * problems as it can, and the combined result tells whether the sources may be used. Sign
 * placement relies on a successful load, because it divides by the height of the loaded outline.
 */
#include "art/card_sources.h"

#include "art/art_output.h"
#include "art/vector_paths.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTransform>

#include <algorithm>

namespace {

// The order must match TSuit, since the position here is also the index into Suits.
const char* const kSuitKeys[4] = {"hearts", "diamonds", "clubs", "spades"};

// Success means a non-empty path. A value that is not a string reads as empty text and fails the
// same way as a path without content.
bool readPath(const QJsonValue& value, const QString& where, QPainterPath& path, ArtOutput& errors)
{
    QString error;
    path = fnParseSvgPath(value.toString(), &error);
    if (path.isEmpty()) {
        errors.addError(
            QStringLiteral("%1: %2").arg(where, error.isEmpty() ? QStringLiteral("no path") : error));
        return false;
    }
    return true;
}

bool readSuit(const QJsonObject& suit, const QString& where, QPainterPath& outline, ArtOutput& errors)
{
    // The parts of a sign overlap; their union is one clean outline however each part is wound.
    QPainterPath united;
    bool ok = true;
    for (const QJsonValue& value : suit.value(QStringLiteral("paths")).toArray()) {
        QPainterPath part;
        // The call stands before "&& ok" so that it still runs, and reports, after an earlier part
        // has failed.
        ok = readPath(value, where, part, errors) && ok;
        united = united.united(part);
    }
    for (const QJsonValue& value : suit.value(QStringLiteral("circles")).toArray()) {
        const QJsonArray circle = value.toArray();
        if (circle.size() != 3) {
            errors.addError(QStringLiteral("%1: a circle needs centre x, centre y and radius").arg(where));
            ok = false;
            continue;
        }
        QPainterPath part;
        const double radius = circle[2].toDouble();
        part.addEllipse(QPointF(circle[0].toDouble(), circle[1].toDouble()), radius, radius);
        united = united.united(part);
    }
    // A suit key missing from the file arrives here as an empty object and is caught by this test.
    if (united.isEmpty()) {
        errors.addError(QStringLiteral("%1: the sign is empty").arg(where));
        return false;
    }
    outline = united;
    return ok;
}

} // namespace

bool fnLoadCardArtSources(TCardArtSources& sources, ArtOutput& errors)
{
    QJsonObject suits;
    QJsonObject letters;
    if (!fnLoadArtJson(QStringLiteral("cards/suits.json"), suits, errors)
        || !fnLoadArtJson(QStringLiteral("cards/letters.json"), letters, errors)) {
        return false;
    }
    bool ok = true;
    for (int suit = 0; suit < 4; ++suit) {
        const QString key = QString::fromLatin1(kSuitKeys[suit]);
        ok = readSuit(suits.value(key).toObject(), QStringLiteral("cards/suits.json %1").arg(key),
                 sources.Suits[suit], errors)
            && ok;
    }
    for (auto entry = letters.constBegin(); entry != letters.constEnd(); ++entry) {
        // This entry is not a letter and would fail the path and width checks below.
        if (entry.key() == QStringLiteral("about")) {
            continue;
        }
        const QJsonObject object = entry.value().toObject();
        const QString where = QStringLiteral("cards/letters.json %1").arg(entry.key());
        TIndexLetter letter;
        letter.Width = object.value(QStringLiteral("width")).toDouble();
        ok = readPath(object.value(QStringLiteral("d")), where, letter.Strokes, errors) && ok;
        if (object.contains(QStringLiteral("serifs"))) {
            ok = readPath(object.value(QStringLiteral("serifs")), where, letter.Serifs, errors) && ok;
        }
        if (letter.Width <= 0) {
            errors.addError(QStringLiteral("%1: the width must be positive").arg(where));
            ok = false;
        }
        sources.Letters[entry.key()] = letter;
    }
    // The check uses the same rank texts as later lookups, so "10" must be one entry, not two
    // digits. Letters needed only for the joker are not checked.
    for (int rank = 1; rank <= 13; ++rank) {
        if (sources.Letters.count(fnRankText(rank)) == 0) {
            errors.addError(
                QStringLiteral("cards/letters.json: the rank %1 is missing").arg(fnRankText(rank)));
            ok = false;
        }
    }
    return ok;
}

// The transform steps act on the sign in reverse order: its box is centred on the origin, scaled,
// turned if wanted, then moved to the centre. A box 80 units high drawn at height 20 is scaled by
// 0.25 on both axes, which keeps its proportions. A suit outside 0..3 takes the nearest valid one.
QPainterPath fnSuitSignPath(
    const TCardArtSources& sources, int suit, QPointF centre, double height, bool inverted)
{
    const QPainterPath& sign = sources.Suits[static_cast<std::size_t>(std::clamp(suit, 0, 3))];
    const QRectF box = sign.boundingRect();
    QTransform place;
    place.translate(centre.x(), centre.y());
    if (inverted) {
        place.rotate(180);
    }
    place.scale(height / box.height(), height / box.height());
    place.translate(-box.center().x(), -box.center().y());
    return place.map(sign);
}

QString fnRankText(int rank)
{
    switch (rank) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    default:
        return QString::number(rank);
    }
}

bool fnIsRedSuit(int suit)
{
    return suit == kHearts || suit == kDiamonds;
}
