#include "rendering/auto_card_size.h"

#include "foundation/card_sizes.h"
#include "layouts/fan_offsets.h"
#include "rendering/card_size_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// A window of 1024 x 768 with a client area of 1000 x 700, a 20-pixel status bar and the table area
// starting at 40.
TCardSizeWindow sampleWindow()
{
    return {1024, 768, 1000, 700, 20, 40};
}

// A table that is `columns` card widths wide and `rows` card heights high, at (10, 50).
std::function<TLayoutProbe(char)> gridTable(double columns, double rows, std::vector<char>& tried)
{
    return [columns, rows, &tried](char letter) {
        tried.push_back(letter);
        const TCardSize* size = fnFindCardSize(letter);
        TLayoutProbe probe;
        probe.Left = 10;
        probe.Top = 50;
        probe.Right = 10 + static_cast<int>(columns * size->Width);
        probe.Bottom = 50 + static_cast<int>(rows * size->Height);
        return probe;
    };
}

} // namespace

TEST(AutoCardSize, StartLevelFromWindowSize)
{
    EXPECT_EQ(fnStartCardSizeLevel(900, 700), 4);
    EXPECT_EQ(fnStartCardSizeLevel(800, 701), 5);
    EXPECT_EQ(fnStartCardSizeLevel(1024, 768), 5);
    EXPECT_EQ(fnStartCardSizeLevel(1124, 869), 6);
    EXPECT_EQ(fnStartCardSizeLevel(1380, 1124), 6);
    EXPECT_EQ(fnStartCardSizeLevel(1920, 1080), 7);
    EXPECT_EQ(fnCardSizeLetterOfLevel(7), 'Z');
    EXPECT_EQ(fnCardSizeLetterOfLevel(4), 'S');
    EXPECT_EQ(fnCardSizeLetterOfLevel(1), 'N');
    EXPECT_EQ(fnCardSizeLetterOfLevel(0), 'N');
    EXPECT_EQ(fnCardSizeLetterOfLevel(-3), 'N');
}

TEST(AutoCardSize, ShrinksUntilTheTableFits)
{
    std::vector<char> tried;
    // Ten card widths: X (1020) is too wide for a client width of 1000, S (850) fits.
    TCardSizeChoice choice = fnChooseCardSize(sampleWindow(), TGameRules(), false, gridTable(10, 2, tried));
    EXPECT_EQ(choice.Letter, 'S');
    EXPECT_TRUE(choice.Result);
    EXPECT_EQ(std::string(tried.begin(), tried.end()), "XS");

    // A full-screen window starts at Z and fits at once.
    tried.clear();
    TCardSizeWindow wide {1920, 1080, 1900, 1000, 20, 40};
    choice = fnChooseCardSize(wide, TGameRules(), false, gridTable(10, 2, tried));
    EXPECT_EQ(std::string(tried.begin(), tried.end()), "Z");
    EXPECT_EQ(choice.Letter, 'Z');
}

TEST(AutoCardSize, NothingFitsEndsAtNTwice)
{
    std::vector<char> tried;
    TCardSizeChoice choice = fnChooseCardSize(sampleWindow(), TGameRules(), false, gridTable(30, 2, tried));
    EXPECT_EQ(std::string(tried.begin(), tried.end()), "XSBMNN");
    EXPECT_EQ(choice.Letter, 'N');
    EXPECT_FALSE(choice.Result);

    // Placed too high for the table area but with room to spare: the last pass still gives true.
    tried.clear();
    auto tooHigh = [&tried](char letter) {
        tried.push_back(letter);
        return TLayoutProbe {10, 500, 0, 300, {}};
    };
    choice = fnChooseCardSize(sampleWindow(), TGameRules(), false, tooHigh);
    EXPECT_EQ(choice.Letter, 'N');
    EXPECT_TRUE(choice.Result);
    EXPECT_EQ(tried.size(), 6U);
}

TEST(AutoCardSize, DealtTableauFansCountBelowTheBox)
{
    // One tableau pile of style 1 at Y 100, all its cards face up, with 680 pixels of available height.
    // At X, 14 cards reach 100 + 2.1 x 138 + 13 x 23 = 688, so the search goes on to S
    // (100 + 241 + 13 x 18 = 575); 13 cards reach 665 and fit at X.
    TGameRules rules;
    rules.Set(Rule::TableauFanStyle, 1);
    rules.Set(Rule::TableauCount, 1);
    rules.Set(Rule::TableauDealCount, 14);
    rules.Set(Rule::TableauFaceMode, 14);
    std::vector<char> tried;
    auto table = [&tried](char letter) {
        tried.push_back(letter);
        TLayoutProbe probe {10, 500, 100, 300, {}};
        probe.TableauTop[0] = 100;
        return probe;
    };
    TCardSizeChoice choice = fnChooseCardSize(sampleWindow(), rules, false, table);
    EXPECT_EQ(choice.Letter, 'S');
    EXPECT_EQ(std::string(tried.begin(), tried.end()), "XS");

    rules.Set(Rule::TableauDealCount, 13);
    rules.Set(Rule::TableauFaceMode, 13);
    tried.clear();
    EXPECT_EQ(fnChooseCardSize(sampleWindow(), rules, false, table).Letter, 'X');

    // With rules parameter 41 set the fans are not counted.
    rules.Set(Rule::TableauDealCount, 40);
    rules.Set(Rule::TableauFaceMode, 40);
    rules.Set(Rule::SelectionGroupSum, 1);
    EXPECT_EQ(fnChooseCardSize(sampleWindow(), rules, false, table).Letter, 'X');
    // A pile of 1000 cards or more counts its top card only.
    rules.Set(Rule::SelectionGroupSum, 0);
    rules.Set(Rule::TableauDealCount, 1000);
    EXPECT_EQ(fnChooseCardSize(sampleWindow(), rules, false, table).Letter, 'X');
}

TEST(AutoCardSize, ADealtGridFitsWhereASizeAllowsAndScrollsOtherwise)
{
    // One tableau pile laid out as a grid of eight columns at Y 100, with 680 pixels of available height.
    // 44 cards make six rows: 100 + 6 x (138 + 8) - 8 = 968 at X, 830 at S, 716 at B, 610 at M.
    TGameRules rules;
    rules.Set(Rule::TableauFanStyle, 8);
    rules.Set(Rule::GridFanColumns, 8);
    rules.Set(Rule::TableauCount, 1);
    rules.Set(Rule::TableauDealCount, 44);
    std::vector<char> tried;
    auto table = [&tried](char letter) {
        tried.push_back(letter);
        TLayoutProbe probe {10, 500, 100, 300, {}};
        probe.TableauTop[0] = 100;
        return probe;
    };
    TCardSizeChoice choice = fnChooseCardSize(sampleWindow(), rules, false, table);
    EXPECT_EQ(choice.Letter, 'M');
    EXPECT_TRUE(choice.Result);
    EXPECT_EQ(std::string(tried.begin(), tried.end()), "XSBM");

    // 100 cards make 13 rows, too many at every size: the grid scrolls at the size its first row allows.
    rules.Set(Rule::TableauDealCount, 100);
    choice = fnChooseCardSize(sampleWindow(), rules, false, table);
    EXPECT_EQ(choice.Letter, 'X');
    EXPECT_TRUE(choice.Result);
}

namespace {

struct TEnvLog {
    std::string Stored;
    int Reloads = 0;
    int CacheClears = 0;
    int Relayouts = 0;
};

TAutoCardSizeEnv sampleEnv(TEnvLog& log)
{
    TAutoCardSizeEnv env;
    env.CurrentLetter = "B";
    env.FaceImageLoaded = true;
    env.Window = sampleWindow();
    env.StoreLetter = [&log](char letter) { log.Stored += letter; };
    env.LayoutAt = [&log](char letter) {
        log.Stored += letter;
        const TCardSize* size = fnFindCardSize(letter);
        return TLayoutProbe {10, 10 + 10 * size->Width, 50, 50 + 2 * size->Height, {}};
    };
    env.ClearRotationCache = [&log] { ++log.CacheClears; };
    env.ReloadCards = [&log] { ++log.Reloads; };
    env.RecalcTableLayout = [&log] { ++log.Relayouts; };
    return env;
}

} // namespace

TEST(AutoCardSize, GameOwnSizeWins)
{
    TEnvLog log;
    TAutoCardSizeEnv env = sampleEnv(log);
    env.OwnSize = "Z";
    EXPECT_TRUE(fnAutoSelectCardSize(env));
    EXPECT_EQ(log.Stored, "Z");
    EXPECT_EQ(log.CacheClears, 1);
    EXPECT_EQ(log.Reloads, 1);
    EXPECT_EQ(log.Relayouts, 1);

    // The game's own size is the current one and the cards are loaded: nothing is reloaded.
    TEnvLog same;
    env = sampleEnv(same);
    env.OwnSize = "B";
    EXPECT_TRUE(fnAutoSelectCardSize(env));
    EXPECT_EQ(same.Stored, "");
    EXPECT_EQ(same.Reloads, 0);
}

TEST(AutoCardSize, SearchReloadsOnlyOnChange)
{
    TEnvLog log;
    TAutoCardSizeEnv env = sampleEnv(log);
    EXPECT_TRUE(fnAutoSelectCardSize(env));
    EXPECT_EQ(log.Stored, "XS");
    EXPECT_EQ(log.Reloads, 1);
    EXPECT_EQ(log.CacheClears, 1);

    TEnvLog unchanged;
    env = sampleEnv(unchanged);
    env.CurrentLetter = "S";
    EXPECT_TRUE(fnAutoSelectCardSize(env));
    EXPECT_EQ(unchanged.Reloads, 0);
}

TEST(AutoCardSize, ClosingAndFixedSizeSets)
{
    TEnvLog log;
    TAutoCardSizeEnv env = sampleEnv(log);
    env.ProgramClosing = true;
    EXPECT_FALSE(fnAutoSelectCardSize(env));
    EXPECT_EQ(log.Stored, "");

    env.ProgramClosing = false;
    env.CardSetScalable = false;
    EXPECT_FALSE(fnAutoSelectCardSize(env));
    EXPECT_EQ(log.Reloads, 0);
    env.FaceImageLoaded = false;
    EXPECT_FALSE(fnAutoSelectCardSize(env));
    EXPECT_EQ(log.Reloads, 1);
    EXPECT_EQ(log.Stored, "");
}

TEST(AutoCardSize, ProbesARealLayout)
{
    TLayoutInput base;
    base.AreaWidth = 1000;
    base.FormHeight = 768;
    base.AreaBottom = 680;
    base.StatusBarHeight = 20;
    base.AreaTop = 40;
    base.FormWidth = 1024;
    base.ClientWidth = 1000;
    base.ClientHeight = 700;
    base.TableauCode = "1001";
    base.TableauCount = 7;
    base.Rules.Set(Rule::TableauFanStyle, 1);
    base.Rules.Set(Rule::TableauCount, 7);
    const TLayoutProbe small = fnProbeLayout(base, 'N', false);
    const TLayoutProbe large = fnProbeLayout(base, 'X', false);
    EXPECT_GT(large.Right - large.Left, small.Right - small.Left);
    EXPECT_GE(small.Left, 0);
}

TEST(AutoCardSize, ProbeCountsARightwardFanAtTheTrialSize)
{
    TLayoutInput base;
    base.AreaWidth = 1000;
    base.FormHeight = 768;
    base.AreaBottom = 680;
    base.StatusBarHeight = 20;
    base.AreaTop = 40;
    base.FormWidth = 1024;
    base.ClientWidth = 1000;
    base.ClientHeight = 700;
    base.TableauCode = "1001";
    base.TableauCount = 7;
    base.Rules.Set(Rule::TableauFanStyle, 2);
    base.Rules.Set(Rule::TableauCount, 7);
    for (const char letter : {'N', 'X'}) {
        TLayoutInput fanned = base;
        fanned.TableauFannedCards[6] = {.FaceUp = 12};
        const TLayoutProbe plain = fnProbeLayout(base, letter, false);
        const TLayoutProbe wide = fnProbeLayout(fanned, letter, false);
        const int step = fnComputeFanOffsets(letter, base.Rules, {false, 1024, 1000}).FaceUpH;
        ASSERT_GT(step, 0);
        EXPECT_EQ((wide.Right - wide.Left) - (plain.Right - plain.Left), 12 * step) << letter;
    }
}

TEST(AutoCardSize, OfferToResetTheGameOwnSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    C_TIni file(dir.path().toStdString() + "/Crd_sz.dat");
    std::uint8_t highlight = 1;
    int asked = 0;
    int chosen = 0;
    bool answer = false;
    TResetCardSizeHooks hooks;
    hooks.AskYesNo = [&] {
        ++asked;
        return answer;
    };
    hooks.AutoSelectCardSize = [&] {
        ++chosen;
        EXPECT_EQ(highlight, 0);
    };

    EXPECT_FALSE(fnOfferResetCustomCardSize(file, 34, highlight, hooks)); // no own size: not asked
    EXPECT_EQ(asked, 0);

    ASSERT_TRUE(file.WriteString("Games", "0034", "Z"));
    EXPECT_FALSE(fnOfferResetCustomCardSize(file, 34, highlight, hooks)); // answered no
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(fnReadGameCardSize(file, 34), "Z");

    ASSERT_TRUE(file.WriteString("Show_Reset_Card_Size", "0034", "N"));
    answer = true;
    EXPECT_FALSE(fnOfferResetCustomCardSize(file, 34, highlight, hooks)); // don't-ask-again keeps the size
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(fnReadGameCardSize(file, 34), "Z");

    ASSERT_TRUE(file.WriteString("Show_Reset_Card_Size", "0034", ""));
    EXPECT_TRUE(fnOfferResetCustomCardSize(file, 34, highlight, hooks));
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(highlight, 1);
    EXPECT_EQ(fnReadGameCardSize(file, 34), "");
    EXPECT_FALSE(fnOfferResetCustomCardSize(file, 34, highlight, hooks)); // removed for good
    EXPECT_EQ(asked, 2);
}
