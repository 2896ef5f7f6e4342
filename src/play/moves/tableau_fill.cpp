/*
 * Lays cards on emptied piles by the fill rule number of the current game. fnFillEmptyTableaus
 * asks fillAllowed, then runs the pass over the tableau piles and the extra steps that some rules
 * need. These pick a TakenCard from stock, waste, reserve or tableau and give it to place, which
 * goes through moveCard and the executor. Rules 16 and 28 use fnDealCardToTableau instead, which
 * writes a card into a slot of an existing line. Picking only reads a pile, so each card must be
 * laid before the next is picked.
 */
#include "play/moves/tableau_fill.h"

#include "foundation/card_codes.h"
#include "foundation/history_log.h"
#include "foundation/program_state.h"
#include "foundation/stopwatch.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/reserve_mode.h"
#include "model/undo_snapshots.h"
#include "play/moves/move_executor.h"
#include "rendering/card_animation.h"
#include "rendering/card_position.h"
#include "rendering/pile_drawing.h"
#include "rendering/special_panels.h"
#include "rendering/status_bar.h"

#include <algorithm>
#include <initializer_list>
#include <string>

bool gAutomaticPauses = true;

void fnAutomaticPause(int ms)
{
    if (gAutomaticPauses)
        fnWaitMs(ms);
}

namespace {

// The fill rule of the game whose first fill chooses its reserve mode.
constexpr int kReserveModeRule = 30;

// Where a fill takes its cards from.
enum class Source { WasteThenStock, StockThenWaste, WasteOnly, StockOnly };

// A card a fill may take: its code, the source argument of the moving routines and where it flies from.
struct TakenCard {
    // 0 means that no card was found. place refuses such a card, so callers need no check of their
    // own when a source has run dry.
    int Card = 0;
    // The stock-group line whose picture must be refreshed after the move; it stays -1 for a card
    // from the tableau or a reserve.
    int SourceLine = -1;
    int X = 0;
    int Y = 0;
};

bool stockHolds(int line)
{
    return !gMazzoPiles.line(line).empty();
}

TakenCard stockGroupTop(int line)
{
    TakenCard taken;
    taken.Card = fnPileTopCode(gMazzoPiles.line(line));
    if (taken.Card <= 0)
        return {};
    taken.SourceLine = line;
    const std::string_view name = fnPileWord(line == kWasteLine ? TPileKind::Waste : TPileKind::Stock);
    taken.X = fnPileCardLeft(name, line, 0, false);
    taken.Y = fnPileCardTop(name, line, 0, false);
    return taken;
}

// The second choice counts only when the first line is empty. This is decided anew for each card,
// so a fill of several cards may begin on the waste and end on the stock.
TakenCard take(Source source)
{
    switch (source) {
    case Source::WasteThenStock:
        return stockHolds(kWasteLine) ? stockGroupTop(kWasteLine) : stockGroupTop(kStockLine);
    case Source::StockThenWaste:
        return stockHolds(kStockLine) ? stockGroupTop(kStockLine) : stockGroupTop(kWasteLine);
    case Source::WasteOnly:
        return stockGroupTop(kWasteLine);
    case Source::StockOnly:
        return stockGroupTop(kStockLine);
    }
    return {};
}

// The top card of tableau pile or reserve `index`, flying from that card's place.
TakenCard pileTop(TPileKind kind, int index)
{
    const TPileList& list = kind == TPileKind::Tableau ? gFilaPiles : gAppoggPiles;
    TakenCard taken;
    taken.Card = fnPileTopCode(list.line(index));
    if (taken.Card <= 0)
        return {};
    const std::string name = TPileRef {kind, index}.Name();
    taken.X = fnPileCardLeft(name, index, 0, false);
    taken.Y = fnPileCardTop(name, index, 0, false);
    return taken;
}

// Moves the taken card onto tableau pile or reserve `index`; false when there was none.
bool place(const TakenCard& taken, TPileKind kind, int index, bool faceDown = false)
{
    if (taken.Card <= 0)
        return false;
    const std::string target = TPileRef {kind, index}.Name();
    if (faceDown)
        fnMoveCardToPileFaceDown(target, kind, index, taken.X, taken.Y, taken.Card, taken.SourceLine);
    else
        fnMoveCardToPileAnimated(target, kind, index, taken.X, taken.Y, taken.Card, taken.SourceLine);
    return true;
}

bool tableauEmpty(int index)
{
    return gFilaPiles.line(index).empty();
}

// Places in the grid: 3 rows by 4 columns give 12, and rules 2, 4, 8 and 10 then fill from pile 13
// on. A negative setting counts as 0, which leaves no pile inside the grid.
int gridSize()
{
    return std::max(gGameRules[Rule::GridRows], 0) * std::max(gGameRules[Rule::GridColumns], 0);
}

bool between(int number, int low, int high)
{
    return number >= low && number <= high;
}

// Several cards onto one pile; the animation lays them as a fill of several cards meanwhile.
void placeSeveral(int index, int count, Source source, int faceDownCount)
{
    gMainGame->FillingTableaus = 1;
    // With count 4 and faceDownCount 3, three cards go face down and the fourth face up. If the
    // source runs dry, the remaining passes lay nothing and the flag is still reset.
    for (int k = 0; k < count; ++k)
        place(take(source), TPileKind::Tableau, index, k < faceDownCount);
    gMainGame->FillingTableaus = 0;
}

// The middle-row pile that refills outer pile `index` of the three rows of eight; -1 for none.
int middleRowDonor(int index)
{
    // Index 3 looks at 11, 10, 9 and 8, and index 20 starts at 12. If all of those are empty, the
    // second loop comes down from 15. The caller passes outer rows only; a middle index would give
    // a partner outside the middle row.
    const int partner = index < 8 ? index + 8 : index - 8;
    for (int m = partner; m >= 8; --m) {
        if (!tableauEmpty(m))
            return m;
    }
    for (int m = 15; m >= 8; --m) {
        if (!tableauEmpty(m))
            return m;
    }
    return -1;
}

bool everyPileEmpty()
{
    for (int i = 0; i < fnReservePilesInPlay(); ++i) {
        if (!gAppoggPiles.line(i).empty())
            return false;
    }
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        if (!tableauEmpty(i))
            return false;
    }
    return true;
}

// The single-card rows of the pile pass: which empty piles (1-based numbers) a rule fills, and from where.
bool singleCardRule(int rule, int number, int foundationLength, Source& source)
{
    const int grid = gridSize();
    source = Source::WasteThenStock;
    switch (rule) {
    case 2:
    case 4:
    case 8:
    case 10:
        return number > grid;
    case 3:
        source = Source::StockThenWaste;
        return true;
    case 6:
        source = Source::WasteOnly;
        // The first and last place of each group of seven: 1 and 7, 8 and 14, 15 and 21, 22 and
        // 28.
        return number == 1 || number == 7 || number == 8 || number == 14 || number == 15 || number == 21
            || number == 22 || number == 28;
    case 7:
        source = Source::StockOnly;
        return number >= 11;
    case 11:
        return between(number, 25, 32);
    case 19:
        return between(number, 15, 26);
    case 20:
        return between(number, 17, 25);
    case 21:
        // The length is in characters, three to a card, so 39 stands for 13 cards. A pile whose
        // foundation of the same index is that full stays empty.
        return foundationLength != 39;
    case 26:
        return between(number, 22, 28);
    case 27:
        return between(number, 1, 3);
    case 30:
        // While GameValue1 is neither 1 nor 2 this rule fills nothing; after that it fills only up
        // to pile 16 or only from pile 17 on.
        return (gMainGame->GameValue1 == 1 && number <= 16) || (gMainGame->GameValue1 == 2 && number >= 17);
    case 31:
        return between(number, 1, 5);
    default:
        // Rules with a step of their own, such as 15, 17 and 28, end here, so the pile pass leaves
        // their empty piles alone.
        return false;
    }
}

// Fills empty tableau pile `index` by the rule; false when the pass must end here (rule 25).
bool fillEmptyPile(int rule, int index, bool& firstEmptySeen)
{
    const int number = index + 1;
    Source source = Source::WasteThenStock;
    // The cases that return lay their cards themselves; the other rules leave the switch for the
    // single-card test further down.
    switch (rule) {
    case 1:
        place(pileTop(TPileKind::Reserve, 0), TPileKind::Tableau, index);
        return true;
    case 5:
        placeSeveral(index, 3, Source::WasteThenStock, 0);
        return true;
    case 9:
        placeSeveral(index, 4, Source::StockOnly, 0);
        return true;
    case 12:
        placeSeveral(index, 4, Source::WasteThenStock, 0);
        return true;
    case 18:
        placeSeveral(index, 4, Source::WasteThenStock, 3);
        return true;
    case 14:
        // Only the outer rows are refilled. A middle pile that gives up its last card is not
        // filled again when the pass reaches it.
        if (index <= 7 || between(index, 16, 23)) {
            const int donor = middleRowDonor(index);
            if (donor >= 0)
                place(pileTop(TPileKind::Tableau, donor), TPileKind::Tableau, index);
        }
        return true;
    case 23:
        if (between(number, 25, 32)) {
            TakenCard taken = take(Source::WasteThenStock);
            // The reserves are asked only when stock and waste gave nothing, from the fourth down
            // to the first, until one yields a card.
            for (int reserve = 3; taken.Card <= 0 && reserve >= 0; --reserve)
                taken = pileTop(TPileKind::Reserve, reserve);
            place(taken, TPileKind::Tableau, index);
        }
        return true;
    case 24: {
        const int count = number <= 5 ? 5 : 3;
        for (int k = 0; k < count; ++k)
            place(take(Source::StockOnly), TPileKind::Tableau, index);
        return true;
    }
    case 25: {
        // This rule deals anew only when every reserve and tableau pile is empty, so one test at
        // the first empty pile is enough. Later empty piles in the same pass are skipped, and
        // after a deal the false result keeps the pass from visiting piles that are still empty.
        const bool first = !firstEmptySeen;
        firstEmptySeen = true;
        if (!first || !everyPileEmpty())
            return true;
        for (int i = 0; i < fnReservePilesInPlay(); ++i)
            place(take(Source::StockOnly), TPileKind::Reserve, i);
        for (int i = 0; i < std::min(7, fnTableauPilesInPlay()); ++i)
            place(take(Source::StockOnly), TPileKind::Tableau, i);
        return false;
    }
    default:
        break;
    }
    // Game 144: the first fill of any place chooses which reserve group is filled from now on.
    const bool choseMode = rule == kReserveModeRule && fnChooseReserveMode(index);
    const int foundationLength = static_cast<int>(gDestPiles.line(index).size());
    // The order of the conditions matters: singleCardRule sets source, and only then does take
    // read it. The pause follows only when a card was laid.
    if (singleCardRule(rule, number, foundationLength, source)
        && place(take(source), TPileKind::Tableau, index))
        fnAutomaticPause(20);
    if (choseMode) {
        fnRecordReserveMode();
        fnDrawReserveModePanels();
    }
    return true;
}

void pilePass(int rule)
{
    bool firstEmptySeen = false;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        if (tableauEmpty(i) && !fillEmptyPile(rule, i, firstEmptySeen))
            return;
    }
    if (rule != 15)
        return;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        const int top = fnPileTopCode(gFilaPiles.line(i));
        if (tableauEmpty(i) || top <= 0 || !stockHolds(kStockLine))
            continue;
        // A pile whose top card is also listed in foundation 1 gets a stock card over it. That
        // list must therefore survive until this loop is done; fnFillEmptyTableaus clears it
        // afterwards.
        if (fnCodeInList(fnZeroPad(top, 3), gDestPiles.line(0))) {
            place(take(Source::StockOnly), TPileKind::Tableau, i);
            fnAutomaticPause(35);
        }
    }
}

// Rule 15 waits until the tops of the first four piles of foundation 1's suit are as many as its cards.
bool rule15Ready()
{
    const std::string& foundation = gDestPiles.line(0);
    if (foundation.empty())
        return false;
    const int suit = fnCardSuit(static_cast<std::int16_t>(fnPileTopCode(foundation)));
    int sameSuit = 0;
    for (int i = 0; i < 4; ++i) {
        const int top = fnPileTopCode(gFilaPiles.line(i));
        if (top > 0 && fnCardSuit(static_cast<std::int16_t>(top)) == suit)
            ++sameSuit;
    }
    // With two cards on the foundation, exactly two of the four tops must share its suit. A single
    // match never suffices, even for a foundation of one card.
    return sameSuit > 1 && sameSuit == fnPileSlotCount(foundation);
}

void rule17Step()
{
    if (!stockHolds(kStockLine))
        return;
    // Keeps one empty pile open. If the sixth pile is empty it is the one counted first, and all
    // other empty piles are filled; otherwise the first empty pile stays open and only those after
    // it get a card.
    int counter = tableauEmpty(5) ? 1 : 0;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        if (i == 5 || !tableauEmpty(i))
            continue;
        ++counter;
        if (counter > 1)
            place(take(Source::StockOnly), TPileKind::Tableau, i);
    }
}

void reserveStep(int rule)
{
    const int grid = gridSize();
    for (int i = 0; i < fnReservePilesInPlay(); ++i) {
        // Rule 8 passes over the reserves that belong to the grid: with a grid of 12, filling
        // starts at index 12.
        if (!gAppoggPiles.line(i).empty() || (rule == 8 && i < grid))
            continue;
        place(take(rule == 13 ? Source::StockOnly : Source::WasteThenStock), TPileKind::Reserve, i);
    }
}

void drawEmptyStockGroupMarker(int line)
{
    for (DrawSurface surface : {DrawSurface::MainWindow, DrawSurface::BackBuffer}) {
        fnDrawEmptyPile(TPileKind::Waste, gMainGame->GetStockX(line), gMainGame->GetStockY(line), line,
            surface, gMainGame->GetStockAngle(line), 0);
    }
}

// Rules 16 and 28 lay a stock-group card into every empty slot of the first piles.
void slotStep(int piles, int slots, int line)
{
    for (int i = 0; i < piles; ++i) {
        for (int j = 0; j < slots; ++j) {
            // The stock line is checked for each slot, since every deal takes a card from it.
            // Asking for more slots than a line has does no harm: fnDealCardToTableau turns away a
            // slot beyond the end.
            if (fnPileSlotCode(gFilaPiles.line(i), j) != 0 || !stockHolds(line))
                continue;
            const TakenCard taken = stockGroupTop(line);
            fnDealCardToTableau(
                fnTableauPile(i).Name(), i, j, TPileKind::Tableau, line, taken.Card, taken.X, taken.Y);
        }
    }
}

void rule22Step()
{
    for (int i = 0; i < std::min(5, fnTableauPilesInPlay()); ++i) {
        if (!tableauEmpty(i) || !stockHolds(kThirdStockLine))
            continue;
        TakenCard taken;
        taken.Card = fnPileTopCode(gMazzoPiles.line(kThirdStockLine));
        taken.SourceLine = kThirdStockLine;
        taken.X = gMainGame->GetStockX(kThirdStockLine);
        taken.Y = gMainGame->GetStockY(kThirdStockLine);
        place(taken, TPileKind::Tableau, i);
        if (!stockHolds(kThirdStockLine))
            drawEmptyStockGroupMarker(kThirdStockLine);
    }
}

// The gates that keep a rule from filling now.
bool fillAllowed(int rule)
{
    if (gGameRules[Rule::FirstMoveRestricted] != 0 && gMainGame->FillTableausCount == 0)
        return false;
    if (rule <= 0 || rule > 31)
        return false;
    if (rule == 1 && gAppoggPiles.line(0).empty())
        return false;
    // These rules stop here when stock and waste are both empty. Rule 23 is not listed, because it
    // can still draw on the reserves.
    static constexpr std::initializer_list<int> kNeedStockOrWaste
        = {2, 3, 8, 9, 11, 12, 13, 16, 17, 18, 19, 21, 26, 27, 28, 29, 31};
    if (std::ranges::find(kNeedStockOrWaste, rule) != kNeedStockOrWaste.end() && !stockHolds(kStockLine)
        && !stockHolds(kWasteLine))
        return false;
    if (rule == 10) {
        for (int i = 0; i < fnReservePilesInPlay(); ++i) {
            if (!gAppoggPiles.line(i).empty())
                return false;
        }
    }
    // Once the history counts a single move entry, rule 4 fills no more.
    if (rule == 4 && fnHistoryCountCode(1, kHistoryMove) >= 1)
        return false;
    if (rule == 15) {
        if (!rule15Ready())
            return false;
        fnAutomaticPause(300);
    }
    return true;
}

// The card goes through the move executor; the move it counts and the undo step it pushes are taken
// back, so a fill belongs to the player's step. The steps are counted rather than assumed: a target the
// executor refuses pushes none, and merging anyway would swallow the player's own step.
void moveCard(std::string_view target, TPileKind kind, int index, int startX, int startY, int card,
    int source, bool faceDown)
{
    if (card <= 0 || gMainGame == nullptr)
        return;
    if (faceDown)
        fnSetCardFace(gCardsTable, card, "0");
    fnLiftCardFromPile(card, false);
    const int endX = fnPileCardLeft(target, index, 0, true);
    const int endY = fnIsPileOfKind(target, TPileKind::Tableau) ? fnPileCardTop(target, index, 0, true)
                                                                : gMainGame->GetReserveY(index);
    fnAnimateCardMove(
        faceDown ? -1 : card, startX, startY, endX, endY, 0, kind, index, false, false, false, true);
    const int stepsBefore = fnSnapshotStepCount(1);
    const int movesBefore = fnGetIntValue(kIntMoves);
    const bool moved = fnMoveToPile(card, target);
    // Set a second time so that the card ends face down whatever the executor did to its face; the
    // first setting covers the lift and the flight.
    if (faceDown)
        fnSetCardFace(gCardsTable, card, "0");
    if (moved) {
        // The difference is taken back rather than a fixed 1: with 12 moves before and 13 after,
        // one is removed and the counter reads 12 again.
        const int moves = fnGetIntValue(kIntMoves) - movesBefore;
        if (moves > 0)
            fnDecMoves(moves);
    }
    if (!faceDown)
        fnAutomaticPause(20);
    if (source == kStockLine || source == kWasteLine)
        fnDrawPileByName(source == kStockLine ? fnPileWord(TPileKind::Stock) : fnPileWord(TPileKind::Waste),
            fnStockGroupKind(source), source, DrawSurface::BackBuffer);
    // The third stock line is not redrawn above, but its area is invalidated here like that of
    // stock and waste, with a margin of 16 on each side.
    if (source >= 0) {
        const int x = gMainGame->GetStockX(source);
        const int y = gMainGame->GetStockY(source);
        fnInvalidateMainRect(TRect {x - 16, y - 16, x + gCardWidth + 16, y + gCardHeight + 16});
    }
    gMainGame->ProcessPaintMessages();
    const int steps = fnSnapshotStepCount(1) - stepsBefore;
    if (steps > 0)
        fnDropLastUndoSteps(steps);
}

} // namespace

void fnMoveCardToPileAnimated(
    std::string_view target, TPileKind kind, int index, int startX, int startY, int card, int source)
{
    moveCard(target, kind, index, startX, startY, card, source, false);
}

void fnMoveCardToPileFaceDown(
    std::string_view target, TPileKind kind, int index, int startX, int startY, int card, int source)
{
    moveCard(target, kind, index, startX, startY, card, source, true);
}

void fnDealCardToTableau(std::string_view target, int index, int slot, TPileKind kind, int source, int card,
    int startX, int startY)
{
    // Checked before the card is removed, so a slot outside the line leaves the card where it was.
    if (card <= 0 || slot < 0 || slot >= fnPileSlotCount(gFilaPiles.line(index)))
        return;
    fnRemoveCardFromPiles(card);
    // Removing the card may have shortened this very line.
    std::string line = gFilaPiles.line(index);
    if (slot >= fnPileSlotCount(line))
        return;
    // The position routines count from the top end, so the slot is turned round: slot 7 of 10
    // gives 3.
    const int skip = fnPileSlotCount(line) - slot;
    const int endX = fnPileCardLeft(target, index, skip, true);
    const int endY = fnPileCardTop(target, index, skip, true);
    fnAnimateCardMove(card, startX, startY, endX, endY, 0, kind, index, false, false, false, true);
    // Overwrites the slot's three characters instead of inserting, so the line keeps its length
    // and the other cards keep their slots. The card bypasses the executor, and this routine
    // itself neither counts a move nor pushes an undo step.
    line.replace(static_cast<std::size_t>(slot) * 3, 3, fnZeroPad(card, 3));
    gFilaPiles.setLine(index, line);
    fnSetCardFace(gCardsTable, card, "1");
    if (source == kStockLine || source == kWasteLine)
        fnDrawPileByName(source == kStockLine ? fnPileWord(TPileKind::Stock) : fnPileWord(TPileKind::Waste),
            fnStockGroupKind(source), source, DrawSurface::BackBuffer);
    if (source >= 0 && gMainGame != nullptr) {
        const int x = gMainGame->GetStockX(source);
        const int y = gMainGame->GetStockY(source);
        fnInvalidateMainRect(TRect {x - 16, y - 16, x + gCardWidth + 16, y + gCardHeight + 16});
    }
    fnRedrawPileByName(target, 0, 0, DrawSurface::BackBuffer);
    fnFlipBackBuffer();
}

void fnFillEmptyTableaus()
{
    if (gMainGame == nullptr)
        return;
    const int rule = gGameRules[Rule::FillRule];
    if (!fillAllowed(rule))
        return;
    // Highlighting is off during the fill and its old value is put back at the end. The early
    // returns stand above this point; one added below it would leave highlighting off.
    const std::uint8_t highlight = gMainGame->HighlightEnabled;
    gMainGame->HighlightEnabled = 0;

    // These four rules do no work in the pile pass; the steps below do their filling.
    if (rule != 13 && rule != 16 && rule != 22 && rule != 29)
        pilePass(rule);
    if (rule == 17)
        rule17Step();
    if (rule == 15) {
        // Cleared only after the pass, which still compares the pile tops with this foundation's
        // cards.
        gDestPiles.setLine(0, "");
        if (!stockHolds(kStockLine))
            fnAutomaticPause(1000);
    }
    if (rule == 8 || rule == 13 || rule == 29)
        reserveStep(rule);
    if (rule == 16)
        slotStep(fnTableauPilesInPlay(), 10, kStockLine);
    if (rule == 22)
        rule22Step();
    if (rule == 28) {
        slotStep(std::min(3, fnTableauPilesInPlay()), 3, kWasteLine);
        if (!stockHolds(kWasteLine))
            drawEmptyStockGroupMarker(kWasteLine);
    }

    gMainGame->HighlightEnabled = highlight;
    gMainGame->ProcessPaintMessages();
}
