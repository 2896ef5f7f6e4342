/*
 * Tests how card faces are cut from sheets, sharpened, completed with a stack face and loaded into
 * the global images. The first tests call the sheet functions directly, mostly on painted sheets
 * where a colour tells which cell a face was cut from. The CardSetLoad tests choose set, size and
 * suit count through the settings and rules, call the loader and check the globals it filled, such
 * as gCardBitmaps and gMainGame. A refused sheet or set shows up as a message in mMessages or as
 * settings rewritten to the default set, so those are checked as well.
 */
#include "card_set_fixture.h"

#include "foundation/app_config.h"
#include "foundation/bitmap_filters.h"
#include "rendering/card_sheet.h"

#include <QPainter>

#include <array>
#include <string>

namespace {

// Five by twelve cells of this size make a sheet of 355 x 1152, the size with the letter B.
constexpr QSize kCardB(71, 96);

// A sheet of 5 x rows cells of the card size, every cell filled with its own colour.
QImage colouredSheet(QSize card, int columns, int rows)
{
    QImage sheet(columns * card.width(), rows * card.height(), kBitmap24Format);
    QPainter painter(&sheet);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            painter.fillRect(QRect(QPoint(column * card.width(), row * card.height()), card),
                QColor(fnCellColour(column, row)));
    }
    return sheet;
}

// The colour the face shows in its middle.
QRgb middleOf(const QImage& face)
{
    return face.pixel(face.width() / 2, face.height() / 2);
}

// The expected colour goes through fnSheetCell, so a changed cell layout moves the expectation
// with it. Suits count from 0, ranks from 1.
QRgb cellOf(int suit, int rank)
{
    const QPoint cell = fnSheetCell(suit, rank);
    return fnCellColour(cell.x(), cell.y());
}

} // namespace

TEST(CardSheet, CutsEveryFaceFromItsCellWithTheSuitsOfTheDeck)
{
    const QImage sheet = colouredSheet(kCardB, 5, 12);
    // Suit shown in the slots hearts, diamonds, clubs, spades.
    const struct {
        int suitCount;
        std::array<int, 4> sources;
    } decks[] = {{4, {0, 1, 2, 3}}, {2, {0, 0, 3, 3}}, {1, {3, 3, 3, 3}}};
    for (const auto& deck : decks) {
        std::array<QImage, kCardImageCount> faces;
        QImage stackFace;
        fnCutCardSheet(sheet, kCardB, deck.suitCount, faces, stackFace);
        for (int slot = 0; slot < 4; ++slot) {
            for (int rank = 1; rank <= 13; ++rank) {
                // Faces are stored by suit slot, thirteen to each: slot 2, rank 12 is index 13 x 2
                // + 12 - 1 = 37.
                const QImage& face = faces[static_cast<std::size_t>(13 * slot + rank - 1)];
                ASSERT_EQ(face.size(), kCardB);
                // A face is its whole cell: both corners carry the cell's colour.
                EXPECT_EQ(face.pixel(0, 0), cellOf(deck.sources[static_cast<std::size_t>(slot)], rank));
                EXPECT_EQ(face.pixel(70, 95), cellOf(deck.sources[static_cast<std::size_t>(slot)], rank))
                    << deck.suitCount << " suits, slot " << slot << " rank " << rank;
            }
        }
        // The stack face has a cell of its own, column 3 of row 11, and does not change with the
        // suit count.
        EXPECT_EQ(middleOf(stackFace), fnCellColour(3, 11));
        EXPECT_TRUE(faces[kJokerImageIndex].isNull()) << "the joker is not part of the sheet";
    }
}

TEST(CardSheet, CutsTheThirteenFacesOfAPerSuitSheet)
{
    const QImage sheet = colouredSheet(kCardB, 6, 4);
    std::array<QImage, kCardImageCount> faces;
    // Face 26 is where the clubs begin; the thirteen cells lie where the full sheet has its
    // hearts. Faces 25 and 39, on either side, must stay null.
    fnCutSuitSheet(sheet, kCardB, 26, faces);
    for (int rank = 1; rank <= 13; ++rank)
        EXPECT_EQ(middleOf(faces[static_cast<std::size_t>(25 + rank)]), cellOf(0, rank)) << rank;
    EXPECT_TRUE(faces[25].isNull());
    EXPECT_TRUE(faces[39].isNull());
    // A first face that would run past the spades is refused.
    fnCutSuitSheet(sheet, kCardB, 40, faces);
    // From 40 the thirteenth face would be 40 + 12 = 52, the joker's place; 39 is the last start
    // that fits.
    EXPECT_TRUE(faces[40].isNull());
}

TEST(CardSheet, SizeLettersComeFromTheSheetSize)
{
    // The letters belong to exact sizes of 5 x 12 cells: 730 x 2376 is 5 x 146 by 12 x 198. One
    // pixel more or less, swapped sides or zero give a blank, and so does 125 x 384, though it
    // divides evenly into cells of 25 x 32.
    const struct {
        int width;
        int height;
        char letter;
    } cases[] = {{730, 2376, 'Z'}, {610, 1980, 'Y'}, {510, 1656, 'X'}, {425, 1380, 'S'}, {355, 1152, 'B'},
        {295, 960, 'M'}, {245, 792, 'N'}, {300, 900, ' '}, {125, 384, ' '}, {356, 1152, ' '},
        {355, 1151, ' '}, {2376, 730, ' '}, {0, 0, ' '}};
    for (const auto& c : cases)
        EXPECT_EQ(fnSheetSizeLetter(c.width, c.height), c.letter) << c.width << " x " << c.height;
}

TEST(CardSheet, SharpenAmountsFollowTheSetAndTheSize)
{
    // An empty name leaves the choice to the set number, while a given name takes over: for 012
    // away from size Z, the empty name yields 0.35 as the second amount and J_CZ02_017 yields none
    // at all.
    const struct {
        const char* name;
        const char* number;
        bool atZ;
        TSharpenAmounts amounts;
    } cases[] = {
        {"", "002", true, {0.6, 0, 0, 0}},
        {"", "010", false, {0, 0.3, 0, 0}},
        {"", "011", true, {0, 0.6, 0, 0}},
        {"", "012", false, {0, 0.35, 0, 0}},
        {"", "012", true, {0, 0, 0, 0}},
        {"", "013", false, {0.3, 0, 0, 0}},
        {"", "013", true, {0, 0, 0, 0}},
        {"J_Baronesse_Four_Continents", "012", false, {0, 0.3, 0, 0}},
        {"j_four_continents_switzerland", "012", false, {0.3, 0, 0, 0}},
        {"J_CZ01_002", "012", true, {0, 0, 0.3, 0}},
        {"J_CZ02_006", "012", false, {0.4, 0, 0, 0}},
        {"J_CZ02_006", "012", true, {0, 0.2, 0, 0.2}},
        {"J_CZ02_008", "012", true, {0, 0.3, 0, 0.3}},
        {"J_CZ02_021", "012", false, {0, 0.3, 0.3, 0.3}},
        {"J_CZ02_021", "012", true, {0, 0, 0.3, 0.3}},
        {"J_CZ02_026", "012", false, {0, 0.3, 0, 0}},
        {"J_CZ02_017", "012", false, {0, 0, 0, 0}},
        {"/home/p/custom card sets/My Cards.crs", "012", false, {0.3, 0, 0, 0}},
        {"/home/p/custom card sets/My Cards.crs", "012", true, {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fnSharpenAmounts(c.name, c.number, c.atZ), c.amounts)
            << '"' << c.name << "\" " << c.number << (c.atZ ? " at Z" : "");
}

TEST(CardSheet, SharpensOnlyThePartsGivenAnAmount)
{
    // Every face has a hard edge, so sharpening changes it.
    QImage face(kCardB, kBitmap24Format);
    face.fill(QColor(90, 90, 90));
    // The painter is a temporary, so it has finished with the image before the copies are made.
    QPainter(&face).fillRect(0, 0, 35, 96, QColor(160, 160, 160));
    std::array<QImage, kCardImageCount> faces;
    faces.fill(face);
    fnSharpenFaceParts(faces, {0, 0.5, 0, 0});
    for (int i = 0; i < kCardImageCount; ++i) {
        const int rank = i % 13 + 1;
        // The second amount belongs to the court cards. Face 36 has rank 36 % 13 + 1 = 11, a jack,
        // and must change; face 35, a ten, must not.
        const bool court = i < kJokerImageIndex && rank >= 11;
        EXPECT_EQ(faces[static_cast<std::size_t>(i)] != face, court) << "face " << i;
    }
}

TEST(CardSheet, StackFaceMirrorsTheTopRightThirdOntoTheBottomRight)
{
    QImage two(kCardB, kBitmap24Format);
    two.fill(Qt::white);
    // A gradient down the top-right third (23 x 32 pixels from x 48), so a mirror shows.
    for (int y = 0; y < 32; ++y) {
        // Red reaches 31 x 7 = 217 and so stays within a byte, and each row differs from the next.
        for (int x = 48; x < 71; ++x)
            two.setPixel(x, y, qRgb(y * 7, 0, x));
    }
    const QImage stack = fnMakeStackFace(two);
    ASSERT_EQ(stack.size(), kCardB);
    for (int y = 0; y < 32; ++y)
        EXPECT_EQ(stack.pixel(60, 95 - y), two.pixel(60, y)) << y;
    // Everything outside the bottom-right 23 x 32 pixels stays as it was: the upper 64 rows in
    // full width, then the lower 32 rows left of x 48.
    EXPECT_EQ(stack.copy(0, 0, 71, 64), two.copy(0, 0, 71, 64));
    EXPECT_EQ(stack.copy(0, 64, 48, 32), two.copy(0, 64, 48, 32));
}

// ---------------------------------------------------------------------------------------------
// Loading the sets of the built art module.

using CardSetLoad = CardSetFixture;

TEST_F(CardSetLoad, TheDefaultSetLoadsAtSizeZWithJokerStackFaceCornersAndBack)
{
    ASSERT_TRUE(cards().Load.LoadCardSet());
    EXPECT_EQ(gMainGame->ScalableCardSet, 1);
    for (int i = 0; i < kCardImageCount; ++i)
        ASSERT_EQ(gCardBitmaps[static_cast<std::size_t>(i)].size(), QSize(146, 198)) << i;
    EXPECT_NE(gCardBitmaps[0], gCardBitmaps[13]);
    EXPECT_NE(gCardBitmaps[10], gCardBitmaps[11]);
    EXPECT_EQ(cards().StackFaceImage.size(), QSize(146, 198));
    for (const QImage& corner : gMainGame->CornerImages)
        EXPECT_FALSE(corner.isNull());
    EXPECT_EQ(gMainGame->CornerMask, gCardBitmaps[0]);
    EXPECT_EQ(gCardBackBitmap.size(), QSize(146, 198));
    EXPECT_EQ(gMainGame->BackCornerMask, gCardBackBitmap);
    // The masks 8..11 are the inverses of the region masks 4..7.
    const QImage& region = gMainGame->CornerImages[5];
    // Index 9 is 5 + 4, the inverse of region mask 5. At each pixel exactly one of the two must
    // have a red value of zero.
    const QImage& inverse = gMainGame->CornerImages[9];
    for (int y = 0; y < region.height(); ++y) {
        for (int x = 0; x < region.width(); ++x)
            ASSERT_NE(qRed(region.pixel(x, y)) == 0, qRed(inverse.pixel(x, y)) == 0) << x << ", " << y;
    }
    EXPECT_TRUE(mMessages.Texts().empty());
}

TEST_F(CardSetLoad, ASmallerSizeGetsAResampledJokerAndTheSameSuitsAsTheDeck)
{
    fnSetSetting(TSettingsStore::CardSizeLetter, "B");
    gGameRules.Values[Rule::SuitCount] = 2;
    ASSERT_TRUE(cards().Load.LoadCardSet());
    EXPECT_EQ(gCardBitmaps[kJokerImageIndex].size(), QSize(71, 96));
    EXPECT_EQ(gCardBitmaps[13], gCardBitmaps[0]) << "diamonds show hearts";
    EXPECT_EQ(gCardBitmaps[26], gCardBitmaps[39]) << "clubs show spades";
    EXPECT_NE(gCardBitmaps[0], gCardBitmaps[39]);
}

TEST_F(CardSetLoad, AFixedSetLoadsFromItsPerSuitSheets)
{
    fnSetSetting(TSettingsStore::CardSet, "004");
    fnSetSetting(TSettingsStore::CardSizeLetter, "N");
    gGameRules.Values[Rule::SuitCount] = 1;
    ASSERT_TRUE(cards().Load.LoadCardSet());
    EXPECT_EQ(gMainGame->ScalableCardSet, 0);
    EXPECT_EQ(gCardBitmaps[5].size(), QSize(49, 66));
    // Index 44 is 39 + 5, the six of spades.
    EXPECT_EQ(gCardBitmaps[5], gCardBitmaps[44]) << "every slot shows spades";
    // A fixed set builds its stack face from the two of hearts.
    EXPECT_EQ(cards().StackFaceImage, fnMakeStackFace(gCardBitmaps[1]));

    // A fixed set without pictures of its own fails the load, with blank faces.
    fnSetSetting(TSettingsStore::CardSet, "099");
    EXPECT_FALSE(cards().Load.LoadCardSet());
    // A failed load overwrites the faces with white instead of leaving those of set 004 in place.
    EXPECT_EQ(gCardBitmaps[3].pixel(10, 10), qRgb(255, 255, 255));
}

TEST_F(CardSetLoad, AReloadWithoutASizeOrWithAFailingSetEndsWithTheDefaultSetAtZ)
{
    fnSetSetting(TSettingsStore::CardSizeLetter, "");
    fnSetSetting(TSettingsStore::CardSet, "099");
    cards().Load.ReloadCards(false);
    // The reload repairs the stored settings as well as the images, so a later load starts from a
    // set that works.
    EXPECT_EQ(fnGetSetting(TSettingsStore::CardSizeLetter), "Z");
    EXPECT_EQ(fnGetSetting(TSettingsStore::CardSet), "012");
    EXPECT_EQ(gCardBitmaps[0].size(), QSize(146, 198));
    EXPECT_EQ(gCardSourceRect, (TRect {0, 0, 146, 198}));
}

TEST_F(CardSetLoad, AnEmptyCardsTableLeavesTheImagesAlone)
{
    gCardsTable.clear();
    EXPECT_TRUE(cards().Load.LoadCardSet());
    EXPECT_TRUE(gCardBitmaps[0].isNull());
    // The table is global, so it is filled again for whatever runs next.
    fnFillCardsTable(gCardsTable);
}

TEST_F(CardSetLoad, ACustomizedSheetIsCheckedAndFallsBackToTheDefaultSet)
{
    QDir(mData.path()).mkdir(QStringLiteral("custom card sets"));
    const std::string folder = gDataFolder + "custom card sets/";
    // Cells of 60 x 75 give a sheet of 300 x 900, a size without a letter, which is why Odd is
    // refused further down.
    colouredSheet(QSize(60, 75), 5, 12).save(QString::fromStdString(folder + "Odd.crs"), "BMP");
    colouredSheet(kCardB, 5, 12).save(QString::fromStdString(folder + "Mine.crs"), "BMP");
    fnSetSetting(TSettingsStore::HasCustomizedCardsSet, "Y");
    C_TIni settings = fnSettingsFile();

    // A sheet of size B imposes its size and is cut as it is, without composed indexes.
    settings.WriteString("Preference", "Customized_Cards_Set", "Mine");
    cards().Load.ReloadCards(true);
    EXPECT_EQ(fnGetSetting(TSettingsStore::CardSizeLetter), "B");
    EXPECT_EQ(gMainGame->ScalableCardSet, 0);
    EXPECT_EQ(middleOf(gCardBitmaps[11]), cellOf(0, 12));
    EXPECT_TRUE(mMessages.Texts().empty());

    // A sheet of another size is refused with its path; the default set is loaded.
    settings.WriteString("Preference", "Customized_Cards_Set", "Odd");
    cards().Load.LoadExternalCardSet("", true);
    ASSERT_FALSE(mMessages.Texts().empty());
    EXPECT_EQ(mMessages.Texts().back(),
        "The format of the Customized card set image is not valid.\n" + folder + "Odd.crs");
    EXPECT_EQ(fnGetSetting(TSettingsStore::HasCustomizedCardsSet), "N");
    EXPECT_EQ(fnGetSetting(TSettingsStore::CardSet), "012");

    // A missing sheet names the file.
    fnSetSetting(TSettingsStore::HasCustomizedCardsSet, "Y");
    // Refusing Odd had reset the customized flag to N, hence the new Y before this attempt.
    settings.WriteString("Preference", "Customized_Cards_Set", "Gone");
    cards().Load.LoadExternalCardSet("", false);
    EXPECT_EQ(mMessages.Texts().back(), "Customized cards set image not found: " + folder + "Gone.crs");
}

TEST_F(CardSetLoad, AnUnknownSharpeningKindIsReported)
{
    // The kind picks one of the four sharpen amounts, counted from 1, so 5 reports an error and
    // yields 0.
    EXPECT_EQ(cards().Load.GetSharpenAmount(5, ""), 0.0F);
    ASSERT_EQ(mMessages.Texts().size(), 1U);
    EXPECT_EQ(mMessages.Texts().front(), "Error UMK01");
    fnSetSetting(TSettingsStore::CardSizeLetter, "S");
    // The letter S set above matters: the second amount of set 012 is 0.35 away from size Z, but 0
    // at Z.
    EXPECT_FLOAT_EQ(cards().Load.GetSharpenAmount(2, ""), 0.35F);
}
