/*
 * Stores a preview tile for a card set as a JPEG resource, drawn from a sheet of its cards. For
 * sets that name a pack, a plain sheet is painted first, with three lettered cards in one row, and
 * goes through the same tile drawing as a sheet handed in by a caller.
 */
#include "art/card_set_previews.h"

#include "foundation/card_set_tile.h"

#include <QFont>
#include <QHash>
#include <QPainter>

#include <string>

namespace {

constexpr int kPreviewQuality = 90;
// The stand-in sheet of a pack set: its court row alone is drawn, at the preview's card size.
constexpr QSize kPackCard {85, 115};
constexpr int kSheetColumns = 5;
constexpr int kSheetRows = 12;
// Counted from zero: with cards 115 high, the row starts at y = 230.
constexpr int kCourtRow = 2;

// The set's initials: the first letter of each word, at most three.
QString initials(const std::string& name)
{
    // An opening bracket starts a word as a space does: "Old (big) 2" gives "OB2". Once three
    // letters are taken, the rest is passed over.
    QString letters;
    bool wordStart = true;
    for (const char c : name) {
        if (c == ' ' || c == '(') {
            wordStart = true;
        } else if (wordStart && letters.size() < 3) {
            letters += QLatin1Char(c);
            wordStart = false;
        } else {
            wordStart = false;
        }
    }
    return letters.toUpper();
}

QImage packStandInSheet(const std::string& name)
{
    QImage sheet(kPackCard.width() * kSheetColumns, kPackCard.height() * kSheetRows, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    // The remainder gives a hue from 0 to 359. Saturation and value are fixed, so sets differ in
    // hue alone, and two names may share one.
    const QColor ink = QColor::fromHsv(static_cast<int>(qHash(QByteArray(name.c_str())) % 360), 150, 150);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(28);
    font.setBold(true);
    painter.setFont(font);
    for (int column = 0; column < 3; ++column) {
        const QRect card(QPoint(column * kPackCard.width(), kCourtRow * kPackCard.height()), kPackCard);
        painter.fillRect(card, ink.lighter(185));
        painter.setPen(QPen(ink, 3));
        // An outline drawn from a QRect reaches one pixel further right and down, so 7 there
        // balances 6 at the left and top.
        painter.drawRect(card.adjusted(6, 6, -7, -7));
        painter.drawText(card, Qt::AlignCenter, initials(name));
    }
    return sheet;
}

} // namespace

void fnAddCardSetPreview(ArtOutput& qel, const TNamedCardSet& set, const QImage& sheet)
{
    qel.addImage("RCDATA", set.Preview, fnDrawCardSetTile(sheet, set.Name), "JPG", kPreviewQuality);
}

void fnGenerateCardSetPreviews(ArtOutput& qel)
{
    for (const TNamedCardSet& set : kNamedCardSets) {
        if (set.Pack[0] != '\0')
            fnAddCardSetPreview(qel, set, packStandInSheet(set.Name));
    }
}
