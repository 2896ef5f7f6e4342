/*
 * Draws small captions around the piles, taking each place from the pile's coordinates and each
 * text from its index or current cards. The public functions work out where a caption goes, while
 * the local helpers share the layout of numbers, suit marks and card counts. Foundation and
 * reserve places are read from gMainGame, so captions that need it are left out while it is null;
 * tableau captions do not depend on it.
 */
#include "rules/pile_labels.h"

#include "foundation/card_codes.h"
#include "foundation/card_sizes.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "rendering/note_boxes.h"
#include "rendering/table_notes.h"
#include "rules/label_boxes.h"

#include <string>

namespace {

constexpr int kNumberWidth = 18;
constexpr int kCompleteWidth = 69;
constexpr int kCountWidth = 54;
constexpr int kCompletePile = 13;
constexpr int kSuitLabelWidth = 25;
constexpr int kSuitBoxWidth = 39;
// The row suit marks of game 100 and the suit marks of game 121 go by position: hearts, clubs, diamonds,
// spades.
constexpr int kSuitByPosition[4] = {0, 2, 1, 3};

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

void drawNumber(int x, int y, int number)
{
    const std::string text = std::to_string(number);
    // Centres the text in the box: a text 8 wide starts at x + (18 - 8) / 2 - 1 = x + 4.
    fnDrawLabelAt(x, y, kNumberWidth, x + (kNumberWidth - fnNoteTextWidth(text)) / 2 - 1, text);
}

void drawSuitMark(int x, int y, int position)
{
    fnDrawWhiteBox(x, y, x + kNumberWidth, y + fnCaptionLineHeight());
    // The position is not the suit number: position 1 is looked up as suit 2, clubs.
    fnDrawSuitImage(x + 4, y + 3, kSuitByPosition[position]);
}

// A card count at (x, y): the narrower box restores the tail of a wider one drawn before it.
void drawCardCount(int x, int y, int cards)
{
    // Only the number of cards decides; their order and suits are not looked at.
    if (cards == kCompletePile) {
        fnDrawLabelAt(x, y, kCompleteWidth, x + 4, "Completed");
        return;
    }
    // The cleared strip starts at x + 53 and is 16 wide, ending at x + 69 like the wide box. It
    // overlaps the count box by one column, so it must come before the label.
    fnClearLabel(x + kCountWidth - 1, y, kCompleteWidth - kCountWidth + 1);
    fnDrawLabelAt(x, y, kCountWidth, x + 4, std::to_string(cards) + (cards == 1 ? " card" : " cards"));
}

} // namespace

void fnDrawPileNumberLabels(TPileKind pileKind)
{
    // This branch returns before the test of gMainGame, so tableau numbers appear even when there
    // is no main game object.
    if (pileKind == TPileKind::Tableau) {
        for (int i = 0; i < gGameRules[Rule::TableauCount]; ++i)
            drawNumber(fnTableauX(i), fnTableauY(i) - kNumberWidth, i + 1);
        return;
    }
    if (gMainGame == nullptr)
        return;
    for (int i = 0; i < gGameRules[Rule::FoundationCount]; ++i)
        drawNumber(
            gMainGame->FoundationFaceX[at(i)], gMainGame->FoundationFaceY[at(i)] - kNumberWidth, i + 1);
}

void fnDrawPileNumbersWithKingMark()
{
    fnDrawPileNumberLabels(TPileKind::Tableau);
    if (gMainGame == nullptr)
        return;
    const int y = gMainGame->GetReserveY(0) - kNumberWidth;
    fnDrawCentredLabel(gMainGame->GetReserveX(0), y, kNumberWidth, "13");
}

void fnDrawTenPileNumbers()
{
    for (int i = 0; i < 10; ++i) {
        const std::string text = std::to_string(i + 1);
        // With a card 70 wide, the box starts (70 - 18) / 2 = 26 to the right of the pile's left
        // edge.
        fnDrawCentredLabel(
            (gCardWidth - kNumberWidth) / 2 + fnTableauX(i), fnTableauY(i) - 21, kNumberWidth, text);
    }
    const int h = fnCaptionLineHeight();
    // The heights come from tableau piles 0, 11, 22 and 33, so a row is taken to be eleven piles
    // long; the marks all stand left of pile 0.
    for (int k = 0; k < 4; ++k)
        drawSuitMark(fnTableauX(0) - 25, (gCardHeight - h) / 2 + fnTableauY(11 * k), k);
}

void fnDrawSuitNumberLabels()
{
    const int y = fnTableauY(0) + gCardHeight + (fnCaptionLineHeight() - fnNoteTextHeight()) / 2 + 2;
    for (int k = 0; k < 4; ++k) {
        // The digit is measured but not drawn: its width only shifts the mark. A digit 8 wide puts
        // the box (18 - 8) / 2 + 1 = 6 left of the card's middle.
        const int numberWidth = fnNoteTextWidth(std::to_string(k + 1));
        drawSuitMark(fnTableauX(k) + gCardWidth / 2 - (kNumberWidth - numberWidth) / 2 - 1, y, k);
    }
}

void fnDrawTableauCardCounts()
{
    for (int i = 0; i < gGameRules[Rule::TableauCount]; ++i)
        drawCardCount(fnTableauX(i), fnTableauY(i) - 19, fnPileSlotCount(gFilaPiles.line(i)));
}

void fnDrawFoundationCardCounts()
{
    if (gMainGame == nullptr)
        return;
    for (int i = 0; i < gGameRules[Rule::FoundationCount]; ++i) {
        drawCardCount(gMainGame->FoundationFaceX[at(i)], gMainGame->FoundationFaceY[at(i)] - 24,
            fnPileSlotCount(gDestPiles.line(i)));
    }
}

void fnDrawFoundationSuitLabels(int foundation)
{
    if (gMainGame == nullptr)
        return;
    // A negative index widens the range to all foundations; otherwise first and last are the same
    // pile.
    const int first = foundation < 0 ? 0 : foundation;
    const int last = foundation < 0 ? gGameRules[Rule::FoundationCount] - 1 : foundation;
    for (int i = first; i <= last; ++i) {
        const int x = gMainGame->FoundationFaceX[at(i)] + (gCardWidth - kSuitLabelWidth) / 2;
        const int y = gMainGame->FoundationFaceY[at(i)] - kSuitLabelWidth;
        const std::string& line = gDestPiles.line(i);
        // An emptied foundation has no first card to read, and its old label has to be wiped, so
        // it is cleared before moving on to the next.
        if (fnPileSlotCount(line) == 0) {
            fnClearLabel(x, y, kSuitLabelWidth);
            continue;
        }
        const int firstCard = fnPileSlotCode(line, 0);
        // Steps one rank down around the circle: 5 gives 17 % 13 = 4, while an ace gives 13 % 13 =
        // 0, which is then turned into 13, the king.
        int rank = (fnCardRank(firstCard) + 12) % 13;
        if (rank == 0)
            rank = 13;
        const int suit = fnCardSuit(static_cast<std::int16_t>(firstCard));
        const std::string text = fnRankLabel(static_cast<std::int16_t>(rank));
        const int textWidth = fnNoteTextWidth(text);
        // Centres rank and suit picture as one group with a gap of 2. For a text 8 wide and a
        // picture 9 wide, (25 - 2 - 8 - 9) / 2 - 1 = 2, so the text starts at x + 2 and the
        // picture at x + 12.
        const int textX = x + (kSuitLabelWidth - 2 - textWidth - fnSuitImageWidth(suit)) / 2 - 1;
        fnDrawLabelAt(x, y, kSuitLabelWidth, textX, text);
        fnDrawSuitImage(textX + textWidth + 2, fnLabelTextTop(y) + 2, suit);
    }
}

void fnDrawSuitPanel(int suit)
{
    if (gMainGame == nullptr)
        return;
    const int left = gMainGame->FoundationFaceX[2];
    // Centres the box across foundations 2 and 3, counted from 0. With left edges 200 and 280 and
    // cards 70 wide, x is 200 + (280 + 70 - 200 - 39) / 2 = 255.
    const int x = left + (gMainGame->FoundationFaceX[3] + gCardWidth - left - kSuitBoxWidth) / 2;
    const int y = gMainGame->FoundationFaceY[0] - fnCaptionLineHeight() - 7;
    fnDrawLabelAt(x, y, kSuitBoxWidth, x + 2, "Suit ");
    fnDrawSuitImage(x + 28, y + 2, suit);
}
