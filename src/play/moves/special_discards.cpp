/*
 * Takes cards off the table, or reorders them, when their pile meets a condition. The pair, four
 * and run procedures read card codes from the pile lines and hand each qualifying card to a
 * discard helper, which lifts it, animates the flight and passes it to moveAsFollowUp. There the
 * executor moves the card and the extra undo step is folded into the one before it. fnDecMoves
 * then takes back the counted moves where a discard is not to count. fnSortFoundationPile and
 * fnMoveCardUnderTop bypass the executor and rewrite the pile lines themselves.
 */
#include "play/moves/special_discards.h"

#include "foundation/card_codes.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/foundation_base_tests.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/shown_suit.h"
#include "model/undo_snapshots.h"
#include "play/moves/move_executor.h"
#include "play/moves/tableau_fill.h"
#include "rendering/card_animation.h"
#include "rendering/card_position.h"
#include "rendering/pile_drawing.h"
#include "rendering/status_bar.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kRunLength = 13;
constexpr int kSecondRow = 8;

// Start codes of foundations that take a whole run at once. A code added here also needs its rank
// order in fnFindCompletedRun and its suit or colour test in continuesRun, whose default branch
// would otherwise judge it by the pile's build rule.
bool isRunStartCode(int code)
{
    return code == 82 || code == 83 || code == 95 || code == 97 || code == 98 || code == 99;
}

int realSuit(int code)
{
    return fnCardSuit(static_cast<std::int16_t>(code));
}

// Rank one above or below, the king and the ace being neighbours.
bool ranksAdjacent(int a, int b)
{
    // Ranks run from 1 to 13, so king against ace gives 13 - 1 = 12 and counts as adjacent, while
    // 5 against 7 gives 2 and does not.
    const int d = std::abs(a - b);
    return d == 1 || d == 12;
}

// Whether the card continues the run below the card above it; `top` is the run's top card.
bool continuesRun(int code, int above, int top, int startCode, int index)
{
    // Suits are compared with the run's top card, colours with the card directly above. For equal
    // suits or colours either reference would do, as the earlier cards passed the same test;
    // alternating colours need the neighbour, because the top card's colour says nothing about the
    // one just above.
    switch (startCode) {
    case 97:
    case 83:
    case 95:
        return realSuit(code) == realSuit(top);
    case 98:
        return fnIsFirstColorCard(code) == fnIsFirstColorCard(above);
    case 99:
        return true;
    default: // 82: by the tableau pile's build rule.
        switch (gGameRules[Rule::TableauBuildCode + index]) {
        case 3:
            return fnIsFirstColorCard(code) != fnIsFirstColorCard(above);
        case 0:
            return realSuit(code) == realSuit(top);
        default:
            return fnShownSuit(code) == fnShownSuit(top);
        }
    }
}

// The executor moves the card; the undo step it pushed joins the step before it.
bool moveAsFollowUp(int card, std::string_view target)
{
    // Counted around the call because the executor may push no step at all. With 4 steps before
    // and 5 after, 1 is folded; with none before, there is nothing to join and the pushed step
    // stays on its own.
    const int before = fnSnapshotStepCount(1);
    const bool moved = fnMoveToPile(card, target);
    const int pushed = fnSnapshotStepCount(1) - before;
    if (pushed > 0 && before > 0)
        fnDropLastUndoSteps(pushed);
    return moved;
}

int thirdStockX()
{
    return gMainGame ? gMainGame->GetStockX(kThirdStockLine) : 0;
}

int thirdStockY()
{
    return gMainGame ? gMainGame->GetStockY(kThirdStockLine) : 0;
}

int slotsOf(const std::string& line)
{
    return fnPileSlotCount(line);
}

// Counts downward: in a line of 5 slots, fromTop 0 reads slot 4 and fromTop 1 reads slot 3.
// Callers check the slot count first, since a larger fromTop would give a negative slot number.
int topCode(const std::string& line, int fromTop)
{
    return fnPileSlotCode(line, slotsOf(line) - 1 - fromTop);
}

void discardFromTableau(int card, int index)
{
    fnDiscardCardToWaste(
        card, index, TPileKind::Tableau, kThirdStockPile.Name(), thirdStockX(), thirdStockY());
}

} // namespace

int fnFindCompletedRun(int index)
{
    if (index < 0 || index >= fnTableauPilesInPlay())
        return -1;
    const std::string& line = gFilaPiles.line(index);
    const int slots = slotsOf(line);
    if (slots < kRunLength)
        return -1;
    int target = -1;
    // The first empty foundation with a run code ends the search, and its code alone then decides
    // how the pile is tested.
    for (int f = 0; f < fnFoundationPilesInPlay() && target < 0; ++f) {
        if (isRunStartCode(gGameRules[Rule::FoundationStartRank + f]) && gDestPiles.line(f).empty())
            target = f;
    }
    if (target < 0)
        return -1;
    const int startCode = gGameRules[Rule::FoundationStartRank + target];
    const int top = topCode(line, 0);
    int matched = 0;
    for (int k = 0; k < slots; ++k) {
        const int code = topCode(line, k);
        if (code <= 0 || fnIsJoker(code) || fnIsCardFaceDown(code))
            break;
        const int above = k > 0 ? topCode(line, k - 1) : 0;
        const int rank = fnCardRank(code);
        // Reading down from the top, code 95 expects 13, 12 and so on to 1, with the king on top;
        // the others begin with the ace. At k = 3 that means rank 10 or rank 4.
        const int expected = startCode == 95 ? kRunLength - k : k + 1;
        // Under code 99 only the top card has a fixed rank, the ace. Each card below need only
        // neighbour the one above it, so 1, 2, 1, 13 passes.
        if (startCode == 99 && k > 0) {
            if (!ranksAdjacent(rank, fnCardRank(above)))
                break;
        } else if (rank != expected) {
            break;
        }
        if (k > 0 && !continuesRun(code, above, top, startCode, index))
            break;
        ++matched;
        // For the other codes thirteen matches are enough and cards beneath the run do not matter.
        // Code 99 reads on, because there every slot of the pile has to match.
        if (matched == kRunLength && startCode != 99)
            break;
    }
    if (startCode == 99 ? matched != slots : matched != kRunLength)
        return -1;
    // The run's suit must still be free on the foundations of its code.
    if (startCode != 95 && !fnFoundationSuitRuleOk(startCode, top))
        return -1;
    return target;
}

// Moves the run one card at a time from the top but counts it as a single move: each pass takes
// one count back, and the closing fnIncMoves adds one for the whole run.
void fnMoveCompletedRunToFoundation(int index)
{
    const int target = fnFindCompletedRun(index);
    if (target < 0)
        return;
    fnPlaySoundLoop("Redeal", fnGetSetting(TSettingsStore::SoundsRedeal) == "Y");
    // A foundation with a negative X is not used as the target; the run goes to the third stock
    // pile instead.
    const bool placed = gMainGame == nullptr || gMainGame->GetFoundationX(target) >= 0;
    for (int k = 0; k < kRunLength; ++k) {
        // Read afresh on each pass, since the card moved before has uncovered the next one.
        const int card = fnPileTopCode(gFilaPiles.line(index));
        if (card <= 0)
            break;
        if (placed)
            fnDiscardCardToWaste(card, index, TPileKind::Tableau, fnFoundationPile(target).Name(),
                fnPileCardLeft(fnFoundationPile(target).Name(), target, 0, true),
                fnPileCardTop(fnFoundationPile(target).Name(), target, 0, true));
        else
            discardFromTableau(card, index);
        fnDecMoves(1);
    }
    fnIncMoves();
    fnStopSounds();
}

void fnDiscardCardToFoundation(int card, int index, TPileKind kind)
{
    const int x = gMainGame ? gMainGame->GetFoundationX(0) : 0;
    const int y = gMainGame ? gMainGame->GetFoundationY(0) : 0;
    fnDiscardCardToWaste(card, index, kind, fnFoundationPile(0).PaddedName(), x, y);
}

// The target may be a foundation as well as the third stock pile. The start position is measured
// before the lift, while the card still lies on its pile; kind and index serve only for that, as
// the lift and the move go by the card's code.
void fnDiscardCardToWaste(int card, int index, TPileKind kind, std::string_view target, int x, int y)
{
    const std::string name = TPileRef {kind, index}.Name();
    const int fromX = fnPileCardLeft(name, index, 0, false);
    const int fromY = fnPileCardTop(name, index, 0, false);
    fnLiftCardFromPile(card, true);
    fnAnimateCardMove(card, fromX, fromY, x, y, 1, TPileKind::None, 0, false, false, false, true);
    moveAsFollowUp(card, target);
}

void fnDiscardCardFromPileToWaste(int card, int x, int y)
{
    fnLiftCardFromPile(card, true);
    fnAnimateCardMove(card, x, y, thirdStockX(), thirdStockY(), 1, TPileKind::ThirdStock, kThirdStockLine,
        false, false, false, true);
    moveAsFollowUp(card, kThirdStockPile.Name());
}

void fnDiscardPileCardToWaste(int card, int index, TPileKind kind)
{
    const std::string name = TPileRef {kind, index}.Name();
    const int fromX = fnPileCardLeft(name, index, 0, false);
    const int fromY = fnPileCardTop(name, index, 0, false);
    fnLiftCardFromPile(card, true);
    // The animation gets -1 instead of the card's code, the value that the fill routines pass for
    // a face-down card. The lift and the move still use the real code.
    fnAnimateCardMove(-1, fromX, fromY, thirdStockX(), thirdStockY(), 1, TPileKind::ThirdStock,
        kThirdStockLine, false, false, false, true);
    moveAsFollowUp(card, kThirdStockPile.Name());
}

void fnDiscardPileCardFaceDown(int card, int index, TPileKind kind)
{
    fnDiscardPileCardToWaste(card, index, kind);
    fnSetCardFace(gCardsTable, card, "0");
    fnDrawPileByName(
        fnPileWord(TPileKind::Stock), TPileKind::ThirdStock, kThirdStockLine, DrawSurface::BackBuffer);
}

void fnDiscardFourOfAKind()
{
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        // A copy, not a reference: the discards below change the pile while its codes are still
        // being read from this text.
        const std::string line = gFilaPiles.line(i);
        // Slots include gaps, so both counts are needed: four slots with one gap hold only three
        // cards and are passed over.
        if (slotsOf(line) != 4 || fnPileCardCount(line) != 4)
            continue;
        const int rank = fnCardRank(fnPileSlotCode(line, 0));
        bool same = true;
        for (int k = 1; k < 4; ++k)
            same = same && fnCardRank(fnPileSlotCode(line, k)) == rank;
        if (!same)
            continue;
        fnAutomaticPause(100);
        for (int k = 3; k >= 0; --k)
            discardFromTableau(fnPileSlotCode(line, k), i);
        return;
    }
}

void fnDiscardBottomOfPair(int n)
{
    fnAutomaticPause(100);
    const std::string line = gFilaPiles.line(n);
    if (slotsOf(line) != 2 || fnPileSlotCode(line, 0) <= 0)
        return;
    discardFromTableau(fnPileSlotCode(line, 0), n);
    fnDecMoves(1);
}

bool fnDiscardSuitPairsSumming13(int n)
{
    bool went = false;
    auto pairOn = [&went](const TPileList& list, int index, TPileKind kind) {
        const std::string line = list.line(index);
        if (slotsOf(line) < 2)
            return;
        const int top = topCode(line, 0);
        const int under = topCode(line, 1);
        if (top <= 0 || under <= 0 || fnIsJoker(top) || fnIsJoker(under))
            return;
        // Within a suit, 12 with 1 or 9 with 4 qualifies; a king never does, as its partner would
        // need rank 0.
        if (realSuit(top) != realSuit(under) || fnCardRank(top) + fnCardRank(under) != 13)
            return;
        fnDiscardCardToFoundation(top, index, kind);
        fnDiscardCardToFoundation(under, index, kind);
        fnDecMoves(2);
        went = true;
    };
    // The reserve is tried whatever the tableau gave, so one call can remove two pairs.
    pairOn(gFilaPiles, n, TPileKind::Tableau);
    pairOn(gAppoggPiles, n, TPileKind::Reserve);
    return went;
}

void fnDiscardAllSuitPairsSumming13(int n)
{
    // Each pair takes two cards off the table, so the repetition ends.
    while (fnDiscardSuitPairsSumming13(n)) { }
}

void fnCheckMatchingTopPair(int n)
{
    fnDiscardMatchingTopPair(n);
}

void fnDiscardMatchingTopPair(int n)
{
    const std::string line = gFilaPiles.line(n);
    if (slotsOf(line) < 2)
        return;
    const int top = topCode(line, 0);
    const int under = topCode(line, 1);
    if (top <= 0 || under <= 0)
        return;
    const int a = fnCardRank(top);
    const int b = fnCardRank(under);
    // Jack, queen and king match one another as well as themselves: 11 with 13 goes, 10 with 11
    // stays.
    if (a != b && !(a > 10 && b > 10))
        return;
    discardFromTableau(top, n);
    discardFromTableau(under, n);
    fnDecMoves(2);
}

void fnDiscardFoundationPair(int n)
{
    const std::string line = gDestPiles.line(n);
    if (slotsOf(line) < 2)
        return;
    const int top = topCode(line, 0);
    const int under = topCode(line, 1);
    if (top <= 0 || under <= 0 || fnCardRank(top) != fnCardRank(under))
        return;
    fnDiscardCardToWaste(top, n, TPileKind::Foundation, kThirdStockPile.Name(), thirdStockX(), thirdStockY());
    fnDiscardCardToWaste(
        under, n, TPileKind::Foundation, kThirdStockPile.Name(), thirdStockX(), thirdStockY());
    fnDrawPileByName(fnFoundationPile(n).Name(), TPileKind::Foundation, n, DrawSurface::BackBuffer);
    fnDrawPileByName(fnFoundationPile(n).Name(), TPileKind::Foundation, n, DrawSurface::MainWindow);
    fnDecMoves(2);
}

void fnDiscardWastePair()
{
    const std::string line = gMazzoPiles.line(kWasteLine);
    if (slotsOf(line) < 2)
        return;
    const int top = topCode(line, 0);
    const int under = topCode(line, 1);
    if (top <= 0 || under <= 0 || fnCardRank(top) != fnCardRank(under))
        return;
    const int x = gMainGame ? gMainGame->GetStockX(kWasteLine) : 0;
    const int y = gMainGame ? gMainGame->GetStockY(kWasteLine) : 0;
    fnDiscardCardFromPileToWaste(top, x, y);
    fnDiscardCardFromPileToWaste(under, x, y);
    fnDrawPileByName(fnPileWord(TPileKind::Waste), TPileKind::Waste, kWasteLine, DrawSurface::BackBuffer);
    fnDrawPileByName(fnPileWord(TPileKind::Waste), TPileKind::Waste, kWasteLine, DrawSurface::MainWindow);
    fnDecMoves(2);
}

void fnRefillFoundationsFromSecondRow()
{
    for (int i = 0; i < kSecondRow; ++i) {
        const int behind = i + kSecondRow;
        if (!gDestPiles.line(i).empty() || fnPileCardCount(gDestPiles.line(behind)) == 0)
            continue;
        // The bottom card is taken, not the top one, so the cards above it remain in the back row
        // for later refills.
        const int card = fnPileBottomCode(gDestPiles.line(behind));
        if (card <= 0)
            continue;
        if (gMainGame)
            fnAnimateCardMove(card, gMainGame->GetFoundationX(behind), gMainGame->GetFoundationY(behind),
                gMainGame->GetFoundationX(i), gMainGame->GetFoundationY(i), 1, TPileKind::Foundation, i,
                false, false, false, true);
        moveAsFollowUp(card, fnFoundationPile(i).Name());
        fnDrawPileByName(fnFoundationPile(i).Name(), TPileKind::Foundation, i, DrawSurface::BackBuffer);
    }
}

void fnSortFoundationPile(int n)
{
    const std::string line = gDestPiles.line(n);
    std::vector<std::string> codes;
    // Each code is three characters long, so "012005" gives "012" and "005"; the bound keeps an
    // incomplete tail from being read as a code.
    for (std::size_t p = 0; p + 3 <= line.size(); p += 3)
        codes.push_back(line.substr(p, 3));
    // A stable sort keeps equal codes in their order, as the insertion sort the players know does.
    std::stable_sort(codes.begin(), codes.end(),
        [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
    std::string sorted;
    for (const std::string& code : codes)
        sorted += code;
    gDestPiles.setLine(n, sorted);
    bool doesNotFit = false;
    fnRedrawTable(DrawSurface::BackBuffer, false, true, doesNotFit);
    fnFlipBackBuffer();
    if (codes.size() > 1)
        fnPlaySound("Reorder", fnGetSetting(TSettingsStore::SoundsFoundation) == "Y");
}

void fnMoveCardUnderTop(int s, int t)
{
    // Equal indexes are refused too, because the card has to leave one line and join another.
    if (s < 0 || s >= kTableauPileCount || t < 0 || t >= kTableauPileCount || s == t)
        return;
    std::string line = gFilaPiles.line(t);
    const int slots = slotsOf(line);
    if (slots < 2)
        return;
    const int card = fnPileSlotCode(line, slots - 2);
    if (card <= 0)
        return;
    fnAnimateCardMove(card, fnTableauX(t), fnTableauY(t), fnTableauX(s), fnTableauY(s), 1, TPileKind::Tableau,
        s, false, false, false, true);
    // A slot starts at three times its number: with 5 slots the card under the top is slot 3, at
    // character 9. Erasing it lets the top card close up.
    line.erase(static_cast<std::size_t>(slots - 2) * 3, 3);
    gFilaPiles.setLine(t, line);
    gFilaPiles.setLine(s, gFilaPiles.line(s) + fnZeroPad(card, 3));
    fnRedrawPileByName(fnTableauPile(s).Name(), 0, 0, DrawSurface::BackBuffer);
    fnRedrawPileByName(fnTableauPile(t).Name(), 0, 0, DrawSurface::BackBuffer);
}
