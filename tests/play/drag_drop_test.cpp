#include "play/commands/drag_drop.h"

#include "model/drag_state.h"
#include "model/game_ids.h"
#include "model/pile_reading.h"
#include "play_fixture.h"
#include "rendering/card_position.h"
#include "rendering/drag_frame.h"
#include "rendering/grid_slots.h"
#include "rendering/pile_drawing.h"

#include <vector>

namespace {

TEST(DropCandidates, AreWrittenAsOverlapKindAndIndex)
{
    EXPECT_EQ(fnDropCandidateText(4312, TPileKind::Tableau, 2), "004312004002");
    EXPECT_EQ(fnDropCandidateText(-5, TPileKind::Foundation, 0), "000000005000");
    EXPECT_EQ(fnDropCandidateText(12345678, TPileKind::Reserve, 15), "999999006015");
}

TEST(DropCandidates, RankByOverlapThenKindThenIndexAndKeepFour)
{
    struct Case {
        std::vector<std::string> Texts;
        std::vector<TPileRef> Expected;
    };
    const auto text = fnDropCandidateText;
    const Case cases[] = {
        // Equal overlap: the foundation before the tableau pile.
        {{text(3000, TPileKind::Tableau, 1), text(3000, TPileKind::Foundation, 0)},
            {{TPileKind::Foundation, 0}, {TPileKind::Tableau, 1}}},
        // One square pixel more puts the tableau pile first.
        {{text(3001, TPileKind::Tableau, 1), text(3000, TPileKind::Foundation, 0)},
            {{TPileKind::Tableau, 1}, {TPileKind::Foundation, 0}}},
        // Reserve, foundation, tableau, waste at equal overlap; then the higher index.
        {{text(10, TPileKind::Waste, 1), text(10, TPileKind::Tableau, 3), text(10, TPileKind::Reserve, 0),
             text(10, TPileKind::Tableau, 7)},
            {{TPileKind::Reserve, 0}, {TPileKind::Tableau, 7}, {TPileKind::Tableau, 3},
                {TPileKind::Waste, 1}}},
        // Five piles: the smallest overlap is left out.
        {{text(50, TPileKind::Tableau, 0), text(10, TPileKind::Tableau, 1), text(40, TPileKind::Tableau, 2),
             text(30, TPileKind::Tableau, 3), text(20, TPileKind::Tableau, 4)},
            {{TPileKind::Tableau, 0}, {TPileKind::Tableau, 2}, {TPileKind::Tableau, 3},
                {TPileKind::Tableau, 4}}},
        // A text whose kind number names no kind is no candidate.
        {{"000010009001", "000010000001", text(5, TPileKind::Tableau, 0)}, {{TPileKind::Tableau, 0}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        const TDropCandidates ranked = fnRankDropTexts(c.Texts);
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            EXPECT_EQ(ranked[i], i < c.Expected.size() ? c.Expected[i] : TPileRef {}) << i;
        }
    }
}

using DragDrop = PlayFixture;

// A drop the player makes with a card-sized drag at the table's corner.
constexpr TDropOptions playersMove {.TutorCheck = true};

TEST_F(DragDrop, AForcedDropMovesWhatTheRulesAllowAndNothingElse)
{
    deal(0);
    table("Mazzo: as\nFila1: kh QS\nFila2: KD\nFila3: AH\n");
    gDragHeight = gCardHeight;
    const TRect drag {0, 0, gCardWidth, gCardHeight};
    const StringList before = snapshot();
    // The queen of spades may not go to an empty foundation, but onto the red king.
    EXPECT_FALSE(fnDropCard(51, drag, fnFoundationPile(0), playersMove));
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(fnDropCard(51, drag, fnTableauPile(1), playersMove));
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(1)), "KD QS");
    EXPECT_EQ(gMainGame->FirstMoveMark, 1);
    EXPECT_EQ(fnSnapshotStepCount(1), 1);

    // Mark-only finds the pile that would take the ace and moves nothing.
    gMainGame->HighLights_Valid_Tableau_Mark = 1;
    const StringList marked = snapshot();
    EXPECT_TRUE(fnDropCard(1, drag, fnFoundationPile(2), {.TutorCheck = true, .MarkOnly = true}));
    EXPECT_EQ(snapshot(), marked);
    EXPECT_EQ(gMainGame->ValidMarkPileA, TPileKind::Foundation);
    EXPECT_EQ(gMainGame->ValidMarkPileB, 2);
}

TEST_F(DragDrop, TheTableauIsClosedWhileTheStockHoldsCardsInGamesThatSaySo)
{
    deal(0);
    table("Mazzo: as\nFila1: KD\nFila2: QS\n");
    gGameRules.Set(Rule::TableauBuildCode, 129);
    gDragHeight = gCardHeight;
    const TRect drag {0, 0, gCardWidth, gCardHeight};
    EXPECT_FALSE(fnDropCard(51, drag, fnTableauPile(0), playersMove));
    ASSERT_EQ(mMessages.Texts().size(), 1U);
    EXPECT_EQ(mMessages.Texts()[0], kTableauBuildMessage);
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(0)), "KD");
}

// The drag form of the accordion: a card let go over a card of the row one or two cards before it that
// shares its rank or suit covers it; over a card farther back it stays.
TEST_F(DragDrop, ARowCardCoversTheMatchingCardItIsDroppedOn)
{
    deal(GameId::IdleYear);
    fnLayOutHeadlessTable();
    table("Fila1: AH .. 5H .. .. 9C .. 7H .. 5S\n");
    const int aceOfHearts = fnPileSlotCode(gFilaPiles.line(0), 0);
    const int fiveOfHearts = fnPileSlotCode(gFilaPiles.line(0), 2);
    const int sevenOfHearts = fnPileSlotCode(gFilaPiles.line(0), 7);
    gDragHeight = gCardHeight;
    const auto over = [](int card) {
        int x = 0;
        int y = 0;
        EXPECT_TRUE(fnGridCardPosition(0, card, x, y));
        // Well inside the card: the cells of the grid may touch.
        return TRect {x + 4, y + 4, x + gCardWidth - 4, y + gCardHeight - 4};
    };
    const StringList before = snapshot();
    EXPECT_FALSE(fnDropCard(sevenOfHearts, over(aceOfHearts), {}, playersMove)) << "three cards back";
    EXPECT_EQ(snapshot(), before);

    gMainGame->HighLights_Valid_Tableau_Mark = 1;
    EXPECT_TRUE(fnDropCard(sevenOfHearts, over(fiveOfHearts), {}, {.TutorCheck = true, .MarkOnly = true}));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(gMainGame->ValidMarkPileA, TPileKind::Tableau);

    EXPECT_TRUE(fnDropCard(sevenOfHearts, over(fiveOfHearts), {}, playersMove));
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(0)), "AH .. 7H .. .. 9C .. 5S");
    EXPECT_EQ(fnDumpPile(gDestPiles.line(1)), "5H");
    EXPECT_EQ(fnSnapshotStepCount(1), 1);
}

// Under the waste's pair rule a card let go on the waste's card of its rank pairs with it: both leave for
// the discard pile as the player's one move.
TEST_F(DragDrop, ACardPairsWithTheWasteCardOfItsRank)
{
    deal(0);
    fnLayOutHeadlessTable();
    gGameRules.Set(Rule::WasteRule, 231);
    table("Mazzo: as\nMazzo_Vis: 4D 5H\nFila1: 5S\nFila2: 6C\n");
    gDragHeight = gCardHeight;
    const int x = gMainGame->GetStockX(kWasteLine);
    const int y = gMainGame->GetStockY(kWasteLine);
    const TRect drag {x, y, x + gCardWidth, y + gCardHeight};
    const int fiveOfSpades = fnPileTopCode(gFilaPiles.line(0));
    const int sixOfClubs = fnPileTopCode(gFilaPiles.line(1));
    const StringList before = snapshot();

    EXPECT_FALSE(fnDropCard(sixOfClubs, drag, kWastePile, playersMove)) << "not the waste card's rank";
    EXPECT_FALSE(fnDropCard(fiveOfSpades, drag, kWastePile, {.TutorCheck = true, .MarkOnly = true}));
    EXPECT_EQ(snapshot(), before);

    EXPECT_TRUE(fnDropCard(fiveOfSpades, drag, kWastePile, playersMove));
    EXPECT_EQ(fnDumpPile(gMazzoPiles.line(kWasteLine)), "4D");
    EXPECT_EQ(fnPileCardCount(gMazzoPiles.line(kThirdStockLine)), 2);
    EXPECT_TRUE(gFilaPiles.line(0).empty());
    ASSERT_EQ(fnSnapshotStepCount(1), 1);
    ASSERT_TRUE(fnPopSnapshotStep(1));
    EXPECT_EQ(snapshot(), before);
}

// A dragged card rises by half a shadow from where it was let go before it flies to its pile; a card moved
// by point and click does not.
TEST_F(DragDrop, ADraggedCardRisesBeforeItFlies)
{
    const struct {
        const char* what;
        int moveMode;
        int target; // 0 the tableau pile, 1 the foundation
        int rise;
    } cases[] = {
        {"a drag onto a tableau pile", 0, 0, 3},
        {"a drag onto a foundation", 0, 1, 3},
        {"point and click", 1, 0, 0},
    };
    const std::string animate = fnGetSetting(TSettingsStore::CardsAnimate);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        deal(0);
        fnLayOutHeadlessTable();
        fnSetSetting(TSettingsStore::CardsAnimate, "Y");
        gMainGame->DragShadowOffset = 3;
        gMainGame->MoveMode = static_cast<std::int16_t>(c.moveMode);
        table("Mazzo: as\nFila1: KD\nFila2: QS\nFila3: AH\n");
        gDragHeight = gCardHeight;
        const TPileRef target = c.target == 0 ? fnTableauPile(0) : fnFoundationPile(0);
        const int card = fnPileTopCode(gFilaPiles.line(c.target == 0 ? 1 : 2));
        const std::string name = target.Name();
        const int x = fnPileCardLeft(name, target.Index, 0, false);
        const int y = fnPileCardTop(name, target.Index, 0, false);
        const TRect drag {x, y, x + gCardWidth, y + gCardHeight};
        gGrabOffsetX = 0;
        gGrabOffsetY = 0;
        EXPECT_TRUE(fnDropCard(card, drag, target, {.Animate = true, .TutorCheck = true}));
        EXPECT_EQ(gGrabOffsetX, c.rise);
        EXPECT_EQ(gGrabOffsetY, c.rise);
    }
    fnSetSetting(TSettingsStore::CardsAnimate, animate);
}

} // namespace
