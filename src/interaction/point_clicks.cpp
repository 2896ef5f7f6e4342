/*
 * Moves the dealt hand of the point game to the third stock-group pile on a press there, redraws
 * the partial score and ends the game if it is won.
 */
#include "interaction/point_clicks.h"

#include "foundation/program_state.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_ref.h"
#include "play/commands/table.h"
#include "play/moves/move_executor.h"
#include "play/session/game_end.h"
#include "rendering/special_panels.h"
#include "rules/won_test.h"

bool fnPointGameThirdPilePress(std::string_view pileName)
{
    if (gGameRules[Rule::GameId] != GameId::Baccarat || pileName != kThirdStockHitName)
        return false;
    // Only the first two piles decide whether a hand is dealt. Without one the press is used up,
    // but nothing moves.
    if (gFilaPiles.line(0).empty() && gFilaPiles.line(1).empty())
        return true;
    if (gMainGame && gMainGame->Table && gMainGame->Table->HighLightCards)
        gMainGame->Table->HighLightCards->ClearHighlights();
    fnMoveToPile(0, "Selezionate_Dest_Deck");
    fnShowPartialScoreBox(gFilaPiles.line(0) + gFilaPiles.line(1) + gFilaPiles.line(2));
    fnSetFlag(kFlagGameWon, fnIsGameWon());
    if (fnGetFlag(kFlagGameWon))
        fnEndGame();
    return true;
}
