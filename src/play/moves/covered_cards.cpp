/*
 * Walks the tableau pile by pile, changing faces in the card table while the pile lines stay as
 * they are, then redraws that pile before going on.
 */
#include "play/moves/covered_cards.h"

#include "model/cards_table.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "play/moves/tableau_fill.h"
#include "rendering/pile_drawing.h"

#include <string>

namespace {

// The pause that lets the player see the cards before they turn over.
constexpr int kTurnPauseMs = 200;

} // namespace

void fnSetCoveredTableauCardsFace(bool faceDown)
{
    const char* face = faceDown ? "0" : "1";
    for (int pile = 0; pile < fnTableauPilesInPlay(); ++pile) {
        const std::string& line = gFilaPiles.line(pile);
        if (fnPileCardCount(line) == 0)
            continue;
        // Stopping one short spares the top slot: with three slots, only 0 and 1 are visited.
        for (int slot = 0; slot + 1 < fnPileSlotCount(line); ++slot) {
            const int card = fnPileSlotCode(line, slot);
            if (card > 0 && fnIsCardFaceDown(card) != faceDown)
                fnSetCardFace(gCardsTable, card, face);
        }
        // The wait comes before each non-empty pile's redraw, so piles turn in sequence and seven
        // of them take at least 1.4 seconds.
        if (faceDown)
            fnAutomaticPause(kTurnPauseMs);
        const std::string name = fnTableauPile(pile).Name();
        for (const DrawSurface surface : {DrawSurface::MainWindow, DrawSurface::BackBuffer})
            fnRedrawPileByName(name, fnTableauX(pile), fnTableauY(pile), surface);
    }
}
