/*
 * Fills holes in the tableau with stock cards or by moving whole piles, and shows the slide of the
 * one-pile grid. The deal works slot by slot on "000" codes, whereas both pile movers look for
 * lines that are entirely empty and share one routine that shows the flight and then transfers the
 * line. The deal and the fill from the end keep their own undo step and move count; the other two
 * leave them to the caller.
 */
#include "play/rows/row_gaps.h"

#include "foundation/card_sizes.h"
#include "foundation/files.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "model/catalogue.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "play/moves/tableau_fill.h"
#include "rendering/card_animation.h"
#include "rendering/card_position.h"
#include "rendering/pile_drawing.h"
#include "rendering/status_bar.h"

#include <algorithm>
#include <string>

namespace {

// The deal looks at the first ten slots of a pile for gaps.
constexpr int kGapSlotsFilled = 10;
constexpr int kCodeWidth = 3;
constexpr std::string_view kGap = "000";
constexpr std::string_view kNoTableauSpace = "No tableau space to fill.";

bool shuffleSoundOn()
{
    return fnGetSetting(TSettingsStore::SoundsTableau) == "Y";
}

int angleOf(int pile)
{
    return pile >= 0 && pile < kTableauPositionCount ? gFilaAngle[static_cast<std::size_t>(pile)] : 0;
}

TRect pileRect(int pile)
{
    const int x = fnTableauX(pile);
    const int y = fnTableauY(pile);
    return {x, y, x + gCardWidth, y + gCardHeight};
}

bool stockHoldsCards()
{
    return !gMazzoPiles.line(kStockLine).empty();
}

// The stock's top card goes into 0-based `slot` of the pile, flying from the stock.
void dealStockCardInto(int pile, int slot)
{
    const std::string_view stock = fnPileWord(TPileKind::Stock);
    const int x = fnPileCardLeft(stock, kStockLine, 0, false);
    const int y = fnPileCardTop(stock, kStockLine, 0, false);
    fnDealCardToTableau(fnTableauPile(pile).Name(), pile, slot, TPileKind::Tableau, kStockLine,
        fnPileTopCode(gMazzoPiles.line(kStockLine)), x, y);
}

// Pile `from`'s whole line becomes pile `to`'s, shown as its bottom card flying over and the marker of an
// empty pile left behind.
void movePileLine(int from, int to)
{
    const TRect source = pileRect(from);
    const TRect target = pileRect(to);
    // The marker goes to the back buffer before the flight, so the source is already drawn empty
    // there; its line is still full at this point and supplies the code of the flying card.
    fnDrawEmptyPile(
        TPileKind::Tableau, source.Left, source.Top, from, DrawSurface::BackBuffer, angleOf(from), kNoTint);
    fnAnimateCardMove(fnPileBottomCode(gFilaPiles.line(from)), source.Left, source.Top, target.Left,
        target.Top, 0, TPileKind::Tableau, to, false, false, false, true);
    fnEraseTableRect(DrawSurface::BackBuffer, target);
    // The target's old line is overwritten, so callers pass only an empty pile as `to`.
    gFilaPiles.setLine(to, gFilaPiles.line(from));
    gFilaPiles.setLine(from, "");
    fnRedrawPileByName(fnTableauPile(to).Name(), 0, 0, DrawSurface::BackBuffer);
    fnInvalidateMainRect(source);
    fnInvalidateMainRect(target);
}

// A line made only of "000" gaps is not an empty string, so such a pile counts as occupied.
int lastOccupiedPile()
{
    for (int i = fnTableauPilesInPlay() - 1; i >= 0; --i) {
        if (!gFilaPiles.line(i).empty())
            return i;
    }
    return -1;
}

} // namespace

bool fnDealRowToTableaus()
{
    // Saved before any card leaves the stock, and taken back below when nothing could be dealt.
    fnPushUndoState(1, 1);
    const int piles = fnTableauPilesInPlay();
    // Gaps count towards the length, which is measured once before dealing: with piles of 5 and 3
    // slots, the second is given slots 3 and 4 if the stock lasts.
    int longest = 0;
    for (int i = 0; i < piles; ++i)
        longest = std::max(longest, fnPileSlotCount(gFilaPiles.line(i)));
    bool dealt = false;
    for (int i = 0; i < piles; ++i) {
        // The stock is asked again before every slot, as it can run out in the middle of a pile.
        for (int slot = kGapSlotsFilled - 1; slot >= 0 && stockHoldsCards(); --slot) {
            if (fnPileSlotCode(gFilaPiles.line(i), slot) == 0) {
                dealStockCardInto(i, slot);
                dealt = true;
            }
        }
        while (fnPileSlotCount(gFilaPiles.line(i)) < longest && stockHoldsCards()) {
            // The gap is appended first so that the slot to deal into exists; the longer line also
            // brings the loop to its end.
            gFilaPiles.setLine(i, gFilaPiles.line(i) + std::string(kGap));
            dealStockCardInto(i, fnPileSlotCount(gFilaPiles.line(i)) - 1);
            dealt = true;
        }
    }
    if (!dealt) {
        fnDropLastUndoSteps(1);
        return false;
    }
    fnIncMoves();
    fnAssertDeckInvariant();
    return true;
}

void fnFillTableauGapsFromEnd()
{
    int last = lastOccupiedPile();
    if (last < 0)
        return;
    bool moved = false;
    for (int i = 0; i <= last; ++i) {
        if (!gFilaPiles.line(i).empty())
            continue;
        const int from = lastOccupiedPile();
        // With piles A, empty, empty, D, moving D to index 1 leaves index 2 empty but makes 1 the
        // last occupied pile, so the work is over.
        if (from < 0 || i >= from)
            break;
        if (!moved)
            fnPushUndoState(1, 1);
        moved = true;
        fnPlaySound("Shuffle", shuffleSoundOn());
        movePileLine(from, i);
        // The search starts again from the first pile, up to the pile before the one that moved.
        last = from - 1;
        i = -1;
    }
    if (moved)
        fnIncMoves();
    else
        fnShowInfoMessage(std::string(kNoTableauSpace));
}

void fnCloseTableauGaps()
{
    fnPlaySoundLoop("Shuffle", shuffleSoundOn());
    const int piles = fnTableauPilesInPlay();
    for (int i = 0; i < piles; ++i) {
        if (!gFilaPiles.line(i).empty())
            continue;
        // With A, empty, empty, D, E, pile D goes to index 1 and E to index 2; D's old place is
        // empty by then and is passed over, so the order holds.
        int next = i + 1;
        while (next < piles && gFilaPiles.line(next).empty())
            ++next;
        if (next >= piles)
            break;
        movePileLine(next, i);
    }
    fnStopSounds();
}

void fnAnimateRowCloseUp(int startPosition)
{
    if (startPosition < 1)
        return;
    fnPlaySoundLoop("Shuffle", shuffleSoundOn());
    const TPileRef grid = fnTableauPile(0);
    const std::string name = grid.Name();
    const int codes = static_cast<int>(gFilaPiles.line(0).size()) / kCodeWidth;
    // A card gone from slot 4 gives position 13 and k = 4; both then advance by two slots at a
    // time, since the cards stand on every second one.
    int k = startPosition / kCodeWidth;
    for (int p = startPosition; p < static_cast<int>(gFilaPiles.line(0).size());
         p += 2 * kCodeWidth, k += 2) {
        const std::string& line = gFilaPiles.line(0);
        int card = 0;
        fnTryStrToInt(line.substr(static_cast<std::size_t>(p - 1), kCodeWidth), card);
        const int endX = fnPileCardLeft(name, 0, codes - k, false);
        const int endY = fnPileCardTop(name, 0, codes - k, false);
        int startX = 0;
        int startY = 0;
        const int skip = codes - k - 4;
        if (skip >= 0) {
            startX = fnPileCardLeft(name, 0, skip, false);
            startY = fnPileCardTop(name, 0, skip, false);
        } else {
            // The place after the last card is measured on the line made one place longer.
            const std::string kept = line;
            // The text is copied first because `line` refers to the pile line that is replaced
            // here; it is put back before the loop reads the line's length again.
            gFilaPiles.setLine(0, kept + std::string(kGap) + "001");
            startX = fnPileCardLeft(name, 0, 0, false);
            startY = fnPileCardTop(name, 0, 0, false);
            gFilaPiles.setLine(0, kept);
        }
        fnEraseTableRect(
            DrawSurface::BackBuffer, {startX, startY, startX + gCardWidth, startY + gCardHeight});
        fnAnimateCardMove(
            card, startX, startY, endX, endY, 0, TPileKind::Tableau, 0, false, false, false, true);
        fnEraseTableRect(DrawSurface::BackBuffer, {endX, endY, endX + gCardWidth, endY + gCardHeight});
    }
    fnStopSounds();
}
