/*
 * Decides whether a card may land on a tableau pile of this two-half game and carries the drop
 * out. The test fills in both foundation indexes, and the drop uses them without searching again.
 * A pair first comes together on the target pile, then each card flies from there to its
 * foundation, and the undo and move counters are afterwards trimmed to a single step.
 */
#include "play/rows/paired_halves.h"

#include "foundation/card_codes.h"
#include "foundation/program_state.h"
#include "model/drag_state.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "play/commands/table.h"
#include "play/moves/move_executor.h"
#include "play/session/game_end.h"
#include "rendering/card_animation.h"
#include "rendering/card_position.h"
#include "rendering/status_bar.h"
#include "rules/rule_predicates.h"
#include "rules/won_test.h"

#include <string>

namespace {

constexpr int kHalf = 20;
constexpr int kPiles = 2 * kHalf;
constexpr int kFoundationGroup = 4;

// Pile 19 is the last of the lower half and 20 the first of the upper. An index outside 0 to 39
// would count as lower, so callers check the range first.
bool inUpperHalf(int pile)
{
    return pile >= kHalf && pile < kPiles;
}

// The first foundation of the pile's group whose top card has the card's suit and lies one rank above
// it (upper half, building down) or below it (lower half, building up); -1 for none.
int foundationFor(int card, int pile)
{
    const bool upper = inUpperHalf(pile);
    const int first = upper ? 0 : kFoundationGroup;
    for (int f = first; f < first + kFoundationGroup; ++f) {
        const int top = fnFoundationTopCard(f);
        // An empty foundation accepts nothing here, since there is no top card to build on.
        if (top <= 0 || !fnSameSuit(top, card))
            continue;
        // A card of rank 9 from pile 25 needs a 10 of its suit on foundations 0 to 3, while one
        // from pile 5 needs an 8 on foundations 4 to 7.
        if (fnCardRank(top) == fnCardRank(card) + (upper ? 1 : -1))
            return f;
    }
    return -1;
}

int firstCard(int pile)
{
    return fnTableauBottomCard(pile);
}

void flyTo(int card, int fromX, int fromY, int toX, int toY, TPileKind kind, int index)
{
    fnLiftCardFromPile(card, true);
    fnAnimateCardMove(card, fromX, fromY, toX, toY, 4, kind, index, false, false, false, true);
}

void flyToFoundation(int card, int pile, int foundation)
{
    const TPileRef target = fnFoundationPile(foundation);
    const TPileRef from = fnTableauPile(pile);
    flyTo(card, fnPileCardLeft(from.Name(), pile, 0, false), fnPileCardTop(from.Name(), pile, 0, false),
        fnPileCardLeft(target.Name(), foundation, 0, true), fnPileCardTop(target.Name(), foundation, 0, true),
        TPileKind::Foundation, foundation);
    fnMoveToPile(card, target.Name());
}

} // namespace

bool fnIsPileTopPlayable(int pile, int& foundation)
{
    foundation = -1;
    if (pile < 0 || pile >= kPiles)
        return false;
    const int card = firstCard(pile);
    if (card <= 0)
        return false;
    foundation = foundationFor(card, pile);
    return foundation >= 0;
}

bool fnCanPairOntoTableauCard(int card, int target, int& source, int& targetFoundation, int& cardFoundation)
{
    source = -1;
    targetFoundation = -1;
    cardFoundation = -1;
    if (target < 0 || target >= kPiles)
        return false;
    const int location = fnLocateCard(card);
    // Locations 1 to 40 are the tableau piles, so location 7 is pile index 6.
    const bool onTableau = location >= 1 && location <= kPiles;
    if (firstCard(target) <= 0) {
        if (location != kLocationWaste)
            return false;
        // Here the source is the waste location less one, not a tableau pile, and both foundation
        // indexes stay -1.
        source = location - 1;
        return true;
    }
    // A card lands on a card only from the other half, and only when both can then go to a foundation.
    if (!onTableau || inUpperHalf(location - 1) == inUpperHalf(target))
        return false;
    source = location - 1;
    return fnIsPileTopPlayable(source, cardFoundation) && fnIsPileTopPlayable(target, targetFoundation);
}

bool fnPairOntoTableauCard(int card, int target, bool fromClick)
{
    int source = -1;
    int targetFoundation = -1;
    int cardFoundation = -1;
    if (!gMainGame || !fnCanPairOntoTableauCard(card, target, source, targetFoundation, cardFoundation))
        return false;
    TMainGame& game = *gMainGame;
    int fromX = gDragRect.Left;
    int fromY = gDragRect.Top;
    if (fromClick) {
        int bottom = 0;
        int right = 0;
        fnFindCardRect(card, fromX, fromY, bottom, right);
    }
    if (game.MoveMode != 0 && game.SelectedCard != 0 && game.Table && game.Table->PointAndClick)
        game.Table->PointAndClick->CancelSelection();
    const TPileRef pile = fnTableauPile(target);
    flyTo(card, fromX, fromY, gFilaX[static_cast<std::size_t>(target)],
        gFilaY[static_cast<std::size_t>(target)], TPileKind::Tableau, target);
    // Taken before the arriving card joins the pile, so it names the card that was already there.
    const int targetCard = firstCard(target);
    if (targetCard <= 0) {
        // A single move needs no trimming of steps or counts, so this path leaves before it.
        fnMoveToPile(card, pile.Name());
        return true;
    }
    // The pair is one move and one undo step, whatever the three moves below push and count.
    const int stepsBefore = fnSnapshotStepCount(1);
    const int movesBefore = fnGetIntValue(kIntMoves);
    fnMoveToPile(card, pile.Name());
    flyToFoundation(card, target, cardFoundation);
    flyToFoundation(targetCard, target, targetFoundation);
    // If 7 steps stood before and 10 stand now, 10 - 7 - 1 = 2 are dropped and 8 remain; the move
    // count below is cut the same way.
    const int extraSteps = fnSnapshotStepCount(1) - stepsBefore - 1;
    if (extraSteps > 0)
        fnDropLastUndoSteps(extraSteps);
    const int extraMoves = fnGetIntValue(kIntMoves) - movesBefore - 1;
    if (extraMoves > 0)
        fnDecMoves(extraMoves);
    // Judged once both cards have gone to their foundations and the counters are trimmed.
    fnSetFlag(kFlagGameWon, fnIsGameWon());
    if (fnGetFlag(kFlagGameWon))
        fnEndGame();
    return true;
}
