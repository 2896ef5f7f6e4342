/*
 * Turns pointer presses, moves and releases on the table into taken cards, drags, drops and
 * point-and-click selections. A press looks up the card under the point, lets the games with rules
 * of their own answer first, and otherwise asks one take function per kind of pile for a TTake,
 * which pickUp makes the held or selected card. Moves then redraw the drag frame, and the release
 * tries the drop and finishes the move. What must last from one event to the next lives in
 * gMainGame (held and selected card, press point, pressed stock) and in the drag globals. A press
 * saves HighlightEnabled and sets it to 0, and the matching release puts it back.
 */
#include "interaction/table_mouse.h"

#include "foundation/card_codes.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "interaction/auto_clicks.h"
#include "interaction/drop_move.h"
#include "interaction/pile_reversal.h"
#include "interaction/shown_moves.h"
#include "interaction/special_clicks.h"
#include "interaction/stock_clicks.h"
#include "interaction/table_events.h"
#include "model/cards_table.h"
#include "model/drag_state.h"
#include "model/game_families.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/window_metrics.h"
#include "play/commands/drag_drop.h"
#include "play/commands/table.h"
#include "play/moves/autoplay.h"
#include "play/moves/move_executor.h"
#include "play/moves/move_validity.h"
#include "play/rows/grid_columns.h"
#include "play/session/game_end.h"
#include "play/session/game_setup.h"
#include "play/session/scroll_bar.h"
#include "rendering/card_animation.h"
#include "rendering/card_overlays.h"
#include "rendering/drag_frame.h"
#include "rendering/hit_tests.h"
#include "rendering/pile_drawing.h"
#include "rendering/status_bar.h"
#include "rendering/surfaces.h"
#include "rules/board_tests.h"

#include <QElapsedTimer>

#include <cstdlib>
#include <string>

TTableMouseHooks gTableMouseHooks;
int gLastDragX = 0;
int gLastDragY = 0;
int gPickUpX = 0;
int gPickUpY = 0;

namespace {

// Whether the pointer is over the table: from its first move there to its leaving.
bool gPointerOnTable = false;

// A press that moves the pointer less than this (the sum of the two differences) is a click.
constexpr int kClickDistance = 10;
// The drag scrolls the table when the pointer comes this close to the top of the table area or to the
// bottom of the window.
constexpr int kScrollTopMargin = 15;
constexpr int kScrollBottomMargin = 5;

// The games whose right button has an action of its own, and the games whose taken card goes straight
// to the third stock pile.
bool ownRightButton(int id)
{
    // A right press that fnSpecialRightPress declines in these games does not go to the automatic
    // move or the peek: it runs on through the press like a left one. The middle button passes the
    // same way, because the later test for other buttons also lets these games through.
    return id == GameId::Golf || id == GameId::Montana || id == GameId::GridChain
        || id == GameId::CircularMontana || id == GameId::ColumnsToThirty || id == GameId::TwoSidedMontana
        || id == GameId::TwinPyramidGolf;
}
bool takenCardToThirdPile(int id)
{
    return fnIsGameInFamily(TGameFamily::GolfDiscards, id);
}

// Milliseconds since the first call, which starts the clock. The mask keeps the low 31 bits, so
// the value is never negative and starts again at 0 after about 24.8 days. The -1 that presses and
// moves store as the last tick can therefore not be mistaken for a real time.
int tickCount()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return static_cast<int>(clock.elapsed() & 0x7fffffff);
}

// Borrowed pointer, null while there is no game, no table or no such helper; callers test it
// before use.
C_TPointAndClick* pointAndClick()
{
    return gMainGame && gMainGame->Table ? gMainGame->Table->PointAndClick.get() : nullptr;
}

bool isTopSlot(const std::string& line, int card)
{
    const int slots = fnPileSlotCount(line);
    // Slots count from 0, so the top of a pile of 5 is slot 4. The count is tested first so that
    // an empty pile never asks for slot -1.
    return slots > 0 && fnPileSlotCode(line, slots - 1) == card;
}

// What a press takes: the card (0 for none), whether alone or as the run above it, and whether the
// reserve is taken as one image.
struct TTake {
    // Stays 0 when the press did something other than take, such as turning a card face up; the
    // press then ends without a pick-up.
    int Card = 0;
    bool Single = true;
    bool ReserveImage = false;
};

// Expects a real card. The tests run from the most particular layout to the general one: four fan
// styles, then grid piles, then ordinary piles, where the top card goes alone and a lower one
// takes the run above it along. gDragHeight must already hold one card's height, as only the run
// case changes it.
TTake takeFromTableau(std::string_view pileName, int card, const TRect& rect)
{
    TTake take;
    const int index = TPileRef::Parse(pileName).Index;
    const int fan = gGameRules[Rule::TableauFanStyle];
    const int id = gGameRules[Rule::GameId];
    if (fan == 8 || fan == 9 || fan == 12 || fan == 13) {
        take.Card = fnCanTakeRun(card, false, true) ? card : 0;
        return take;
    }
    const int columns = gGameRules[Rule::GridRows];
    // The grid owns the piles with an index below rows times columns: with 4 and 5 those are 0 to
    // 19, and pile 20 falls through to the ordinary rules. DiminishingReserves uses the grid rule
    // for its whole tableau.
    if (columns > 0
        && (id == GameId::DiminishingReserves || index < columns * gGameRules[Rule::GridColumns])) {
        take.Card = fnIsColumnEmptyBelow(pileName) ? card : 0;
        return take;
    }
    const std::string& line = gFilaPiles.line(index);
    if (isTopSlot(line, card)) {
        // A face-down top card is turned up instead of taken, and Card stays 0, so turning it and
        // moving it need two presses. Two games are left out of the turning.
        if (!fnIsCardFaceDown(card))
            take.Card = fnCanTakeRun(card, false, true) ? card : 0;
        else if (id != GameId::Cribbage && id != GameId::ColourBlocks)
            fnTurnCardFaceUp(card, rect.Left, rect.Top, index);
        return take;
    }
    if (!fnIsCardFaceDown(card) && fnIsValidRun(card, index) && fnCanTakeRun(card, false, true)) {
        take.Card = card;
        take.Single = false;
        // The drag image must cover the run down to the end of the pile: a card whose top is at
        // 120 in a pile ending at 300 gives a height of 180.
        gDragHeight = fnPileBottom(pileName) - rect.Top;
    }
    return take;
}

// True when the reserves in play after this one are all empty. With 5 in play, index 2 needs piles
// 3 and 4 empty; the last pile has none after it and passes at once.
bool laterReservesEmpty(int index)
{
    for (int i = index + 1; i < fnReservePilesInPlay(); ++i) {
        if (!gAppoggPiles.line(i).empty())
            return false;
    }
    return true;
}

TTake takeFromReserve(std::string_view pileName, int card)
{
    TTake take;
    const int index = TPileRef::Parse(pileName).Index;
    const std::string& line = gAppoggPiles.line(index);
    switch (gGameRules[Rule::ReserveTakeRule]) {
    case -14:
        take.Card = laterReservesEmpty(index) ? card : 0;
        return take;
    case -15:
        take.Card = fnIsCardFreeToMove(card) ? card : 0;
        return take;
    case -21:
        // Here a face-up card is taken wherever it lies in the pile. A face-down one is turned up
        // only once the stock is empty, and is drawn on both surfaces at once because nothing is
        // taken and no drag follows.
        if (!fnIsCardFaceDown(card)) {
            take.Card = card;
        } else if (gMazzoPiles.line(kStockLine).empty()) {
            fnSetCardFace(gCardsTable, card, "1");
            fnDrawPileByName(pileName, TPileKind::Reserve, index, DrawSurface::BackBuffer);
            fnDrawPileByName(pileName, TPileKind::Reserve, index, DrawSurface::MainWindow);
        }
        return take;
    default:
        break;
    }
    if (isTopSlot(line, card)) {
        take.Card = fnIsCardFaceDown(card) ? 0 : card;
    } else if (gGameRules[Rule::ReserveTakeRule] == -11) {
        // A card below the top can still be taken under this rule. The mark makes pickUp draw the
        // drag frame even when the settings for shadows and piles would both leave it out.
        take.Card = card;
        take.ReserveImage = true;
    }
    return take;
}

TTake takeFromFoundation(std::string_view pileName, int card, const TRect& rect)
{
    TTake take;
    if (gGameRules[Rule::GameId] == GameId::RankFoundationsExchange) {
        bool taken = false;
        // Only the taken flag counts here; whether the special press handled the click makes no
        // difference to the result.
        fnSpecialPilePress(pileName, card, rect, taken);
        take.Card = taken ? card : 0;
        return take;
    }
    const int slots = fnPileSlotCount(gDestPiles.line(TPileRef::Parse(pileName).Index));
    // Rule 1 gives up the pressed card, rule 2 does so only while the pile has more than one slot,
    // so its last card stays, and rule 3 gives up jokers alone. Under other values foundation
    // cards stay where they are.
    switch (gGameRules[Rule::FoundationTakeRule]) {
    case 1:
        take.Card = card;
        break;
    case 2:
        take.Card = slots > 1 ? card : 0;
        break;
    case 3:
        take.Card = fnIsJoker(card) ? card : 0;
        break;
    default:
        break;
    }
    return take;
}

TTake takeFromWaste(std::string_view pileName, int card, const TRect& rect)
{
    TTake take;
    const int id = gGameRules[Rule::GameId];
    if (card > 0 && gGameRules[Rule::WasteFaceDown] == 0) {
        if (id == GameId::GuessTheNextRank || fnIsGameInFamily(TGameFamily::PyramidPairs, id)) {
            bool taken = false;
            // When the special press handles the click, its flag decides the take; when it
            // declines, the card is taken as from an ordinary waste.
            if (fnSpecialPilePress(pileName, card, rect, taken))
                take.Card = taken ? card : 0;
            else
                take.Card = card;
        } else {
            take.Card = card;
        }
        return take;
    }
    // Reached when no card was hit or the waste lies face down. If the game allows redeals and
    // both stock and waste are empty, the press asks for the redeal, with card 0 because no card
    // moves; the take stays empty.
    if (gGameRules[Rule::RedealKind] > 0 && gMazzoPiles.line(kStockLine).empty()
        && gMazzoPiles.line(kWasteLine).empty())
        fnMoveToPile(0, kRedealTarget);
    return take;
}

// The card a plain press takes off the pile under the point.
TTake takeForPress(std::string_view pileName, int card, const TRect& rect)
{
    // Tableau, foundation and reserve need a card under the point. The waste is asked even with
    // card 0, since a press on its empty place may start a redeal.
    if (fnIsPileOfKind(pileName, TPileKind::Tableau))
        return card > 0 ? takeFromTableau(pileName, card, rect) : TTake {};
    if (fnIsPileOfKind(pileName, TPileKind::Waste))
        return takeFromWaste(pileName, card, rect);
    if (pileName == kThirdStockHitName) {
        TTake take;
        bool taken = false;
        if (gGameRules[Rule::GameId] == GameId::Baccarat && fnSpecialPilePress(pileName, card, rect, taken)
            && taken)
            take.Card = card;
        return take;
    }
    if (fnIsPileOfKind(pileName, TPileKind::Foundation))
        return card > 0 ? takeFromFoundation(pileName, card, rect) : TTake {};
    if (fnIsPileOfKind(pileName, TPileKind::Reserve))
        return card > 0 ? takeFromReserve(pileName, card) : TTake {};
    return {};
}

// Makes a successful take the held card. In mode 1 the card is only selected and outlined: it is
// not lifted from its pile, and the caller clears HeldCard afterwards. In the other modes the card
// is lifted and the drag begins.
void pickUp(std::string_view pileName, const TTake& take, const TRect& rect, int x, int y)
{
    TMainGame& game = *gMainGame;
    const int mode = game.MoveMode;
    if (mode == 1 && !fnIsPileOfKind(pileName, TPileKind::Stock) && pointAndClick())
        pointAndClick()->SelectCard(take.Card);
    if (game.HeldCard == 0) {
        gPickUpX = x;
        gPickUpY = y;
    }
    game.HeldCard = static_cast<std::int16_t>(take.Card);
    // The pointer's place within the card, kept for the whole drag: a press at 130 on a card whose
    // left is 100 gives 30, so a pointer at 200 draws the card at 170.
    gGrabOffsetX = x - rect.Left;
    gGrabOffsetY = y - rect.Top;
    fnSetDragRects(rect.Left, rect.Top, rect.Right, rect.Bottom);
    fnRenderDragImage();
    if (mode != 1)
        fnLiftCardFromPile(take.Card, take.Single);

    const TPileRef pile = TPileRef::Parse(pileName);
    const TPileKind kind = pile.Kind;
    const int index = pile.Index;
    if (fnGetSetting(TSettingsStore::CardsShadowed) != "N") {
        if (mode != 1) {
            // The shadowed frame starts higher and further left, so the grab offset grows by the
            // same amount to keep the card from jumping. With a shadow of 4, a card at 100 pressed
            // at 130 has its frame at 96 and an offset of 34, and 130 - 34 is 96 again.
            const int shadow = game.DragShadowOffset;
            fnDrawDragFrame(rect.Left - shadow, rect.Top - shadow, false, 1, 0, kind, index);
            gGrabOffsetX += shadow;
            gGrabOffsetY += shadow;
        }
        fnPlaySound("card_up", fnGetSetting(TSettingsStore::SoundsCardUp) == "Y");
    } else if ((take.ReserveImage && gGameRules[Rule::ReserveTakeRule] == -11)
        || fnGetSetting(TSettingsStore::PilesTT) != "N") {
        fnDrawDragFrame(rect.Left, rect.Top, false, 1, 0, kind, index);
    }
    if (mode == 1 && pointAndClick()) {
        pointAndClick()->DrawSelection(true, true, game.SelectedCard, take.Card, kind,
            index + (pile.Kind == TPileKind::Tableau ? 1 : 0), !take.Single, rect, true);
    }
    const int id = gGameRules[Rule::GameId];
    // In these games the take is the whole move: the card flies to the third stock pile and is
    // moved there at once. HeldCard is cleared so that no drag starts and the release has nothing
    // to drop, and a win is handled here.
    if (takenCardToThirdPile(id)) {
        fnAnimateCardMove(take.Card, gDragRect.Left, gDragRect.Top, game.GetStockX(kThirdStockLine),
            game.GetStockY(kThirdStockLine), false, false, false, false, 0, TPileKind::ThirdStock,
            kThirdStockLine, 10);
        fnMoveToPile(take.Card, fnPileWord(TPileKind::ThirdStock));
        game.HeldCard = 0;
        if (fnGetFlag(kFlagGameWon))
            fnEndGame();
    }
}

// The drag scrolls the table near its top and bottom edges; the held card survives the repaint.
void scrollWhileDragging(int y)
{
    C_TScrollBar* bar = gMainGame->ScrollBar.get();
    if (!bar)
        return;
    // Remembered before the scroll is applied and written back after it, so the drag goes on with
    // the same card.
    const int held = gMainGame->HeldCard;
    int position = bar->Position;
    // With the table area starting at 40, a pointer above 55 scrolls up; in a window 600 high, one
    // below 595 scrolls down. The upper edge is tested first, and steps are cut off at 0 and at
    // Maximum.
    if (bar->Position > 0 && y - kScrollTopMargin < fnTableAreaTop())
        position = std::max(0, bar->Position - C_TScrollBar::LargeChange);
    else if (bar->Visible && y + kScrollBottomMargin > gWindowSurface.height()
        && bar->Position < bar->Maximum)
        position = std::min(bar->Maximum, bar->Position + C_TScrollBar::LargeChange);
    // At the end of the range nothing changes, so a pointer resting at the edge causes no further
    // repaint.
    if (position == bar->Position)
        return;
    bar->Position = position;
    bar->ApplyScrollPosition(false, true);
    gMainGame->HeldCard = static_cast<std::int16_t>(held);
}

int distance(int x, int y)
{
    return std::abs((gMainGame->PressX - x) + (gMainGame->PressY - y));
}

} // namespace

// The order of the tests matters: refusals come first, then the right and middle buttons, build
// reversal, click to move, the second click of a selection, the special games, and last the
// general take. A branch that consumes the press returns, so later ones never see it.
void fnTableMouseDown(TTableButton button, TTableShift shift, int x, int y)
{
    if (!gMainGame || fnAutoplayIsRunning())
        return;
    TMainGame& game = *gMainGame;
    if (game.MouseDownState != 0 && game.HighlightEnabled == 0)
        return;
    fnRemoveHoverHighlight();
    fnSetIntValue(kIntLastMouseMoveTick, -1);
    if (!fnGetFlag(kFlagGameInProgress) || game.HeldCard != 0)
        return;
    game.DragStarted = 0;
    // The second press of a double click takes nothing; the release finishes the move and clears
    // the flag.
    if (fnGetFlag(kFlagDoubleClickPending))
        return;
    fnRefreshMainForm();

    game.PressX = static_cast<std::int16_t>(x);
    game.PressY = static_cast<std::int16_t>(y);
    // Must be saved before it is set to 0, as the release restores this copy.
    game.SavedHighlightEnabled = game.HighlightEnabled;
    game.HighlightEnabled = 0;

    std::string pileName;
    TRect rect {};
    const int card = fnCardAtPoint(x, y, false, pileName, rect);
    const int mode = game.MoveMode;
    if (mode != 1 && game.Table && game.Table->MouseOverCard)
        game.Table->MouseOverCard->ClearHighlightInRect(false, rect);
    const int id = gGameRules[Rule::GameId];

    if (button == TTableButton::Right && ownRightButton(id)) {
        if (fnSpecialRightPress(pileName, card, rect))
            return;
    } else if (button == TTableButton::Right && !shift.Ctrl) {
        fnRightClickCard(pileName, card, rect.Left, rect.Top, rect.Right, rect.Bottom);
        return;
    }
    if (button != TTableButton::Left && !ownRightButton(id)) {
        // A right press with Ctrl shows a covered card; the middle button has nothing to show and beeps.
        if (button == TTableButton::Right && !pileName.empty())
            fnPeekCoveredCard(pileName, card, rect);
        else if (button == TTableButton::Middle)
            fnPeekCoveredCard("", 0, rect);
        return;
    }
    if (button == TTableButton::Left && shift.Ctrl && fnIsPileOfKind(pileName, TPileKind::Tableau)
        && fnReverseBuildDirection(pileName))
        return;
    // The move is tried on the press itself, with no card held for the release to drop.
    if (gGameRules[Rule::ClickToMove] == 1) {
        fnDropCardOnPile(
            false, true, rect.Left, rect.Top, rect.Right, rect.Bottom, card, pileName, false, true);
        return;
    }
    // In mode 2 only a stock press counts as the second click here; for other piles the release
    // works out the target from its own point. Pressing the selected card again does not count as
    // naming a target.
    if ((mode == 1 || (mode == 2 && fnIsPileOfKind(pileName, TPileKind::Stock))) && game.SelectedCard != 0
        && card != game.SelectedCard) {
        // The second click of point and click names the target; the move is made on the release.
        game.SelectionClicks = static_cast<std::int16_t>(game.SelectionClicks + 1);
        if (pointAndClick())
            pointAndClick()->PileName = pileName;
        return;
    }

    // Default for a single card, set before the takes because takeFromTableau replaces it for a
    // run.
    gDragHeight = gCardHeight;
    TTake take;
    if (gGameRules[Rule::SelectionGroupSum] != 0
        && fnSelectionGamePress(button == TTableButton::Left, pileName, card, rect))
        return;
    bool specialTake = false;
    // When the special press handles the card, its flag alone decides; when it declines, the card
    // goes on to takeForPress.
    if (fnIsPileOfKind(pileName, TPileKind::Tableau) && card > 0
        && fnSpecialTableauPress(pileName, card, rect, specialTake)) {
        take.Card = specialTake ? card : 0;
    } else if (fnIsPileOfKind(pileName, TPileKind::Stock)) {
        // The stock never yields a held card. Right and middle presses that get this far are
        // ignored unless the game is in the GolfStock family.
        if (button == TTableButton::Left || fnIsGameInFamily(TGameFamily::GolfStock, id))
            fnStockPress();
        return;
    } else {
        take = takeForPress(pileName, card, rect);
    }
    if (take.Card <= 0)
        return;
    pickUp(pileName, take, rect, x, y);
    // The selection now stands for the card, so pointer movement before the second click is
    // hovering, not a drag.
    if (mode == 1)
        game.HeldCard = 0;
}

// Handles one of three states, in this order: a held card is dragged, a pressed stock is watched
// for the pointer leaving it, and otherwise the hover highlight follows the pointer. Only hovering
// records a tick; the other paths leave it at -1.
void fnTableMouseMove(int x, int y)
{
    if (!gMainGame || fnAutoplayIsRunning())
        return;
    TMainGame& game = *gMainGame;
    game.MouseX = static_cast<std::int16_t>(x);
    game.MouseY = static_cast<std::int16_t>(y);
    gPointerOnTable = true;
    fnSetIntValue(kIntLastMouseMoveTick, -1);

    if (game.HeldCard != 0) {
        if (game.SelectedCard != 0 && distance(x, y) > kClickDistance && pointAndClick())
            pointAndClick()->CancelSelection();
        if (game.MoveMode == 1)
            return;
        game.DragStarted = 1;
        fnSetTableCursor(true);
        // Scrolling comes before the frame is drawn, so the frame lands on the table as it now
        // stands, and the target is marked last from the drag rectangle.
        scrollWhileDragging(y);
        fnDrawDragFrame(x - gGrabOffsetX, y - gGrabOffsetY, false, 1, 0, TPileKind::None, -1);
        gLastDragX = x;
        gLastDragY = y;
        fnMarkValidTargetWhileDragging(gDragRect);
        return;
    }
    if (game.StockPressed == 1) {
        const int line = gGameRules[Rule::StockInUse] == 1 ? kStockLine : kWasteLine;
        const int left = game.GetStockX(line);
        const int top = game.GetStockY(line);
        // Leaving the pressed place calls the click off: with StockPressed at 0 the release moves
        // nothing. The edges still count as inside, so a place at 10 with width 70 keeps the press
        // from 10 to 80.
        if (x < left || x > left + gCardWidth || y < top || y > top + gCardHeight) {
            fnShowStockReleased();
            game.StockPressed = 0;
        }
        return;
    }
    if (!fnGetFlag(kFlagGameInProgress))
        return;
    fnShowHoverHighlight(x, y, true);
    fnSetIntValue(kIntLastMouseMoveTick, tickCount());
    game.LastHoverX = x;
    game.LastHoverY = y;
}

// Settles what the press began, in order: a pending double click, a pressed stock, the held card,
// then the selection of mode 2. The move is finished after these, except after the selecting click
// of mode 1.
bool fnTableMouseUp(int x, int y, int origin)
{
    if (!gMainGame || fnAutoplayIsRunning() || !fnGetFlag(kFlagGameInProgress))
        return false;
    TMainGame& game = *gMainGame;
    if (fnGetFlag(kFlagDoubleClickPending)) {
        fnFinishMove(x, y);
        fnSetFlag(kFlagDoubleClickPending, false);
        return false;
    }
    if (game.StockPressed == 1) {
        fnShowStockReleased();
        // An empty stock has no top card, so the code passed on is held at 0 or above.
        fnMoveToPile(std::max(0, fnPileTopCode(gMazzoPiles.line(kStockLine))), fnPileWord(TPileKind::Waste));
        fnDecMoves(1);
        game.StockPressed = 0;
    }
    const int mode = game.MoveMode;
    bool finish = true;
    if (mode == 1 && game.SelectionClicks <= 1 && game.SelectedCard != 0) {
        // The release of the selecting click: nothing to drop, nothing to finish.
        finish = false;
    } else if ((mode == 1 || (mode == 2 && game.HeldCard == 0 && game.SelectedCard != 0))
        && pointAndClick()) {
        pointAndClick()->BeginMove();
    }

    bool dropped = false;
    int returnedCard = 0;
    // A dragged card is dropped by its own rectangle, but a selected card has not moved with the
    // pointer, so its target is the rectangle of what lies under the release point.
    const bool selectionDrop = mode == 1 || (mode == 2 && game.SelectedCard != 0);
    TRect target = gDragRect;
    if (selectionDrop) {
        std::string pileName;
        fnCardAtPoint(x, y, true, pileName, target);
    }
    if (game.HeldCard != 0 && finish) {
        dropped
            = fnTryDropHeldCard(returnedCard, target.Left, target.Top, target.Right, target.Bottom, false);
        game.HeldCard = 0;
        game.HeldRunPile = 0;
    }

    if (mode == 2) {
        C_TPointAndClick* selection = pointAndClick();
        if (game.SelectedCard != 0 && selection) {
            selection->BeginMove();
            int ignored = 0;
            // The second attempt stands before the "or", so it runs even if the first one dropped
            // a card, and a success of either is kept.
            dropped = fnTryDropHeldCard(ignored, target.Left, target.Top, target.Right, target.Bottom, true)
                || dropped;
            game.SelectedCard = 0;
            selection->Deselect(true, true, 0, 0, TPileKind::None, 0, false, target, true);
            game.HeldCard = 0;
            // By now the selected and held cards are 0, so the replayed press is not taken for
            // another second click and goes on to the stock, and the replayed release does not
            // come back here.
            if (fnIsPileOfKind(selection->PileName, TPileKind::Stock)) {
                // The target was the stock: the stock click runs as a press and release of its own.
                selection->PileName.clear();
                // Put back before the replayed press, which saves the current value again;
                // otherwise it would save 0 and the highlight would stay off after the release.
                game.HighlightEnabled = game.SavedHighlightEnabled;
                fnTableMouseDown(TTableButton::Left, {}, game.PressX, game.PressY);
                return fnTableMouseUp(game.PressX, game.PressY, origin) || dropped;
            }
        } else if (returnedCard != 0 && selection) {
            if (game.SelectedCard != 0) {
                selection->CancelSelection();
            } else if (distance(x, y) < kClickDistance) {
                // A card that came back from a press with hardly any movement becomes the
                // selection: pressed at (200, 150) and released at (203, 152), the differences add
                // up to 5, under the limit of 10.
                selection->SelectCard(returnedCard);
                selection->DrawSelection(
                    true, true, game.SelectedCard, returnedCard, TPileKind::None, 0, false, gDragRect, true);
            }
        }
    }
    if (finish)
        fnFinishMove(x, y);
    game.HighlightEnabled = game.SavedHighlightEnabled;
    if (origin == kReleaseFromKeyboard && gPointerOnTable && fnGetFlag(kFlagGameInProgress) && game.Table
        && game.Table->MouseOverCard)
        game.Table->MouseOverCard->HoverCard(game.MouseX, game.MouseY, 0);
    return dropped;
}

void fnTableMouseLeave()
{
    gPointerOnTable = false;
    if (!gMainGame || gMainGame->HeldCard == 0)
        fnRemoveHoverHighlight();
}

void fnInstallTableMouseHooks()
{
    // Keyboard and driver clicks count as a left press without modifier keys, and their release
    // carries the keyboard origin, which makes fnTableMouseUp refresh the hover at the pointer's
    // real place.
    gTableCompanionHooks.TableMouseDown
        = [](int x, int y) { fnTableMouseDown(TTableButton::Left, {}, x, y); };
    gTableCompanionHooks.TableMouseUp
        = [](int x, int y) { return fnTableMouseUp(x, y, kReleaseFromKeyboard); };
    gTableCompanionHooks.StopDemo = [](bool redraw) { fnStopDemo(redraw); };
    gTableCompanionHooks.TableClick = fnTableClick;
}

void fnSetTableCursor(bool grabbing)
{
    // Calling an empty std::function throws, so the hook is tested first.
    if (gTableMouseHooks.SetTableCursor)
        gTableMouseHooks.SetTableCursor(grabbing);
}
