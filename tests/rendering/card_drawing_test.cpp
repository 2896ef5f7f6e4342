/*
 * Checks how rounded card corners are cut so that the table shows through, first with the blit
 * functions alone and then through the drawing of faces and backs. The fixture fills the global
 * game object with tiny corner masks whose pixels fall into three zones, and the tests predict
 * results from the same zone functions. Card size, rules, bitmaps and surfaces are globals, so
 * SetUp and TearDown put them into a known state around each test. Random images come from fixed
 * seeds, which makes a wrongly addressed pixel show up the same way on each run.
 */
#include "plain_image.h"
#include "rendering/card_drawing.h"

#include "foundation/bitmap_filters.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "rendering/card_images.h"
#include "rendering/surfaces.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <array>
#include <vector>

namespace {

// Four-pixel corners on a 12 x 16 card leave columns 4 to 7 and rows 4 to 11 free, so no two
// corners overlap and a pixel belongs to one corner at most.
constexpr int kCorner = 4;
constexpr int kCardWidth = 12;
constexpr int kCardHeight = 16;

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBorder = qRgb(10, 20, 200);

// The top-left corner of a tiny card: pixels with i + j < 2 lie outside the card, i + j == 2 on its
// anti-aliased outline (half the weight of what lies beneath), the rest inside.
enum class Zone { Outside, Outline, Inside };
Zone zoneOfTopLeft(int i, int j)
{
    if (i + j < 2)
        return Zone::Outside;
    return i + j == 2 ? Zone::Outline : Zone::Inside;
}

// The zone of pixel (i, j) of corner c: the top-left pattern mirrored into the other corners.
Zone zoneOf(int c, int i, int j)
{
    // Corners are numbered clockwise from the top left, so 1 and 2 are the right ones and 2 and 3
    // the bottom ones. Pixel (3, 0) of corner 1 mirrors to (0, 0) and is outside the card.
    const int mi = (c == 1 || c == 2) ? kCorner - 1 - i : i;
    const int mj = (c == 2 || c == 3) ? kCorner - 1 - j : j;
    return zoneOfTopLeft(mi, mj);
}

QImage cornerImage(int c, QRgb outside, QRgb outline, QRgb inside)
{
    QImage image(kCorner, kCorner, kBitmap24Format);
    for (int j = 0; j < kCorner; ++j)
        for (int i = 0; i < kCorner; ++i) {
            const Zone zone = zoneOf(c, i, j);
            image.setPixel(i, j, zone == Zone::Outside ? outside : zone == Zone::Outline ? outline : inside);
        }
    return image;
}

QImage randomImage(int width, int height, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(width, height, kBitmap24Format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xFF000000u | (random.generate() & 0x00FFFFFFu));
    return image;
}

// The corner of a card-sized rectangle that a pixel lies in, or -1.
int cornerAt(const QRect& card, int x, int y)
{
    // Coordinates are absolute, not relative to the card. With the card at (0, 0), x 8 to 11
    // counts as right and y 12 to 15 as bottom.
    const bool left = x < card.x() + kCorner;
    const bool right = x >= card.x() + card.width() - kCorner;
    const bool top = y < card.y() + kCorner;
    const bool bottom = y >= card.y() + card.height() - kCorner;
    if (top && left)
        return 0;
    if (top && right)
        return 1;
    if (bottom && right)
        return 2;
    if (bottom && left)
        return 3;
    return -1;
}

class CardDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new game object for each test starts the scroll offset and the table bottom afresh;
        // the drawing tests below compare against both.
        gMainGame = std::make_unique<TMainGame>();
        gGameRules.Clear();
        gCardWidth = kCardWidth;
        gCardHeight = kCardHeight;
        auto& images = gMainGame->CornerImages;
        for (int c = 0; c < 4; ++c) {
            // The masks lie in groups of four, one per corner in clockwise order, so base 8 and
            // corner 2 give index 10. The groups at 0 and 4 differ only on the outline, 8 is the
            // inverse of 4, and 12 carries the border colour on the outline.
            const auto at = [c](int base) { return static_cast<std::size_t>(base + c); };
            images[at(0)] = cornerImage(c, kWhite, qRgb(128, 128, 128), kBlack);
            images[at(4)] = cornerImage(c, kWhite, kWhite, kBlack);
            images[at(8)] = cornerImage(c, kBlack, kBlack, kWhite);
            images[at(12)] = cornerImage(c, kWhite, kBorder, kBlack);
        }
        images[16] = plainImage(kCorner, kCorner, kWhite);
    }

    void TearDown() override
    {
        // The surfaces and bitmaps outlive the fixture, so they are emptied here; otherwise the
        // next test would start with this one's pixels and sizes.
        gMainGame.reset();
        gGameRules.Clear();
        gCardBackBitmap = QImage();
        gCardBitmaps = {};
        gBackBuffer = QImage();
        gBackgroundBitmap = QImage();
        gWindowSurface = QImage();
    }
};

// The corners each code selects, as a bit per corner (top-left, top-right, bottom-right, bottom-left).
TEST_F(CardDrawingTest, RewriteChangesOnlyTheOutsideOfTheSelectedCornersAndNeverTheInside)
{
    // Indexed by code, with bit 0 for the top-left corner and bit 3 for the bottom-left one. Code
    // 1 is 0b0011, both top corners; code 3 is 0b0110, both right ones; codes 5 and 11 select
    // none.
    const std::array<unsigned, 12> expected
        = {0b1111, 0b0011, 0b1100, 0b0110, 0b1001, 0b0000, 0b1000, 0b0100, 0b0001, 0b0010, 0b1110, 0b0000};
    const QImage source = randomImage(40, 30, 7);
    const QImage clean = randomImage(kCardWidth, kCardHeight, 11);
    const QRect onSource(5, 3, kCardWidth, kCardHeight);
    for (int mode = 1; mode <= 2; ++mode) {
        for (int code = 0; code < static_cast<int>(expected.size()); ++code) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " code " << code);
            QImage card = clean;
            fnBlitRoundedCornersWithClean(source, onSource, card, card.rect(), code, mode, clean);
            unsigned changedCorners = 0;
            for (int y = 0; y < kCardHeight; ++y) {
                for (int x = 0; x < kCardWidth; ++x) {
                    const int c = cornerAt(card.rect(), x, y);
                    const bool selected = c >= 0 && (expected[static_cast<std::size_t>(code)] & (1u << c));
                    // Turns card coordinates into corner coordinates: x 11 in a right corner
                    // becomes 11 - (12 - 4) = 3. For pixels in no corner the result is not used.
                    const int i = x - (c == 1 || c == 2 ? kCardWidth - kCorner : 0);
                    const int j = y - (c == 2 || c == 3 ? kCardHeight - kCorner : 0);
                    const Zone zone = c >= 0 ? zoneOf(c, i, j) : Zone::Inside;
                    const QRgb beneath = source.pixel(onSource.x() + x, onSource.y() + y);
                    // Outline pixels of a selected corner match neither branch, since they are
                    // blends; the next test checks their colour.
                    if (!selected || zone == Zone::Inside) {
                        ASSERT_EQ(card.pixel(x, y), clean.pixel(x, y)) << x << "," << y;
                    } else if (zone == Zone::Outside) {
                        ASSERT_EQ(card.pixel(x, y), beneath) << x << "," << y;
                        changedCorners |= 1u << c;
                    }
                }
            }
            // A bit is set only after an outside pixel of that corner has matched the source, so
            // equality means that each selected corner was really compared.
            EXPECT_EQ(changedCorners, expected[static_cast<std::size_t>(code)]);
        }
    }
}

TEST_F(CardDrawingTest, OutlineBlendsHalfAndLightBlendsTakeTheBorderColour)
{
    const QImage clean = plainImage(kCardWidth, kCardHeight, qRgb(100, 0, 50));
    QImage card = clean;
    // Code 8 cuts the top-left corner alone.
    fnBlitRoundedCornersWithClean(plainImage(20, 20, qRgb(200, 100, 0)), QRect(0, 0, kCardWidth, kCardHeight),
        card, card.rect(), 8, 1, clean);
    // (0, 2) lies on the outline: source and card half each.
    EXPECT_EQ(card.pixel(0, 2), qRgb(150, 50, 25));

    // White over white would blend to white and the card's edge would vanish, so the outline pixel
    // is expected in the border colour. The outermost pixel still takes the source's white.
    QImage light = plainImage(kCardWidth, kCardHeight, kWhite);
    fnBlitRoundedCornersWithClean(
        plainImage(20, 20, kWhite), QRect(0, 0, kCardWidth, kCardHeight), light, light.rect(), 8, 1, light);
    EXPECT_EQ(light.pixel(0, 2), kBorder);
    EXPECT_EQ(light.pixel(0, 0), kWhite);
}

TEST_F(CardDrawingTest, ShortTargetHasItsBottomCornersCutAtItsOwnBottom)
{
    const QImage source = randomImage(30, 40, 3);
    const QImage clean = randomImage(kCardWidth, kCardHeight, 4);
    // Ten of the 16 rows are shown, as for a partly covered card. The corners must start at row 10
    // - 4 = 6, not at row 12 of the full card, which the target does not have.
    const int shown = 10;
    QImage top = clean.copy(0, 0, kCardWidth, shown);
    const QImage before = top;
    const QRect onSource(2, 2, kCardWidth, shown);
    fnBlitRoundedCornersWithClean(source, onSource, top, top.rect(), 2, 1, clean);
    // The bottom-left corner's outside pixel (0, last row) shows what lies under the short card's bottom.
    EXPECT_EQ(top.pixel(0, shown - 1), source.pixel(2, 2 + shown - 1));
    // Above the cut nothing changes.
    for (int y = 0; y < shown - kCorner; ++y)
        for (int x = 0; x < kCardWidth; ++x)
            ASSERT_EQ(top.pixel(x, y), before.pixel(x, y));
}

TEST_F(CardDrawingTest, TableImagesAreAddressedWithTheScrollPosition)
{
    gMainGame->ScrollOffset = 120;
    fnSetTableBufferSize(60, 200);
    gBackBuffer.fill(qRgb(1, 2, 3));
    gBackgroundBitmap = randomImage(60, 200, 9);
    const QImage buffer = gBackBuffer;
    const QRect card(10, 20, kCardWidth, kCardHeight);
    // The rectangles are in view coordinates for both images. With a scroll offset of 120, y 20
    // means row 140, so the pixel at row 20 has to keep its old colour.
    fnBlitRoundedAll(gBackgroundBitmap, card, gBackBuffer, card);
    // The corners sit 120 rows lower on the back buffer and come from the same table rows.
    EXPECT_EQ(gBackBuffer.pixel(10, 140), gBackgroundBitmap.pixel(10, 140));
    EXPECT_EQ(gBackBuffer.pixel(10 + kCardWidth - 1, 140 + kCardHeight - 1),
        gBackgroundBitmap.pixel(10 + kCardWidth - 1, 140 + kCardHeight - 1));
    EXPECT_EQ(gBackBuffer.pixel(10, 20), buffer.pixel(10, 20));

    // A back buffer that is both source and target reads the rows it writes, so nothing changes.
    for (int y = 0; y < gBackBuffer.height(); ++y)
        for (int x = 0; x < gBackBuffer.width(); ++x)
            gBackBuffer.setPixel(x, y, qRgb(x, y, 0));
    // The gradient gives each pixel its own colour, so reading from a wrong row or column would
    // change the buffer. The copy is unaffected by later writes because QImage detaches when
    // written to.
    const QImage same = gBackBuffer;
    fnBlitRoundedBottomFromBackBuffer(QImage(), card, gBackBuffer, card);
    EXPECT_EQ(gBackBuffer, same);
}

TEST_F(CardDrawingTest, FaceInADownwardFanTakesTopCornersFromTheTableAndBottomFromTheBackground)
{
    gGameRules.Set(Rule::TableauFanStyle, 1);
    gCardBitmaps[0] = plainImage(kCardWidth, kCardHeight, qRgb(200, 0, 0));
    const QImage pristine = gCardBitmaps[0];
    gMainGame->ScrollOffset = 30;
    fnSetTableBufferSize(50, 120);
    gBackBuffer.fill(qRgb(0, 0, 90));
    gBackgroundBitmap.fill(qRgb(0, 70, 0));
    // Card 1 uses bitmap 0. Table and background have different fills, so a corner's colour tells
    // which image it came from: blue for the back buffer, green for the background. View row 10
    // lands on row 40 at scroll offset 30.
    fnDrawCardFace(1, 5, 10, TPileKind::Tableau, 0, DrawSurface::BackBuffer, false, 0, -1);
    EXPECT_EQ(gBackBuffer.pixel(5, 40), qRgb(0, 0, 90));
    EXPECT_EQ(gBackBuffer.pixel(5, 40 + kCardHeight - 1), qRgb(0, 70, 0));
    EXPECT_EQ(gBackBuffer.pixel(5 + 6, 40 + 8), qRgb(200, 0, 0));
    // The table bottom includes the scroll offset: 10 + 16 + 30 = 56.
    EXPECT_EQ(gMainGame->TableBottom, 10 + kCardHeight + 30);
    // The loaded face is never drawn on.
    EXPECT_EQ(gCardBitmaps[0], pristine);
}

TEST_F(CardDrawingTest, CardBacksAreSkippedWhenUnplacedAndRaiseTheBottomByAFullCard)
{
    gCardBackBitmap = plainImage(kCardWidth, kCardHeight, qRgb(0, 0, 200));
    gWindowSurface = plainImage(40, 40, qRgb(9, 9, 9));
    const QImage before = gWindowSurface;
    fnDrawCardBack(-10000, 5, kCardHeight, TPileKind::Tableau, 0, gWindowSurface, false);
    EXPECT_EQ(gWindowSurface, before);
    EXPECT_EQ(gMainGame->TableBottom, 0);

    // Nine rows from y 4 fill rows 4 to 12, so row 13 keeps the window's colour. The table bottom
    // is still 4 + 16 = 20, as if the whole card were shown.
    fnDrawCardBack(3, 4, 9, TPileKind::Tableau, 0, gWindowSurface, false);
    EXPECT_EQ(gWindowSurface.pixel(8, 12), qRgb(0, 0, 200));
    EXPECT_EQ(gWindowSurface.pixel(8, 13), qRgb(9, 9, 9));
    EXPECT_EQ(gMainGame->TableBottom, 4 + kCardHeight);
}

TEST_F(CardDrawingTest, RestoringTheBackCornersCopiesTheCleanCopy)
{
    gCardBackBitmap = randomImage(kCardWidth, kCardHeight, 1);
    gMainGame->BackCornerMask = randomImage(kCardWidth, kCardHeight, 2);
    // Passing -1 picks the card back. The two images have different seeds, so equal corner pixels
    // show that they were copied, and the differing middle pixel shows that the rest was left
    // alone.
    fnRestoreCardCorners(-1);
    for (const QPoint p : {QPoint(0, 0), QPoint(kCardWidth - 1, 0), QPoint(kCardWidth - 1, kCardHeight - 1),
             QPoint(0, kCardHeight - 1)})
        EXPECT_EQ(gCardBackBitmap.pixel(p), gMainGame->BackCornerMask.pixel(p));
    EXPECT_NE(gCardBackBitmap.pixel(6, 8), gMainGame->BackCornerMask.pixel(6, 8));
}

} // namespace
