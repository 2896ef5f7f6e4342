/*
 * Routes presses in the gap games to the row routines, testing the game first so that other games
 * pass through with false.
 */
#include "interaction/gap_clicks.h"

#include "foundation/program_state.h"
#include "model/game_families.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_ref.h"
#include "play/rows/gap_games.h"
#include "play/rows/row_gaps.h"
#include "play/session/game_end.h"

bool fnGapGameRightPress(std::string_view pileName, int card)
{
    if (!fnIsGameInFamily(TGameFamily::RightButtonGaps, gGameRules[Rule::GameId]))
        return false;
    if (card > 0 && fnIsPileOfKind(pileName, TPileKind::Tableau))
        fnPlayCardIntoGap(card);
    // The flag is read after every right press in these games, even one that moved no card.
    if (fnGetFlag(kFlagGameWon))
        fnEndGame();
    return true;
}

bool fnRowGapStockPress()
{
    return gGameRules[Rule::GameId] == GameId::GapFillingRows && fnDealRowToTableaus();
}
