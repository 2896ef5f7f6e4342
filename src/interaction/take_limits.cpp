#include "interaction/take_limits.h"

#include "model/cards_table.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"

namespace {

constexpr int kRowLength = 8;
// Piles 9-16 of the locked-piles game (0-based indexes).
constexpr int kFirstLocked = 8;
constexpr int kLastLocked = 15;
// The last row of the forty-pile game, whose cards are always free (0-based indexes 32-39).
constexpr int kFreeRowStart = 32;

bool emptyPile(int index)
{
    return fnPileSlotCount(gFilaPiles.line(index)) == 0;
}

// The forty-pile game: a card is free when the place above or below it, or for the first row its reserve,
// is empty.
bool freeInRowsOfEight(int index)
{
    if (index >= kFreeRowStart)
        return true;
    if (index >= kRowLength)
        return emptyPile(index - kRowLength) || emptyPile(index + kRowLength);
    return gAppoggPiles.line(index).empty() || emptyPile(index + kRowLength);
}

} // namespace

bool fnLimitedTableauPress(std::string_view pileName, int card, bool& take)
{
    take = false;
    const int index = TPileRef::Parse(pileName).Index;
    switch (gGameRules[Rule::GameId]) {
    case GameId::Clock:
    case GameId::SuitRowClock:
        take = fnPileTopCode(gFilaPiles.line(index)) == card && !fnIsCardFaceDown(card);
        return true;
    case GameId::LockedPiles:
        return index >= kFirstLocked && index <= kLastLocked;
    case GameId::FortyPilesEightReserves:
        return !freeInRowsOfEight(index);
    default:
        return false;
    }
}
