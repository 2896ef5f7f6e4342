/*
 * Answers the elementary questions that build rules combine. The rank tests are plain arithmetic
 * on two ranks, target first and moving card second, and touch no table state. The pile readings
 * look at the live pile lines, the rules record and the game object when called, so an answer can
 * go stale once a card moves or another game is loaded. Pile indexes are 0-based here, while
 * location codes start at 1 for the tableau and run downwards for the other piles converted here.
 */
#include "rules/rule_predicates.h"

#include "foundation/card_codes.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

// A pile index outside its kind would read a neighbouring kind's parameter; it reads as 0 instead.
int pileParameter(int base, int index, int pileCount)
{
    return index >= 0 && index < pileCount ? gGameRules[base + index] : 0;
}

} // namespace

bool fnSameSuit(int cardA, int cardB)
{
    return fnCardSuit(static_cast<std::int16_t>(cardA)) == fnCardSuit(static_cast<std::int16_t>(cardB));
}

// Two cards outside the first colour group also match, because the two yes/no answers are compared
// with each other.
bool fnSameColourGroup(int cardA, int cardB)
{
    return fnIsFirstColorCard(cardA) == fnIsFirstColorCard(cardB);
}

// The pile number splits into row (tens) and column (units). Pile 23 is row 2, column 3, so it
// wants rank 4 in the suit numbered 1.
bool fnIsOwnRowPlaceCard(int card, int pile)
{
    constexpr std::array kRowSuits {0, 2, 1, 3};
    constexpr int kRowLength = 10;
    // The range test must come before the suit lookup, since pile 40 would index a fifth entry in
    // an array of four.
    if (card <= 0 || pile < 0 || pile >= kRowLength * static_cast<int>(kRowSuits.size()))
        return false;
    return fnCardRank(card) == pile % kRowLength + 1
        && fnCardSuit(static_cast<std::int16_t>(card)) == kRowSuits[static_cast<std::size_t>(pile / kRowLength)];
}

// The order of the arguments matters: a 6 moving onto a 5 is one up, a 5 moving onto a 6 is not.
bool fnIsOneUp(int targetRank, int movingRank)
{
    return movingRank == targetRank + 1;
}

bool fnIsOneDown(int targetRank, int movingRank)
{
    return movingRank == targetRank - 1;
}

bool fnIsAceOnKing(int targetRank, int movingRank)
{
    return targetRank == kKing && movingRank == kAce;
}

bool fnIsKingOnAce(int targetRank, int movingRank)
{
    return targetRank == kAce && movingRank == kKing;
}

bool fnIsOneUpOrDown(int targetRank, int movingRank)
{
    return fnIsOneUp(targetRank, movingRank) || fnIsOneDown(targetRank, movingRank);
}

bool fnIsOneUpOrDownWithWrap(int targetRank, int movingRank)
{
    return fnIsOneUpOrDown(targetRank, movingRank) || fnIsAceOnKing(targetRank, movingRank)
        || fnIsKingOnAce(targetRank, movingRank);
}

// Both comparisons are needed. From 12 with k = 1 the sum 13 matches the king directly, while its
// remainder is 0; from 13 with k = 1 the sum 14 matches no rank, but its remainder 1 is the ace.
bool fnIsStepWithWrap(int targetRank, int movingRank, int k)
{
    return movingRank == targetRank + k || movingRank == (targetRank + k) % kKing;
}

bool fnIsFoundationLocation(int location)
{
    return location >= -20 && location <= -1;
}

bool fnIsStockGroupLocation(int location)
{
    return location == kLocationStock || location == kLocationWaste || location == kLocationThirdStock;
}

int fnTableauPileOf(int card)
{
    const int location = fnLocateCard(card);
    // Tableau locations count from 1, so location 1 becomes pile 0.
    return fnIsTableauLocation(location) ? location - 1 : -1;
}

int fnReserveOf(int card)
{
    const int location = fnLocateCard(card);
    // Reserve locations run down from -21, just past the foundations: -21 is reserve 0 and -22 is
    // reserve 1.
    return fnIsReserveLocation(location) ? -21 - location : -1;
}

int fnFoundationCardCount(int foundation)
{
    return fnPileSlotCount(gDestPiles.line(foundation));
}

int fnTableauCardCount(int pile)
{
    return fnPileSlotCount(gFilaPiles.line(pile));
}

int fnReserveCardCount(int reserve)
{
    return fnPileSlotCount(gAppoggPiles.line(reserve));
}

int fnStockCardCount()
{
    return fnPileSlotCount(gMazzoPiles.line(kStockLine));
}

int fnWasteCardCount()
{
    return fnPileSlotCount(gMazzoPiles.line(kWasteLine));
}

int fnFoundationTopCard(int foundation)
{
    return fnPileTopCode(gDestPiles.line(foundation));
}

int fnFoundationBottomCard(int foundation)
{
    return fnPileBottomCode(gDestPiles.line(foundation));
}

int fnTableauTopCard(int pile)
{
    return fnPileTopCode(gFilaPiles.line(pile));
}

int fnTableauBottomCard(int pile)
{
    return fnPileBottomCode(gFilaPiles.line(pile));
}

int fnFoundationStartRank(int foundation)
{
    return pileParameter(59, foundation, kFoundationPileCount);
}

int fnFoundationDirection(int foundation)
{
    return pileParameter(75, foundation, kFoundationPileCount);
}

int fnTableauStartRank(int pile)
{
    return pileParameter(139, pile, kTableauPileCount);
}

int fnTableauDirection(int pile)
{
    return pileParameter(179, pile, kTableauPileCount);
}

int fnTableauWrapMode(int pile)
{
    return pileParameter(259, pile, kTableauPileCount);
}

int fnCurrentStockPass()
{
    return gMainGame ? gMainGame->StockPass : 0;
}

// Gives the same answer as fnIsOneUpOrDown for any two ranks, so a change to the meaning of a step
// concerns both.
bool fnIsAdjacent(int targetRank, int movingRank)
{
    return fnIsOneUp(targetRank, movingRank) || fnIsOneDown(targetRank, movingRank);
}

bool fnIsAdjacentWithWrap(int targetRank, int movingRank)
{
    return fnIsAdjacent(targetRank, movingRank) || fnIsAceOnKing(targetRank, movingRank)
        || fnIsKingOnAce(targetRank, movingRank);
}

// Follows a sequence upwards through the wrap, as in queen, king, ace; an ace is accepted on a
// king but a king on an ace is not.
bool fnIsUpOrAceOnKing(int targetRank, int movingRank)
{
    return fnIsOneUp(targetRank, movingRank) || fnIsAceOnKing(targetRank, movingRank);
}

// The downward counterpart: two, ace, king goes through, while an ace on a king is refused.
bool fnIsDownOrKingOnAce(int targetRank, int movingRank)
{
    return fnIsOneDown(targetRank, movingRank) || fnIsKingOnAce(targetRank, movingRank);
}
