/*
 * Drives the helpers behind the table of the main game: card selection by clicks, highlight state,
 * the stock click, pile groups and the cards the mouse may pick up. A test sets rules and fields
 * on a freshly made game, calls a helper directly and reads the result from the game's fields, the
 * drag globals or a list of recorded hook calls. The helpers work on the one global game and the
 * global rules, so the move mode, the rules and any loaded table must stand before the call. SetUp
 * and TearDown clear this shared state, which keeps the tests independent of their order.
 */
#include "play/commands/table.h"

#include "foundation/program_state.h"
#include "model/cards_table.h"
#include "model/drag_state.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "rendering/pile_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The rectangle that means no highlight: discarding the selection and resetting the highlights
// must both leave exactly this value.
constexpr TRect kNone {-1, -1, -1, -1};

class TableCompanions : public ::testing::Test {
protected:
    void SetUp() override
    {
        gGameRules.Clear();
        fnClearPileLists();
        fnFillCardsTable(gCardsTable);
        gFlags.fill(false);
        gMainGame = std::make_unique<TMainGame>();
        gTableCompanionHooks = {};
    }

    void TearDown() override
    {
        // The hooks may hold lambdas that capture a test's local variables by reference, so they
        // must be gone before anything else can call them.
        gTableCompanionHooks = {};
        gMainGame.reset();
        fnClearPileLists();
        gGameRules.Clear();
        gFlags.fill(false);
    }

    // These shortcuts dereference the global game, so they are valid only between SetUp and
    // TearDown.
    static C_TPointAndClick& pointAndClick() { return *gMainGame->Table->PointAndClick; }
    static C_THighLightCards& highlights() { return *gMainGame->Table->HighLightCards; }
};

} // namespace

TEST_F(TableCompanions, PointAndClickSelectionFollowsTheMoveMode)
{
    TMainGame& game = *gMainGame;
    // In move mode 0 SelectCard leaves SelectedCard at 0, the value for no selection.
    game.MoveMode = 0;
    pointAndClick().SelectCard(5);
    EXPECT_EQ(game.SelectedCard, 0) << "drag and drop only ignores the selection";

    game.MoveMode = 1;
    pointAndClick().SelectCard(5);
    EXPECT_EQ(game.SelectedCard, 5);
    EXPECT_EQ(game.SelectionClicks, 1);
    // With card 5 selected, a click on 9 is ignored rather than moving the selection. Only a
    // second click on 5 releases it and takes the click count from 1 back to 0.
    pointAndClick().SelectCard(9);
    EXPECT_EQ(game.SelectedCard, 5) << "another card keeps the first selection";
    pointAndClick().SelectCard(5);
    EXPECT_EQ(game.SelectedCard, 0) << "the selected card again clears it";
    EXPECT_EQ(game.SelectionClicks, 0);
}

TEST_F(TableCompanions, BothModesPutTheSelectedCardsDragRectangleBackForTheMove)
{
    TMainGame& game = *gMainGame;
    game.MoveMode = 2;
    gDragRect = TRect {10, 20, 81, 116};
    gDragHeight = 96;
    // Selecting must copy the drag rectangle and height as they are now, because both globals are
    // overwritten before the move begins.
    pointAndClick().SelectCard(7);
    gDragRect = TRect {300, 300, 371, 396};
    gDragHeight = 150;
    game.HeldRunPile = 4;

    // BeginMove turns the selected card into the held one, as if a drag had started, and drops the
    // run pile left from before (4 becomes 0). The drag rectangle returns to the 10, 20 corner
    // saved at selection, not the 300, 300 one set since.
    pointAndClick().BeginMove();
    EXPECT_EQ(game.HeldCard, 7);
    EXPECT_EQ(game.DragStarted, 1);
    EXPECT_EQ(game.HeldRunPile, 0);
    EXPECT_EQ(gDragRect, (TRect {10, 20, 81, 116}));
    EXPECT_EQ(gDragHeight, 96);

    // Discarding has to clear the rectangle together with the card, or a highlight would remain
    // with no card behind it.
    game.SelectionRect = TRect {1, 2, 3, 4};
    pointAndClick().DiscardSelection();
    EXPECT_EQ(game.SelectedCard, 0);
    EXPECT_EQ(game.SelectionRect, kNone);
}

TEST_F(TableCompanions, ResettingForgetsEveryHighlightAndTheSelection)
{
    TMainGame& game = *gMainGame;
    game.SelectedCard = 3;
    game.SelectionClicks = 1;
    game.TutorMode = 1;
    game.FillingTableaus = 1;
    game.TutorShownFlag = 1;
    game.HoverCard = 12;
    game.HoverPileName = "Fila2";
    game.HoverRect = game.SuggestSourceRect = game.SuggestTargetRect = game.SelectionRect
        = TRect {1, 1, 9, 9};
    pointAndClick().PileName = "Mazzo";

    highlights().ResetHighlightState();
    EXPECT_EQ(game.SelectedCard, 0);
    EXPECT_EQ(game.SelectionClicks, 0);
    EXPECT_EQ(game.TutorMode, 0);
    EXPECT_EQ(game.FillingTableaus, 0);
    EXPECT_EQ(game.TutorShownFlag, 0);
    // The hover card's empty value is -1, while the selected card's is 0; code that tests for
    // "none" must not mix them.
    EXPECT_EQ(game.HoverCard, -1);
    EXPECT_TRUE(game.HoverPileName.empty());
    EXPECT_TRUE(pointAndClick().PileName.empty());
    for (const TRect& r :
        {game.HoverRect, game.SuggestSourceRect, game.SuggestTargetRect, game.SelectionRect})
        EXPECT_EQ(r, kNone);
}

TEST_F(TableCompanions, ARectangleTouchingAHighlightRemovesItWithHighlightingHeldOff)
{
    TMainGame& game = *gMainGame;
    game.MoveMode = 1;
    game.HighlightEnabled = 1;
    game.SelectedCard = 8;
    game.SelectionClicks = 1;
    game.SelectionRect = TRect {100, 100, 171, 196};
    game.SuggestSourceRect = TRect {400, 400, 471, 496};
    std::vector<std::string> calls;
    // The check inside the hook runs in the middle of the removal, so it sees highlighting
    // switched off; afterwards the flag must be back at 1.
    gTableCompanionHooks.StopDemo = [&](bool redraw) {
        calls.push_back(std::string("stop ") + (redraw ? "redraw" : "quiet"));
        EXPECT_EQ(gMainGame->HighlightEnabled, 0);
    };

    // Only the corner (171, 196) is shared: touching counts.
    highlights().InvalidateHighlightsInRect(TRect {171, 196, 250, 250});
    // Only the selection's rectangle was touched, so the selection goes and the demo is not
    // stopped.
    EXPECT_EQ(game.SelectedCard, 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(game.HighlightEnabled, 1);

    game.SelectedCard = 8;
    highlights().InvalidateHighlightsInRect(TRect {500, 500, 600, 600});
    EXPECT_EQ(game.SelectedCard, 8) << "a rectangle apart from every highlight removes none";
    // This rectangle meets the suggested source in x from 470 to 471 and touches its top edge at y
    // 400. A touched suggestion stops the demo, with a redraw.
    highlights().InvalidateHighlightsInRect(TRect {470, 0, 480, 400});
    EXPECT_EQ(calls, std::vector<std::string> {"stop redraw"});
}

TEST_F(TableCompanions, TheStockClickNeedsAGameInProgress)
{
    std::vector<std::string> calls;
    gTableCompanionHooks.TableMouseDown
        = [&](int x, int y) { calls.push_back("down " + std::to_string(x) + "," + std::to_string(y)); };
    gTableCompanionHooks.TableMouseUp = [&](int x, int y) {
        calls.push_back("up " + std::to_string(x) + "," + std::to_string(y));
        return true;
    };
    // The stock's corner is 20, 30; the simulated press and release both land one pixel inside it,
    // at 21, 31.
    gMainGame->SetStockX(0, 20);
    gMainGame->SetStockY(0, 30);

    // Without a game in progress the click is refused before either mouse hook is called.
    EXPECT_FALSE(gMainGame->Table->ClickStock());
    EXPECT_TRUE(calls.empty());

    fnSetFlag(kFlagGameInProgress, true);
    EXPECT_TRUE(gMainGame->Table->ClickStock());
    EXPECT_EQ(calls, (std::vector<std::string> {"down 21,31", "up 21,31"}));
}

TEST_F(TableCompanions, PileGroupsGiveTheirFanStyleAndHotSpot)
{
    gGameRules.Set(Rule::TableauFanStyle, 1);
    gGameRules.Set(Rule::FoundationFanStyle, 7);
    gGameRules.Set(Rule::ReserveFanStyle, 2);
    struct Case {
        const char* Name;
        bool Known;
        int Style;
    };
    // The fan style comes from the group's rule, whatever the pile number; stock and waste give 3
    // with no rule set. A name that merely contains "Fila" is unknown, so matching cannot be a
    // plain substring search.
    const Case cases[] = {
        {"Dest3", true, 7},
        {"Appogg1", true, 2},
        {"Fila12", true, 1},
        {"Mazzo", true, 3},
        {"Mazzo_Vis", true, 3},
        {"Waste", true, 3},
        {"Selezionate_Fila", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        int style = 0;
        EXPECT_EQ(gMainGame->Table->PileRuleKind(c.Name, style), c.Known) << c.Name;
        EXPECT_EQ(style, c.Style) << c.Name;
    }

    gCardWidth = 71;
    gCardHeight = 96;
    struct Spot {
        int Style;
        int X;
        int Y;
    };
    // The spot is worked out from the corner 10, 20 and a card of 71 x 96. Styles 2 and 6 take the
    // left edge, 10 + 1, at half height, 20 + 48 = 68; style 10 takes the right edge, 10 + 71 - 1
    // = 80. Style 3 takes the centre, with 71 / 2 cut to 35, and styles 0 and 1 the middle of the
    // top edge.
    const Spot spots[] = {{2, 11, 68}, {6, 11, 68}, {3, 45, 68}, {10, 80, 68}, {1, 45, 21}, {0, 45, 21}};
    for (const Spot& s : spots) {
        int x = 10;
        int y = 20;
        C_TMouseOverCard::HotSpot(x, y, s.Style);
        EXPECT_EQ(x, s.X) << s.Style;
        EXPECT_EQ(y, s.Y) << s.Style;
    }
}

TEST_F(TableCompanions, HoverAcceptanceOfTheStockGroupAndEmptyPiles)
{
    const C_TMouseOverCard& hover = *gMainGame->Table->MouseOverCard;
    gGameRules.Set(Rule::TableauCount, 2);
    // Both outputs start at 5 to show that a refused card still has them set to 0.
    int angle = 5;
    int covered = 5;
    EXPECT_FALSE(hover.IsTakeableCard("Mazzo_Vis", 3, angle, covered)) << "no waste clicks in this game";
    EXPECT_EQ(angle, 0);
    EXPECT_EQ(covered, 0);
    gGameRules.Set(Rule::WasteInUse, 1);
    EXPECT_TRUE(hover.IsTakeableCard("Mazzo_Vis", 3, angle, covered));
    EXPECT_TRUE(hover.IsTakeableCard("Fila2", 0, angle, covered))
        << "an empty tableau pile is always accepted";
    // Angles are indexed from 0 while pile names count from 1, so index 1 belongs to "Dest2".
    gMainGame->SetFoundationAngle(1, 90);
    EXPECT_TRUE(hover.IsTakeableCard("Dest2", 14, angle, covered));
    EXPECT_EQ(angle, 90);
    EXPECT_FALSE(hover.IsTakeableCard("Fila", 3, angle, covered)) << "a name without a pile number";
}

TEST_F(TableCompanions, CoverGamesHighlightOnlyCardsUnderOthers)
{
    EXPECT_FALSE(highlights().CanHighlight(0, TPileKind::Tableau))
        << "not a game whose cards cover each other";
    gGameRules.Set(Rule::TableauFanStyle, 12);
    gGameRules.Set(Rule::TableauCount, 1);
    std::string error;
    ASSERT_TRUE(fnLoadTableDump("Fila1: AH 2H 3H\n", &error)) << error;
    EXPECT_TRUE(highlights().CanHighlight(1, TPileKind::Tableau));
    EXPECT_FALSE(highlights().CanHighlight(3, TPileKind::Tableau)) << "the top card";
    EXPECT_FALSE(highlights().CanHighlight(0, TPileKind::Foundation));
}

TEST_F(TableCompanions, PyramidHoverAcceptsOnlyCardsNoOtherCardCovers)
{
    const C_TMouseOverCard& hover = *gMainGame->Table->MouseOverCard;
    gGameRules.Set(Rule::GameId, GameId::Pyramid);
    gGameRules.Set(Rule::TableauCount, 3);
    // The deal counts are consecutive rule parameters, one for each pile; here they describe rows
    // of 1, 2 and 3 cards.
    for (int row = 0; row < 3; ++row)
        gGameRules.Set(Rule::TableauDealCount + row, row + 1);
    std::string error;
    // Rows of one, two and three cards; 5H has left the bottom row.
    ASSERT_TRUE(fnLoadTableDump("Fila1: AH\nFila2: 2H 3H\nFila3: 4H .. 6H\n", &error)) << error;
    // A card is covered by the two cards below it: place n of a row lies under places n and n + 1
    // of the next. 2H lies under 4H and the gap, 3H under the gap and 6H, so one remaining card is
    // enough to block. The gap in the dump keeps 6H in third place.
    const struct {
        const char* pile;
        int card;
        bool takeable;
    } cases[] = {
        {"Fila3", 4, true}, // the bottom row lies free, whether or not its card ends the line
        {"Fila3", 6, true},
        {"Fila2", 2, false}, // 4H still lies on it
        {"Fila2", 3, false}, // the last card of its line, but 6H lies on it
        {"Fila1", 1, false},
    };
    for (const auto& c : cases) {
        int angle = 0;
        int covered = 0;
        EXPECT_EQ(hover.IsTakeableCard(c.pile, c.card, angle, covered), c.takeable) << c.card;
    }
}
