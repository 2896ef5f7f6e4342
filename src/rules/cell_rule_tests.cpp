/*
 * Answers yes or no for tableaus whose piles are cells of a fixed board: an open 5 x 5 board, a
 * framed grid, an addition pyramid and columns filled row by row. The frame and the pyramid are
 * described by small tables of pile numbers, and the other two boards work out neighbours by
 * arithmetic on the pile index. Occupancy is read from the live tableau lists through cellFilled.
 * The 5 x 5 board also compares them with the newest undo snapshot to find the cell filled last.
 */
#include "rules/cell_rule_tests.h"

#include "foundation/card_codes.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "rules/rule_predicates.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr int kBoardSide = 5;
constexpr int kBoardCells = kBoardSide * kBoardSide;

bool cellFilled(int pile)
{
    return fnPileCardCount(gFilaPiles.line(pile)) > 0;
}

// A snapshot line holds a card: some four-character group has a code other than 000.
bool snapshotHoldsCard(std::string_view line)
{
    // Groups start every four characters and only the first three are the code, so a final group
    // without its fourth character is still read.
    for (std::size_t at = 0; at + 3 <= line.size(); at += 4) {
        if (line.substr(at, 3) != "000")
            return true;
    }
    return false;
}

// The cell the last move filled, or -1 when the undo stacks cannot tell.
int lastFilledCell()
{
    const int lines = gUndoFilaPiles.count();
    if (lines < kTableauPileCount)
        return -1;
    // The stack holds one line per tableau pile for each snapshot, so the newest snapshot is its
    // last kTableauPileCount lines.
    const int first = lines - kTableauPileCount;
    for (int pile = 0; pile < kTableauPileCount; ++pile) {
        if (cellFilled(pile) && !snapshotHoldsCard(gUndoFilaPiles.at(first + pile)))
            return pile;
    }
    return -1;
}

// The border piles at the two ends of each grid column and each grid row.
constexpr int kGridColumns = 4;
constexpr int kGridRows = 3;
constexpr std::array<std::array<int, 2>, kGridColumns> kColumnEnds {{{0, 10}, {1, 9}, {2, 8}, {3, 7}}};
constexpr std::array<std::array<int, 2>, kGridRows> kRowEnds {{{4, 13}, {5, 12}, {6, 11}}};

bool eitherEndEmpty(const std::array<int, 2>& ends)
{
    return !cellFilled(ends[0]) || !cellFilled(ends[1]);
}

bool endsContain(const std::array<int, 2>& ends, int pile)
{
    return ends[0] == pile || ends[1] == pile;
}

// The two parent piles of each pile of rows two to five of the pyramid, from pile 5 on.
constexpr int kFirstPyramidChild = 5;
// Entry 0 belongs to pile 5 (parents 0 and 1) and entry 9 to pile 14 (parents 12 and 13).
constexpr std::array<std::array<int, 2>, 10> kPyramidParents {
    {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 6}, {6, 7}, {7, 8}, {9, 10}, {10, 11}, {12, 13}}};

} // namespace

bool fnBuildRule113Ok(int cell)
{
    if (cell < 0 || cell >= kBoardCells || cellFilled(cell))
        return false;
    bool boardEmpty = true;
    for (int pile = 0; pile < fnTableauPilesInPlay(); ++pile)
        boardEmpty = boardEmpty && !cellFilled(pile);
    if (boardEmpty)
        return true;
    const int last = lastFilledCell();
    if (last < 0 || last >= kBoardCells)
        return true;
    const int row = last / kBoardSide;
    const int column = last % kBoardSide;
    bool emptyNeighbour = false;
    bool isNeighbour = false;
    // The edge test comes first so that a neighbour number off the board is never looked up. With
    // the last card on cell 7 (row 1, column 2) the neighbours are 6, 8, 2 and 12.
    const auto consider = [&](bool onBoard, int neighbour) {
        if (!onBoard || cellFilled(neighbour))
            return;
        emptyNeighbour = true;
        isNeighbour = isNeighbour || neighbour == cell;
    };
    consider(column > 0, last - 1);
    consider(column < kBoardSide - 1, last + 1);
    consider(row > 0, last - kBoardSide);
    consider(row < kBoardSide - 1, last + kBoardSide);
    return !emptyNeighbour || isNeighbour;
}

bool fnBuildRule138Ok(int position)
{
    if (position < 0 || position >= kGridColumns * kGridRows)
        return false;
    // Position 6 is column 2 and row 1, so one empty pile among 2, 8, 5 and 12 frees it.
    return eitherEndEmpty(kColumnEnds[static_cast<std::size_t>(position % kGridColumns)])
        || eitherEndEmpty(kRowEnds[static_cast<std::size_t>(position / kGridColumns)]);
}

bool fnBuildRule139Ok(int borderPile, int position)
{
    if (position < 0 || position >= kGridColumns * kGridRows)
        return false;
    return endsContain(kColumnEnds[static_cast<std::size_t>(position % kGridColumns)], borderPile)
        || endsContain(kRowEnds[static_cast<std::size_t>(position / kGridColumns)], borderPile);
}

bool fnBuildRule274Ok(int pile, int card)
{
    if (fnTableauPileOf(card) >= 0)
        return false;
    const int child = pile - kFirstPyramidChild;
    if (child < 0 || child >= static_cast<int>(kPyramidParents.size()))
        return false;
    const auto& [first, second] = kPyramidParents[static_cast<std::size_t>(child)];
    if (cellFilled(pile) || !cellFilled(first) || !cellFilled(second))
        return false;
    // Parents 9 and 8 give 17, so a 4 is wanted; 6 and 7 give 13, a King, and are not reduced.
    int sum = fnCardRank(fnTableauBottomCard(first)) + fnCardRank(fnTableauBottomCard(second));
    if (sum >= 14)
        sum -= kKing;
    return fnCardRank(card) == sum;
}

bool fnBuildRule275Ok(int pile, int card)
{
    if (pile < 0 || pile >= kTableauPileCount)
        return false;
    // For pile 9 this checks piles 4 to 8; in the first row the start is clamped to pile 0.
    for (int before = std::max(0, 4 * (pile / 4 - 1)); before < pile; ++before) {
        if (!cellFilled(before))
            return false;
    }
    const int count = fnTableauCardCount(pile);
    if (count > 0) {
        const int bottom = fnTableauBottomCard(pile);
        return count == 1 && fnSameSuit(card, bottom) && fnIsOneUp(fnCardRank(bottom), fnCardRank(card));
    }
    if (fnCardRank(card) != fnTableauStartRank(pile))
        return false;
    // The first row has no pile above, so there the start rank in any suit will do.
    return pile < 4 || !cellFilled(pile - 4) || fnSameSuit(card, fnTableauTopCard(pile - 4));
}
