#include "play/special/cycle_games.h"

#include "foundation/card_codes.h"
#include "foundation/card_sizes.h"
#include "foundation/program_state.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "play/moves/own_moves.h"
#include "play/moves/tableau_fill.h"
#include "rendering/card_animation.h"
#include "rendering/pile_drawing.h"
#include "rendering/status_bar.h"
#include "rules/score.h"
#include "rules/won_test.h"

#include <string>

namespace {

// The clock has a pile per rank; the last is the kings' pile.
constexpr int kClockPiles = 13;
constexpr int kKingsPile = kClockPiles - 1;
// A Jack and a King pull onto the foundation this many places before their own.
constexpr int kPartnerDistance = 4;
// The thirteen piles whose first cards make the collected run.
constexpr int kRunPiles = 13;

int gameId()
{
    return gGameRules[Rule::GameId];
}

int slotsOf(int index)
{
    return fnPileSlotCount(gFilaPiles.line(index));
}

int topOf(int index)
{
    return fnPileTopCode(gFilaPiles.line(index));
}

// The card `fromTop` places under the top card of tableau pile `index`; 0 when there is none.
int underTop(int index, int fromTop = 1)
{
    const std::string& line = gFilaPiles.line(index);
    const int slots = fnPileSlotCount(line);
    return slots > fromTop ? fnPileSlotCode(line, slots - 1 - fromTop) : 0;
}

void redrawTableau(int index)
{
    const std::string name = fnTableauPile(index).Name();
    fnRedrawPileByName(name, 0, 0, DrawSurface::BackBuffer);
    fnRedrawPileByName(name, 0, 0, DrawSurface::MainWindow);
}

void scoreAndTestWon()
{
    fnUpdateScore();
    fnSetFlag(kFlagGameWon, fnIsGameWon());
}

// The top card goes under the pile and the card it uncovers turns face up.
void rotateOnce(int index)
{
    const std::string line = gFilaPiles.line(index);
    if (line.size() < 3)
        return;
    gFilaPiles.setLine(index, line.substr(line.size() - 3) + line.substr(0, line.size() - 3));
    fnSetCardFace(gCardsTable, topOf(index), "1");
    redrawTableau(index);
}

// The first pile after `index` (wrapping to the first pile) whose top card is face down; -1 for none.
int nextFaceDownPile(int index)
{
    for (int step = 1; step < kClockPiles; ++step) {
        const int pile = (index + step) % kClockPiles;
        if (topOf(pile) > 0 && fnIsCardFaceDown(topOf(pile)))
            return pile;
    }
    return -1;
}

// The pile the clock turns next after pile `index` showed its card, or -1 when the cycle stops.
int nextCyclePile(int index)
{
    const int top = topOf(index);
    if (top <= 0 || fnIsCardFaceDown(top) || fnCardRank(top) != index + 1)
        return -1;
    const int under = underTop(index);
    if (under > 0 && fnIsCardFaceDown(under))
        return index;
    return index == kKingsPile ? -1 : nextFaceDownPile(index);
}

bool ranksRunFrom(int start)
{
    for (int k = 0; k < kRunPiles; ++k) {
        const int first = fnPileBottomCode(gFilaPiles.line((start + k) % kRunPiles));
        if (first <= 0 || fnCardRank(first) != k + 1)
            return false;
    }
    return true;
}

} // namespace

bool fnPullPredecessorToFoundation(int card)
{
    const int rank = fnCardRank(card);
    if (gameId() != GameId::JackAndKingFoundations || (rank != kJack && rank != kKing))
        return false;
    // The Jack pulls the Ace of its suit and deck, the King the Queen.
    const int pulled = rank == kJack ? card - (kJack - 1) : card - 1;
    int foundation = -1;
    for (int i = 0; i < fnFoundationPilesInPlay() && foundation < 0; ++i) {
        if (fnPileTopCode(gDestPiles.line(i)) == card)
            foundation = i;
    }
    const TPileKind pulledFrom = fnFindCardPileKind(pulled, kFindOnly);
    if (foundation < kPartnerDistance || pulledFrom == TPileKind::None || pulledFrom == TPileKind::Foundation)
        return false;
    const std::string target = fnFoundationPile(foundation - kPartnerDistance).Name();
    int x = 0;
    int y = 0;
    fnLandingPlace(target, x, y);
    fnMoveCardOnItsOwn(pulled, target, x, y, true);
    fnRedrawPileByName(fnFoundationPile(foundation).Name(), 0, 0, DrawSurface::BackBuffer);
    fnRedrawPileByName(fnFoundationPile(foundation).Name(), 0, 0, DrawSurface::MainWindow);
    return true;
}

bool fnRotatePileTopToBottom(int index)
{
    if (index < 0 || index >= fnTableauPilesInPlay())
        return true;
    rotateOnce(index);
    fnContinueCardCycle(index);
    return true;
}

bool fnContinueCardCycle(int index)
{
    if (gameId() != GameId::SuitRowClock && index >= 0 && index < kClockPiles) {
        // Each turn shows one more card or ends the cycle; the table never holds more turns than cards.
        for (int turns = 0, pile = nextCyclePile(index); pile >= 0 && turns < kLastCardCode; ++turns) {
            rotateOnce(pile);
            pile = nextCyclePile(pile);
        }
    }
    // The player's drop that set the cycle off ends a won game.
    scoreAndTestWon();
    return true;
}

bool fnCollectRankCycleToFoundation()
{
    if (fnTableauPilesInPlay() < kRunPiles)
        return false;
    int start = -1;
    for (int s = 0; s < kRunPiles && start < 0; ++s) {
        if (ranksRunFrom(s))
            start = s;
    }
    if (start < 0)
        return false;
    const int foundation = gameId() == GameId::SwapCollection ? 1 : 0;
    if (foundation >= fnFoundationPilesInPlay())
        return false;
    const std::string target = fnFoundationPile(foundation).Name();
    int x = 0;
    int y = 0;
    fnLandingPlace(target, x, y);
    for (int pile = 0; pile < kRunPiles; ++pile) {
        const int card = fnPileBottomCode(gFilaPiles.line(pile));
        fnMoveCardOnItsOwn(card, target, x, y, false);
        fnSetCardFace(gCardsTable, card, "0");
        redrawTableau(pile);
    }
    fnRedrawPileByName(target, 0, 0, DrawSurface::BackBuffer);
    fnIncMoves();
    return true;
}

void fnMoveCardFromUnderTop(int card, int sourceLocation)
{
    const int location = fnLocateCard(card);
    if (!fnIsTableauLocation(sourceLocation) || !fnIsTableauLocation(location) || location == sourceLocation)
        return;
    const int source = sourceLocation - 1;
    const int target = location - 1;
    if (source >= fnTableauPilesInPlay() || slotsOf(target) < 2)
        return;
    const int covered = underTop(target);
    const std::string& line = gFilaPiles.line(target);
    const std::string coveredCode = fnZeroPad(covered, 3);
    fnAnimateCardMove(covered, fnTableauX(target), fnTableauY(target), fnTableauX(source), fnTableauY(source),
        4, TPileKind::Tableau, source, false, false, false, true);
    gFilaPiles.setLine(target, line.substr(0, line.size() - 6) + line.substr(line.size() - 3));
    gFilaPiles.setLine(source, gFilaPiles.line(source) + coveredCode);
    redrawTableau(source);
    redrawTableau(target);
    scoreAndTestWon();
}

void fnEmptyReserveToFoundations(int index)
{
    if (index < 0 || index >= fnFoundationPilesInPlay() || gDestPiles.line(index).empty()
        || fnReservePilesInPlay() < 1)
        return;
    fnPushUndoState(1, 1);
    const std::string reserve = fnReservePile(0).Name();
    while (!gAppoggPiles.line(0).empty()) {
        const int card = fnPileTopCode(gAppoggPiles.line(0));
        const int foundation = fnCardRank(card) - 1;
        if (foundation < 0 || foundation >= fnFoundationPilesInPlay())
            break;
        const std::string target = fnFoundationPile(foundation).Name();
        int x = 0;
        int y = 0;
        fnLandingPlace(target, x, y);
        if (!fnMoveCardOnItsOwn(card, target, x, y, false))
            break;
        fnAutomaticPause(30);
    }
    while (!gDestPiles.line(index).empty()) {
        int x = 0;
        int y = 0;
        fnLandingPlace(reserve, x, y);
        if (!fnMoveCardOnItsOwn(fnPileBottomCode(gDestPiles.line(index)), reserve, x, y, false))
            break;
        fnAutomaticPause(30);
    }
    fnIncMoves();
    scoreAndTestWon();
}
