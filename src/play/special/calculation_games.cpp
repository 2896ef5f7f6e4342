/*
 * Compares arithmetic on the bottom cards of tableau piles, or the rank order of a selection, and
 * sends the cards off when it holds. A pick in an operator box goes through fnChooseOperator into
 * gOperatorChoices, which fnCalculationResult reads; the two table checks then discard, refill and
 * leave the won test to their caller. gClearing is shared by both checks, so that neither runs
 * inside the other's refill. fnShowOperatorListBoxes also resets the picks when it shows the
 * operator boxes.
 */
#include "play/special/calculation_games.h"

#include "foundation/card_codes.h"
#include "foundation/card_sizes.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "play/commands/table.h"
#include "play/moves/move_executor.h"
#include "play/moves/special_discards.h"
#include "play/moves/tableau_fill.h"
#include "play/session/game_end.h"
#include "rules/won_test.h"

#include <vector>

// Entry k stands between operand piles k and k + 1, so three choices serve four operands.
std::array<int, 3> gOperatorChoices {};
TCalculationHooks gCalculationHooks;

namespace {

// The operand piles of the operator game (tableau piles 8 to 11) and the piles it clears after them.
constexpr int kFirstOperandPile = 7;
constexpr int kOperandPiles = 4;
constexpr int kOtherPiles = 7;
constexpr int kTargetReserves = 2;
// The two sides of the sum game: tableau piles 1 to 3 against 4 to 6.
constexpr int kSumSide = 3;
// The sum game refills only above this count: five cards left refill, four do not.
constexpr int kStockLeftToRefill = 4;
constexpr int kButtonLift = 26;

// Set while a check clears the table: the refills end in the move executor's follow-ups, which would
// check again over a half-dealt table.
bool gClearing = false;

int gameId()
{
    return gGameRules[Rule::GameId];
}

// The rank of the card at the bottom of the pile; cards lying on it do not count.
int value(const TPileList& piles, int index)
{
    const int code = fnPileBottomCode(piles.line(index));
    return code > 0 ? fnCardRank(code) : 0;
}

// Takes one card at most: an empty pile is skipped.
void discardBottom(TPileList& piles, int index, TPileKind kind)
{
    const int code = fnPileBottomCode(piles.line(index));
    if (code > 0)
        fnDiscardPileCardFaceDown(code, index, kind);
}

int sideSum(int first)
{
    int sum = 0;
    for (int i = first; i < first + kSumSide; ++i)
        sum += value(gFilaPiles, i);
    return sum;
}

// The selection lies in the first foundation line; its slot order is the order fnSelectedRunFault
// tests.
std::vector<int> selectedCodes()
{
    std::vector<int> codes;
    const std::string& line = gDestPiles.line(0);
    for (int k = 0; k < fnPileSlotCount(line); ++k)
        codes.push_back(fnPileSlotCode(line, k));
    return codes;
}

void showOperatorBoxes()
{
    // The reset comes before the hook test, so the choices return to 0 even when no window is
    // attached.
    gOperatorChoices = {};
    if (!gCalculationHooks.ShowOperatorBoxes || gMainGame == nullptr)
        return;
    const int first = fnTableauX(kFirstOperandPile);
    // Half the space left between two neighbouring piles beside the box. With piles 100 apart and
    // cards 70 wide, (100 - 70 - 22) / 2 = 4, so each box starts 74 right of its pile.
    const int gap = (fnTableauX(kFirstOperandPile + 1) - first - gCardWidth - kOperatorBoxWidth) / 2;
    std::array<int, 3> lefts {};
    for (int k = 0; k < 3; ++k)
        lefts[static_cast<std::size_t>(k)] = fnTableauX(kFirstOperandPile + k) + gCardWidth + gap;
    gCalculationHooks.ShowOperatorBoxes(
        lefts, fnTableauY(kFirstOperandPile) + (gCardHeight - kOperatorBoxHeight) / 2);
}

void showGameButton()
{
    if (!gCalculationHooks.ShowGameButton || gMainGame == nullptr)
        return;
    // Centred on the pile: with cards 72 wide the button starts (82 - 72) / 2 = 5 to the left of
    // it.
    gCalculationHooks.ShowGameButton(kDiscardCaption, kGameButtonWidth,
        gMainGame->GetStockX(kThirdStockLine) - (kGameButtonWidth - gCardWidth) / 2,
        gMainGame->GetStockY(kThirdStockLine) - kGameButtonHeight - kButtonLift);
}

} // namespace

int fnApplyOperator(int a, int b, int op)
{
    // Tested before the operator, which also keeps the division below from dividing by zero.
    if (b == 0)
        return 0;
    switch (static_cast<TOperator>(op)) {
    case TOperator::Add:
        return a + b;
    case TOperator::Subtract:
        return a - b;
    case TOperator::Multiply:
        return a * b;
    case TOperator::Divide:
        return a / b;
    }
    return 0;
}

int fnCalculationTarget()
{
    // Ranks are not limited to one digit: a king and a 2 give 10 * 13 + 2 = 132.
    return 10 * value(gAppoggPiles, 0) + value(gAppoggPiles, 1);
}

// Works strictly from left to right without operator precedence: 2 + 3 * 4 gives 20, not 14.
int fnCalculationResult()
{
    int result = value(gFilaPiles, kFirstOperandPile);
    for (int k = 1; k < kOperandPiles; ++k) {
        const int operand = value(gFilaPiles, kFirstOperandPile + k);
        // Stopping here keeps the result so far; passing the 0 on to fnApplyOperator would turn it
        // into 0. Cards in piles after the gap are ignored.
        if (operand == 0)
            break;
        result = fnApplyOperator(result, operand, gOperatorChoices[static_cast<std::size_t>(k - 1)]);
    }
    return result;
}

bool fnCheckCalculationTarget()
{
    // With no first operand there is nothing to calculate: an empty table would otherwise meet its own
    // empty target of 0 and clear itself again and again.
    if (gClearing || gFilaPiles.line(kFirstOperandPile).empty() || fnCalculationResult() != fnCalculationTarget())
        return false;
    gClearing = true;
    if (gMainGame && gMainGame->Table && gMainGame->Table->HighLightCards)
        gMainGame->Table->HighLightCards->ClearHighlights();
    for (int i = kFirstOperandPile; i < kFirstOperandPile + kOperandPiles; ++i)
        discardBottom(gFilaPiles, i, TPileKind::Tableau);
    for (int i = 0; i < kOtherPiles; ++i)
        discardBottom(gFilaPiles, i, TPileKind::Tableau);
    for (int r = 0; r < kTargetReserves; ++r)
        discardBottom(gAppoggPiles, r, TPileKind::Reserve);
    // Puts the operators back to "+" before the refill, so the new operands start from the default
    // picks.
    fnShowOperatorListBoxes(1);
    if (!gMazzoPiles.line(kStockLine).empty())
        fnFillEmptyTableaus();
    // Cleared only after the refill, since the checks its moves set off must find the flag set.
    gClearing = false;
    return true;
}

// Empty piles add 0, so the sides need not hold equally many cards: 5 + 8 against a lone king is
// 13 on both sides.
bool fnCheckSumEquation()
{
    // Testing the right side is enough: an empty left side adds up to 0 and cannot equal a side
    // that holds a card.
    bool rightEmpty = true;
    for (int i = kSumSide; i < 2 * kSumSide; ++i)
        rightEmpty = rightEmpty && gFilaPiles.line(i).empty();
    if (gClearing || rightEmpty || sideSum(0) != sideSum(kSumSide))
        return false;
    gClearing = true;
    for (int i = kSumSide; i < 2 * kSumSide; ++i)
        discardBottom(gFilaPiles, i, TPileKind::Tableau);
    for (int i = 0; i < kSumSide; ++i)
        discardBottom(gFilaPiles, i, TPileKind::Tableau);
    // Counted after the discards, which go to another stock line and so do not raise the count.
    if (fnPileCardCount(gMazzoPiles.line(kStockLine)) + fnPileCardCount(gMazzoPiles.line(kWasteLine))
        > kStockLeftToRefill)
        fnFillEmptyTableaus();
    gClearing = false;
    return true;
}

void fnChooseOperator(int box, int item)
{
    // The box number is checked before it indexes the array, and picks outside a running game are
    // dropped.
    if (box < 0 || box >= static_cast<int>(gOperatorChoices.size()) || !fnGetFlag(kFlagGameInProgress))
        return;
    gOperatorChoices[static_cast<std::size_t>(box)] = item;
    // The same test as in fnCheckCalculationTarget, made early so that a pick that clears nothing
    // stores the choice but pushes no undo state.
    if (gFilaPiles.line(kFirstOperandPile).empty() || fnCalculationResult() != fnCalculationTarget())
        return;
    // The discards fold their steps into this one: the pick is the player's action.
    fnPushUndoState(1, 1);
    fnCheckCalculationTarget();
    fnPushUndoState(0, 1);
    // The won test waits until the refill is done, so it judges the table as the player will find
    // it.
    fnSetFlag(kFlagGameWon, fnIsGameWon());
    if (fnGetFlag(kFlagGameWon))
        fnEndGame();
}

void fnShowOperatorListBoxes(int mode)
{
    if (mode != 1 && mode != 2) {
        fnShowInfoMessage("Function gmsb error 1");
        return;
    }
    // The two controls are decided separately, so showing one game's control also hides the
    // other's.
    if (mode == 1 && gameId() == GameId::OperatorPuzzle)
        showOperatorBoxes();
    else if (gCalculationHooks.HideOperatorBoxes)
        gCalculationHooks.HideOperatorBoxes();
    if (mode == 1 && gameId() == GameId::RunDiscard)
        showGameButton();
    else if (gCalculationHooks.HideGameButton)
        gCalculationHooks.HideGameButton();
}

const char* fnSelectedRunFault()
{
    const std::vector<int> codes = selectedCodes();
    if (codes.size() < 2)
        return kTooFewSelectedText;
    for (std::size_t k = 1; k < codes.size(); ++k) {
        // The remainder makes the ranks wrap: after a 5 comes 5 % 13 + 1 = 6, after a king 13 % 13
        // + 1 = 1. Suits are not compared.
        if (fnCardRank(codes[k]) != fnCardRank(codes[k - 1]) % kKing + 1)
            return kNotInSequenceText;
    }
    return nullptr;
}

bool fnCheckSelectedRun()
{
    if (const char* fault = fnSelectedRunFault()) {
        fnShowInfoMessage(fault);
        return false;
    }
    fnMoveToPile(0, "Selezionate_Dest");
    fnSetFlag(kFlagGameWon, fnIsGameWon());
    if (fnGetFlag(kFlagGameWon))
        fnEndGame();
    return true;
}

// The result does not tell whether the selection went; a refused run returns true as well.
bool fnMoveSelectionToFoundation()
{
    if (gameId() == GameId::RunDiscard)
        fnCheckSelectedRun();
    return true;
}
