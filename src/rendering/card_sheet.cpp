/*
 * Cuts card faces out of sheet images, chooses how strongly a set is sharpened, and makes a stack
 * face from the two of hearts. Both cutting routines get a cell from fnSheetCell and copy it with
 * cutCell. Faces are stored at 13 * suit + rank - 1, and the cutting and sharpening loops rely on
 * that same order. Sharpening has two steps: fnSharpenAmounts picks the amounts, and
 * fnSharpenFaceParts applies them to faces already cut.
 */
#include "rendering/card_sheet.h"

#include "foundation/bitmap_filters.h"
#include "foundation/card_sizes.h"
#include "foundation/resample.h"

#include <QPainter>

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace {

// The face of the card-size cell at (column, row) of the sheet; white where the cell leaves the sheet.
QImage cutCell(const QImage& sheet, QSize card, QPoint cell)
{
    QImage face(card, kBitmap24Format);
    // A new QImage holds undefined pixels, so the white fill is what shows wherever the sheet
    // doesn't reach.
    face.fill(Qt::white);
    QPainter painter(&face);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(
        QPoint(0, 0), sheet, QRect(QPoint(cell.x() * card.width(), cell.y() * card.height()), card));
    return face;
}

bool containsAny(const std::string& text, std::initializer_list<const char*> parts)
{
    return std::any_of(
        parts.begin(), parts.end(), [&](const char* part) { return text.find(part) != std::string::npos; });
}

void sharpenFaces(std::array<QImage, kCardImageCount>& faces, double amount, int firstRank, int lastRank)
{
    if (amount == 0)
        return;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = firstRank; rank <= lastRank; ++rank) {
            // Suit 3 and rank 13 give index 51, the highest reached here, so the joker at 52 is
            // never sharpened.
            QImage& face = faces[static_cast<std::size_t>(13 * suit + rank - 1)];
            if (!face.isNull())
                fnResizeBitmapSharpen(face.width(), face.height(), face, 0, amount);
        }
    }
}

} // namespace

char fnSheetSizeLetter(int width, int height)
{
    for (const TCardSize& size : kCardSizes) {
        // Cards of the smallest size are never cut from a sheet.
        if (size.Letter != 'L' && width == 5 * size.Width && height == 12 * size.Height)
            return size.Letter;
    }
    return ' ';
}

int fnSuitSlotSource(int slot, int suitCount)
{
    if (suitCount == 1)
        return 3;
    if (suitCount == 2)
        return slot < 2 ? 0 : 3;
    // Clamping keeps a slot outside 0..3 from pointing to rows that belong to no suit.
    return std::clamp(slot, 0, 3);
}

QPoint fnSheetCell(int suit, int rank)
{
    // Rank 8 of suit 2 gives column 7 % 5 = 2 and row 6 + 7 / 5 = 7. The king of suit 3 lands at
    // column 2 of row 11, which leaves column 3 there free for the stack face.
    return {(rank - 1) % 5, 3 * suit + (rank - 1) / 5};
}

void fnCutCardSheet(const QImage& sheet, QSize card, int suitCount,
    std::array<QImage, kCardImageCount>& faces, QImage& stackFace)
{
    for (int slot = 0; slot < 4; ++slot) {
        const int source = fnSuitSlotSource(slot, suitCount);
        // The slot decides where a face is stored and the source where it is cut: in a two-suit
        // deck slot 1 reads suit 0, so faces 13 to 25 repeat the hearts.
        for (int rank = 1; rank <= 13; ++rank)
            faces[static_cast<std::size_t>(13 * slot + rank - 1)]
                = cutCell(sheet, card, fnSheetCell(source, rank));
    }
    stackFace = cutCell(sheet, card, QPoint(3, 11));
}

void fnCutSuitSheet(
    const QImage& sheet, QSize card, int firstFace, std::array<QImage, kCardImageCount>& faces)
{
    // The block of 13 must end before the joker, so the highest start accepted is 39; any other
    // start leaves the faces untouched.
    if (firstFace < 0 || firstFace + 13 > kJokerImageIndex)
        return;
    for (int rank = 1; rank <= 13; ++rank)
        faces[static_cast<std::size_t>(firstFace + rank - 1)] = cutCell(sheet, card, fnSheetCell(0, rank));
}

TSharpenAmounts fnSharpenAmounts(const std::string& setName, const std::string& setNumber, bool atSizeZ)
{
    TSharpenAmounts a;
    const double unlessZ3 = atSizeZ ? 0 : 0.3;
    if (setName.empty()) {
        if (setNumber == "002")
            a.Sheet = 0.6;
        else if (setNumber == "010")
            a.Court = 0.3;
        else if (setNumber == "011")
            a.Court = 0.6;
        else if (setNumber == "012")
            a.Court = atSizeZ ? 0 : 0.35;
        else
            a.Sheet = unlessZ3;
        return a;
    }
    std::string name = setName;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // The rows are searched in order; the first one whose part the name contains decides.
    struct Row {
        std::initializer_list<const char*> parts;
        TSharpenAmounts amounts;
    };
    const double unlessZ6 = atSizeZ ? 0 : 0.6;
    // Order matters, because the search covers the whole name, folders of a path included, and
    // stops at the first hit. A row of zeros isn't idle: it ends the search and so keeps its set
    // from the default amount below.
    const Row rows[] = {
        {{"baronesse"}, {0, 0.3, 0, 0}},
        {{"four_continents"}, {0.3, 0, 0, 0}},
        {{"switzerland"}, {0, 0.3, 0, 0}},
        {{"cz02_013"}, {0, 0.3, 0, 0}},
        {{"cz01_001"}, {0.3, 0, 0, 0}},
        {{"cz02_001", "cz02_011"}, {unlessZ3, 0, 0, 0}},
        {{"cz01_002"}, {0, 0, 0.3, 0}},
        {{"cz01_003"}, {0, 0, 0, 0}},
        {{"cz02_004"}, {unlessZ3, 0, 0, 0}},
        {{"cz02_005"}, {0, unlessZ6, 0, 0}},
        {{"cz02_006"}, atSizeZ ? TSharpenAmounts {0, 0.2, 0, 0.2} : TSharpenAmounts {0.4, 0, 0, 0}},
        {{"cz02_007"}, {unlessZ3, 0, 0, 0}},
        {{"cz02_008"}, {0, 0.3, 0, 0.3}},
        {{"cz02_009"}, {unlessZ3, 0, 0, 0}},
        {{"cz02_010"}, {0.6, 0, 0, 0}},
        {{"cz02_015", "cz02_017"}, {0, 0, 0, 0}},
        {{"cz02_021"}, {0, unlessZ3, 0.3, 0.3}},
        {{"cz02_025", "cz02_026"}, {0, unlessZ3, 0, 0}},
    };
    for (const Row& row : rows) {
        if (containsAny(name, row.parts))
            return row.amounts;
    }
    a.Sheet = unlessZ3;
    return a;
}

void fnSharpenFaceParts(std::array<QImage, kCardImageCount>& faces, const TSharpenAmounts& amounts)
{
    // The three rank ranges don't overlap, so no face is sharpened twice. The Sheet amount isn't
    // used here, since it applies to the whole sheet before cutting.
    sharpenFaces(faces, amounts.Court, 11, 13);
    sharpenFaces(faces, amounts.Number, 2, 10);
    sharpenFaces(faces, amounts.Ace, 1, 1);
}

QImage fnMakeStackFace(const QImage& twoOfHearts)
{
    if (twoOfHearts.isNull())
        return {};
    QImage stack = twoOfHearts.convertToFormat(kBitmap24Format);
    const int w = stack.width() / 3;
    const int h = stack.height() / 3;
    if (w <= 0 || h <= 0)
        return stack;
    // For a 71 x 96 card the piece is 23 x 32, taken at (48, 0) and drawn back at (48, 64). An
    // image under 3 pixels wide or high has no such third and was returned above.
    const QImage piece = stack.copy(stack.width() - w, 0, w, h);
    QImage mirrored;
    if (!fnMirrorBitmap(false, true, piece, mirrored))
        return stack;
    QPainter painter(&stack);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(stack.width() - w, stack.height() - h), mirrored);
    return stack;
}
