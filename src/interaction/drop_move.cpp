#include "interaction/drop_move.h"

#include "foundation/program_state.h"
#include "model/drag_state.h"
#include "model/main_game.h"
#include "play/commands/drag_drop.h"
#include "play/commands/table.h"
#include "play/moves/autoplay.h"
#include "play/session/game_end.h"
#include "rendering/status_bar.h"
#include "rendering/table_erase.h"

bool fnTryDropHeldCard(int& returnedCard, int left, int top, int right, int bottom, bool noPutBack)
{
    if (!gMainGame)
        return false;
    TMainGame& game = *gMainGame;
    const int card = game.HeldCard;
    if (card <= 0)
        return false;
    const int mode = game.MoveMode;
    if (game.DragStarted == 1) {
        // An ordinary player's drop: the candidates under the rectangle, no lift (the press lifted it),
        // animated, the player's own move.
        if (fnDropCard(card, {left, top, right, bottom}, {}, {.Animate = true, .TutorCheck = true})) {
            if (fnGetFlag(kFlagGameWon))
                fnEndGame();
            if (mode == 1) {
                game.SelectedCard = 0;
                game.SelectionClicks = 0;
            }
            return true;
        }
    }
    if (noPutBack)
        return false;
    if (mode != 1 || game.DragStarted == 0) {
        // The press lifted the card off its pile (drag and drop, or a click without movement): it goes back.
        returnedCard = card;
        fnReturnCardToPile(card);
        return false;
    }
    // Point and click: the card never left its pile; only the selection mark goes.
    if (game.Table && game.Table->PointAndClick)
        game.Table->PointAndClick->Deselect(
            true, true, game.SelectedCard, card, TPileKind::None, 0, false, gDragRect, true);
    return false;
}

void fnFinishMove(int x, int y)
{
    fnHidePeekedCard();
    // Fills the empty tableau piles, then lets automatic play run while the Autoplay command is down and
    // enabled, filling again after every run that moved.
    fnFillAndAutoplay();
    fnUpdatePileHint(false, x, y);
}
