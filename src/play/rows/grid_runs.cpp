#include "play/rows/grid_runs.h"

#include "foundation/card_codes.h"
#include "foundation/text_routines.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "play/moves/move_executor.h"

#include <string>
#include <vector>

namespace {


// Set while a removal runs: the discard it makes ends in the move executor's follow-ups, which would
// otherwise look for the next run at once.
bool gRemovingRun = false;

int rankAfter(int rank)
{
    return rank % kKing + 1;
}

// The place numbers of every line of a side x side grid: the rows from the top, then the columns from the
// left.
std::vector<std::vector<int>> gridLines(int side)
{
    std::vector<std::vector<int>> lines;
    for (int row = 0; row < side; ++row) {
        std::vector<int> line;
        for (int column = 0; column < side; ++column)
            line.push_back(row * side + column);
        lines.push_back(line);
    }
    for (int column = 0; column < side; ++column) {
        std::vector<int> line;
        for (int row = 0; row < side; ++row)
            line.push_back(row * side + column);
        lines.push_back(line);
    }
    return lines;
}

bool removeGridRun(int side)
{
    if (gRemovingRun)
        return false;
    gDestPiles.setLine(0, "");
    for (const std::vector<int>& line : gridLines(side)) {
        std::vector<int> codes;
        for (const int place : line)
            codes.push_back(fnPileBottomCode(gFilaPiles.line(place)));
        if (!fnIsRankRun(codes))
            continue;
        std::string selection;
        for (const int code : codes)
            selection += fnZeroPad(code, 3);
        gDestPiles.setLine(0, selection);
        gRemovingRun = true;
        fnMoveToPile(0, "Selezionate_Dest");
        gRemovingRun = false;
        gDestPiles.setLine(0, "");
        return true;
    }
    return false;
}

} // namespace

bool fnIsRankRun(std::span<const int> codes)
{
    if (codes.size() < 2)
        return false;
    for (const int code : codes) {
        if (code <= 0)
            return false;
    }
    bool up = true;
    bool down = true;
    for (std::size_t k = 1; k < codes.size(); ++k) {
        const int before = fnCardRank(codes[k - 1]);
        const int rank = fnCardRank(codes[k]);
        up = up && rank == rankAfter(before);
        down = down && before == rankAfter(rank);
    }
    return up || down;
}

bool fnRemoveGridRunOf4()
{
    return removeGridRun(4);
}

bool fnRemoveGridRunOf5()
{
    return removeGridRun(5);
}
