/*
 * Draws rank and suit signs into the corners of the faces. fnComposeCardIndexes works out the cell
 * sizes from the two index images, makes copies turned by 180 degrees for the bottom corners and
 * copies up to four parts onto each face. The pack table decides, by set id and rank, which parts
 * are left out because the set is listed there. fnFitSuitsImage prepares a suits image of another
 * size beforehand; a null result from it makes the composing do nothing.
 */
#include "rendering/card_indexes.h"

#include "foundation/bitmap_filters.h"
#include "foundation/resample.h"
#include "rendering/card_sheet.h"

#include <QPainter>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>

namespace {

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(
        lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool containsAny(const std::string& text, std::initializer_list<const char*> parts)
{
    return std::any_of(
        parts.begin(), parts.end(), [&](const char* part) { return text.find(part) != std::string::npos; });
}

// Which ranks a row of the pack table touches.
enum class Ranks { All, AceAndCourt, Court };

// One rule for a group of set ids. A part is drawn only if it is on in always and, for the ranks
// named, also on in forRanks.
struct PackRow {
    std::initializer_list<const char*> parts;
    // Parts off for every rank.
    TCardPartFlags always;
    // Further parts off for the ranks named.
    Ranks ranks;
    TCardPartFlags forRanks;
};

constexpr TCardPartFlags kAllOn {true, true, true, true};

// Rows are tried from the top and the first match wins. Ids are searched for as substrings of the
// lower-cased set name, so they must be written in lower case. For cz02_012 a five gets both
// numbers but no suit signs, and a jack only the top number.
const PackRow kPackRows[] = {
    {{"cz02_004"}, kAllOn, Ranks::AceAndCourt, {true, false, false, false}},
    {{"cz02_012", "cz02_013", "cz01_011", "cz01_012", "cz01_014", "cz01_015"}, {true, false, true, false},
        Ranks::Court, {true, false, false, false}},
    {{"cz02_016", "cz02_021"}, kAllOn, Ranks::Court, {true, true, false, false}},
    {{"cz02_020"}, kAllOn, Ranks::AceAndCourt, {true, true, false, false}},
    {{"cz01_004"}, kAllOn, Ranks::Court, {true, false, true, false}},
    {{"cz02_015", "cz02_017", "cz01_005", "cz01_006", "cz01_007", "cz01_008", "cz02_018", "cz02_022",
         "cz02_025", "cz02_026", "cz01_018"},
        {false, false, false, false}, Ranks::All, {false, false, false, false}},
    {{"cz02_019", "cz02_023", "cz01_016"}, {true, false, true, false}, Ranks::AceAndCourt,
        {true, false, false, false}},
};

TCardPartFlags both(const TCardPartFlags& a, const TCardPartFlags& b)
{
    return {a.TopNumber && b.TopNumber, a.TopSuit && b.TopSuit, a.BottomNumber && b.BottomNumber,
        a.BottomSuit && b.BottomSuit};
}

bool rankTouched(Ranks ranks, int rank)
{
    switch (ranks) {
    case Ranks::All:
        return true;
    case Ranks::AceAndCourt:
        // Rank 1 is the ace; 11, 12 and 13 are jack, queen and king.
        return rank == 1 || rank >= 11;
    case Ranks::Court:
        return rank >= 11;
    }
    return false;
}

// Copies a part of an index image onto the face, leaving out the pixels of the clear colour; what falls
// outside the face or the index image is skipped.
void copyPart(QImage& face, const QImage& from, QRect source, QPoint to, QRgb clear)
{
    source &= from.rect();
    // Clipping the target to the face as well keeps pixel and setPixel below within both images.
    const QRect target = QRect(to, source.size()) & face.rect();
    for (int y = target.top(); y <= target.bottom(); ++y) {
        const int sy = source.top() + y - to.y();
        for (int x = target.left(); x <= target.right(); ++x) {
            const QRgb pixel = from.pixel(source.left() + x - to.x(), sy);
            // Alpha is masked off, so only the colour decides whether a pixel is clear.
            if ((pixel & 0xFFFFFF) != (clear & 0xFFFFFF))
                face.setPixel(x, y, pixel);
        }
    }
}

QImage turned(const QImage& image)
{
    // Mirroring both ways equals a turn by 180 degrees and moves pixels without resampling, so the
    // clear colour still matches exactly.
    return image.mirrored(true, true);
}

} // namespace

bool fnIsListedPackSet(std::string_view setName)
{
    const std::string name = lowerCase(setName);
    return std::any_of(std::begin(kPackRows), std::end(kPackRows),
        [&](const PackRow& row) { return containsAny(name, row.parts); });
}

TCardPartFlags fnGetCardPartFlags(int cardNumber, std::string_view setName)
{
    const std::string name = lowerCase(setName);
    // Card 14 gives rank 1 and card 26 rank 13; numbers below 1 count as card 1.
    const int rank = (std::max(cardNumber, 1) - 1) % 13 + 1;
    for (const PackRow& row : kPackRows) {
        if (!containsAny(name, row.parts))
            continue;
        return rankTouched(row.ranks, rank) ? both(row.always, row.forRanks) : row.always;
    }
    return kAllOn;
}

QImage fnFitSuitsImage(const QImage& suitsZ, int numbersWidth)
{
    // Smaller images cannot hold four bands with their lines or 13 columns; the null result tells
    // the caller there is nothing to draw.
    if (suitsZ.width() < 3 || suitsZ.height() < 8 || numbersWidth < 13)
        return {};
    const QImage source = suitsZ.convertToFormat(kBitmap24Format);
    QImage bands(source.size(), kBitmap24Format);
    // Starting from the clear colour and copying only the band interiors removes the separating
    // lines, which resampling would otherwise smear into the signs. With a height of 101 the pitch
    // is 25 and the bands start at 1, 26, 51 and 76, each 24 high.
    bands.fill(source.pixel(1, 1));
    const int pitch = source.height() / 4;
    {
        QPainter painter(&bands);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (int k = 0; k < 4; ++k) {
            const QRect band(1, 1 + k * pitch, source.width() - 2, pitch - 1);
            painter.drawImage(band.topLeft(), source, band);
        }
    }
    // A numbers image 170 wide gives 170 / 13 + 1 = 14; a source of 20 x 101 then becomes 14 x 70.
    const int width = numbersWidth / 13 + 1;
    const int height = static_cast<int>(static_cast<double>(source.height()) / source.width() * width);
    QImage fitted = bands;
    fnResizeBitmapSharpen(width, height, fitted, 1, 0);
    fnUnsharpMask(&fitted, &fitted, 0.6);
    return fitted;
}

void fnComposeCardIndexes(std::array<QImage, kCardImageCount>& faces, const QImage& numbers,
    const QImage& suits, int suitCount, std::string_view setName)
{
    // Each cell shares its pitch with a one-pixel line: 170 x 33 gives numbers of 12 x 15, and a
    // suits image 101 high gives sh = 24.
    const int nw = numbers.width() / 13 - 1;
    const int nh = numbers.height() / 2 - 1;
    const int sw = suits.width() - 2;
    const int sh = suits.height() / 4 - 1;
    // sh must exceed 1 because sh - 1 rows of a sign are copied.
    if (numbers.isNull() || suits.isNull() || nw <= 0 || nh <= 0 || sw <= 0 || sh <= 1)
        return;
    const QImage turnedNumbers = turned(numbers);
    const QImage turnedSuits = turned(suits);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb suitsClear = suits.pixel(1, 1);
    const bool listed = fnIsListedPackSet(setName);
    for (int i = 0; i < kJokerImageIndex; ++i) {
        QImage& face = faces[static_cast<std::size_t>(i)];
        if (face.isNull())
            continue;
        const int rank = i % 13 + 1;
        // The suit shown may differ from the slot in a one- or two-suit deck, and the colour row
        // has to follow the suit shown.
        const int suit = fnSuitSlotSource(i / 13, suitCount);
        const bool red = suit < 2;
        const TCardPartFlags parts = listed ? fnGetCardPartFlags(i + 1, setName) : kAllOn;
        const int width = face.width();
        const int height = face.height();
        // With nw = 12 and nh = 15 the queen of hearts is read from x = 1 + 11 * 13 = 144, y = 1;
        // a black queen from y = 17.
        if (parts.TopNumber)
            copyPart(
                face, numbers, QRect(1 + (rank - 1) * (nw + 1), red ? 1 : nh + 2, nw, nh), {0, 0}, white);
        if (parts.TopSuit)
            copyPart(face, suits, QRect(1, 1 + suit * (sh + 1), sw, sh - 1), {1, nh}, suitsClear);
        // Turning reverses the columns and swaps the rows: the same queen now lies at x = 1 + 1 *
        // 13 = 14, y = 17.
        if (parts.BottomNumber)
            copyPart(face, turnedNumbers, QRect(1 + (13 - rank) * (nw + 1), red ? nh + 2 : 1, nw, nh),
                {width - nw, height - nh}, white);
        // The bands are reversed too, and the extra 1 skips the row left out at the top-left: for
        // sh = 24 hearts start at 77.
        if (parts.BottomSuit)
            copyPart(face, turnedSuits, QRect(1, 1 + (3 - suit) * (sh + 1) + 1, sw, sh - 1),
                {width - nw - 1, height - nh - sh}, suitsClear);
    }
}
