#include "play/commands/stock_play_through.h"

#include "foundation/card_codes.h"
#include "foundation/card_sizes.h"
#include "model/cards_table.h"
#include "model/drag_state.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "play/moves/card_bounce.h"
#include "play/moves/move_executor.h"
#include "play/moves/own_moves.h"
#include "play/moves/tableau_fill.h"
#include "rendering/card_animation.h"
#include "rendering/card_position.h"
#include "rendering/pile_drawing.h"
#include "rules/move_rules.h"

#include <string>

namespace {

// The pause that lets the player see where a card goes before the next one moves.
constexpr int kPlayPause = 400;

void redraw(std::string_view name)
{
    fnRedrawPileByName(name, 0, 0, DrawSurface::BackBuffer);
    fnRedrawPileByName(name, 0, 0, DrawSurface::MainWindow);
}

// The card is shown face up where it lies.
void turnUp(int card, std::string_view pile)
{
    if (card <= 0)
        return;
    fnSetCardFace(gCardsTable, card, "1");
    redraw(pile);
}

// The card goes to the named pile through the executor, flying from (x, y).
void place(int card, std::string_view target, int x, int y, TPileKind kind, int index)
{
    int toX = 0;
    int toY = 0;
    fnLandingPlace(target, toX, toY);
    const int dragHeight = gDragHeight;
    gDragHeight = gCardHeight;
    fnLiftCardFromPile(card, true);
    fnAnimateCardMove(card, x, y, toX, toY, 1, kind, index, false, false, false, true);
    fnMoveToPile(card, target);
    gDragHeight = dragHeight;
}

// The stock's place, or the place of tableau pile `index`.
void placeOf(int index, int& x, int& y)
{
    if (index < 0) {
        x = gMainGame ? gMainGame->GetStockX(kStockLine) : 0;
        y = gMainGame ? gMainGame->GetStockY(kStockLine) : 0;
        return;
    }
    x = fnTableauX(index);
    y = fnTableauY(index);
}

} // namespace

bool fnSendCardToFoundation(int card, int source, int x, int y)
{
    if (card <= 0)
        return false;
    for (int f = 0; f < fnFoundationPilesInPlay(); ++f) {
        const std::string& line = gDestPiles.line(f);
        const int top = line.empty() ? -1 : fnPileTopCode(line);
        if (!fnCanPlaceCard(top, card, gGameRules[Rule::FoundationStartRank + f],
                gGameRules[Rule::FoundationStartRank], gGameRules[Rule::FoundationDirection + f],
                gGameRules[Rule::FoundationBuildCode + f], true, gGameRules[Rule::TableauWrapMode + f] > 0,
                f))
            continue;
        if (source >= 0) {
            // The card the taken one covered shows before the taken one flies.
            const std::string& pile = gFilaPiles.line(source);
            const int slots = fnPileSlotCount(pile);
            if (slots >= 2) {
                fnAutomaticPause(kPlayPause);
                turnUp(fnPileSlotCode(pile, slots - 2), fnTableauPile(source).Name());
            }
        }
        place(card, fnFoundationPile(f).Name(), x, y, TPileKind::Foundation, f);
        return true;
    }
    return false;
}

bool fnPlayStockCard()
{
    int card = fnPileTopCode(gMazzoPiles.line(kStockLine));
    if (card <= 0)
        return true;
    const int steps = fnSnapshotStepCount(1);
    int x = 0;
    int y = 0;
    placeOf(-1, x, y);
    int source = -1;
    int uncovered = -1;
    // Every card placed is a card taken off the table's stock or piles, so the play ends.
    for (bool first = true;; first = false) {
        if (fnSendCardToFoundation(card, source, x, y))
            break;
        if (!first) {
            fnAutomaticPause(kPlayPause);
            turnUp(uncovered, fnTableauPile(source).Name());
        }
        const int rank = fnCardRank(card);
        if (rank == kKing || rank < 1 || rank > fnTableauPilesInPlay()) {
            if (fnReservePilesInPlay() > 0)
                place(card, fnReservePile(0).Name(), x, y, TPileKind::Reserve, 0);
            fnSendCardToFoundation(uncovered, -1, x, y);
            break;
        }
        const int pile = rank - 1;
        place(card, fnTableauPile(pile).Name(), x, y, TPileKind::Tableau, pile);
        // The card just placed goes under the pile; the pile's top card plays on.
        const std::string line = gFilaPiles.line(pile);
        gFilaPiles.setLine(pile, line.substr(line.size() - 3) + line.substr(0, line.size() - 3));
        const int top = fnPileTopCode(gFilaPiles.line(pile));
        turnUp(top, fnTableauPile(pile).Name());
        if (fnSendCardToFoundation(uncovered, -1, x, y))
            break;
        const int slots = fnPileSlotCount(gFilaPiles.line(pile));
        if (slots <= 1)
            break;
        source = pile;
        placeOf(pile, x, y);
        uncovered = fnPileSlotCode(gFilaPiles.line(pile), slots - 2);
        if (fnCardRank(top) == rank) {
            fnAutomaticPause(kPlayPause);
            fnBounceCard(top, pile, x, y);
            break;
        }
        card = top;
    }
    // The click is one undo step: the steps of the later placements join the first.
    const int pushed = fnSnapshotStepCount(1) - steps;
    if (pushed > 1)
        fnDropLastUndoSteps(pushed - 1);
    return true;
}
