/*
 * Draws the notes above the piles of a game with two foundation groups: a rank label over each
 * group and a caption over each pair of reserve piles. The ranks are worked out afresh from the
 * foundation lines and the captions from GameValue1, so fnDrawReserveModePanels can be called
 * again after either changes. Each note clears or covers its own area first.
 */
#include "rendering/reserve_mode_panels.h"

#include "foundation/card_codes.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "rendering/note_boxes.h"
#include "rendering/special_panels.h"
#include "rendering/table_notes.h"
#include "rendering/table_support.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kRankBoxWidth = 24;
constexpr int kNoteRise = 28;
constexpr const char* kFilledText = "Filled Reserve";
constexpr const char* kDiminishingText = "Diminishing Reserve";

// The bottom card of the first non-empty foundation from `first` to `last`; -1 when all are empty.
int groupBaseCard(int first, int last)
{
    for (int f = first; f <= last && f < fnFoundationCount(); ++f) {
        const std::string& line = gDestPiles.line(f);
        if (fnLineCardCount(line) > 0)
            return fnLineCode(line, 0);
    }
    return -1;
}

// The text's top in a note box of height h + 1 whose top is `boxTop`.
int noteTextTop(int boxTop)
{
    // Centres the text in the box: with a line height of 20 and a text height of 14, it starts 2
    // pixels below the box top.
    const int h = fnCaptionLineHeight();
    return boxTop + (h - fnNoteTextHeight() + 1) / 2 - 1;
}

int chosenMode()
{
    return gMainGame != nullptr ? gMainGame->GameValue1 : 0;
}

} // namespace

// Finds the base card of foundations 0 to 3 and of 4 to 7. When one group has none, its card is
// derived from the other, so a first base of 5 gives 6 for the second. With both empty, both stay
// -1.
void fnReserveModeBaseCards(int& first, int& second)
{
    first = groupBaseCard(0, 3);
    second = groupBaseCard(4, 7);
    if (first > 0 && second <= 0)
        second = first + 1;
    else if (second > 0 && first <= 0)
        first = second - 1;
}

void fnDrawRankLabelBox(int x, int y, int card)
{
    const int h = fnCaptionLineHeight();
    const int left = x + (gCardWidth - kRankBoxWidth) / 2;
    const int top = y - kNoteRise;
    // The box is drawn before the card is checked, so an unknown base leaves an empty box rather
    // than an old label.
    fnDrawWhiteBox(left, top, left + kRankBoxWidth, top + h + 1);
    const int rank = fnCardRank(card);
    if (card <= 0 || rank < 1 || rank > 13)
        return;
    const std::string label = fnRankLabel(static_cast<std::int16_t>(rank));
    fnDrawNoteText(left + (kRankBoxWidth - fnNoteTextWidth(label)) / 2 - 1, noteTextTop(top), label);
}

void fnDrawReserveModeCaption(int x1, int x2, int y, int mode)
{
    const int h = fnCaptionLineHeight();
    const int top = y - kNoteRise;
    // Centres a box over the span from the left pile's left edge to the right pile's right edge.
    // With x1 100, x2 190 and card width 80 the span is 170, so a box 100 wide starts at 135.
    const auto boxLeft = [&](int boxWidth) { return x1 + (x2 + gCardWidth - x1 - boxWidth) / 2; };
    // The area of the wider caption is restored, so that no part of an earlier caption stays behind.
    const int widest = std::max(fnNoteTextWidth(kFilledText), fnNoteTextWidth(kDiminishingText)) + 21;
    fnRestoreNoteArea(boxLeft(widest), top, boxLeft(widest) + widest, top + h + 1);
    const int chosen = chosenMode();
    // With no mode chosen the function ends after restoring the area, which removes a caption left
    // from before.
    if (chosen <= 0)
        return;
    // The pair whose mode was chosen is the filled one and the other the diminishing one, so
    // choosing 1 captions the left pair Filled Reserve.
    const std::string text = mode == chosen ? kFilledText : kDiminishingText;
    const int width = fnNoteTextWidth(text) + 21;
    const int left = boxLeft(width);
    fnDrawWhiteBox(left, top, left + width, top + h + 1);
    fnDrawNoteText(left + 10, noteTextTop(top), text);
}

void fnDrawReserveModePanels()
{
    if (gMainGame == nullptr)
        return;
    int first = -1;
    int second = -1;
    fnReserveModeBaseCards(first, second);
    fnDrawRankLabelBox(gMainGame->FoundationFaceX[0], gMainGame->FoundationFaceY[0], first);
    fnDrawRankLabelBox(gMainGame->FoundationFaceX[4], gMainGame->FoundationFaceY[4], second);
    // Both captions use the height of foundation 0, which keeps them on one line.
    const int y = gMainGame->FoundationFaceY[0];
    fnDrawReserveModeCaption(gFilaX[1], gFilaX[2], y, 1);
    fnDrawReserveModeCaption(gFilaX[17], gFilaX[18], y, 2);
}
