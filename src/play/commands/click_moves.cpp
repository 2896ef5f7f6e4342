#include "play/commands/click_moves.h"

#include "model/game_families.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "play/special/calculation_games.h"
#include "rules/direction_digits.h"
#include "rules/group_selection.h"

#include <string>

namespace {

void addClick(std::vector<TPlayMove>& moves, TTableClick click, const TPileRef& pile, int slot)
{
    TPlayMove move;
    move.Source = pile.Name();
    move.FromSlot = slot;
    move.Click = click;
    moves.push_back(move);
}

// A click on every card of the line, counted from 1 at the bottom.
void addCardClicks(std::vector<TPlayMove>& moves, TTableClick click, const TPileRef& pile, const std::string& line)
{
    for (int slot = 1; slot <= fnPileSlotCount(line); ++slot) {
        if (fnPileSlotCode(line, slot - 1) > 0)
            addClick(moves, click, pile, slot);
    }
}

void addTopClick(
    std::vector<TPlayMove>& moves, TTableClick click, const TPileRef& pile, const std::string& line)
{
    if (!line.empty())
        addClick(moves, click, pile, 0);
}

} // namespace

bool fnIsGamePlayedByClicks()
{
    const int id = gGameRules[Rule::GameId];
    return fnIsGameInFamily(TGameFamily::FoundationSelection, id)
        || fnIsGameInFamily(TGameFamily::GolfDiscards, id) || fnIsGameInFamily(TGameFamily::Memory, id)
        || id == GameId::GridChain || id == GameId::GuessTheNextRank
        || fnIsGroupSelectionGame(id, gGameRules[Rule::Variant]) || fnFoundationOneIsSelection();
}

std::vector<TPlayMove> fnListClickMoves()
{
    std::vector<TPlayMove> moves;
    if (gMazzoPiles.line(kStockLine).empty()) {
        for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
            if (fnIsReversiblePile(i))
                addTopClick(moves, TTableClick::Ctrl, fnTableauPile(i), gFilaPiles.line(i));
        }
    }
    if (fnIsGameInFamily(TGameFamily::RightButtonGaps, gGameRules[Rule::GameId])) {
        for (int i = 0; i < fnTableauPilesInPlay(); ++i)
            addCardClicks(moves, TTableClick::Right, fnTableauPile(i), gFilaPiles.line(i));
    }
    // The rank exchange game swaps a foundation with the reserve on a click on the foundation's card.
    if (gGameRules[Rule::GameId] == GameId::RankFoundationsExchange) {
        for (int i = 0; i < fnFoundationPilesInPlay(); ++i)
            addTopClick(moves, TTableClick::Left, fnFoundationPile(i), gDestPiles.line(i));
    }
    // The play-through clock plays its stock by its own click; the stock move does not.
    if (gGameRules[Rule::GameId] == GameId::PlayThroughClock)
        addTopClick(moves, TTableClick::Left, kStockPile, gMazzoPiles.line(kStockLine));
    if (!fnIsGamePlayedByClicks())
        return moves;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i)
        addCardClicks(moves, TTableClick::Left, fnTableauPile(i), gFilaPiles.line(i));
    for (int i = 0; i < fnReservePilesInPlay(); ++i)
        addCardClicks(moves, TTableClick::Left, fnReservePile(i), gAppoggPiles.line(i));
    for (int i = 0; i < fnFoundationPilesInPlay(); ++i)
        addTopClick(moves, TTableClick::Left, fnFoundationPile(i), gDestPiles.line(i));
    addTopClick(moves, TTableClick::Left, kWastePile, gMazzoPiles.line(kWasteLine));
    addTopClick(moves, TTableClick::Left, kThirdStockPile, gMazzoPiles.line(kThirdStockLine));
    // The stock of these games may answer a click in its own way (onto the discard pile, or taking its
    // card into a selection), not only as the stock move does.
    addTopClick(moves, TTableClick::Left, kStockPile, gMazzoPiles.line(kStockLine));
    // The run game's button sends a selection off; it is pressed only when the selection may go.
    if (gGameRules[Rule::GameId] == GameId::RunDiscard && fnSelectedRunFault() == nullptr) {
        TPlayMove press;
        press.Button = true;
        moves.push_back(press);
    }
    return moves;
}
