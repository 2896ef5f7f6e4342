#include "model/grid_slots.h"

#include "model/window_metrics.h"

#include "foundation/card_sizes.h"
#include "model/game_rules.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "platform/one_based.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kGridStyle = 8;
constexpr int kRowStyle = 9;
constexpr int kElevenColumnGame = 112;

int gameValue(int (*read)(const TMainGame&))
{
    return fnFromGameObject(read);
}

// The number of whole codes that start before the 1-based character position, cut to the line.
int codesBefore(const std::string& line, int position)
{
    // Codes are three characters wide and start at 1, 4, 7 and so on. Position 4 gives 5 / 3 = 1
    // code before it, position 5 gives 2 and position 1 gives none.
    return std::clamp((position + 1) / 3, 0, fnPileSlotCount(line));
}

} // namespace

int fnGridColumnCount()
{
    if (gGameRules[Rule::GameId] == kElevenColumnGame)
        return 11;
    int columns = gGameRules[Rule::GridFanColumns];
    if (columns == -1) {
        const int pitch = gCardWidth + gameValue([](const TMainGame& g) -> int { return g.GridGapX; });
        // Sixteen pixels of the window width are left out of the count: a width of 816 and a pitch
        // of 80 give 10 columns. A pitch of zero or less falls back to one column before it can
        // divide.
        columns = pitch > 0 ? (gWindowMetrics.Width - 16) / pitch : 1;
    }
    // A grid needs one column at least: a narrow window or a damaged parameter must not divide by zero.
    return std::max(columns, 1);
}

void fnGridCellPosition(int n, int& x, int& y)
{
    const int columns = fnGridColumnCount();
    const int row = n / columns;
    const int pitch = gCardWidth + gameValue([](const TMainGame& g) -> int { return g.GridGapX; });
    x = (n % columns) * pitch;
    // Odd rows are mirrored so that the path continues straight below the last cell. With 5
    // columns, cell 4 lies 4 pitches from the left, cell 5 also 4 and cell 6 lies 3. The tableau
    // offset is added afterwards, because mirroring works on distances from the grid's own left
    // edge.
    if (row % 2 != 0)
        x = pitch * (columns - 1) - x;
    x += fnTableauX(0);
    y = (gCardHeight + gameValue([](const TMainGame& g) -> int { return g.GridGapY; })) * row + fnTableauY(0);
}

int fnTableauSlotX(int slot, int pileIndex)
{
    const int gap = gameValue([](const TMainGame& g) -> int { return g.HorizCardSpacing; });
    return fnTableauX(pileIndex) + slot * (gCardWidth + gap);
}

bool fnRowCardSlot(int& x, int card, int pileIndex)
{
    const std::string& line = gFilaPiles.line(pileIndex);
    // The search goes code by code so that digits spanning two codes never pass for a card.
    for (int slot = 0; slot < fnPileSlotCount(line); ++slot) {
        if (fnPileSlotCode(line, slot) == card) {
            x = fnTableauSlotX(slot, pileIndex);
            return true;
        }
    }
    x = -1;
    return false;
}

bool fnGridCardPosition(int pileIndex, int card, int& x, int& y)
{
    const int style = gGameRules[Rule::TableauFanStyle];
    if (style == kGridStyle) {
        const std::string& line = gFilaPiles.line(0);
        int cell = 0;
        for (int slot = 0; slot < fnPileSlotCount(line); ++slot) {
            const int code = fnPileSlotCode(line, slot);
            // Code 0 is the separator between cells, so asking for card 0 must not match it. Cards
            // with no separator between them share one cell.
            if (code == card && card != 0) {
                fnGridCellPosition(cell, x, y);
                return true;
            }
            if (code == 0)
                ++cell;
        }
        x = -1;
        y = -1;
        return false;
    }
    if (style == kRowStyle) {
        const bool found = fnRowCardSlot(x, card, pileIndex);
        y = found ? fnTableauY(pileIndex) : -1;
        return found;
    }
    return false;
}

void fnGridSlotPosition(int& x, int& y, int& card, int position, int pileIndex)
{
    // Any other style leaves x, y and card as the caller passed them.
    const int style = gGameRules[Rule::TableauFanStyle];
    if (style == kGridStyle) {
        const std::string& line = gFilaPiles.line(0);
        const int before = codesBefore(line, position);
        int cell = 0;
        for (int slot = 0; slot < before; ++slot) {
            if (fnPileSlotCode(line, slot) == 0)
                ++cell;
        }
        card = before > 0 ? fnPileSlotCode(line, before - 1) : -1;
        fnGridCellPosition(cell, x, y);
    } else if (style == kRowStyle) {
        const std::string& line = gFilaPiles.line(pileIndex);
        y = fnTableauY(pileIndex);
        x = fnTableauSlotX(std::max(position, 0) / 3, pileIndex);
        // For a position where a code starts, this is the same slot as the one used for x:
        // position 4 gives slot 1 both ways.
        const int slot = std::max(position - 1, 0) / 3;
        // The whole code must fit in the line: position 4 needs at least 6 characters.
        card
            = position >= 1 && static_cast<int>(line.size()) >= position + 2 ? fnPileSlotCode(line, slot) : 0;
    }
}
