/*
 * Draws small counters and captions next to the piles, each placed from the current card size and
 * pile coordinates, so a change of either calls for a redraw. The functions share no state of
 * their own and read the piles and rules afresh on each call. Only the capacity counters also
 * change the table: they switch the waste on or off through Rule::WasteInUse, move it out of view
 * and may ask for a full repaint.
 */
#include "rendering/counter_panels.h"

#include "foundation/card_sizes.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "rendering/label_boxes.h"
#include "rendering/note_boxes.h"
#include "rendering/table_drawing_hooks.h"
#include "rendering/table_notes.h"
#include "rules/direction_digits.h"
#include "rules/round_counter.h"

#include <string>

namespace {

constexpr int kRoundLength = 20;
constexpr int kRoundCounterWidth = 40;
constexpr int kGroupCounterWidth = 22;
constexpr int kGroupSize = 5;
constexpr int kCapacityWidth = 21;
constexpr int kCapacityVariantWithoutCounters = 4;
constexpr int kAscendingWidth = 59;
constexpr int kAscendingNarrowWidth = 30;
constexpr int kAscendingDigit = 2;
constexpr int kCaptionWidth = 39;
constexpr int kCaptionIndent = 50;
constexpr int kHidden = -10000;

// An x of -10000 marks a waste that is off the table; without a game object it counts as not
// placed.
bool wastePlaced()
{
    return gMainGame != nullptr && gMainGame->GetStockX(kWasteLine) != kHidden;
}

void drawCapacityCounter(int i, bool show)
{
    const int x = (gCardWidth - kCapacityWidth) / 2 + fnTableauX(i);
    // Multiplying before dividing keeps the fraction: a line height of 15 puts the label 18 pixels
    // above the pile, where 6 / 5 alone would give 15.
    const int y = fnTableauY(i) - fnCaptionLineHeight() * 6 / 5;
    // Each pile has its own rule entry, found by adding i. An entry of 5 with 3 slots filled
    // leaves 2.
    const int room = gGameRules[Rule::TableauDealCount + i] - fnPileSlotCount(gFilaPiles.line(i));
    // A pile built past its capacity while the waste was empty takes no more: blank, not a negative count.
    fnDrawCentredLabel(x, y, kCapacityWidth, show && room > 0 ? std::to_string(room) : std::string());
}

void drawCaption(int x, int y, std::string_view text)
{
    fnDrawWhiteBox(x, y, x + kCaptionWidth, y + fnCaptionLineHeight());
    fnDrawNoteText(x + (kCaptionWidth - fnNoteTextWidth(text)) / 2, y, text);
}

} // namespace

void fnDrawRoundCounterPanel()
{
    if (gMainGame == nullptr)
        return;
    bool atStart = false;
    const int remaining = fnRoundCounterRemaining(atStart);
    // Centres the box under the card: with a card width of 80 and a face at 200, x is 220 and the
    // box ends at 260, around the card's middle at 240.
    const int x = gCardWidth / 2 + gMainGame->StockFaceX[kWasteLine] - kRoundCounterWidth / 2;
    const int y = gMainGame->StockFaceY[kWasteLine] + gCardHeight + 10;
    fnDrawCentredLabel(x, y, kRoundCounterWidth,
        std::to_string(kRoundLength - remaining) + "/" + std::to_string(kRoundLength));
}

void fnDrawStockGroupCounter()
{
    if (gMainGame == nullptr)
        return;
    const int x = gCardWidth / 2 + gMainGame->StockFaceX[kThirdStockLine] - kGroupCounterWidth / 2;
    const int y = gMainGame->StockFaceY[kThirdStockLine] + gCardHeight + 19;
    // Integer division drops an incomplete group, so 13 cards count as 2.
    const int groups = fnPileSlotCount(gMazzoPiles.line(kThirdStockLine)) / kGroupSize;
    fnDrawCentredLabel(x, y, kGroupCounterWidth, std::to_string(groups));
}

void fnDrawPileCapacityCounters(bool show)
{
    if (gMainGame == nullptr)
        return;
    // An empty waste blocks only showing; hiding goes ahead regardless. Variant 4 skips both.
    if ((show && gMazzoPiles.line(kWasteLine).empty())
        || gGameRules[Rule::Variant] == kCapacityVariantWithoutCounters)
        return;
    if (show) {
        // Set ahead of the repaint, so that the flag already holds while the table is redrawn.
        gGameRules.Set(Rule::WasteInUse, 1);
        if (!wastePlaced())
            if (gTableDrawingHooks.RepaintTable)
                gTableDrawingHooks.RepaintTable(true);
    } else {
        if (gGameRules[Rule::WasteInUse] != 0 && wastePlaced()) {
            const int x = gMainGame->StockFaceX[kWasteLine];
            const int y = gMainGame->StockFaceY[kWasteLine];
            // The area is restored while the face coordinates still give the waste's place; the
            // block below then moves the waste away.
            fnRestoreNoteArea(x, y, x + gCardWidth, y + gCardHeight);
            gGameRules.Set(Rule::WasteInUse, 0);
        }
        if (wastePlaced()) {
            gMainGame->SetStockX(kWasteLine, kHidden);
            gMainGame->SetStockY(kWasteLine, kHidden);
        }
    }
    // Runs when hiding too, since drawing an empty text is what blanks the old numbers.
    for (int i = 0; i < gGameRules[Rule::TableauCount]; ++i)
        drawCapacityCounter(i, show);
}

void fnDrawAscendingLabels()
{
    // A card exactly 59 pixels wide still gets the full word; at 58 the short one is used in a box
    // of 30.
    const int width = gCardWidth < kAscendingWidth ? kAscendingNarrowWidth : kAscendingWidth;
    const char* text = gCardWidth < kAscendingWidth ? "Asc." : "Ascending";
    for (int i = kFirstReversiblePile; i < kFirstReversiblePile + kPileDirectionDigits; ++i) {
        const int x = fnTableauX(i) + (gCardWidth - width) / 2;
        const int y = fnTableauY(i) - 19;
        // Digits count from 0 while piles count from kFirstReversiblePile, hence the subtraction.
        if (fnGetPileDirectionDigit(i - kFirstReversiblePile) == kAscendingDigit)
            fnDrawLabelAt(x, y, width, x + 5, text);
        else
            fnClearLabel(x, y, width);
    }
}

void fnDrawCribbageCaptions()
{
    const int h = fnCaptionLineHeight();
    const auto rowTop = [h](int pile) { return fnTableauY(pile) + gCardHeight / 2 - h / 2; };
    drawCaption(fnTableauX(0) - kCaptionIndent, rowTop(0), "Crib");
    // The x comes from pile 0 although the row is that of pile 4, which lines this caption up with
    // "Crib".
    drawCaption(fnTableauX(0) - kCaptionIndent, rowTop(4), "Hand");
    drawCaption(fnTableauX(10) - kCaptionIndent, rowTop(10), "Starter");
}
