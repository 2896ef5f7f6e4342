/*
 * Checks the numbers that follow from the chosen card size: fan steps and gaps, shadow sizes, the
 * file with a size per game, and the size taken from the settings. The offset and shadow functions
 * get plain values and are compared with constants. The file tests write to a temporary folder and
 * read back through the same file object. The last test works on global settings and sizes, so it
 * saves them first and puts them back at the end.
 */
#include "foundation/settings_store.h"
#include "layouts/fan_offsets.h"
#include "rendering/card_size_file.h"
#include "rendering/cards.h"
#include "rendering/pile_drawing.h"

#include "rendering/rotated_piles.h"

#include <gtest/gtest.h>

#include <vector>

#include <QTemporaryDir>

namespace {

// Starts from a fresh rule set on each call, so one case cannot leave a style behind for the next.
TGameRules rulesWith(int tableau, int foundation, int reserve, int mixed, int game)
{
    TGameRules rules;
    rules.Set(Rule::TableauFanStyle, tableau);
    rules.Set(Rule::FoundationFanStyle, foundation);
    rules.Set(Rule::ReserveFanStyle, reserve);
    rules.Set(Rule::MixedFanVariant, mixed);
    rules.Set(Rule::GameId, game);
    return rules;
}

// One row of the table below: the first seven fields are the input, the other six the expected
// steps. Rows are filled by position, so a field moved or inserted here shifts the meaning of the
// numbers in every row.
struct TFanCase {
    char Letter;
    bool LargePrint;
    int Tableau;
    int Foundation;
    int Reserve;
    int Mixed;
    int Game;
    int FaceUp;
    int FaceDown;
    int FaceUpH;
    int FaceDownH;
    int Style6Up;
    int Style6Down;
};

} // namespace

TEST(CardSizeFanOffsets, StepsPerLetterLargePrintAndFanStyle)
{
    // Products are cut to whole pixels. Size B has the plain steps 17 and 9, so style 12 gives 17
    // * 2.5 = 42.5, kept as 42, and 9 * 2.5 = 22.5, kept as 22. Size Z with large print has 55 and
    // 34, so style 13 gives 55 * 1.2 = 66 and 34 * 1.2 = 40.8, kept as 40.
    const TFanCase cases[] = {
        // Vertical fans of style 1 at every size, with and without large print.
        {'Z', false, 1, 0, 0, 0, 1, 31, 19, 0, 0, 0, 0},
        {'Z', true, 1, 0, 0, 0, 1, 55, 34, 0, 0, 0, 0},
        {'Y', false, 1, 0, 0, 0, 1, 29, 16, 0, 0, 0, 0},
        {'X', true, 1, 0, 0, 0, 1, 39, 24, 0, 0, 0, 0},
        {'S', false, 1, 0, 0, 0, 1, 18, 11, 0, 0, 0, 0},
        {'B', true, 1, 0, 0, 0, 1, 27, 17, 0, 0, 0, 0},
        {'M', false, 1, 0, 0, 0, 1, 15, 8, 0, 0, 0, 0},
        {'N', true, 1, 0, 0, 0, 1, 18, 12, 0, 0, 0, 0},
        {'L', false, 1, 0, 0, 0, 1, 3, 3, 0, 0, 0, 0},
        {'L', true, 1, 0, 0, 0, 1, 5, 5, 0, 0, 0, 0},
        // Style 12 multiplies by 2.5 (1.2 with large print), except in game 114.
        {'B', false, 12, 0, 0, 0, 1, 42, 22, 0, 0, 0, 0},
        {'B', true, 12, 0, 0, 0, 1, 32, 20, 0, 0, 0, 0},
        {'B', false, 12, 0, 0, 0, 114, 17, 9, 0, 0, 0, 0},
        {'B', true, 12, 0, 0, 0, 114, 27, 17, 0, 0, 0, 0},
        // Style 13 (tableau or reserve) multiplies by 2 (1.2 with large print).
        {'B', false, 13, 0, 0, 0, 1, 34, 18, 0, 0, 0, 0},
        {'M', true, 0, 0, 13, 0, 1, 26, 16, 0, 0, 0, 0},
        {'Z', true, 13, 0, 0, 0, 114, 66, 40, 0, 0, 0, 0},
        // Reserve style 1 and foundation style 7 fan downwards too; style 0 everywhere fans nothing.
        {'X', false, 0, 0, 1, 0, 1, 23, 13, 0, 0, 0, 0},
        {'X', false, 0, 7, 0, 0, 1, 23, 13, 0, 0, 0, 0},
        {'X', false, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
        // Horizontal fans.
        {'Z', false, 2, 0, 0, 0, 1, 0, 0, 22, 4, 0, 0},
        {'Z', true, 0, 2, 0, 0, 1, 0, 0, 46, 10, 0, 0},
        {'N', false, 0, 0, 2, 0, 1, 0, 0, 8, 4, 0, 0},
        {'L', false, 2, 0, 0, 0, 1, 0, 0, 3, 3, 0, 0},
        {'L', true, 2, 0, 0, 0, 1, 0, 0, 6, 6, 0, 0},
        // A mixed style (parameter 6) fans both ways.
        {'S', false, 0, 0, 0, 3, 1, 18, 11, 13, 4, 0, 0},
        // Style 6.
        {'Z', true, 6, 0, 0, 0, 1, 0, 0, 0, 0, 32, 16},
        {'M', true, 6, 0, 0, 0, 1, 0, 0, 0, 0, 12, 10},
        {'X', false, 6, 0, 0, 0, 1, 0, 0, 0, 0, 7, 7},
        {'L', true, 6, 0, 0, 0, 1, 0, 0, 0, 0, 6, 6},
    };
    for (const TFanCase& c : cases) {
        // The two window numbers stay fixed, so differences between the rows come from the letter,
        // the large print flag and the rules alone.
        const TFanOffsets f = fnComputeFanOffsets(c.Letter,
            rulesWith(c.Tableau, c.Foundation, c.Reserve, c.Mixed, c.Game), {c.LargePrint, 1024, 1000});
        SCOPED_TRACE(testing::Message()
            << c.Letter << " LP " << c.LargePrint << " styles " << c.Tableau << "/" << c.Foundation << "/"
            << c.Reserve << "/" << c.Mixed << " game " << c.Game);
        EXPECT_EQ(f.FaceUp, c.FaceUp);
        EXPECT_EQ(f.FaceDown, c.FaceDown);
        EXPECT_EQ(f.FaceUpH, c.FaceUpH);
        EXPECT_EQ(f.FaceDownH, c.FaceDownH);
        EXPECT_EQ(f.Style6FaceUp, c.Style6Up);
        EXPECT_EQ(f.Style6FaceDown, c.Style6Down);
        EXPECT_EQ(f.Fixed, 3);
        EXPECT_EQ(f.SideBySideGap, 6);
    }
}

TEST(CardSizeFanOffsets, GridAndSlotGapsFollowWindowAndGame)
{
    const TGameRules plain = rulesWith(1, 0, 0, 0, 1);
    TFanOffsets f = fnComputeFanOffsets('Z', plain, {false, 1550, 1500});
    EXPECT_EQ(f.GridGapX, 14);
    EXPECT_EQ(f.GridGapY, 10);
    EXPECT_EQ(f.TableauSlotGap, 14); // 146 / 10 above a client width of 1100
    f = fnComputeFanOffsets('Y', plain, {false, 1551, 1100});
    EXPECT_EQ(f.GridGapX, 11);
    EXPECT_EQ(f.TableauSlotGap, 9); // 122 / 13 from 810 to 1100
    // 809 is one below the range that starts at 810, so the slot gap is 2 and not 71 / 13 = 5.
    f = fnComputeFanOffsets('B', plain, {false, 1024, 809});
    EXPECT_EQ(f.GridGapX, 12);
    EXPECT_EQ(f.GridGapY, 8);
    EXPECT_EQ(f.TableauSlotGap, 2);
    f = fnComputeFanOffsets('N', plain, {false, 1920, 1900});
    EXPECT_EQ(f.GridGapX, 5);
    EXPECT_EQ(f.GridGapY, 4);
    EXPECT_EQ(f.TableauSlotGap, 2);
    // Same letter and window as the case before, so the smaller grid gaps come from game 32 alone.
    f = fnComputeFanOffsets('N', rulesWith(1, 0, 0, 0, 32), {false, 1920, 1900});
    EXPECT_EQ(f.GridGapX, 3);
    EXPECT_EQ(f.GridGapY, 3);
    // The division is cut to a whole number before the doubling: 59 / 10 gives 5 and then 10,
    // while 2 * 59 / 10 would give 11. The same order makes 25 / 13 come out as 2 in the next
    // case.
    f = fnComputeFanOffsets('M', rulesWith(1, 0, 0, 0, 98), {false, 1920, 1900});
    EXPECT_EQ(f.GridGapX, 8);
    EXPECT_EQ(f.GridGapY, 6);
    EXPECT_EQ(f.TableauSlotGap, 10); // 59 / 10 doubled in game 98
    f = fnComputeFanOffsets('L', rulesWith(1, 0, 0, 0, 113), {false, 1024, 1000});
    EXPECT_EQ(f.GridGapX, 4);
    EXPECT_EQ(f.GridGapY, 3);
    EXPECT_EQ(f.TableauSlotGap, 2); // 25 / 13 doubled in game 113
}

// Style 1 would fan downwards at a known size, but Q selects no steps. Just the two values that
// are the same at every size are filled in; the steps and gaps checked here stay 0.
TEST(CardSizeFanOffsets, UnknownLetterGivesStartValues)
{
    const TFanOffsets f = fnComputeFanOffsets('Q', rulesWith(1, 0, 0, 0, 1), {false, 1024, 1000});
    EXPECT_EQ(f.FaceUp, 0);
    EXPECT_EQ(f.Fixed, 3);
    EXPECT_EQ(f.SideBySideGap, 6);
    EXPECT_EQ(f.GridGapX, 0);
    EXPECT_EQ(f.TableauSlotGap, 0);
}

// The drag shadow is half the extent, cut to a whole number: 31 gives 15 and 15 gives 7. With the
// shadow switched off both are 0, whatever the card height.
TEST(CardSizeShadow, ExtentAndDragShadow)
{
    EXPECT_EQ(fnCardShadowFor(198, true).Extent, 31);
    EXPECT_EQ(fnCardShadowFor(198, true).DragShadowSize, 15);
    EXPECT_EQ(fnCardShadowFor(96, true).Extent, 15);
    EXPECT_EQ(fnCardShadowFor(96, true).DragShadowSize, 7);
    EXPECT_EQ(fnCardShadowFor(32, true).Extent, 5);
    for (int height : {198, 165, 138, 115, 96, 80, 66, 32}) {
        EXPECT_EQ(fnCardShadowFor(height, false).Extent, 0);
        EXPECT_EQ(fnCardShadowFor(height, false).DragShadowSize, 0);
    }
}

TEST(CardSizeFile, ReadsAndClearsPerGameSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    C_TIni file(dir.path().toStdString() + "/Crd_sz.dat");
    EXPECT_EQ(fnReadGameCardSize(file, 34), ""); // missing file: no own size
    // The game number is padded to four digits; the keys written by hand below have to match this
    // form.
    EXPECT_EQ(fnCardSizeGameKey(34), "0034");
    ASSERT_TRUE(file.WriteString("Games", "0034", "X"));
    ASSERT_TRUE(file.WriteString("Games", "0035", "Q"));
    // Begins with a valid letter but is too long: the whole value must be a single size letter.
    ASSERT_TRUE(file.WriteString("Games", "0036", "XY"));
    ASSERT_TRUE(file.WriteString("Show_Reset_Card_Size", "0034", "N"));
    EXPECT_EQ(fnReadGameCardSize(file, 34), "X");
    EXPECT_EQ(fnReadGameCardSize(file, 35), ""); // not a card size
    EXPECT_EQ(fnReadGameCardSize(file, 36), "");
    EXPECT_TRUE(fnClearGameCardSize(file, 34));
    EXPECT_EQ(fnReadGameCardSize(file, 34), "");
    // Clearing empties the value and leaves the key in the file, so code that looks only for the
    // key would still see a size for this game.
    EXPECT_TRUE(file.ValueExists("Games", "0034"));
    EXPECT_TRUE(fnClearResetCardSizeAdvice(file, 34));
    EXPECT_EQ(file.ReadString("Show_Reset_Card_Size", "0034", "?"), "");
}

TEST(CardSizeFile, ListsTheGamesWithASizeOfTheirOwnAndClearsThemAll)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    C_TIni file(dir.path().toStdString() + "/Crd_sz.dat");
    EXPECT_TRUE(fnGamesWithOwnCardSize(file).empty());
    // File order is kept; emptied values, keys that are no number and negative keys are passed over.
    ASSERT_TRUE(fnWriteGameCardSize(file, 121, 'Z'));
    ASSERT_TRUE(file.WriteString("Games", "0007", ""));
    ASSERT_TRUE(file.WriteString("Games", "Klondike", "M"));
    ASSERT_TRUE(file.WriteString("Games", "-5", "M"));
    // Game 3 is written after game 121, so a list sorted by number would fail the check below.
    ASSERT_TRUE(fnWriteGameCardSize(file, 3, 'N'));
    ASSERT_TRUE(file.WriteString("Show_Reset_Card_Size", "0121", "N"));
    EXPECT_EQ(fnReadGameCardSize(file, 121), "Z");
    EXPECT_EQ(fnGamesWithOwnCardSize(file), (std::vector<int> {121, 3}));

    // Unlike clearing a single game, this removes whole sections with their keys, and the reset
    // advice goes along with the sizes.
    EXPECT_TRUE(fnClearAllGameCardSizes(file));
    EXPECT_TRUE(fnGamesWithOwnCardSize(file).empty());
    EXPECT_FALSE(file.SectionExists("Games"));
    EXPECT_FALSE(file.SectionExists("Show_Reset_Card_Size"));
}

TEST(CardSizeApply, SizeFromTheSettingsLetter)
{
    // ApplyCardSize changes globals that other tests use too, so their values are kept here for
    // the end of the test.
    const TSettingsStore saved = gSettings;
    const int savedWidth = gCardWidth;
    const int savedHeight = gCardHeight;
    C_TCards cards;
    fnSetSetting(TSettingsStore::CardSizeLetter.position, TSettingsStore::CardSizeLetter.length, "L");
    cards.ApplyCardSize();
    EXPECT_EQ(gCardWidth, 25);
    EXPECT_EQ(gCardHeight, 32);
    fnSetSetting(TSettingsStore::CardSizeLetter.position, TSettingsStore::CardSizeLetter.length, "q");
    cards.ApplyCardSize();
    EXPECT_EQ(gCardWidth, 25); // a letter that names no size leaves the size as it was

    // Rotated cards are rendered at the card size: a new size empties their cache, the same size keeps it.
    TRect rect {};
    // True means the angle was rendered by this call, so 30 degrees must not be in the cache yet.
    ASSERT_TRUE(fnAPRM(gCardWidth, gCardHeight, rect, 30.0F));
    fnSetSetting(TSettingsStore::CardSizeLetter.position, TSettingsStore::CardSizeLetter.length, "L");
    cards.ApplyCardSize();
    // The slot depends on what was cached earlier, so just its presence is checked. The size is 25
    // x 32 before and after, which is why the cache has to survive.
    EXPECT_GE(fnRotationCacheIndex(30.0F), 0);
    fnSetSetting(TSettingsStore::CardSizeLetter.position, TSettingsStore::CardSizeLetter.length, "B");
    cards.ApplyCardSize();
    // The size is now 71 x 96, so a picture rendered for 25 x 32 would no longer fit.
    EXPECT_EQ(fnRotationCacheIndex(30.0F), -1);
    gSettings = saved;
    gCardWidth = savedWidth;
    gCardHeight = savedHeight;
}
