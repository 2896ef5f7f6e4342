/*
 * Exercises the snapshots behind undo and redo: how a pile becomes a line of text, how a push puts
 * one line per pile on four parallel stacks, and how steps are popped or merged. The stacks and
 * the history log have to stay in step, because one undo takes a line for every pile and one log
 * group stands for one step. All of this state is global, so the fixture resets it before and
 * after a test. The last test covers the command states that the buttons follow.
 */
#include "model/undo_snapshots.h"

#include "foundation/history_log.h"
#include "model/cards_table.h"
#include "model/game_rules.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A one-deck game of 3, 8, 10 and 4 piles with a fresh cards table, an empty table and empty stacks.
class UndoSnapshotsTest : public ::testing::Test {
protected:
    // These counts describe the game being played. A snapshot does not depend on them: it always
    // takes the full 3, 16, 40 and 16 lines of the pile lists, 75 in all.
    void SetUp() override
    {
        gGameRules.Clear();
        gGameRules.Set(Rule::StockGroupCount, 3);
        gGameRules.Set(Rule::FoundationCount, 8);
        gGameRules.Set(Rule::TableauCount, 10);
        gGameRules.Set(Rule::ReserveCount, 4);
        gGameRules.Set(Rule::CardCount, 52);
        fnFillCardsTable(gCardsTable);
        fnClearPileLists();
        fnClearUndoRedo();
    }

    // The rules, piles and stacks are globals and would otherwise carry over into whatever test
    // runs next.
    void TearDown() override
    {
        gGameRules.Clear();
        fnClearPileLists();
        fnClearUndoRedo();
    }

    static void load(std::string_view dump)
    {
        std::string error;
        ASSERT_TRUE(fnLoadTableDump(dump, &error)) << error;
    }

    // The table with its face flags, as a later comparison needs it.
    static std::string picture() { return fnDumpTable() + gCardsTable.text(); }

    // Target 1 means the undo stacks and any other value the redo stacks. The sizes come in the
    // order stock, foundations, tableau, reserve.
    static std::vector<int> stackSizes(std::uint8_t target)
    {
        if (target == 1)
            return {gUndoMazzoPiles.count(), gUndoDestPiles.count(), gUndoFilaPiles.count(),
                gUndoAppoggPiles.count()};
        return {gRedoMazzoPiles.count(), gRedoDestPiles.count(), gRedoFilaPiles.count(),
            gRedoAppoggPiles.count()};
    }

    // Returns the contents and not just the sizes, so that a test can tell a kept snapshot from a
    // different one of equal length.
    static std::vector<std::string> undoStacks()
    {
        std::vector<std::string> all;
        for (const StringList* stack :
            {&gUndoMazzoPiles, &gUndoDestPiles, &gUndoFilaPiles, &gUndoAppoggPiles})
            all.push_back(stack->text());
        return all;
    }
};

} // namespace

TEST_F(UndoSnapshotsTest, SnapshotLinesCarryTheFaceFlags)
{
    fnSetCardFace(gCardsTable, 14, "0");
    // A slot of three digits gets its card's flag as a fourth: 0 for face down, 1 for face up. So
    // 014 becomes 0140, and 027, still face up from the fresh table, becomes 0271.
    EXPECT_EQ(fnSnapshotLine("014027"), "01400271");
    // An empty slot, 000, is stored with flag 0, which keeps the gaps of a grid in place.
    EXPECT_EQ(fnSnapshotLine("000014000"), "000001400000");
    EXPECT_EQ(fnSnapshotLine(""), "");
    EXPECT_EQ(fnSnapshotLine("0010"), "0011") << "a broken slot is not stored";

    // The grid line restores with its gaps and card 14's flag.
    fnSetCardFace(gCardsTable, 14, "1");
    // The card was turned face up just before, so finding it face down afterwards proves that the
    // flag came from the snapshot.
    fnRestorePileFromSnapshot(gFilaPiles, 3, "000001400000");
    EXPECT_EQ(gFilaPiles.line(3), "000014000");
    EXPECT_TRUE(fnIsCardFaceDown(14));

    // Only whole groups are read; a damaged group restores nothing, a damaged flag leaves the face alone.
    fnSetCardFace(gCardsTable, 3, "0");
    // The line splits into 0011, 0020, x0x1, 003x and a rest of two characters. The third group
    // has no readable card and is dropped. The fourth gives card 3, which keeps the face-down flag
    // it had.
    fnRestorePileFromSnapshot(gFilaPiles, 3, std::string("0011") + "0020" + "x0x1" + "003x" + "00");
    EXPECT_EQ(gFilaPiles.line(3), "001002003");
    EXPECT_FALSE(fnIsCardFaceDown(1));
    EXPECT_TRUE(fnIsCardFaceDown(2));
    EXPECT_TRUE(fnIsCardFaceDown(3));
    fnRestorePileFromSnapshot(gFilaPiles, 40, "0011");
    EXPECT_EQ(gFilaPiles.line(40), "");
}

TEST_F(UndoSnapshotsTest, RandomTablesRestoreExactly)
{
    // The fixed seed gives the same tables on every run with the same library, so a failing round
    // can be repeated.
    std::mt19937 random(77);
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[static_cast<std::size_t>(i)] = i + 1;
    TPileList* lists[] = {&gMazzoPiles, &gDestPiles, &gFilaPiles, &gAppoggPiles};
    for (int round = 0; round < 50; ++round) {
        fnFillCardsTable(gCardsTable);
        fnClearPileLists();
        std::shuffle(deck.begin(), deck.end(), random);
        for (const int code : deck) {
            TPileList& list = *lists[std::uniform_int_distribution<int>(0, 3)(random)];
            const int line = std::uniform_int_distribution<int>(0, list.count() - 1)(random);
            // About one card in five gets an empty slot put before it, so gaps are tested along
            // with cards.
            if (std::bernoulli_distribution(0.2)(random))
                fnAppendCardToPile(list, line, 0, "");
            fnAppendCardToPile(list, line, code, std::bernoulli_distribution(0.5)(random) ? "1" : "0");
        }
        const std::string before = picture();
        StringList snapshot;
        fnSnapshotTable(snapshot);
        ASSERT_EQ(snapshot.count(), kSnapshotLineCount);

        // Scramble the table and every face, then restore all 75 lines.
        fnClearPileLists();
        // This leftover content must be replaced by the restore, even if the pile was empty in the
        // snapshot.
        gFilaPiles.setLine(0, "005006007");
        for (int code = 1; code <= 52; ++code)
            fnSetCardFace(gCardsTable, code, std::bernoulli_distribution(0.5)(random) ? "1" : "0");
        // One counter runs through all four lists, because the snapshot holds its lines in this
        // same order: stock, foundations, tableau, reserve.
        int line = 0;
        for (TPileList* list : lists) {
            for (int i = 0; i < list->count(); ++i)
                fnRestorePileFromSnapshot(*list, i, snapshot.at(line++));
        }
        ASSERT_EQ(picture(), before) << "round " << round;
    }
}

TEST_F(UndoSnapshotsTest, PushChoosesTheStacks)
{
    // A lower-case card is loaded face down, so the stock line ends in 0 and the other three end
    // in 1.
    load("Mazzo: ah\nDest2: 2H\nFila3: 3H\nAppogg4: 4H\n");
    fnPushUndoState(1, 1);
    EXPECT_EQ(stackSizes(1), (std::vector<int> {3, 16, 40, 16}));
    EXPECT_EQ(stackSizes(0), (std::vector<int> {0, 0, 0, 0}));
    EXPECT_EQ(gUndoMazzoPiles.at(0), "0010");
    EXPECT_EQ(gUndoDestPiles.at(1), "0021");
    EXPECT_EQ(gUndoFilaPiles.at(2), "0031");
    EXPECT_EQ(gUndoAppoggPiles.at(3), "0041");
    // A push adds an empty group to the log, to be filled in later by fnHistoryReplaceLast.
    EXPECT_EQ(gHistoryList1, ",");

    fnPushUndoState(0, 0);
    // A first argument of 0 or 2 stores on the redo stacks and 1 on the undo stacks. Two pushes
    // double the redo sizes, 3 to 6 and 40 to 80.
    fnPushUndoState(2, 0);
    EXPECT_EQ(stackSizes(0), (std::vector<int> {6, 32, 80, 32}));
    EXPECT_EQ(gHistoryList2, ",,");
    fnPushUndoState(1, 0);
    EXPECT_EQ(fnSnapshotStepCount(1), 2);

    // (0, 1) empties the redo set and its log and leaves the undo set alone.
    fnHistoryReplaceLast(1);
    const auto undoBefore = undoStacks();
    fnPushUndoState(0, 1);
    EXPECT_EQ(stackSizes(0), (std::vector<int> {0, 0, 0, 0}));
    EXPECT_EQ(gHistoryList2, "");
    EXPECT_EQ(undoStacks(), undoBefore);
    EXPECT_EQ(gHistoryList1, ",001,");
}

TEST_F(UndoSnapshotsTest, FoundationOneOfSelectionGamesIsStoredEmpty)
{
    const struct {
        int game;
        int parameter41;
        bool storedEmpty;
    } cases[] = {
        {67, 0, true},
        {3, 0, true},
        {4, 0, true},
        {83, 0, true},
        {87, 0, true},
        {5, 1, true},
        {5, 0, false},
        {66, 0, false},
    };
    // Game 5 comes up twice to show that SelectionGroupSum alone can make the first foundation be
    // stored empty.
    for (const auto& c : cases) {
        gGameRules.Set(Rule::GameId, c.game);
        gGameRules.Set(Rule::SelectionGroupSum, c.parameter41);
        fnClearUndoRedo();
        // In the selection games foundation 1 names cards that still lie on their piles.
        fnClearPileLists();
        // Cards 1 and 2 are also put on the first tableau pile in the selection cases, so they
        // stand in two places at once. Leaving the foundation out of the snapshot loses no card.
        gDestPiles.setLine(0, "001002");
        gDestPiles.setLine(1, "003");
        gFilaPiles.setLine(0, c.storedEmpty ? "001002" : "");
        fnPushUndoState(1, 1);
        EXPECT_EQ(gUndoDestPiles.at(0), c.storedEmpty ? "" : "00110021") << c.game;
        EXPECT_EQ(gUndoDestPiles.at(1), "0031") << c.game;
        ASSERT_TRUE(fnPopSnapshotStep(1));
        EXPECT_EQ(gDestPiles.line(0), c.storedEmpty ? "" : "001002") << c.game;
    }
}

TEST_F(UndoSnapshotsTest, OneActionLeavesOneStep)
{
    load("Fila1: 2h AH\nFila2: 3H\nDest1: \n");
    fnPushUndoState(1, 1);
    const auto beforePlayer = undoStacks();
    const std::string tableBeforePlayer = picture();

    // The player's move and its own step.
    fnPushUndoState(1, 1);
    fnHistoryReplaceLast(kHistoryMove);
    fnRemoveCardFromPiles(1);
    fnAppendCardToPile(gDestPiles, 0, 1, "");
    // This call only empties the redo set, since a new move makes the old redo steps invalid. The
    // undo stacks do not grow.
    fnPushUndoState(0, 1);
    const auto afterPlayerPush = undoStacks();
    const std::string historyAfterPlayer = gHistoryList1;

    // An automatic face-up turn with its own step, merged into the player's.
    fnPushUndoState(1, 1);
    fnHistoryReplaceLast(kHistoryModeFlag);
    fnSetCardFace(gCardsTable, 2, "1");
    // The newest snapshot is dropped, so the one taken before the player's move stays on top. In
    // the log the older group goes instead: ",001,004," becomes ",004,".
    fnDropLastUndoSteps(1);

    EXPECT_EQ(undoStacks(), afterPlayerPush);
    EXPECT_EQ(fnSnapshotStepCount(1), 2);
    EXPECT_EQ(gHistoryList1, ",004,") << "as many groups as before the automatic push, the last one its own";
    EXPECT_EQ(historyAfterPlayer, ",001,");

    // One undo restores the table as it was before the player's move.
    ASSERT_TRUE(fnPopSnapshotStep(1));
    EXPECT_EQ(picture(), tableBeforePlayer);
    EXPECT_EQ(undoStacks(), beforePlayer);
}

TEST_F(UndoSnapshotsTest, MergingAStockDealKeepsTheFirstSnapshot)
{
    load("Mazzo: ah 2h 3h 4h 5h\n");
    const std::string beforeDeal = picture();
    for (int pile = 0; pile < 5; ++pile) {
        fnPushUndoState(1, 1);
        // The card dealt is the one in the last slot, the top of the stock, so 5H goes first and
        // AH last.
        const int code = fnPileSlotCode(gMazzoPiles.line(0), fnPileSlotCount(gMazzoPiles.line(0)) - 1);
        fnPileFindCard(gMazzoPiles, 0, code, kFindRemove);
        fnAppendCardToPile(gFilaPiles, pile, code, "1");
    }
    // Five cards gave five snapshots. Taking away four of them leaves the oldest, which shows the
    // full stock, so a single undo takes back the whole deal.
    fnDropPreviousUndoStep(4);
    fnHistoryReplaceLast(kHistoryStockDeal);
    EXPECT_EQ(fnSnapshotStepCount(1), 1);
    EXPECT_EQ(gHistoryList1, "002,");
    ASSERT_TRUE(fnPopSnapshotStep(1));
    EXPECT_EQ(picture(), beforeDeal);
}

TEST_F(UndoSnapshotsTest, MergingShortStacksStopsOnEachEmptiedStack)
{
    // One step is 3, 16, 40 and 16 lines. The first two stacks hold fewer and are simply emptied,
    // while the third goes from 45 to 5.
    gUndoMazzoPiles = StringList {"a", "b"};
    gUndoDestPiles = StringList {"c"};
    gUndoFilaPiles = StringList(std::vector<std::string>(45, "f"));
    fnHistorySet(1, "001,002,");
    fnDropLastUndoSteps(1);
    EXPECT_EQ(stackSizes(1), (std::vector<int> {0, 0, 5, 0}));
    EXPECT_EQ(gHistoryList1, "002,");
    // A count far beyond what is stored ends once the stacks are empty, and the last log group is
    // kept.
    fnDropLastUndoSteps(1000000);
    EXPECT_EQ(stackSizes(1), (std::vector<int> {0, 0, 0, 0}));
    EXPECT_EQ(gHistoryList1, "002,");

    // An empty log gains no group; counts of 0 or below do nothing.
    fnHistoryClear(1);
    fnDropLastUndoSteps(1);
    EXPECT_EQ(gHistoryList1, "");
    gUndoMazzoPiles = StringList {"a"};
    fnDropLastUndoSteps(0);
    fnDropLastUndoSteps(-3);
    EXPECT_EQ(gUndoMazzoPiles.count(), 1);

    // A pop needs a whole step on every stack and changes nothing otherwise.
    load("Fila1: AH\n");
    // The undo set holds a single stock line, less than a step, and the redo set holds nothing, so
    // both pops refuse and the table stays as loaded.
    EXPECT_FALSE(fnPopSnapshotStep(1));
    EXPECT_FALSE(fnPopSnapshotStep(0));
    EXPECT_EQ(fnDumpTable(), "Fila1: AH\n");
}

TEST_F(UndoSnapshotsTest, CommandStatesAreTouchedOnlyWhenTheyChange)
{
    // The states are global, and the checks below count changes from zero.
    gCommandStates = {};
    fnEnableUndoRedoButtons(true);
    EXPECT_TRUE(gCommandStates.UndoRedoEnabled);
    EXPECT_EQ(gCommandStates.Changes, 1);
    fnEnableUndoRedoButtons(true);
    fnUpdateUndoRedoButtons();
    EXPECT_EQ(gCommandStates.Changes, 1);

    fnEnableAutoplayButtons(true);
    fnEnableAutoplayButtons(true);
    // Saving is already disabled after the reset, so this call adds no change. Turning autoplay on
    // and then saving on brings the count from 1 to 3.
    fnEnableSaveButton(false);
    fnEnableSaveButton(true);
    fnEnableSaveButton(true);
    EXPECT_TRUE(gCommandStates.AutoplayEnabled);
    EXPECT_TRUE(gCommandStates.SaveEnabled);
    EXPECT_EQ(gCommandStates.Changes, 3);
    fnEnableUndoRedoButtons(false);
    EXPECT_FALSE(gCommandStates.UndoRedoEnabled);
    EXPECT_EQ(gCommandStates.Changes, 4);
}
