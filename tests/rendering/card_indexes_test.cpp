#include "foundation/bitmap_filters.h"
#include "rendering/card_indexes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Cells 19 x 23 with one-pixel lines between them, as the index images of size Z are laid out.
constexpr int kNw = 19;
constexpr int kNh = 23;
constexpr int kSh = 25;
constexpr QSize kCard(146, 198);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kFace = qRgb(128, 128, 128);

QRgb numberColour(int rank, bool red)
{
    return qRgb(10 * rank, red ? 200 : 50, 30);
}

QRgb suitColour(int suit)
{
    return qRgb(40, 60 * suit, 220);
}

// Numbers image: every cell filled with the colour of its rank and row; the lines stay white.
QImage numbersImage()
{
    QImage image(13 * (kNw + 1) + 1, 2 * (kNh + 1) + 1, kBitmap24Format);
    image.fill(kWhite);
    for (int row = 0; row < 2; ++row) {
        for (int rank = 1; rank <= 13; ++rank) {
            for (int y = 0; y < kNh; ++y) {
                for (int x = 0; x < kNw; ++x)
                    image.setPixel(1 + (rank - 1) * (kNw + 1) + x, 1 + row * (kNh + 1) + y,
                        numberColour(rank, row == 0));
            }
        }
    }
    return image;
}

// Suits image: four bands of their suit's colour; pixel (1, 1), the clear colour, white.
QImage suitsImage()
{
    QImage image(kNw + 2, 4 * (kSh + 1) + 1, kBitmap24Format);
    image.fill(kWhite);
    for (int suit = 0; suit < 4; ++suit) {
        for (int y = 0; y < kSh; ++y) {
            for (int x = 1; x <= kNw; ++x)
                image.setPixel(x, 1 + suit * (kSh + 1) + y, suitColour(suit));
        }
    }
    image.setPixel(1, 1, kWhite);
    return image;
}

std::array<QImage, kCardImageCount> greyFaces()
{
    std::array<QImage, kCardImageCount> faces;
    QImage face(kCard, kBitmap24Format);
    face.fill(kFace);
    faces.fill(face);
    return faces;
}

// The colours of the four parts of a face: top number, top suit, bottom number, bottom suit.
std::array<QRgb, 4> partsOf(const QImage& face)
{
    return {face.pixel(kNw / 2, kNh / 2), face.pixel(1 + kNw / 2, kNh + kSh / 2),
        face.pixel(kCard.width() - kNw / 2 - 1, kCard.height() - kNh / 2 - 1),
        face.pixel(kCard.width() - kNw / 2 - 1, kCard.height() - kNh - kSh / 2)};
}

} // namespace

TEST(CardIndexes, EveryFaceGetsItsRankAndSuitInBothCorners)
{
    auto faces = greyFaces();
    fnComposeCardIndexes(faces, numbersImage(), suitsImage(), 4, "");
    for (int i = 0; i < 52; ++i) {
        const int suit = i / 13;
        const int rank = i % 13 + 1;
        const QRgb number = numberColour(rank, suit < 2);
        EXPECT_EQ(partsOf(faces[static_cast<std::size_t>(i)]),
            (std::array<QRgb, 4> {number, suitColour(suit), number, suitColour(suit)}))
            << "face " << i;
    }
    // The queen's number cell starts at x = 1 + 11 x 20 = 221 of the numbers image and lands whole at the
    // face's corner; the rest of the face is untouched.
    const QImage& queen = faces[11];
    EXPECT_EQ(queen.pixel(0, 0), numberColour(12, true));
    EXPECT_EQ(queen.pixel(kNw - 1, kNh - 1), numberColour(12, true));
    EXPECT_EQ(queen.pixel(kNw, 0), kFace);
    EXPECT_EQ(queen.pixel(kCard.width() / 2, kCard.height() / 2), kFace);
    EXPECT_EQ(faces[kJokerImageIndex].pixel(0, 0), kFace);
}

TEST(CardIndexes, SubstitutedSuitsGetTheIndexesOfTheSuitTheyShow)
{
    auto faces = greyFaces();
    fnComposeCardIndexes(faces, numbersImage(), suitsImage(), 1, "");
    for (int i : {0, 13, 26, 51})
        EXPECT_EQ(partsOf(faces[static_cast<std::size_t>(i)])[1], suitColour(3)) << i;
    EXPECT_EQ(partsOf(faces[4])[0], numberColour(5, false));
    faces = greyFaces();
    fnComposeCardIndexes(faces, numbersImage(), suitsImage(), 2, "");
    EXPECT_EQ(partsOf(faces[13])[1], suitColour(0));
    EXPECT_EQ(partsOf(faces[26])[1], suitColour(3));
}

TEST(CardIndexes, ListedPackSetsLeaveOutTheirOwnParts)
{
    auto faces = greyFaces();
    fnComposeCardIndexes(faces, numbersImage(), suitsImage(), 4, "J_CZ02_004");
    const std::array<QRgb, 4> ace = partsOf(faces[0]);
    EXPECT_EQ(ace, (std::array<QRgb, 4> {numberColour(1, true), kFace, kFace, kFace}));
    EXPECT_EQ(partsOf(faces[1])[3], suitColour(0)) << "the 2 gets all four parts";

    faces = greyFaces();
    fnComposeCardIndexes(faces, numbersImage(), suitsImage(), 4, "j_cz01_018");
    EXPECT_EQ(faces, greyFaces());

    // Images too small to hold their cells compose nothing.
    faces = greyFaces();
    fnComposeCardIndexes(faces, QImage(20, 4, kBitmap24Format), suitsImage(), 4, "");
    fnComposeCardIndexes(faces, numbersImage(), QImage(), 4, "");
    EXPECT_EQ(faces, greyFaces());
}

TEST(CardIndexes, PartFlagsFollowThePackTable)
{
    const TCardPartFlags all {true, true, true, true};
    const TCardPartFlags none {false, false, false, false};
    const struct {
        const char* set;
        int card;
        TCardPartFlags flags;
    } cases[] = {
        {"J_CZ02_004", 1, {true, false, false, false}},
        {"J_CZ02_004", 2, all},
        {"J_CZ02_004", 51, {true, false, false, false}},
        {"J_CZ01_014", 5, {true, false, true, false}},
        {"J_CZ01_014", 24, {true, false, false, false}},
        {"J_CZ02_021", 14, all},
        {"J_CZ02_021", 25, {true, true, false, false}},
        {"J_CZ02_020", 40, {true, true, false, false}},
        {"J_CZ01_004", 12, {true, false, true, false}},
        {"J_CZ02_025", 7, none},
        {"J_CZ02_019", 27, {true, false, false, false}},
        {"J_CZ02_019", 28, {true, false, true, false}},
        {"J_CZ02_002", 1, all},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fnGetCardPartFlags(c.card, c.set), c.flags) << c.set << " card " << c.card;
    EXPECT_TRUE(fnIsListedPackSet("J_CZ01_016"));
    EXPECT_FALSE(fnIsListedPackSet("J_CZ02_002"));
    EXPECT_FALSE(fnIsListedPackSet(""));
}

TEST(CardIndexes, TheSuitsImageOfSizeZIsFittedToSmallerNumbers)
{
    const QImage fitted = fnFitSuitsImage(suitsImage(), 13 * 9 + 1);
    ASSERT_EQ(fitted.width(), 10);
    EXPECT_EQ(fitted.height(), static_cast<int>(105.0 / 21 * 10));
    // The bands keep their colours; the separating lines are gone into the clear ground.
    EXPECT_EQ(qBlue(fitted.pixel(5, fitted.height() / 8)), 220);
    EXPECT_TRUE(fnFitSuitsImage(QImage(), 100).isNull());
}
