/*
 * Checks the texts the status bar builds: rule descriptions, their split into text and suit icons,
 * the move counter and the hint for the pile under the pointer. The hint test sets up a stock and
 * reads gStatusPanelTexts after each fnUpdatePileHint call, first with the built-in wording and
 * then with wording loaded from a hint file that it writes itself.
 */
#include "rendering/status_bar.h"

#include "foundation/catalogue_check.h"
#include "foundation/scramblers.h"
#include "model/catalogue.h"
#include "play/game_flow_fixture.h"
#include "rendering/pile_drawing.h"

#include <QDir>

namespace {

class StatusBarTest : public GameFlowFixture {
protected:
    // The program folder is a global that the hint test redirects into its data folder, so it is
    // reset before the base fixture takes its own state down.
    void TearDown() override
    {
        fnSetProgramFolder("");
        GameFlowFixture::TearDown();
    }
};

TEST_F(StatusBarTest, RuleDescriptions)
{
    const struct {
        int Pile, Direction, Game;
        const char* Text;
    } cases[] = {
        {0, 1, -1, "Build up in suit (ex. 2 [h] on Ace [h])"},
        {9, 0, 3, "Build down in alternating colors (ex. 10 [d] on Jack [c][s])"},
        {2, 2, -1, "Build up or down regardless of suit (ex. 10 [c] on any 9 or on any Jack)"},
        {4, 1, -1, "The top card is available for play to the foundations "},
        {7, 1, -1, " "},
    };
    for (const auto& c : cases) {
        std::string text;
        fnRuleDescription(c.Pile, c.Direction, c.Game, text);
        EXPECT_EQ(text, c.Text);
    }
    std::vector<TSuitTextRun> runs;
    fnSplitTextWithSuits("on Ace [h][s] or [x]y", true, runs);
    // Stops here on a wrong count, since the lines below index up to run 4. The unknown mark [x]
    // yields no run but still separates " or " from "y", and the flag true selects the white
    // spades icon.
    ASSERT_EQ(runs.size(), 5U);
    EXPECT_EQ(runs[1].Icon, "SUIT_HEARTS");
    EXPECT_EQ(runs[2].Icon, "SUIT_SPADES_WHITE");
    EXPECT_EQ(runs[3].Text, " or ");
    EXPECT_EQ(runs[4].Text, "y");
}

TEST_F(StatusBarTest, MovesCaptionShowsMovesAndUndos)
{
    fnSetIntValue(kIntMoves, 5);
    fnSetIntValue(kIntUndos, 1);
    fnDecMoves(2);
    // The caption adds the undos to the moves: 5 - 2 = 3 moves and 1 undo show 4. The stored move
    // count stays 3, which is why one more move makes it 4.
    EXPECT_EQ(gCaptionTexts.Moves, "Moves:  4    ");
    fnIncMoves();
    EXPECT_EQ(fnGetIntValue(kIntMoves), 4);
}

TEST_F(StatusBarTest, StockHintWithTheGamesOwnWording)
{
    gCardWidth = 71;
    gCardHeight = 96;
    gMainGame->SetStockX(0, 100);
    gMainGame->SetStockY(0, 100);
    gMainGame->StockPass = 1;
    gGameRules.Set(Rule::WasteInUse, 1);
    gGameRules.Set(Rule::CardsPerStockClick, 3);
    gGameRules.Set(Rule::StockPasses, -1);
    load("Mazzo: 2H 3H\n");
    // The point (110, 110) lies inside the 71 x 96 card placed at (100, 100), so the hint is for
    // the stock.
    fnUpdatePileHint(false, 110, 110);
    EXPECT_EQ(gStatusPanelTexts[0], "Stock");
    EXPECT_EQ(gStatusPanelTexts[2], "2 cards");
    EXPECT_EQ(gStatusPanelTexts[3], "Click to turn up 3 cards at a time to the waste");
    EXPECT_EQ(gStatusPanelTexts[4], "Unlimited redeals");

    // The game's own wording from the pile-hint file of the program folder.
    const std::string program = gDataFolder + "program/";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(program)));
    const auto line = [](const std::string& key, const std::string& value) {
        return fnAddKeyScramble(key, kRulesDataKey) + "=" + fnAddKeyScramble(value, kRulesDataKey);
    };
    // Keys start with the four-digit game number, so the 0004 line must not show up for game 5.
    // The value "Talon,01" fills two panels, the name and the text beside it.
    StringList hints {
        line("0004S000", "Other game"), line("0005S000", "Click for [h]"), line("0005SD00", "Talon,01")};
    // The check is appended after the hint lines are complete and before saving, so that it covers
    // what the file holds.
    fnAppendCatalogueCheck(hints);
    ASSERT_TRUE(hints.saveToFile(QString::fromStdString(program + kPileHintsFileName)));
    fnSetProgramFolder(program);
    fnSetSetting(TSettingsStore::GameId, "0005");
    gMainGame->LoadPileHints(5);
    fnUpdatePileHint(false, 110, 110);
    EXPECT_EQ(gStatusPanelTexts[0], "Talon");
    EXPECT_EQ(gStatusPanelTexts[1], "01");
    EXPECT_EQ(gStatusPanelTexts[3], "Click for [h]");

    load("");
    gGameRules.Set(Rule::StockPasses, 2);
    gMainGame->StockPass = 3;
    fnSetProgramFolder("");
    fnUpdatePileHint(false, 110, 110);
    EXPECT_EQ(gStatusPanelTexts[3], "") << "no redeal left: no click text";
    // Both figures count redeals, one less than passes: pass 3 is 2 redeals, and 2 allowed passes
    // are 1.
    EXPECT_EQ(gStatusPanelTexts[4], "2/1 redeals");
}

} // namespace
