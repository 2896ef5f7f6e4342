#include "play/rows/pair_selection.h"

#include "foundation/card_codes.h"
#include "foundation/program_state.h"
#include "foundation/text_routines.h"
#include "model/game_families.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "play/moves/move_executor.h"
#include "play/session/game_end.h"
#include "play/session/game_start.h"
#include "rendering/pile_drawing.h"
#include "rendering/pile_overlays.h"
#include "rules/grid_chain.h"

#include <string>
#include <vector>

namespace {

// The sums a match of two cards (or a lone king) reaches.
constexpr int kFourteenOutSum = 14;
constexpr int kPyramidSum = 13;
// The sevens pyramid takes any number of cards whose sum is a multiple of this.
constexpr int kSevensDivisor = 7;
// The pyramid variant in which every card of the third row is free.
constexpr int kThirdRowFreeVariant = 1;
constexpr int kThirdRow = 2;

int gameId()
{
    return gGameRules[Rule::GameId];
}

int rowCount()
{
    return gGameRules[Rule::TableauCount];
}

const std::string& row(int r)
{
    return gFilaPiles.line(r);
}

// The code at slot k of the row; 0 for an empty place; -1 outside the row or for a slot that is no number.
int slotAt(int r, int k)
{
    if (r < 0 || r >= rowCount() || k < 0)
        return -1;
    return fnPileSlotCode(row(r), k);
}

// A place that holds no card: an empty slot, not a slot outside the row.
bool isEmptyPlace(int r, int k)
{
    return slotAt(r, k) == 0;
}

int slotOf(int r, int card)
{
    const std::string& line = row(r);
    for (int k = 0; k < fnPileSlotCount(line); ++k) {
        if (fnPileSlotCode(line, k) == card)
            return k;
    }
    return -1;
}

// The row and slot of the card among rows [first, last], searched from the bottom up; `belowEmpty` tells
// whether every row below the card's row within that range holds no card.
bool findInRows(int card, int first, int last, int& r, int& k, bool& belowEmpty)
{
    belowEmpty = true;
    for (r = last; r >= first; --r) {
        k = slotOf(r, card);
        if (k >= 0)
            return true;
        belowEmpty = belowEmpty && fnIsAllZeros(row(r));
    }
    return false;
}

std::vector<int> selection()
{
    std::vector<int> cards;
    const std::string& line = gDestPiles.line(0);
    for (int k = 0; k < fnPileSlotCount(line); ++k)
        cards.push_back(fnPileSlotCode(line, k));
    return cards;
}

bool pyramidWidensDownwards()
{
    return gGameRules[Rule::TableauDealCount] < gGameRules[Rule::TableauDealCount + 1];
}

// The covering pyramids: a card is free when both cards on it are gone, or when the one left on it is the
// first card of the selection (the two then pair).
bool freeUnderCoveringRule(int r, int k)
{
    const int left = slotAt(r + 1, k);
    const int right = slotAt(r + 1, k + 1);
    if (left == 0 && right == 0)
        return true;
    if (left > 0 && right > 0)
        return false;
    const int covering = left > 0 ? left : right;
    const std::vector<int> chosen = selection();
    if (covering <= 0 || chosen.empty() || chosen.front() != covering)
        return false;
    // A card may not pair with a card it still lies on.
    if (chosen.size() >= 2 && r > 0)
        return chosen[1] != slotAt(r - 1, k - 1) && chosen[1] != slotAt(r - 1, k);
    return true;
}

bool isPyramidPairGame(int id)
{
    return id == GameId::CoveringPyramid || id == GameId::ClearThePyramid;
}

// The selection's value: the sum of its ranks, with the game's own readings of it.
int selectionSum(const std::vector<int>& chosen)
{
    int sum = 0;
    for (int card : chosen)
        sum += fnCardRank(card);
    const int id = gameId();
    if (id == GameId::Pyramid && gGameRules[Rule::JokerCount] == 1 && chosen.size() == 2
        && (fnIsJoker(chosen[0]) || fnIsJoker(chosen[1])))
        sum = kPyramidSum;
    return sum;
}

bool isCompleteMatch(const std::vector<int>& chosen)
{
    const int sum = selectionSum(chosen);
    switch (gameId()) {
    case GameId::FourteenOut:
        return sum == kFourteenOutSum;
    case GameId::SevensPyramid:
        return sum != 0 && sum % kSevensDivisor == 0;
    case GameId::Pyramid:
    case GameId::CoveringPyramid:
    case GameId::ClearThePyramid:
        return sum == kPyramidSum;
    default:
        return false;
    }
}

void drawToggled(const TSelectionPlace& place)
{
    if (isPyramidPairGame(gameId())) {
        fnDrawSelectedCardsInverted();
        return;
    }
    for (DrawSurface surface : {DrawSurface::MainWindow, DrawSurface::BackBuffer})
        fnDrawInvertedCardArea(surface, place.Rect.Left, place.Rect.Top, place.Rect.Right, place.Rect.Bottom,
            place.PileKind, place.PileIndex, place.CoversLeft, place.CoversRight);
}

// The covering pyramids draw the clicked card plain first; the whole selection is drawn inverted after.
void drawPlain(int card)
{
    const std::string saved = gDestPiles.line(0);
    gDestPiles.setLine(0, fnZeroPad(card, 3));
    fnClearCardSelection();
    gDestPiles.setLine(0, saved);
}

} // namespace

bool fnIsCardUncoveredInRows(int card, bool& coversLeft, bool& coversRight)
{
    coversLeft = false;
    coversRight = false;
    int r = 0;
    int k = 0;
    bool belowEmpty = true;
    if (!findInRows(card, 0, rowCount() - 1, r, k, belowEmpty))
        return false;
    if (r > 0) {
        coversLeft = k > 0 && slotAt(r - 1, k - 1) > 0;
        coversRight = slotAt(r - 1, k) > 0;
    }
    if ((gGameRules[Rule::Variant] == kThirdRowFreeVariant && r == kThirdRow) || belowEmpty)
        return true;
    const int id = gameId();
    if (id == GameId::Pyramid || id == GameId::SevensPyramid) {
        if (pyramidWidensDownwards())
            return isEmptyPlace(r + 1, k) && isEmptyPlace(r + 1, k + 1);
        const int below = fnPileSlotCount(fnTrimRight(row(r + 1)));
        return (isEmptyPlace(r + 1, k) || k >= below) && (k == 0 || isEmptyPlace(r + 1, k - 1));
    }
    if (isPyramidPairGame(id))
        return freeUnderCoveringRule(r, k);
    return true;
}

bool fnIsCardUncoveredInTwinRows(int card)
{
    if (gameId() != GameId::TwinPyramidGolf)
        return false;
    const int half = rowCount() / 2;
    const int groups[2][2]
        = {{rowCount() - half, rowCount() - 1}, {rowCount() - 2 * half, rowCount() - half - 1}};
    for (const auto& group : groups) {
        int r = 0;
        int k = 0;
        bool belowEmpty = true;
        if (!findInRows(card, group[0], group[1], r, k, belowEmpty))
            continue;
        return belowEmpty || (isEmptyPlace(r + 1, k) && isEmptyPlace(r + 1, k + 1));
    }
    return false;
}

bool fnToggleCardSelection(int card, const TSelectionPlace& place)
{
    const int id = gameId();
    if (isPyramidPairGame(id))
        drawPlain(card);
    const bool wasSelected = fnPileFindCard(gDestPiles, 0, card, kFindRemove);
    if (!wasSelected)
        fnAppendCardToPile(gDestPiles, 0, card, "");
    const std::vector<int> chosen = selection();
    bool chainComplete = false;
    const bool refused = id == GameId::GridChain ? !wasSelected && !fnCheckChainAcrossGrid(chainComplete)
                                                 : id != GameId::SevensPyramid && chosen.size() > 2;
    if (refused) {
        fnBeep(0);
        fnPileFindCard(gDestPiles, 0, card, kFindRemove);
        return false;
    }
    drawToggled(place);
    if (id == GameId::GridChain ? !chainComplete : !isCompleteMatch(chosen))
        return true;
    // The window's input waits while the match leaves the table (the input block of a new deal's
    // animation serves).
    if (gGameStartHooks.BlockInput)
        gGameStartHooks.BlockInput();
    fnMoveToPile(0, "Selezionate_Dest");
    if (fnGetFlag(kFlagGameWon))
        fnEndGame();
    if (gGameStartHooks.RestoreInput)
        gGameStartHooks.RestoreInput();
    return true;
}

bool fnStockTopJoinsSelection()
{
    return fnIsGameInFamily(TGameFamily::PyramidPairs, gameId()) && !gMazzoPiles.line(kStockLine).empty()
        && !gDestPiles.line(0).empty();
}
