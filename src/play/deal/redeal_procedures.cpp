/*
 * Redeals by moving cards straight between pile lines, without a gather or deal list: bottom cards
 * go to the top of their pile, one pile is spread over the tableau, top cards step along the row,
 * or waste cards go to the reserves. The hopping moves share a pattern: the source pile is redrawn
 * without the card, the card flies, and its new pile is redrawn with it. The stock pass, the count
 * of stock deals and the history carry state from one redeal to the next and decide which pile,
 * which direction or whether anything moves.
 */
#include "play/deal/redeal.h"

#include "foundation/files.h"
#include "foundation/history_log.h"
#include "foundation/program_state.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "play/deal/redeal_steps.h"
#include "play/moves/card_bounce.h"
#include "play/moves/tableau_fill.h"
#include "rendering/card_animation.h"
#include "rendering/card_drawing.h"
#include "rendering/card_position.h"
#include "rendering/pile_drawing.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>

namespace {

constexpr int kCodeWidth = 3;
// Also the margin redrawTableauPile invalidates around a pile, so the up-left stop of such a hop
// lies inside the repainted area.
constexpr int kHop = 30;
constexpr int kSpreadHop = 16;
// Kind 19 steps the top cards along the first eight piles.
constexpr int kAlternatingPiles = 8;
// Kind 20 deals onto the first eight reserves.
constexpr int kWasteReserves = 8;

std::string tableauName(int i)
{
    return fnTableauPile(i).Name();
}

// The line without its bottom card, followed by that card.
std::string bottomCardOnTop(const std::string& line)
{
    // "005012031" becomes "012031005". The line must hold at least one full code, or substr
    // throws; the callers here require two slots.
    return line.substr(kCodeWidth) + line.substr(0, kCodeWidth);
}

// A card hops onto a pile: first to a point up-left of `to`, a short wait, then onto it.
void hop(int card, int fromX, int fromY, int toX, int toY, int upLeft, int index)
{
    // With a target of (200, 100) and upLeft 30 the card stops at (170, 70) before it lands.
    fnAnimateCardMove(card, fromX, fromY, toX - upLeft, toY - upLeft, 0, TPileKind::Tableau, index, false,
        false, true, true);
    fnAutomaticPause(10);
    fnAnimateCardMove(
        card, toX - upLeft, toY - upLeft, toX, toY, 0, TPileKind::Tableau, index, false, true, true, true);
}

void redrawTableauPile(int i)
{
    fnRedrawPileByName(tableauName(i), fnTableauX(i), fnTableauY(i), DrawSurface::BackBuffer);
    const int x = fnTableauX(i);
    const int y = fnTableauY(i);
    // The pile's height follows its top card, but the area below never shrinks under one card, so
    // an emptied pile is repainted too.
    const int bottom = fnPileCardTop(tableauName(i), i, 0, false) + gCardHeight;
    fnInvalidateMainRect(
        TRect {x - kHop, y - kHop, x + gCardWidth + kHop, std::max(bottom, y + gCardHeight) + kHop});
}

void showEmptyStock()
{
    fnDrawEmptyPile(TPileKind::Stock, gMainGame->GetStockX(0), gMainGame->GetStockY(0), 0,
        DrawSurface::BackBuffer, gMainGame->GetStockAngle(0), kNoTint);
    fnRedealInvalidateStockGroupPile(0);
}

int nonEmptyPiles(int count)
{
    int n = 0;
    for (int i = 0; i < count; ++i)
        n += fnPileCardCount(gFilaPiles.line(i)) > 0 ? 1 : 0;
    return n;
}

} // namespace

// `card` has to be the bottom card of pile i: the line is rearranged from its own first code, and
// `card` serves only the animation. A pile of fewer than two slots is left as it is.
void fnHopCardToPileTop(int card, int i)
{
    const std::string line = gFilaPiles.line(i);
    if (fnPileSlotCount(line) < 2)
        return;
    const int x0 = fnTableauX(i);
    const int y0 = fnTableauY(i);
    // Taken while the line is still complete. The rotated pile has as many slots as before, so the
    // present top position is where the card will land.
    const int x1 = fnPileCardLeft(tableauName(i), i, 0, false);
    const int y1 = fnPileCardTop(tableauName(i), i, 0, false);
    // During the hop the card is on no line; the saved copy puts it back on top afterwards.
    gFilaPiles.setLine(i, line.substr(kCodeWidth));
    redrawTableauPile(i);
    hop(card, x0, y0, x1, y1, kHop, i);
    gFilaPiles.setLine(i, bottomCardOnTop(line));
    redrawTableauPile(i);
    fnAutomaticPause(50);
}

void C_TRedeal::RotateTableauPiles()
{
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        const std::string line = gFilaPiles.line(i);
        if (fnPileSlotCount(line) < 2)
            continue;
        const int card = fnPileSlotCode(line, 0);
        fnSetCardFace(gCardsTable, card, "1");
        // The hop changes the line itself, in two stages, whereas the bounce starts with the line
        // already rotated.
        if (gGameRules[Rule::GameId] == GameId::RotatingRedeal) {
            fnHopCardToPileTop(card, i);
            continue;
        }
        gFilaPiles.setLine(i, bottomCardOnTop(line));
        fnBounceCard(card, i, fnTableauX(i), fnTableauY(i));
    }
    showEmptyStock();
    QCoreApplication::processEvents();
}

// The stock pass picks the pile to spread: pass 2 or lower means pile 0, pass 3 pile 1, and so on.
// The pile's top card stays, and the cards under it are dealt one by one over the tableau from
// pile 0.
void C_TRedeal::SpreadNextPile()
{
    const int piles = fnTableauPilesInPlay();
    auto raisePass = [] { gMainGame->StockPass = static_cast<std::int16_t>(gMainGame->StockPass + 1); };
    int p = std::max(gMainGame->StockPass - 2, 0);
    // Each empty pile passed over raises the stock pass too: starting at pass 4 with pile 2 empty
    // gives pass 5 and pile 3.
    while (p < piles && fnPileCardCount(gFilaPiles.line(p)) == 0) {
        raisePass();
        ++p;
    }
    if (p >= piles) {
        raisePass();
        showEmptyStock();
        return;
    }
    const std::string line = gFilaPiles.line(p);
    const std::string spread = line.substr(0, line.size() - kCodeWidth);
    // The pile has at least one card here, so cutting off the last code is in range. With a single
    // card the spread is empty and nothing flies.
    gFilaPiles.setLine(p, line.substr(line.size() - kCodeWidth));
    const int px = fnTableauX(p);
    const int py = fnTableauY(p);
    for (const DrawSurface surface : {DrawSurface::MainWindow, DrawSurface::BackBuffer})
        fnDrawCardBack(px, py, gCardHeight, TPileKind::Tableau, p, surface, true);
    int t = 0;
    // Bottom card first. With three piles, four cards go to piles 0, 1, 2 and 0; pile p takes its
    // turn like the others, on top of the card it kept. Empty slots are dropped without using up a
    // turn.
    for (int slot = 0; slot < fnPileSlotCount(spread); ++slot) {
        const int card = fnPileSlotCode(spread, slot);
        if (card <= 0)
            continue;
        fnAnimateCardMove(card, px, py, px - kSpreadHop, py - kSpreadHop, 0, TPileKind::Tableau, p, false,
            false, true, true);
        fnAutomaticPause(10);
        fnAnimateCardMove(card, px - kSpreadHop, py - kSpreadHop, fnTableauX(t), fnTableauY(t), 0,
            TPileKind::Tableau, t, false, true, true, true);
        fnAppendCardToPile(gFilaPiles, t, card, "");
        redrawTableauPile(t);
        fnAutomaticPause(50);
        t = (t + 1) % piles;
    }
    redrawTableauPile(p);
    showEmptyStock();
    QCoreApplication::processEvents();
}

// Each step takes a pile's top card to the bottom of its neighbour. If the neighbour held cards,
// its own top card moves next; if it was empty, the same card travels on.
void C_TRedeal::ShuffleAlternating()
{
    const int piles = std::min(fnTableauPilesInPlay(), kAlternatingPiles);
    if (nonEmptyPiles(fnTableauPilesInPlay()) <= 1) {
        fnShowInfoMessage("Only one pile left.  There are no more redeals.");
        // Nothing changed: the undo step pushed for this redeal goes again.
        fnDropLastUndoSteps(1);
        return;
    }
    // The direction below depends on this count, so the count has to rise first. In the other
    // tutor modes it stays, and so does the direction.
    if (gMainGame->TutorMode == 0 || gMainGame->TutorMode == 3) {
        fnSetIntValue(kIntStockDeals, fnGetIntValue(kIntStockDeals) + 1);
        fnHistoryReplaceLast(kHistoryStockDeal);
    }
    const bool rightwards = fnGetIntValue(kIntStockDeals) % 2 != 0;
    for (int n = 0; n + 1 < piles; ++n) {
        // Rightwards goes 0 to 1, 1 to 2 and so on. Leftwards with eight piles starts 7 to 6 and
        // ends 1 to 0.
        const int source = rightwards ? n : piles - 1 - n;
        const int target = rightwards ? n + 1 : piles - 2 - n;
        const std::string from = gFilaPiles.line(source);
        const int card = fnPileTopCode(from);
        if (card <= 0)
            continue;
        gFilaPiles.setLine(source, from.substr(0, from.size() - kCodeWidth));
        // Prepending puts the card at the bottom: card 5 moved onto "012" gives "005012".
        gFilaPiles.setLine(target, fnZeroPad(card, kCodeWidth) + gFilaPiles.line(target));
        redrawTableauPile(source);
        hop(card, fnTableauX(source), fnTableauY(source), fnTableauX(target), fnTableauY(target), kHop,
            target);
        redrawTableauPile(target);
        fnAutomaticPause(50);
        if (nonEmptyPiles(fnTableauPilesInPlay()) <= 1)
            break;
    }
    QCoreApplication::processEvents();
}

// Runs once as long as the history holds the mode flag: the first call records the flag, and later
// calls find it and return.
void C_TRedeal::DealWasteToReserves()
{
    if (fnHistoryCountCode(1, kHistoryModeFlag) > 0)
        return;
    fnHistoryReplaceLast(kHistoryModeFlag);
    const int wasteX = gMainGame->GetStockX(kWasteLine);
    const int wasteY = gMainGame->GetStockY(kWasteLine);
    for (int i = 0; i < kWasteReserves; ++i) {
        const std::string waste = gMazzoPiles.line(kWasteLine);
        // The waste is dealt from its bottom, the first code of the line. An empty slot is removed
        // as well but uses up its turn, so reserve i gets no card.
        const int card = fnPileBottomCode(waste);
        if (waste.empty())
            break;
        gMazzoPiles.setLine(kWasteLine, waste.substr(kCodeWidth));
        if (card <= 0)
            continue;
        fnAppendCardToPile(gAppoggPiles, i, card, "1");
        fnAnimateCardMove(card, wasteX, wasteY, gMainGame->GetReserveX(i), gMainGame->GetReserveY(i), 0,
            TPileKind::Reserve, i, false, true, false, true);
        fnAutomaticPause(10);
        fnRedealInvalidateStockGroupPile(kWasteLine);
    }
    fnDrawPileByName(kWastePile.Name(), TPileKind::Waste, 1, DrawSurface::BackBuffer);
    fnRedealInvalidateStockGroupPile(kWasteLine);
    showEmptyStock();
    QCoreApplication::processEvents();
}
