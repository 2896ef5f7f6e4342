#include "interaction/group_clicks.h"

#include "foundation/history_log.h"
#include "foundation/program_state.h"
#include "foundation/text_routines.h"
#include "interaction/stock_clicks.h"
#include "model/cards_table.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "platform/message_box.h"
#include "play/moves/autoplay.h"
#include "play/moves/card_bounce.h"
#include "play/moves/move_executor.h"
#include "play/moves/tableau_fill.h"
#include "play/rows/row_gaps.h"
#include "play/rows/row_selection.h"
#include "play/session/game_end.h"
#include "play/session/game_start.h"
#include "play/special/cycle_games.h"
#include "rendering/pile_drawing.h"
#include "rendering/pile_overlays.h"
#include "rendering/status_bar.h"
#include "rendering/table_erase.h"
#include "rules/group_selection.h"
#include "rules/row_group_selection.h"
#include "rules/score.h"
#include "rules/won_test.h"

#include <string>
#include <vector>

namespace {

constexpr int kMonteCarloStockCard = 1;
// The runs of four take the whole board with them when this many tableau piles still hold cards.
constexpr int kRunsOfFourSweepPiles = 8;
// The runs of five take the whole board, stock and waste with them when the piles holding cards and the
// cards of stock and waste number this many.
constexpr int kRunsOfFiveSweepCount = 7;

int gameId()
{
    return gGameRules[Rule::GameId];
}

// The tableau pile holding the card; -1 when none does. The card is looked for on the tableau itself, as the
// selection line lists it too.
int tableauCellOf(int card)
{
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        if (fnPileFindCard(gFilaPiles, i, card, kFindOnly))
            return i;
    }
    return -1;
}

std::vector<TGroupCard> selection()
{
    std::vector<TGroupCard> cards;
    const std::string& line = gDestPiles.line(0);
    for (int k = 0; k < fnPileSlotCount(line); ++k) {
        TGroupCard card;
        card.Code = fnPileSlotCode(line, k);
        card.Cell = tableauCellOf(card.Code);
        cards.push_back(card);
    }
    return cards;
}

// Runs `work` as one player action: whatever undo steps it pushes become one.
template <typename Work> void asOneAction(Work work)
{
    const int steps = fnSnapshotStepCount(1);
    work();
    const int pushed = fnSnapshotStepCount(1) - steps;
    if (pushed > 1)
        fnDropLastUndoSteps(pushed - 1);
}

// The window's input is dropped while the table changes on its own (the input block of a new deal's
// animation serves).
class TInputBlock {
public:
    TInputBlock()
    {
        if (gGameStartHooks.BlockInput)
            gGameStartHooks.BlockInput();
    }
    ~TInputBlock()
    {
        if (gGameStartHooks.RestoreInput)
            gGameStartHooks.RestoreInput();
    }
    TInputBlock(const TInputBlock&) = delete;
    TInputBlock& operator=(const TInputBlock&) = delete;
};

void scoreAndEndIfWon()
{
    fnUpdateScore();
    fnSetFlag(kFlagGameWon, fnIsGameWon());
    if (fnGetFlag(kFlagGameWon))
        fnEndGame();
}

const std::string& pileLine(const TPileRef& pile)
{
    return pile.Kind == TPileKind::Tableau ? gFilaPiles.line(pile.Index) : gMazzoPiles.line(pile.Index);
}

bool isTopCard(const TPileRef& pile, int card)
{
    return fnPileTopCode(pileLine(pile)) == card;
}

// A mark goes on and comes off by the same inversion of the card's area.
void toggleMark(const TPileRef& pile, const TRect& rect)
{
    for (DrawSurface surface : {DrawSurface::MainWindow, DrawSurface::BackBuffer})
        fnInvertCardArea(surface, rect.Left, rect.Top, rect.Right, rect.Bottom, pile.Kind, pile.Index);
}

void redrawWholeTable()
{
    fnEraseTable(DrawSurface::BackBuffer);
    bool doesNotFit = false;
    fnRedrawTable(DrawSurface::BackBuffer, false, false, doesNotFit);
    fnFlipBackBuffer();
}

bool isStock(std::string_view pileName)
{
    return fnIsPileOfKind(pileName, TPileKind::Stock);
}

// The stock press of the neighbour-pairing games: the gaps close up and the stock fills them.
void closeUpAndRefill()
{
    asOneAction([] { fnMoveToPile(kMonteCarloStockCard, "Stock_To_Pile_Monte_Carlo"); });
}

// The stock of the row and grid games: it adds to the row or deals it again; the cross has no use for it.
bool rowGameStockPress(int id)
{
    switch (id) {
    case GameId::CrossThirteens:
        return false;
    case GameId::FourteensOnAGrid:
        // Once the stock is spent, it moves the last cards of the grid into its gaps.
        if (gMazzoPiles.line(kStockLine).empty())
            fnFillTableauGapsFromEnd();
        return true;
    case GameId::BetweenNeighbours:
    case GameId::GridRoyalMarriage:
        // The redeal gathers the row again: a card chosen before it would keep a mark on another card.
        fnClearCardSelection();
        fnStockPress();
        return true;
    default:
        fnStockPress();
        return true;
    }
}

// The presses on the stock and the other piles that a game uses for more than selecting. True when the
// press was one of them.
bool ownPilePress(int id, std::string_view pileName)
{
    const TPileRef pile = TPileRef::Parse(pileName);
    switch (id) {
    case GameId::MonteCarlo:
    case GameId::MonteCarloThirteens:
    case GameId::FiveColumnRunsOfFour:
    case GameId::CapacityPiles:
        if (pile.Kind == TPileKind::Reserve && gGameRules[Rule::ReserveCount] == 1
            && !gDestPiles.line(0).empty()) {
            TInputBlock block;
            asOneAction([] { fnMoveToPile(0, "Selezionate_Reserve"); });
            return true;
        }
        if (isStock(pileName))
            closeUpAndRefill();
        return isStock(pileName);
    case GameId::AcesSquare:
        if (isStock(pileName))
            closeUpAndRefill();
        return isStock(pileName);
    case GameId::ThreeBlocksOfSeven:
        if (!isStock(pileName))
            return false;
        fnClearCardSelection();
        asOneAction([] { fnMoveToPile(kMonteCarloStockCard, "Add_Tableaus"); });
        return true;
    case GameId::StockAndWastePairs:
        if (pile.Kind == TPileKind::Tableau || pile.Kind == TPileKind::Waste
            || !gMazzoPiles.line(kWasteLine).empty())
            return false;
        fnStockPress();
        return true;
    case GameId::StockGuardedRunsOfFive:
    case GameId::SwapCollection:
        if (isStock(pileName))
            fnStockPress();
        return isStock(pileName);
    default:
        return fnIsRowSelectionGame(id) && isStock(pileName) && rowGameStockPress(id);
    }
}

void selectWholePile(const std::string& line)
{
    for (int k = 0; k < fnPileSlotCount(line); ++k) {
        const int code = fnPileSlotCode(line, k);
        if (code > 0 && !fnPileFindCard(gDestPiles, 0, code, kFindOnly))
            fnAppendCardToPile(gDestPiles, 0, code, "");
    }
}

// The runs games clear the last few cards at once: every card left joins the group.
void sweepWhenNearlyDone(int id)
{
    int piles = 0;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i)
        piles += gFilaPiles.line(i).empty() ? 0 : 1;
    const int stockAndWaste
        = fnPileCardCount(gMazzoPiles.line(kStockLine)) + fnPileCardCount(gMazzoPiles.line(kWasteLine));
    const bool sweep = (id == GameId::FiveColumnRunsOfFour && piles == kRunsOfFourSweepPiles)
        || (id == GameId::StockGuardedRunsOfFive && piles + stockAndWaste == kRunsOfFiveSweepCount);
    if (!sweep)
        return;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i)
        selectWholePile(gFilaPiles.line(i));
    if (id == GameId::StockGuardedRunsOfFive) {
        selectWholePile(gMazzoPiles.line(kStockLine));
        selectWholePile(gMazzoPiles.line(kWasteLine));
    }
}

void removeGroup(int id, const TGroupClickRules& rules)
{
    TInputBlock block;
    asOneAction([id, &rules] {
        sweepWhenNearlyDone(id);
        fnMoveToPile(0, "Selezionate_Dest");
        if (!rules.KeepsGaps)
            fnMoveToPile(0, "Selezionate_Fila");
        if (id == GameId::FaceDownPairs)
            fnAutoFaceUpTableau();
        if (id == GameId::CrossThirteens)
            fnCloseTableauGaps();
    });
    fnSetFlag(kFlagGameWon, fnIsGameWon());
    if (fnGetFlag(kFlagGameWon))
        fnEndGame();
}

// The accordion's pair: the later card jumps onto the earlier one, which leaves for the discards.
void jumpInRow()
{
    {
        TInputBlock block;
        asOneAction([] {
            if (fnJumpSelectedCardInRow(true))
                fnIncMoves();
        });
    }
    if (fnGetFlag(kFlagGameWon))
        fnEndGame();
}

// Where a card lies for the swap: its pile list and line, and its slot there.
struct TCardPlace {
    TPileList* List = nullptr;
    int Line = 0;
    int Slot = -1;
};

TCardPlace placeOf(int card)
{
    TCardPlace place;
    const int location = fnLocateCard(card);
    if (fnIsTableauLocation(location)) {
        place.List = &gFilaPiles;
        place.Line = location - 1;
    } else if (location == kLocationWaste) {
        place.List = &gMazzoPiles;
        place.Line = kWasteLine;
    } else {
        return place;
    }
    const std::string& line = place.List->line(place.Line);
    for (int k = 0; k < fnPileSlotCount(line); ++k) {
        if (fnPileSlotCode(line, k) == card)
            place.Slot = k;
    }
    return place;
}

void putCard(const TCardPlace& place, int card)
{
    std::string line = place.List->line(place.Line);
    line.replace(static_cast<std::size_t>(3 * place.Slot), 3, fnZeroPad(card, 3));
    place.List->setLine(place.Line, line);
}

// The swapping puzzles: the two selected cards change places, one move.
void swapPair(int id)
{
    const std::vector<TGroupCard> chosen = selection();
    // The selection line lists the cards too: it is emptied before they are looked for.
    gDestPiles.setLine(0, "");
    const TCardPlace first = placeOf(chosen[0].Code);
    const TCardPlace second = placeOf(chosen[1].Code);
    if (first.Slot < 0 || second.Slot < 0) {
        redrawWholeTable();
        return;
    }
    {
        TInputBlock block;
        asOneAction([&] {
            // The animation finds only cards that show whole; a covered card changes places all the same,
            // and the swap is one undo step either way.
            fnPushUndoState(1, 1);
            fnSwapCardsAnimated(chosen[0].Code, chosen[1].Code);
            putCard(first, chosen[1].Code);
            putCard(second, chosen[0].Code);
            fnIncMoves();
            if (id == GameId::SwapCollection) {
                // The swap deals the next card to the waste as part of the same move; an empty stock
                // deals nothing and counts nothing.
                if (!gMazzoPiles.line(kStockLine).empty()) {
                    fnStockPress();
                    fnDecMoves(1);
                }
                fnCollectRankCycleToFoundation();
            }
        });
        redrawWholeTable();
    }
    scoreAndEndIfWon();
}

// The grid of fourteens lets the player exchange two cards once a game, offered when a pair does not go.
// Either answer leaves the second card unchosen; the exchange also clears the first card's mark.
void offerOneTimeSwap()
{
    const std::string pair = gDestPiles.line(0);
    gDestPiles.setLine(0, pair.substr(0, 3));
    if (!gMainGame || gMainGame->GameValue1 == 1)
        return;
    const TMessageResult answer = fnShowMessageBox({TMessageKind::Confirmation, "",
        "Would you like to exchange the position of these two cards?\rYou may perform this action only once "
        "during a game.",
        TMessageButtons::YesNo});
    if (answer != TMessageResult::Yes)
        return;
    const int first = tableauCellOf(fnPileSlotCode(pair, 0));
    const int second = tableauCellOf(fnPileSlotCode(pair, 1));
    fnClearCardSelection();
    gMainGame->GameValue1 = 1;
    fnSwapTableauCards(first, second);
    fnHistoryReplaceLast(kHistoryModeFlag);
    fnIncMoves();
}

// The suit game covers its chosen cards from the stock once they are every top card of their suit (the
// game's fill rule decides). The cover is the player's move and one undo step takes it back; a choice
// that covers nothing leaves no step.
void coverChosenSuit()
{
    const std::string stockBefore = gMazzoPiles.line(kStockLine);
    asOneAction([&stockBefore] {
        fnPushUndoState(1, 1);
        fnFillEmptyTableaus();
        if (gMazzoPiles.line(kStockLine) == stockBefore)
            fnForgetLastUndoStep();
    });
    fnSetFlag(kFlagGameWon, fnIsGameWon());
    if (fnGetFlag(kFlagGameWon))
        fnEndGame();
}

// Toggles the card into the selection and acts on the game's verdict.
void toggleCard(int id, const TPileRef& pile, int card, const TRect& rect)
{
    const TGroupClickRules rules = fnGroupClickRules(id);
    const std::string before = gDestPiles.line(0);
    const bool wasSelected = fnPileFindCard(gDestPiles, 0, card, kFindRemove);
    if (wasSelected && rules.ReclickClears) {
        gDestPiles.setLine(0, before);
        fnClearCardSelection();
        return;
    }
    if (!wasSelected)
        fnAppendCardToPile(gDestPiles, 0, card, "");
    const TGroupVerdict verdict = fnJudgeGroupSelection(id, gGameRules[Rule::SelectionGroupSum], selection());
    if (verdict == TGroupVerdict::Refused) {
        if (id == GameId::FourteensOnAGrid && fnPileSlotCount(gDestPiles.line(0)) == 2)
            offerOneTimeSwap();
        else
            gDestPiles.setLine(0, before);
        fnBeep(0);
        return;
    }
    toggleMark(pile, rect);
    if (id == GameId::SuitSelection) {
        coverChosenSuit();
        return;
    }
    if (verdict != TGroupVerdict::Complete)
        return;
    if (rules.SwapsPair)
        swapPair(id);
    else if (id == GameId::Accordion)
        jumpInRow();
    else
        removeGroup(id, rules);
}

bool selectable(int id, const TGroupClickRules& rules, const TPileRef& pile)
{
    return pile.Kind == TPileKind::Tableau || (rules.WasteCards && pile.Kind == TPileKind::Waste)
        || (id == GameId::CourtCardRuns && pile.Kind == TPileKind::Foundation && pile.Index > 0);
}

} // namespace

bool fnGroupSelectionPress(bool leftButton, std::string_view pileName, int card, const TRect& rect)
{
    const int id = gameId();
    if (!fnIsGroupSelectionGame(id, gGameRules[Rule::Variant]))
        return false;
    // The capacity-pile game pairs only while its waste is empty; until then a press is a plain one,
    // except that the stock gives nothing.
    if (id == GameId::CapacityPiles && !gMazzoPiles.line(kWasteLine).empty())
        return isStock(pileName);
    if (!leftButton)
        return true;
    if (ownPilePress(id, pileName))
        return true;
    const TPileRef pile = TPileRef::Parse(pileName);
    // The waste card of the runs of five is dragged, not selected.
    if (id == GameId::StockGuardedRunsOfFive && pile.Kind == TPileKind::Waste)
        return false;
    const TGroupClickRules rules = fnGroupClickRules(id);
    if (card <= 0 || !selectable(id, rules, pile))
        return true;
    const bool top = isTopCard(pile, card);
    if (fnIsCardFaceDown(card)) {
        if (rules.FaceDownTurnsUp && pile.Kind == TPileKind::Tableau && top)
            fnTurnCardFaceUp(card, rect.Left, rect.Top, pile.Index);
        else
            fnBeep(0);
        return true;
    }
    // The waste shows its top card alone; a covered tableau card is refused only where the game says so.
    if ((rules.TopCardsOnly || pile.Kind == TPileKind::Waste) && !top) {
        fnBeep(0);
        return true;
    }
    toggleCard(id, pile, card, rect);
    return true;
}
