/*
 * Answers whether a game belongs to a family from one constant table. Each row pairs a family with
 * its game ids and their count, and the lookup finds the family's row, then searches its counted
 * ids. A game may stand in several rows, as the pyramid games do.
 */
#include "model/game_families.h"

#include <algorithm>
#include <array>

namespace {

struct TFamilyMembers {
    TGameFamily Family;
    // How many entries of Ids are in use. Shorter rows leave the rest at zero, so a count set too
    // high would let id 0 pass as a member.
    int Count;
    std::array<int, 5> Ids;
};

// The lookup stops at the first row of a family, so a second row for the same family would go
// unread.
constexpr std::array<TFamilyMembers, 9> kFamilies = {{
    {TGameFamily::PyramidPairs, 4,
        {GameId::Pyramid, GameId::CoveringPyramid, GameId::SevensPyramid, GameId::ClearThePyramid}},
    {TGameFamily::FoundationSelection, 5,
        {GameId::FourteenOut, GameId::Pyramid, GameId::CoveringPyramid, GameId::SevensPyramid,
            GameId::ClearThePyramid}},
    {TGameFamily::GolfDiscards, 3, {GameId::Golf, GameId::BlackHole, GameId::TwinPyramidGolf}},
    {TGameFamily::GolfStock, 2, {GameId::Golf, GameId::TwinPyramidGolf}},
    {TGameFamily::Memory, 4, {GameId::AceToKing, GameId::Pairs, GameId::ForgetMeNot, GameId::Concentration}},
    {TGameFamily::PokerHands, 2, {GameId::PokerSquares, GameId::PokerSquaresVariant}},
    {TGameFamily::CountedHands, 4,
        {GameId::PokerSquares, GameId::PokerSquaresVariant, GameId::Cribbage, GameId::FillEveryPile}},
    {TGameFamily::PilesOfFour, 2, {GameId::GuardedPilesOfFour, GameId::PilesOfFour}},
    {TGameFamily::RightButtonGaps, 4,
        {GameId::Montana, GameId::TwoSidedMontana, GameId::CircularMontana, GameId::ColumnsToThirty}},
}};

} // namespace

bool fnIsGameInFamily(TGameFamily family, int id)
{
    for (const TFamilyMembers& members : kFamilies) {
        if (members.Family == family) {
            const auto end = members.Ids.begin() + members.Count;
            return std::find(members.Ids.begin(), end, id) != end;
        }
    }
    return false;
}
