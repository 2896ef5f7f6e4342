#include "interaction/gap_clicks.h"

#include "engine/game_end.h"
#include "engine/game_families.h"
#include "engine/game_ids.h"
#include "engine/game_rules.h"
#include "engine/gap_games.h"
#include "engine/pile_ref.h"
#include "engine/row_gaps.h"
#include "foundation/program_state.h"

bool fnGapGameRightPress(std::string_view pileName, int card)
{
    if (!fnIsGameInFamily(TGameFamily::RightButtonGaps, gGameRules[Rule::GameId]))
        return false;
    if (card > 0 && fnIsPileOfKind(pileName, TPileKind::Tableau))
        fnPlayCardIntoGap(card);
    if (fnGetFlag(kFlagGameWon))
        fnEndGame();
    return true;
}

bool fnRowGapStockPress()
{
    return gGameRules[Rule::GameId] == GameId::GapFillingRows && fnDealRowToTableaus();
}
