/*
 * Decides whether a card's move was a jump over another cell and, if so, takes the jumped card off
 * the board. The game and its variant select the geometry test, and the cell that test reports
 * drives the discard, the score and the won flag.
 */
#include "play/special/jump_move.h"

#include "foundation/program_state.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_ref.h"
#include "play/moves/special_discards.h"
#include "rendering/status_bar.h"
#include "rules/board_cells.h"
#include "rules/score.h"
#include "rules/won_test.h"

namespace {

// The jump test of the game's board; false for a variant of game 102 that has no board.
bool findJumpedCell(int sourceNumber, int target, int& jumped)
{
    jumped = -1;
    if (gGameRules[Rule::GameId] != GameId::PegSolitaire)
        return fnFindJumpedCellGrid(sourceNumber, target, jumped);
    switch (gGameRules[Rule::Variant]) {
    case 0:
        return fnFindJumpedCellDiamond(sourceNumber, target, jumped);
    case 1:
        return fnFindJumpedCellCross(sourceNumber, target, jumped);
    default:
        return false;
    }
}

} // namespace

bool fnJumpMove(int sourceNumber, int target)
{
    int jumped = -1;
    if (!findJumpedCell(sourceNumber, target, jumped))
        return false;
    // An empty jumped cell still counts as a jump: the result is true, but no card leaves and the
    // score and won flag stay untouched.
    const std::string& cell = gFilaPiles.line(jumped);
    if (cell.empty())
        return true;
    const int card = fnPileSlotCode(cell, 0);
    const int x = gMainGame ? gMainGame->GetStockX(kThirdStockLine) : 0;
    const int y = gMainGame ? gMainGame->GetStockY(kThirdStockLine) : 0;
    fnDiscardCardToWaste(card, jumped, TPileKind::Tableau, kThirdStockPile.Name(), x, y);
    fnDecMoves(1);
    // The score and the won test follow the discard so that they see the board without the jumped
    // card.
    fnUpdateScore();
    fnSetFlag(kFlagGameWon, fnIsGameWon());
    return true;
}
