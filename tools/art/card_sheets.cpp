/*
 * Lays card faces out in a grid of equal cells, from which a face can be found by suit and rank
 * alone. A scalable set puts all four suits on one sheet at the design size, while a fixed set
 * gets a sheet for one suit at one size. Both use the same rank-to-cell rule.
 */
#include "art/card_sheets.h"

#include "art/card_face.h"
#include "art/card_geometry.h"
#include "art/card_index.h"

#include <QPainter>

namespace {

// The cell of a rank in a suit's three rows: ace to 5, 6 to 10, jack to king.
QPoint cellOfRank(int rank)
{
    // Rank 12 gives column 11 % 5 = 1 and row 11 / 5 = 2.
    return {(rank - 1) % 5, (rank - 1) / 5};
}

} // namespace

QImage fnDrawScalableSheet(const TCardStyle& style, const TCardArtSources& sources)
{
    const QSize card(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
    QImage sheet(5 * card.width(), 12 * card.height(), QImage::Format_RGB32);
    sheet.fill(style.Paper);
    QPainter painter(&sheet);
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            const QPoint cell = cellOfRank(rank) + QPoint(0, 3 * suit);
            painter.drawImage(cell.x() * card.width(), cell.y() * card.height(),
                fnDrawCardFace(style, sources, suit, rank, card));
        }
    }
    // The last king is in column 2 of row 11, so this cell is free.
    painter.drawImage(3 * card.width(), 11 * card.height(), fnDrawBlankFace(style, card));
    return sheet;
}

QImage fnDrawSuitSheet(const TCardStyle& style, const TCardArtSources& sources, char letter, int suit,
    const TIndexImages& indexes)
{
    const QSize card = fnCardSizeOfLetter(letter);
    // Column 5 and row 3 stay plain paper.
    QImage sheet(6 * card.width(), 4 * card.height(), QImage::Format_RGB32);
    sheet.fill(style.Paper);
    QPainter painter(&sheet);
    for (int rank = 1; rank <= 13; ++rank) {
        QImage face = fnDrawCardFace(style, sources, suit, rank, card);
        fnComposeIndexes(face, suit, rank, indexes);
        const QPoint cell = cellOfRank(rank);
        painter.drawImage(cell.x() * card.width(), cell.y() * card.height(), face);
    }
    return sheet;
}
