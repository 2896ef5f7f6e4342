#include "model/game_rules.h"
#include "foundation/program_state.h"
#include "interaction/table_mouse.h"
#include "interaction/undo_redo.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/undo_snapshots.h"
#include "platform/message_box.h"
#include "play/commands/play_moves.h"
#include "play/commands/table.h"
#include "play/session/headless_game.h"
#include "play/session/headless_session.h"
#include "support/build_folder.h"

#include <gtest/gtest.h>

#include <string>

// The clicks of recorded lines ("click Fila3", "right Fila3:4", "double Dest1", "ctrl Fila3") reach the
// table through the table's mouse code, as the window's clicks do.

namespace {

TEST(PlayClicks, LinesReadBackAsWritten)
{
    struct TCase {
        const char* Line;
        TTableClick Click;
        const char* Pile;
        int Slot;
        const char* Text;
    };
    const TCase cases[] = {
        {"click Fila3", TTableClick::Left, "Fila3", 0, "click Fila3"},
        {"  click  Fila3:4 ", TTableClick::Left, "Fila3", 4, "click Fila3:4"},
        {"right Fila12:1", TTableClick::Right, "Fila12", 1, "right Fila12:1"},
        {"double Dest1", TTableClick::Double, "Dest1", 0, "double Dest1"},
        {"click Mazzo", TTableClick::Left, "Mazzo", 0, "click Mazzo"},
        {"click Mazzo_Vis", TTableClick::Left, "Mazzo_Vis", 0, "click Mazzo_Vis"},
        {"right Waste", TTableClick::Right, "Waste", 0, "right Waste"},
        {"click Appogg2", TTableClick::Left, "Appogg2", 0, "click Appogg2"},
        {"ctrl Fila3", TTableClick::Ctrl, "Fila3", 0, "ctrl Fila3"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line);
        TPlayMove move;
        std::string error;
        ASSERT_TRUE(fnParsePlayMove(c.Line, move, error)) << error;
        ASSERT_TRUE(move.Click.has_value());
        EXPECT_EQ(*move.Click, c.Click);
        EXPECT_EQ(move.Source, c.Pile);
        EXPECT_EQ(move.FromSlot, c.Slot);
        EXPECT_TRUE(move.Target.empty());
        EXPECT_FALSE(move.Stock);
        EXPECT_EQ(fnPlayMoveText(move), c.Text);
    }
    for (const char* bad : {"click", "click Nowhere", "click Fila3:0", "click Fila3:x", "clickFila3",
             "double Fila", "right Fila3 -> Dest1", "ctrl Fila3:x"}) {
        SCOPED_TRACE(bad);
        TPlayMove move;
        std::string error;
        EXPECT_FALSE(fnParsePlayMove(bad, move, error));
        EXPECT_FALSE(error.empty());
    }
    // A plain move is no click.
    TPlayMove move;
    std::string error;
    ASSERT_TRUE(fnParsePlayMove("Fila3:2 -> Fila1", move, error)) << error;
    EXPECT_FALSE(move.Click.has_value());
    EXPECT_EQ(move.FromSlot, 2);
}

class PlayClicksOnTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Pile 1 holds a face-down card under the ace of spades, pile 2 a run; the rest of the deck is
        // left out, as the clicks need no more.
        deal("Klondike", "Mazzo: 2C 3C\nFila1: kd AS\nFila2: 9H 8S 7H\n");
    }

    // Deals the game, then lays out the table of the dump.
    void deal(const char* game, const char* dump)
    {
        std::string reason;
        ASSERT_TRUE(mSession.Open(fnBuildProgramFolder(), reason)) << reason;
        ASSERT_TRUE(fnDealGameHeadless(gMainGame->GameIdByName(game), "1234567890123", reason)) << reason;
        fnSetFlag(kFlagGameInProgress, true);
        fnSetFlag(kFlagGameWon, false);
        load(dump);
    }

    static void load(const std::string& dump)
    {
        std::string error;
        ASSERT_TRUE(fnLoadTableDump(dump, &error)) << error;
        fnClearUndoRedo();
        fnLayOutHeadlessTable();
        fnInstallTableMouseHooks();
        gMainGame->DoubleClick_To_Foundations = 1;
        gMainGame->RightClick_To_Foundations = 1;
    }

    void TearDown() override { gTableCompanionHooks.TableClick = nullptr; }

    static bool play(const std::string& line)
    {
        TPlayMove move;
        std::string error;
        EXPECT_TRUE(fnParsePlayMove(line, move, error)) << error;
        return fnApplyPlayMove(move);
    }

    THeadlessSession mSession;
    TScopedMessageRecorder mMessages;
};

TEST_F(PlayClicksOnTable, ClicksTakeTheMousePath)
{
    // Clicks that can do nothing: a covered face-down card, a slot beyond the pile, an empty pile of no
    // card; none leaves a step behind.
    for (const char* line : {"click Fila1:1", "click Fila1:3", "double Fila3:2"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(play(line));
    }
    EXPECT_EQ(fnSnapshotStepCount(1), 0);

    // The double and the right click send a card where it fits, as the window's clicks do: one step each,
    // and one undo gives the card back.
    for (const char* line : {"double Fila1", "right Fila1:2"}) {
        SCOPED_TRACE(line);
        const std::string before = fnDumpTable();
        ASSERT_TRUE(play(line)) << fnDumpTable();
        EXPECT_EQ(fnDumpPile(gDestPiles.line(0)), "AS");
        EXPECT_EQ(fnSnapshotStepCount(1), 1);
        fnUndoRedo(true);
        EXPECT_EQ(fnDumpTable(), before);
    }

    // A left click on the stock deals as the stock line does.
    ASSERT_TRUE(play("click Mazzo"));
    EXPECT_EQ(fnDumpPile(gMazzoPiles.line(kWasteLine)), "3C");

    // Without the table's mouse installed, a click is refused rather than guessed.
    gTableCompanionHooks.TableClick = nullptr;
    EXPECT_FALSE(play("double Fila1"));
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(0)), "kd AS");
}

class CtrlClicksOnTable : public PlayClicksOnTable {
protected:
    void SetUp() override { deal("Reversible Columns", "Mazzo: 2C\nFila1: 4D\nFila3: 9H 8S 7H\nFila4: 5C\n"); }
};

TEST_F(CtrlClicksOnTable, CtrlClickTurnsAReversiblePileOnceTheStockIsOut)
{
    // While the stock holds cards, the Ctrl click only explains why.
    EXPECT_FALSE(play("ctrl Fila3"));
    ASSERT_EQ(mMessages.Texts().size(), 1u);
    EXPECT_NE(mMessages.Texts()[0].find("must be exhausted"), std::string::npos);

    load("Fila1: 4D\nFila3: 9H 8S 7H\nFila4: 5C\n");
    // A feeder pile is no reversible pile: the Ctrl click is a plain click there and does nothing.
    EXPECT_FALSE(play("ctrl Fila1"));
    ASSERT_TRUE(play("ctrl Fila3"));
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(2)), "7H 8S 9H");
    EXPECT_EQ(gMainGame->GameValue1, 2111);
    EXPECT_EQ(fnSnapshotStepCount(1), 1);
    // The pile now builds up: the black 10 is refused by the other piles' downward rule but taken here.
    std::string error;
    ASSERT_TRUE(fnLoadTableDump(fnDumpTable() + "Fila2: TS\n", &error)) << error;
    EXPECT_TRUE(play("Fila2 -> Fila3"));
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(2)), "7H 8S 9H TS");
}

} // namespace
