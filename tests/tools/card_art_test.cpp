#include "platform/jpeg_decoder.h"
#include "platform/resource_bundle.h"
#include "support/build_folder.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct TSizeOfLetter {
    std::string Letter;
    int Width;
    int Height;
};

// Every card size the program uses, "L" included.
const std::vector<TSizeOfLetter> kSizes = {{"Z", 146, 198}, {"Y", 122, 165}, {"X", 102, 138}, {"S", 85, 115},
    {"B", 71, 96}, {"M", 59, 80}, {"N", 49, 66}, {"L", 25, 32}};

const std::vector<std::string> kScalableSets = {"002", "011", "012", "013"};
const std::vector<std::string> kFixedSets = {"001", "004"};
const std::vector<std::string> kSuitLetters = {"H", "D", "C", "S"};

// The extent of the drag shadow right of and below a card of that height.
int shadowExtent(int height)
{
    return height * 229 / 198 - height;
}

class CardArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sQel = fnOpenResourceBundle(QString::fromStdString(fnBuildProgramFolder() + "QEL.RGF")); }
    static void TearDownTestSuite() { fnCloseResourceBundle(sQel); }

    static QImage bitmap(const std::string& name)
    {
        QByteArray data;
        if (!fnReadBundleResource(sQel, "BITMAP", name, data)) {
            return {};
        }
        return QImage::fromData(data).convertToFormat(QImage::Format_RGB32);
    }

    // A scalable sheet decoded as the program decodes it.
    static QImage sheet(const std::string& set)
    {
        QByteArray data;
        if (!fnReadBundleResource(sQel, "RCDATA", "CZ" + set, data)) {
            return {};
        }
        return fnDecodeJpeg(data).Image;
    }

    inline static TModuleHandle sQel = 0;
};

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 150 && qGreen(pixel) < 110 && qBlue(pixel) < 110;
}

bool isDark(QRgb pixel)
{
    return qRed(pixel) < 90 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// The largest difference of a colour channel between two pictures of one size, over the pixels
// where the mask is white.
int largestChannelDifference(const QImage& a, const QImage& b, const QImage& mask)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (qRed(mask.pixel(x, y)) != 255) {
                continue;
            }
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

TEST_F(CardArt, HoldsEveryCardResourceAtTheSizeTheLoaderReads)
{
    ASSERT_NE(sQel, 0) << "QEL.RGF in " << fnBuildProgramFolder();
    struct TExpected {
        std::string Name;
        QSize Size;
    };
    std::vector<TExpected> bitmaps = {{"JOKER_Z", {146, 198}}, {"crd_shd1", {31, 229}},
        {"crd_shd2", {146, 31}}, {"highl_crd_alph", {160, 212}}, {"highl_crd_alph_int_vrt", {160, 212}},
        {"highl_crd_count_alph", {160, 212}}, {"sel_crd_alph", {174, 226}},
        {"sel_crd_alph_int_vrt", {174, 226}}, {"sug_mov_alph", {174, 226}},
        {"sug_mov_alph_int_vrt", {174, 226}}, {"sel_crd_brd", {146, 198}},
        {"sel_crd_brd_int_vrt", {146, 198}}};
    for (const TSizeOfLetter& size : kSizes) {
        for (const std::string& set : kFixedSets) {
            for (const std::string& suit : kSuitLetters) {
                bitmaps.push_back({"C" + size.Letter + set + suit, {6 * size.Width, 4 * size.Height}});
            }
        }
    }
    for (const TExpected& expected : bitmaps) {
        SCOPED_TRACE(expected.Name);
        EXPECT_EQ(bitmap(expected.Name).size(), expected.Size);
    }
    // The shadow's inner corner is scaled to the side of the corner images.
    EXPECT_EQ(bitmap("crd_shd3").size(), QSize(bitmap("crd_Z_a1").width(), bitmap("crd_Z_a1").width()));

    for (const std::string& set : kScalableSets) {
        SCOPED_TRACE("CZ" + set);
        EXPECT_EQ(sheet(set).size(), QSize(730, 2376));
    }
}

TEST_F(CardArt, CornerImagesAreSquaresOfOneSidePerSizeWithStrictMasks)
{
    for (const TSizeOfLetter& size : kSizes) {
        SCOPED_TRACE(size.Letter);
        const QImage alpha = bitmap("crd_" + size.Letter + "_a1");
        ASSERT_FALSE(alpha.isNull());
        EXPECT_EQ(alpha.width(), alpha.height());
        EXPECT_GE(alpha.width(), 2);
        for (int part = 2; part <= 4; ++part) {
            EXPECT_EQ(bitmap("crd_" + size.Letter + "_a" + std::to_string(part)).size(), alpha.size())
                << part;
        }
        const QImage region = bitmap("crd_" + size.Letter + "_a2");
        const QImage shadowMask = bitmap("crd_" + size.Letter + "_a4");
        for (int y = 0; y < alpha.height(); ++y) {
            for (int x = 0; x < alpha.width(); ++x) {
                for (const QImage* mask : {&region, &shadowMask}) {
                    const QRgb pixel = mask->pixel(x, y) & 0xFFFFFF;
                    EXPECT_TRUE(pixel == 0 || pixel == 0xFFFFFF) << x << "," << y;
                }
                // Every pixel that takes some of the table is one the corner routine rewrites.
                EXPECT_EQ(qRed(alpha.pixel(x, y)) > 0, qRed(region.pixel(x, y)) == 255) << x << "," << y;
            }
        }
        // The outside of the top-left corner shows the table, the far side of the square the card;
        // the shadow mask is the same outline turned to the bottom-right corner.
        EXPECT_GT(qRed(alpha.pixel(0, 0)), 0);
        EXPECT_EQ(qRed(alpha.pixel(alpha.width() - 1, alpha.height() - 1)), 0);
        EXPECT_EQ(qRed(shadowMask.pixel(0, 0)), 0);
        EXPECT_EQ(qRed(shadowMask.pixel(shadowMask.width() - 1, shadowMask.height() - 1)) == 255,
            qRed(alpha.pixel(0, 0)) >= 128);
    }
}

TEST_F(CardArt, ShadowStripsScaleToTheShadowExtentOfEverySize)
{
    const QImage right = bitmap("crd_shd1");
    const QImage bottom = bitmap("crd_shd2");
    ASSERT_FALSE(right.isNull());
    ASSERT_FALSE(bottom.isNull());
    for (const TSizeOfLetter& size : kSizes) {
        SCOPED_TRACE(size.Letter);
        const int extent = shadowExtent(size.Height);
        // Scaled by the card size as the overlay builder scales them, the strips fill exactly the
        // room the drag frame leaves beside and below the card.
        EXPECT_EQ(right.width() * size.Width / 146, extent);
        EXPECT_EQ(right.height() * size.Height / 198, size.Height + extent);
        EXPECT_EQ(bottom.width() * size.Width / 146, size.Width);
        EXPECT_EQ(bottom.height() * size.Height / 198, extent);
    }
    // A tall stack repeats the rows between the 35-row caps, so they must all be alike.
    for (int y = 36; y < right.height() - 35; ++y) {
        for (int x = 0; x < right.width(); ++x) {
            ASSERT_EQ(right.pixel(x, y), right.pixel(x, 35)) << x << "," << y;
        }
    }
    // The shadow darkens next to the card and fades out at the far edge; white changes nothing.
    EXPECT_LT(qRed(right.pixel(0, right.height() / 2)), 200);
    EXPECT_EQ(qRed(right.pixel(right.width() - 1, right.height() / 2)), 255);
}

TEST_F(CardArt, IndexImagesFitTheCardAndKeepOutOfTheRewrittenCorners)
{
    for (const std::string& set : kScalableSets) {
        for (const TSizeOfLetter& size : kSizes) {
            SCOPED_TRACE("CZ" + set + " " + size.Letter);
            const QImage numbers = bitmap("CZ" + set + "_NUMBERS_" + size.Letter);
            const QImage suits = bitmap("CZ" + set + "_SUITS_" + size.Letter);
            ASSERT_FALSE(numbers.isNull());
            ASSERT_FALSE(suits.isNull());
            // The cells as the loader cuts them.
            const int nw = numbers.width() / 13 - 1;
            const int nh = numbers.height() / 2 - 1;
            const int sw = suits.width() - 2;
            const int sh = suits.height() / 4 - 1;
            EXPECT_GE(nw, 3);
            EXPECT_GE(sh, 3);
            // The top-left parts and the turned bottom-right parts must not meet.
            EXPECT_LT(std::max(nw, sw + 1), size.Width / 2);
            EXPECT_LT(nh + sh, size.Height / 2);
            EXPECT_EQ(suits.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);

            // The corner routine takes every face's corner pixels from the first face, so no index
            // may reach the pixels it rewrites.
            const QImage region = bitmap("crd_" + size.Letter + "_a2");
            for (int row = 0; row < 2; ++row) {
                for (int rank = 1; rank <= 13; ++rank) {
                    const QPoint cell(1 + (rank - 1) * (nw + 1), row == 0 ? 1 : nh + 2);
                    for (int y = 0; y < std::min(region.height(), nh); ++y) {
                        for (int x = 0; x < std::min(region.width(), nw); ++x) {
                            if (qRed(region.pixel(x, y)) == 255) {
                                ASSERT_EQ(numbers.pixel(cell + QPoint(x, y)) & 0xFFFFFF, 0xFFFFFFu)
                                    << "rank " << rank << " at " << x << "," << y;
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST_F(CardArt, SheetsHoldTheSuitsInTheirRowsWithOneCornerLook)
{
    struct TSheet {
        std::string Name;
        QImage Image;
        int Width;
        int Height;
        int FirstRowOfSuit[4];
        bool Fixed;
    };
    std::vector<TSheet> sheets;
    for (const std::string& set : kScalableSets) {
        sheets.push_back({"CZ" + set, sheet(set), 146, 198, {0, 3, 6, 9}, false});
    }
    for (const std::string& set : kFixedSets) {
        for (const TSizeOfLetter& size : {kSizes[0], kSizes[4], kSizes[6]}) {
            for (int suit = 0; suit < 4; ++suit) {
                const std::string name
                    = "C" + size.Letter + set + kSuitLetters[static_cast<std::size_t>(suit)];
                int rows[4] = {-1, -1, -1, -1};
                rows[suit] = 0;
                sheets.push_back({name, bitmap(name), size.Width, size.Height,
                    {rows[0], rows[1], rows[2], rows[3]}, true});
            }
        }
    }
    for (const TSheet& card : sheets) {
        SCOPED_TRACE(card.Name);
        ASSERT_FALSE(card.Image.isNull());
        const QImage firstFace = [&card]() {
            for (int suit = 0; suit < 4; ++suit) {
                if (card.FirstRowOfSuit[suit] >= 0) {
                    return card.Image.copy(
                        0, card.FirstRowOfSuit[suit] * card.Height, card.Width, card.Height);
                }
            }
            return QImage();
        }();
        // The region mask of the size, turned to each corner (top-left, top-right, bottom-right,
        // bottom-left).
        const QImage region
            = bitmap(card.Width == 146 ? "crd_Z_a2" : (card.Width == 71 ? "crd_B_a2" : "crd_N_a2"));
        ASSERT_FALSE(region.isNull());
        const int side = region.width();
        std::vector<QImage> masks;
        for (int turn = 0; turn < 4; ++turn) {
            masks.push_back(region.transformed(QTransform().rotate(90.0 * turn)));
        }
        const QPoint corners[4] = {QPoint(0, 0), QPoint(card.Width - side, 0),
            QPoint(card.Width - side, card.Height - side), QPoint(0, card.Height - side)};
        for (int suit = 0; suit < 4; ++suit) {
            if (card.FirstRowOfSuit[suit] < 0) {
                continue;
            }
            for (int rank = 1; rank <= 13; ++rank) {
                const QPoint cell(
                    (rank - 1) % 5 * card.Width, (card.FirstRowOfSuit[suit] + (rank - 1) / 5) * card.Height);
                const QImage face = card.Image.copy(QRect(cell, QSize(card.Width, card.Height)));
                // The ace's large pip in the middle shows the suit's colour.
                if (rank == 1) {
                    const QRgb middle = face.pixel(card.Width / 2, card.Height / 2);
                    EXPECT_TRUE(suit < 2 ? isRed(middle) : isDark(middle)) << "suit " << suit;
                }
                // The corner routine takes the pixels it rewrites from the first face of the set.
                for (int turn = 0; turn < 4; ++turn) {
                    const QRect area(corners[turn], QSize(side, side));
                    const int difference = largestChannelDifference(
                        face.copy(area), firstFace.copy(area), masks[static_cast<std::size_t>(turn)]);
                    // The sheets are JPEG pictures, so their corners agree only nearly; an index or a
                    // figure reaching into a corner would differ by far more.
                    EXPECT_LE(difference, card.Fixed ? 0 : 24) << "rank " << rank << " corner " << turn;
                }
            }
        }
    }
    // The stack face is a plain face: paper in the middle of the cell at column 3 of row 11.
    const QImage modern = sheet("012");
    ASSERT_FALSE(modern.isNull());
    const QRgb paper = modern.pixel(3 * 146 + 73, 11 * 198 + 99);
    EXPECT_GT(qRed(paper), 230);
    EXPECT_GT(qGreen(paper), 230);
    EXPECT_GT(qBlue(paper), 230);
}

TEST_F(CardArt, OverlayTemplatesAreClearAtTheirEdgesAndLitAtTheCard)
{
    const struct {
        const char* Name;
        int Margin;
        bool Border;
    } overlays[] = {{"highl_crd_alph", 7, false}, {"highl_crd_alph_int_vrt", 7, false},
        {"highl_crd_count_alph", 7, false}, {"sel_crd_alph", 14, false}, {"sel_crd_alph_int_vrt", 14, false},
        {"sug_mov_alph", 14, false}, {"sug_mov_alph_int_vrt", 14, false}, {"sel_crd_brd", 0, true},
        {"sel_crd_brd_int_vrt", 0, true}};
    for (const auto& overlay : overlays) {
        SCOPED_TRACE(overlay.Name);
        const QImage image = bitmap(overlay.Name);
        ASSERT_FALSE(image.isNull());
        if (overlay.Border) {
            // Multiplied over the card: white outside the rounded outline and in the middle, a tint
            // along the top edge.
            EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
            EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2) & 0xFFFFFF, 0xFFFFFFu);
            EXPECT_LT(qBlue(image.pixel(image.width() / 2, 1)), 200);
        } else {
            // Brightness becomes opacity: clear at the overlay's edge, lit on the card's top edge.
            EXPECT_EQ(qRed(image.pixel(0, image.height() / 2)), 0);
            EXPECT_EQ(qRed(image.pixel(image.width() / 2, 0)), 0);
            EXPECT_GT(qRed(image.pixel(image.width() / 2, overlay.Margin - 1)), 100);
        }
    }
}

} // namespace
