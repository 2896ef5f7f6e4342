/*
 * Draws small white boxes with numbers and signs beside the piles of adding games. Each drawer
 * works out its places from the current pile positions and its numbers from the game's current
 * values, and keeps nothing between calls. The row panel builds on the sign drawer, and boxes with
 * text go through one helper that centres the text.
 */
#include "rendering/sum_panels.h"

#include "foundation/card_codes.h"
#include "foundation/card_sizes.h"
#include "model/grid_slots.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/sum_puzzles.h"
#include "rendering/note_boxes.h"
#include "rendering/table_notes.h"

#include <array>
#include <string>

namespace {

constexpr int kRows = 4;
constexpr int kColumns = 13;
constexpr int kColumnTarget = 30;
constexpr int kSumBoxWidth = 58;
constexpr int kBoxHeight = 18;
constexpr int kSignWidth = 14;
constexpr int kColumnBoxWidth = 28;

// A white box with the text centred in it.
void drawBox(int x, int y, int width, int height, const std::string& text)
{
    fnDrawWhiteBox(x, y, x + width, y + height);
    fnDrawNoteText(x + (width - fnNoteTextWidth(text)) / 2, y + (height - fnNoteTextHeight()) / 2, text);
}

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

void fnDrawSumTargetPanel()
{
    if (gMainGame == nullptr)
        return;
    const std::string text = "Select the 5 cards whose sum is: " + std::to_string(fnSumTargetFromGameNumber());
    const int width = fnNoteTextWidth(text) + 20;
    const int first = gMainGame->GetFoundationX(0);
    // Centres the box between the left edge of foundation 0 and the right edge of foundation 4.
    // With these at 100 and 571 and a width of 231, x is 100 + 240 / 2 = 220.
    const int x = first + (gMainGame->GetFoundationX(4) + gCardWidth - first - width) / 2;
    drawBox(x, gMainGame->GetFoundationY(0) - 30, width, fnCaptionLineHeight(), text);
}

void fnDrawSignBetweenPiles(const char* text, int pileIndex)
{
    const int h = fnCaptionLineHeight();
    // The gap is measured between piles 0 and 1 and used for every pair, so the piles must be
    // evenly spaced.
    const int x = fnTableauX(pileIndex) + gCardWidth + (fnTableauX(1) - fnTableauX(0) - gCardWidth - kSignWidth) / 2;
    drawBox(x, fnTableauY(pileIndex) + (gCardHeight - h) / 2, kSignWidth, h, text);
}

void fnDrawSumPanels()
{
    if (gMainGame == nullptr)
        return;
    const std::array<int, kRows> sums {
        gMainGame->GameValue1, gMainGame->GameValue2, gMainGame->GameValue3, gMainGame->GameValue4};
    for (int row = 0; row < kRows; ++row) {
        // Piles are numbered row by row, so row 2 starts at pile 8 and its signs follow piles 8, 9
        // and 10.
        const int y = fnTableauY(4 * row) + (gCardHeight - kBoxHeight) / 2;
        drawBox(fnTableauX(3) + gCardWidth + 20, y, kSumBoxWidth, kBoxHeight, "Sum = " + std::to_string(sums[at(row)]));
        for (int k = 0; k < 3; ++k)
            fnDrawSignBetweenPiles("+", 4 * row + k);
    }
    // A white line between each two rows, half way across the gap.
    for (int row = 1; row < kRows; ++row) {
        const int lower = fnTableauY(4 * row);
        const int upper = fnTableauY(4 * (row - 1));
        // With tops at 100 and 220 and cards 96 high, the gap of 24 puts the line at 208.
        const int y = lower - (lower - upper - gCardHeight) / 2;
        fnBlankNoteArea(fnTableauX(0), y, fnTableauX(3) + gCardWidth, y + 2);
    }
}

void fnDrawColumnSumPanel()
{
    const int y = fnTableauY(3) + gCardHeight + 20;
    for (int k = 0; k < kColumns; ++k) {
        const int x = fnTableauSlotX(k, 0) + (gCardWidth - kColumnBoxWidth) / 2;
        // A column at another sum has its area restored, so a box from an earlier call does not
        // stay.
        if (fnColumnRankSum(k) == kColumnTarget)
            drawBox(x, y, kColumnBoxWidth, kBoxHeight, std::to_string(kColumnTarget));
        else
            fnRestoreNoteArea(x, y, x + kColumnBoxWidth, y + kBoxHeight);
    }
}
