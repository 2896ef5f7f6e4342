#include "play/deal/redeal_kinds.h"

#include "foundation/card_codes.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/catalogue.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "play/deal/deal_arrangements.h"
#include "play/deal/redeal.h"
#include "play/moves/move_executor.h"
#include "rendering/card_position.h"
#include "rendering/pile_drawing.h"
#include "rendering/status_bar.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kCodeWidth = 3;

// Drops the empty slots above a pile's top card, so that its last slot is its top card (or the line is
// empty); the code of that top card, 0 when the pile holds none.
int topCardAfterGaps(int pile)
{
    std::string line = gFilaPiles.line(pile);
    while (!line.empty() && fnPileSlotCode(line, fnPileSlotCount(line) - 1) <= 0)
        line.resize(line.size() - kCodeWidth);
    gFilaPiles.setLine(pile, line);
    return fnPileTopCode(line);
}

// Gathers the top card of tableau pile `pile` to the gather pile, from the pile's first slot and top card
// height; the card's code.
int gatherTopCard(TRedealRun& run, int pile)
{
    const int card = topCardAfterGaps(pile);
    const int top = fnPileSlotCount(gFilaPiles.line(pile)) - 1;
    fnRedealGather(run, card, fnRedealSlotX(pile, 0), fnRedealSlotY(pile, top));
    return card;
}

// The stock line with its cards in the opposite order.
void reverseStockLine()
{
    const std::string& stock = gMazzoPiles.line(kStockLine);
    std::string reversed;
    for (int slot = fnPileSlotCount(stock) - 1; slot >= 0; --slot)
        reversed += stock.substr(static_cast<std::size_t>(slot * kCodeWidth), kCodeWidth);
    gMazzoPiles.setLine(kStockLine, reversed);
}

void appendToGatherPile(const TRedealRun& run, int card, const char* face)
{
    fnAppendCardToPile(gMazzoPiles, run.GatherPile, card, face);
}

// The face text of cards that go onto the stock line: up in the waste-only arrangement.
const char* stockLineFace(const TRedealRun& run)
{
    return run.GatherPile == 1 ? "1" : "0";
}

} // namespace

void fnRedealTableauOntoStockLine(TRedealRun& run)
{
    const int piles = fnTableauPilesInPlay();
    const bool fromLast = run.Kind != 29;
    for (int n = 0; n < piles; ++n) {
        const int i = fromLast ? piles - 1 - n : n;
        for (int j = run.LongestTableau - 1; j >= 0; --j) {
            const int code = fnPileSlotCode(gFilaPiles.line(i), j);
            if (code <= 0)
                continue;
            fnRedealGather(run, code, fnRedealSlotX(i, j), fnRedealSlotY(i, j));
            appendToGatherPile(run, code, stockLineFace(run));
            fnRedealShowOnGatherPile(run, code);
        }
    }
    if (gGameRules[Rule::GameId] == GameId::GapKeepingFans) {
        // No empty-slot markers may stay behind on the emptied rows.
        for (int i = 0; i < piles; ++i)
            gFilaPiles.setLine(i, "");
    }
}

void fnRedealWholeTableReordered(TRedealRun& run)
{
    const int g = run.GatherPile;
    fnRedealGatherTableau(run);
    fnRedealGatherReserves(run);
    fnRedealInterleave(run.Gather, run.Deal);
    // The gathered cards, which the gathering put onto the gather pile as they came, lie there in the
    // order of the deal list instead. Cards the pile held before stay under them.
    for (int q = 0; q < run.Deal.count(); ++q)
        fnPileFindCard(gMazzoPiles, g, fnRedealEntryCode(run.Deal, q), kFindRemove);
    for (int q = 0; q < run.Deal.count(); ++q)
        fnAppendCardToPile(gMazzoPiles, g, fnRedealEntryCode(run.Deal, q), "0");
}

void fnRedealWholeTableauByPiles(TRedealRun& run)
{
    const int piles = fnTableauPilesInPlay();
    for (int i = piles - 1; i >= 0; --i) {
        while (topCardAfterGaps(i) > 0) {
            const int card = gatherTopCard(run, i);
            if (run.Kind == 11)
                appendToGatherPile(run, card, "1");
            run.Deal.append(std::to_string(card));
            // A fan style that keeps the card's place leaves a gap, which the next round drops.
        }
    }
    if (run.Kind == 25) {
        StringList reversed;
        for (int q = run.Deal.count() - 1; q >= 0; --q)
            reversed.append(run.Deal.at(q));
        run.Deal = reversed;
    }
    if (run.Kind == 11 || run.Kind == 12)
        reverseStockLine();
    if (run.Kind == 11)
        return;
    fnRedealDistribute(run, true);
    fnRedealDealBack(run);
}

void fnRedealTableauByRows(TRedealRun& run)
{
    const int piles = fnTableauPilesInPlay();
    for (bool moved = true; moved;) {
        moved = false;
        for (int j = run.LongestTableau - 1; j >= 0; --j) {
            for (int i = piles - 1; i >= 0; --i) {
                const int code = fnPileSlotCode(gFilaPiles.line(i), j);
                if (code <= 0)
                    continue;
                const int top = fnPileSlotCount(gFilaPiles.line(i)) - 1;
                fnRedealGather(run, code, fnRedealSlotX(i, 0), fnRedealSlotY(i, top));
                appendToGatherPile(run, code, "1");
                moved = true;
            }
        }
    }
    reverseStockLine();
}

void fnRedealTableauTransposed(TRedealRun& run)
{
    const int piles = fnTableauPilesInPlay();
    run.Deal.clear();
    for (int j = 0;; ++j) {
        bool any = false;
        for (int i = 0; i < piles; ++i) {
            const std::string& line = gFilaPiles.line(i);
            if (j < fnPileSlotCount(line)) {
                any = true;
                if (const int code = fnPileSlotCode(line, j); code > 0)
                    run.Deal.append(fnZeroPad(code, kCodeWidth));
            }
        }
        if (!any)
            break;
    }
    for (bool left = true; left;) {
        left = false;
        for (int i = piles - 1; i >= 0; --i) {
            if (topCardAfterGaps(i) <= 0)
                continue;
            appendToGatherPile(run, gatherTopCard(run, i), "1");
            left = true;
        }
    }
    // The gathered cards lie on the stock in the order of the rows, the first row's first card on top.
    for (int q = 0; q < run.Deal.count(); ++q)
        fnPileFindCard(gMazzoPiles, kStockLine, fnRedealEntryCode(run.Deal, q), kFindRemove);
    std::string line = gMazzoPiles.line(kStockLine);
    for (int q = run.Deal.count() - 1; q >= 0; --q)
        line += fnZeroPad(fnRedealEntryCode(run.Deal, q), kCodeWidth);
    gMazzoPiles.setLine(kStockLine, line);
}

void fnRedealTableauAndWasteOnce(TRedealRun& run)
{
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        for (int j = run.LongestTableau - 1; j >= 0; --j) {
            const int code = fnPileSlotCode(gFilaPiles.line(i), j);
            // An empty slot is no card: it would leave a gap in the stock.
            if (code <= 0)
                continue;
            fnRedealGather(run, code, fnRedealSlotX(i, j), fnRedealSlotY(i, j));
            appendToGatherPile(run, code, "0");
            fnRedealShowOnGatherPile(run, code);
        }
    }
    while (const int card = fnPileTopCode(gMazzoPiles.line(kWasteLine))) {
        const std::string waste = kWastePile.Name();
        const int slots = fnPileSlotCount(gMazzoPiles.line(kWasteLine));
        run.Redeal->AnimateCardToStockGroup(card, fnPileCardLeft(waste, 1, slots - 1, true),
            fnPileCardTop(waste, 1, slots - 1, true), gMainGame->GetStockX(0), gMainGame->GetStockY(0), 0);
        fnAppendCardToPile(gMazzoPiles, kStockLine, card, "0");
        fnRedealShowOnGatherPile(run, card);
    }
    fnDrawPileByName(kStockPile.Name(), TPileKind::Stock, 0, DrawSurface::BackBuffer);
    fnDrawPileByName(kWastePile.Name(), TPileKind::Waste, 1, DrawSurface::BackBuffer);
    fnRedealInvalidateStockGroupPile(0);
    fnRedealInvalidateStockGroupPile(1);
    run.Redeal->ShufflePileString();
    // The deal belongs to the redeal: the undo step and the move it counted are taken back, so that the
    // player's one click stays one undo step.
    const int steps = fnSnapshotStepCount(1);
    fnMoveToPile(0, kWastePile.Name());
    if (const int extra = fnSnapshotStepCount(1) - steps; extra > 0)
        fnDropLastUndoSteps(extra);
    fnDecMoves(1);
}

void fnRedealLastSixPiles(TRedealRun& run)
{
    constexpr int kFirst = 16;
    constexpr int kLast = 21;
    run.GatherPile = 0;
    for (int i = kFirst; i <= kLast; ++i) {
        for (int j = run.LongestTableau - 1; j >= 0; --j) {
            const int code = fnPileSlotCode(gFilaPiles.line(i), j);
            if (code <= 0)
                continue;
            fnRedealGather(run, code, fnTableauX(i), fnTableauY(i));
            run.Gather.append(std::to_string(code));
            fnAppendCardToPile(gMazzoPiles, kStockLine, code, "0");
        }
    }
    fnRedealInterleave(run.Gather, run.Deal);
    fnRedealDistribute(run, false);
}

void fnRedealFoundationsToStock(TRedealRun& run)
{
    constexpr int kHighestSlot = 13;
    run.GatherPile = 0;
    fnDrawEmptyPile(TPileKind::Stock, gMainGame->GetStockX(0), gMainGame->GetStockY(0), 0,
        DrawSurface::BackBuffer, gMainGame->GetStockAngle(0), kNoTint);
    fnRedealInvalidateStockGroupPile(0);
    for (int f = fnFoundationPilesInPlay() - 1; f >= 0; --f) {
        const std::string name = fnFoundationPile(f).Name();
        for (int j = kHighestSlot; j >= 0; --j) {
            const std::string& line = gDestPiles.line(f);
            const int code = fnPileSlotCode(line, j);
            if (code <= 0)
                continue;
            fnSetCardFace(gCardsTable, code, "0");
            const int skip = fnPileSlotCount(line) - 1 - j;
            fnRedealGather(
                run, code, fnPileCardLeft(name, f, skip, false), fnPileCardTop(name, f, skip, false));
            fnAppendCardToPile(gMazzoPiles, kStockLine, code, "0");
        }
    }
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        const int top = fnPileTopCode(gMazzoPiles.line(kStockLine));
        if (top <= 0)
            break;
        const std::string& stock = gMazzoPiles.line(kStockLine);
        gMazzoPiles.setLine(kStockLine, stock.substr(0, stock.size() - kCodeWidth));
        run.Deal.append(fnZeroPad(top, kCodeWidth));
    }
    fnRedealInterleave(run.Gather, run.Deal);
    fnRedealDistribute(run, true);
    fnRedealDealBack(run);
}

void fnRedealThirteenPositions(TRedealRun& run)
{
    const int g = run.GatherPile;
    fnRedealGatherTableau(run);
    const std::string before = gMazzoPiles.line(g);
    const std::string reserve = fnReservePile(0).Name();
    for (int slot = fnPileSlotCount(gAppoggPiles.line(0)) - 1; slot >= 0; --slot) {
        const int code = fnPileSlotCode(gAppoggPiles.line(0), slot);
        if (code <= 0)
            continue;
        fnRedealGather(run, code, gMainGame->GetReserveX(0), gMainGame->GetReserveY(0));
        appendToGatherPile(run, code, "");
        run.Gather.append(fnZeroPad(code, kCodeWidth));
        fnRedealInvalidateStockGroupPile(g);
    }
    // The reserve's cards are in the gather list: they leave the gather pile again, which keeps what it
    // held before.
    gMazzoPiles.setLine(g, before);
    for (int i = 0; i < fnTableauPilesInPlay(); ++i)
        gFilaPiles.setLine(i, "");
    gAppoggPiles.setLine(0, "");
    gMazzoPiles.setLine(kStockLine, "");
    int hour = 1;
    for (int q = 0; q < run.Gather.count(); ++q) {
        const int card = fnRedealEntryCode(run.Gather, q);
        const TClockPlace place = fnPlaceOnClock(card, hour);
        if (place.Piles == &gMazzoPiles)
            continue;
        const bool onReserve = place.Piles == &gAppoggPiles;
        const int x = onReserve ? gMainGame->GetReserveX(0) : fnTableauX(place.Line);
        const int y = onReserve ? fnPileCardTop(reserve, 0, 0, false) : fnTableauY(place.Line);
        run.Redeal->AnimateCardFromStockGroup(
            card, x, y, card, 0, onReserve ? TPileKind::Reserve : TPileKind::Tableau, place.Line);
    }
    run.Gather.clear();
}
