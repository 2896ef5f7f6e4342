#include "foundation/card_set_tile.h"

#include "foundation/resample.h"

#include <QFont>
#include <QPainter>
#include <QRect>

namespace {

constexpr QSize kPreviewCard {85, 115};
// The fan: the first card's left edge and top, and each next card half a card further.
constexpr int kFanLeft = 25;
constexpr int kFanStep = 42;
constexpr int kFanTop = 10;
constexpr double kPreviewSharpen = 0.7;
// The sheet's rows and columns; its third row holds the court cards of the first suit.
constexpr int kSheetColumns = 5;
constexpr int kSheetRows = 12;
constexpr int kCourtRow = 2;
constexpr QRect kNameBox {5, 140, 205, 26};

} // namespace

QImage fnDrawCardSetTile(const QImage& sheet, const std::string& name)
{
    QImage tile(kCardSetTileSize, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QPainter painter(&tile);
    if (!sheet.isNull()) {
        const int cellWidth = sheet.width() / kSheetColumns;
        const int cellHeight = sheet.height() / kSheetRows;
        for (int i = 0; i < 3; ++i) {
            QImage card = sheet.copy(i * cellWidth, kCourtRow * cellHeight, cellWidth, cellHeight);
            fnResizeBitmapSharpen(kPreviewCard.width(), kPreviewCard.height(), card, 0, kPreviewSharpen);
            const QRect at(QPoint(kFanLeft + i * kFanStep, kFanTop), kPreviewCard);
            painter.fillRect(at.translated(2, 2), QColor(0, 0, 0, 60));
            painter.drawImage(at.topLeft(), card);
            painter.setPen(QColor(140, 140, 140));
            painter.drawRect(at.adjusted(0, 0, -1, -1));
        }
    }
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(kNameBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, QString::fromLatin1(name.c_str()));
    return tile;
}
