#include "interaction/memory_clicks.h"

#include "foundation/program_state.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_ref.h"
#include "play/session/game_end.h"
#include "play/special/memory_games.h"
#include "rendering/status_bar.h"
#include "rules/score.h"
#include "rules/won_test.h"

namespace {

// Turns the card up by the game's rule; a card already up is left alone.
void turnCard(int id, int card, const TRect& rect, int pileIndex)
{
    if (!fnIsCardFaceDown(card))
        return;
    if (id != GameId::AceToKing) {
        fnMemoryPairClick(card, rect.Left, rect.Top, pileIndex);
        return;
    }
    fnTurnMemoryCardUp(card, rect.Left, rect.Top, pileIndex);
    fnCheckMemorySequence(fnZeroPad(card, 3));
    fnIncMoves();
}

} // namespace

bool fnMemoryGamePress(std::string_view pileName, int card, const TRect& rect)
{
    const int id = gGameRules[Rule::GameId];
    if (id != GameId::AceToKing && id != GameId::Pairs && id != GameId::Concentration)
        return false;
    // The pauses while cards turn back drop the presses made meanwhile; the result dialog of the end needs
    // the mouse, so input is not blocked around the end.
    turnCard(id, card, rect, TPileRef::Parse(pileName).Index);
    fnUpdateScore();
    fnSetFlag(kFlagGameWon, fnIsGameWon());
    if (fnAllTableauCardsFaceUp() && !fnEndGame())
        fnShowBareTable();
    return true;
}
