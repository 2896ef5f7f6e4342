/*
 * Turns a tableau pile upside down and switches the digit that records its building direction. A
 * press enters through fnReverseBuildDirection, which checks the pile and the stock;
 * fnReversePileOrder then records the undo step, rewrites the pile's line and redraws it. Score
 * and won test come last, so they see the new order. The digits are packed as decimal digits, four
 * to a value, in two 16-bit values of gMainGame.
 */
#include "interaction/pile_reversal.h"

#include "foundation/files.h"
#include "foundation/history_log.h"
#include "foundation/program_state.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/undo_snapshots.h"
#include "play/session/game_end.h"
#include "rendering/pile_drawing.h"
#include "rules/counter_panels.h"
#include "rules/direction_digits.h"
#include "rules/score.h"
#include "rules/won_test.h"

#include <string>

namespace {

constexpr int kDigitsPerValue = 4;
constexpr const char* kStockNotExhausted
    = "The stock must be exhausted before you can reverse the column building order from \"descending\" to "
      "\"ascending\" and back to \"descending\".";

} // namespace

void fnTogglePileDirectionDigit(int k)
{
    if (gMainGame == nullptr || k < 0 || k >= kPileDirectionDigits)
        return;
    const int digit = fnGetPileDirectionDigit(k);
    // Any digit other than 2 becomes 2, so a digit still at 0 switches to 2 as well.
    const int next = digit == 2 ? 1 : 2;
    std::int16_t& value = k < kDigitsPerValue ? gMainGame->GameValue1 : gMainGame->GameValue2;
    // Digits count from the left: k = 1 gives place 100, and k = 4 starts again at 1000 in
    // GameValue2.
    int place = 1;
    for (int i = k % kDigitsPerValue; i < kDigitsPerValue - 1; ++i)
        place *= 10;
    // Adding the difference leaves the other digits alone: 1211 with k = 1 gets -100 and becomes
    // 1111.
    value = static_cast<std::int16_t>(value + (next - digit) * place);
}

void fnReversePileOrder(int index)
{
    const std::string& line = gFilaPiles.line(index);
    if (line.empty())
        return;
    // The step holds the table before the reversal, as for any move, and its log group names the pile:
    // the digits are no part of a snapshot, so the undo and the redo switch the pile's digit with its order.
    fnPushUndoState(1, 1);
    const int digit = index - kFirstReversiblePile;
    if (digit >= 0 && digit < kPileDirectionDigits)
        fnHistoryReplaceLast(kHistoryPileReversed + digit);
    std::string reversed;
    // A card takes three characters, so the line is copied from its end in whole groups:
    // "AAABBBCCC" becomes "CCCBBBAAA".
    for (std::size_t at = line.size(); at >= 3; at -= 3)
        reversed += line.substr(at - 3, 3);
    gFilaPiles.setLine(index, reversed);
    // Pile names count from 1, so index 2 is "Fila3".
    const std::string name = "Fila" + std::to_string(index + 1);
    fnRedrawPileByName(name, 0, 0, DrawSurface::BackBuffer);
    fnRedrawPileByName(name, 0, 0, DrawSurface::MainWindow);
    fnTogglePileDirectionDigit(digit);
    fnDrawAscendingLabels();
}

bool fnReverseBuildDirection(std::string_view pileName)
{
    const int index = fnPileNumberInName(pileName, 4) - 1;
    if (!fnIsReversiblePile(index))
        return false;
    if (!gMazzoPiles.line(kStockLine).empty()) {
        fnShowInfoMessage(kStockNotExhausted);
        return true;
    }
    fnReversePileOrder(index);
    fnUpdateScore();
    fnSetFlag(kFlagGameWon, fnIsGameWon());
    if (fnGetFlag(kFlagGameWon))
        fnEndGame();
    return true;
}
