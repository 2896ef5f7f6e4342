/*
 * Draws the pictures of the chooser's information panel from one set of colours read from JSON.
 * The small cards, joker, back and empty pile share a piece size and start on the key colour, and
 * they are drawn without smoothed outlines so that the key can be cut away. The preview background
 * and the level bars have no key colour, so the background may use smooth edges. The generator
 * reads the colours first, then adds the fixed pictures, then one level picture for each JSON
 * entry.
 */
#include "art/chooser_art.h"

#include "art/vector_paths.h"

#include <QFont>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

constexpr QSize kPreviewSize(348, 219);
constexpr int kPieceWidth = 25;
constexpr int kPieceHeight = 32;
constexpr QSize kLevelSize(48, 13);

// The generator fills this by position, so a field that is added or moved here must be added or
// moved there as well.
struct TPanelColours {
    QColor Key;
    QColor CardFace;
    QColor CardEdge;
    QColor Red;
    QColor Black;
    QColor Back;
    QColor BackPattern;
    QColor EmptyPile;
    QColor BarEmpty;
    QColor BarEdge;
    QString Font;
};

QRectF pieceCard()
{
    return {0.5, 0.5, kPieceWidth - 1.0, kPieceHeight - 1.0};
}

QImage keyedPiece(const QColor& key, int width = kPieceWidth, int height = kPieceHeight)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(key);
    return image;
}

// Rounded corners without smoothing: a smoothed edge would blend into the key colour and leave a
// coloured fringe once the key is made transparent.
void drawCardShape(QPainter& painter, const QColor& fill, const QColor& edge)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(edge);
    painter.setBrush(fill);
    // The shift gives a rectangle from 0,0 that is 24 wide and 31 high. An outline one pixel wide
    // adds a pixel on the right and below, which fills the 25 x 32 piece exactly.
    painter.drawRoundedRect(pieceCard().adjusted(-0.5, -0.5, -0.5, -0.5), 2, 2);
}

// Here the rank counts from 0, so 0 is the ace and 12 the king, unlike the large faces, where the
// ace is 1. Suits 0 and 1 are the red ones.
QImage cardFace(const TPanelColours& c, int suit, int rank)
{
    static const std::array<const char*, 13> ranks {
        "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const std::array<QChar, 4> suits {QChar(0x2665), QChar(0x2666), QChar(0x2663), QChar(0x2660)};
    QImage image = keyedPiece(c.Key);
    QPainter painter(&image);
    drawCardShape(painter, c.CardFace, c.CardEdge);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(suit < 2 ? c.Red : c.Black);
    QFont font(c.Font);
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(2, 1, 20, 11), Qt::AlignLeft | Qt::AlignTop,
        QString::fromLatin1(ranks[static_cast<std::size_t>(rank)]));
    font.setPixelSize(15);
    painter.setFont(font);
    painter.drawText(QRect(1, 11, 23, 19), Qt::AlignCenter, QString(suits[static_cast<std::size_t>(suit)]));
    return image;
}

QImage suitStrip(const TPanelColours& c, int suit)
{
    // Room for 6 x 4 pieces of 25 x 32. The 13 faces use five columns and three rows, and the rest
    // keeps the key colour. The queen, rank 11, lands at x = 25, y = 64.
    QImage strip(150, 128, QImage::Format_RGB32);
    strip.fill(c.Key);
    QPainter painter(&strip);
    for (int rank = 0; rank < 13; ++rank)
        painter.drawImage((rank % 5) * kPieceWidth, (rank / 5) * kPieceHeight, cardFace(c, suit, rank));
    return strip;
}

QImage joker(const TPanelColours& c)
{
    QImage image = keyedPiece(c.Key);
    QPainter painter(&image);
    drawCardShape(painter, c.CardFace, c.CardEdge);
    painter.setPen(c.Red);
    QFont font(c.Font);
    font.setPixelSize(16);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, kPieceWidth, kPieceHeight), Qt::AlignCenter, QString(QChar(0x2605)));
    return image;
}

QImage cardBack(const TPanelColours& c)
{
    QImage image = keyedPiece(c.Key);
    QPainter painter(&image);
    drawCardShape(painter, c.Back, c.CardEdge);
    painter.setPen(c.BackPattern);
    // The clip keeps the diagonal lines off the card's edge and rounded corners.
    painter.setClipRect(2, 2, kPieceWidth - 4, kPieceHeight - 4);
    // The lines run down to the right across the full height, so they must start one piece height
    // left of the card to fill its lower left corner too.
    for (int d = -kPieceHeight; d < kPieceWidth; d += 4)
        painter.drawLine(d, 0, d + kPieceHeight, kPieceHeight);
    painter.setClipping(false);
    painter.setPen(c.CardFace);
    painter.setBrush(Qt::NoBrush);
    // With its outline this frame covers 21 x 28 pixels, the same area as the clip, and so hides
    // the cut ends of the lines.
    painter.drawRect(2, 2, kPieceWidth - 5, kPieceHeight - 5);
    return image;
}

QImage emptyPile(const TPanelColours& c)
{
    QImage image = keyedPiece(c.Key);
    QPainter painter(&image);
    painter.setPen(QPen(c.EmptyPile, 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    // Only the outline is drawn; the inside keeps the key colour.
    painter.drawRoundedRect(QRect(0, 0, kPieceWidth - 1, kPieceHeight - 1), 2, 2);
    return image;
}

QImage previewBackground(const QColor& panel, const QColor& felt, const QColor& edge)
{
    QImage image(kPreviewSize, QImage::Format_RGB32);
    image.fill(panel);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(edge, 2));
    painter.setBrush(felt);
    painter.drawRoundedRect(QRectF(4, 4, kPreviewSize.width() - 8, kPreviewSize.height() - 8), 8, 8);
    return image;
}

// A row of bars filled up to the level; a level of 0 draws the empty row in the fill colour.
QImage levelPicture(const TPanelColours& c, int level, int bars, const QColor& fill)
{
    QImage image(kLevelSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const int gap = 2;
    // Five bars give (48 - 8) / 5 = 8 pixels each and start at 0, 10, 20, 30 and 40. With three
    // bars the width is 14, and the two pixels left over stay white on the right.
    const int width = (kLevelSize.width() - gap * (bars - 1)) / bars;
    for (int i = 0; i < bars; ++i) {
        // One less than the width, because the outline adds a pixel.
        const QRect bar(i * (width + gap), 1, width - 1, kLevelSize.height() - 3);
        painter.setPen(c.BarEdge);
        painter.setBrush(level == 0 ? fill : (i < level ? fill : c.BarEmpty));
        painter.drawRect(bar);
    }
    return image;
}

} // namespace

void fnGenerateChooserPanelArt(ArtOutput& qel)
{
    QJsonObject root;
    if (!fnLoadArtJson(QStringLiteral("chooser/panel_art.json"), root, qel))
        return;
    const auto colour = [&root](const char* name) { return fnArtColour(root.value(QLatin1String(name))); };
    const TPanelColours c {fnArtColour(root.value(QLatin1String("key")), Qt::magenta), colour("cardFace"),
        colour("cardEdge"), colour("red"), colour("black"), colour("back"), colour("backPattern"),
        colour("emptyPile"), colour("barEmpty"), colour("barEdge"),
        root.value(QLatin1String("font")).toString(QStringLiteral("DejaVu Sans"))};

    qel.addImage("BITMAP", "OPEN_GAME_PREVIEW_BACKGROUND",
        previewBackground(colour("panel"), colour("felt"), colour("feltEdge")));
    // The letters follow the suit order of cardFace: hearts, diamonds, clubs, spades.
    const char* suits[] = {"H", "D", "C", "S"};
    for (int suit = 0; suit < 4; ++suit)
        qel.addImage("BITMAP", std::string("CL003") + suits[suit], suitStrip(c, suit));
    qel.addImage("BITMAP", "Joker_L", joker(c));
    qel.addImage("BITMAP", "DL001", cardBack(c));
    qel.addImage("BITMAP", "WL001", emptyPile(c));

    const QJsonObject levels = root.value(QLatin1String("levels")).toObject();
    for (auto entry = levels.begin(); entry != levels.end(); ++entry) {
        const QJsonArray value = entry.value().toArray();
        // The array holds the level, the number of bars and the fill colour.
        qel.addImage("BITMAP", entry.key().toStdString(),
            levelPicture(c, value.at(0).toInt(), value.at(1).toInt(), fnArtColour(value.at(2))));
    }
}
