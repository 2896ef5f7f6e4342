/*
 * Carries out four redeals, each with its own rule for which cards leave the tableau and where the
 * rest go. Each one animates cards to a stock-group pile, brings their codes into the run's gather
 * list, has fnRedealInterleave turn that into the deal list, and puts cards back on the tableau.
 * The pile lines are shared global state from which cards, counts and positions are read, so the
 * steps that change lines, lists and drawing depend on the order they are written in.
 */
#include "play/deal/redeal_kinds.h"

#include "foundation/card_codes.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/catalogue.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "play/deal/redeal.h"
#include "rendering/card_animation.h"
#include "rendering/card_drawing.h"
#include "rendering/card_position.h"
#include "rendering/grid_slots.h"
#include "rendering/pile_drawing.h"
#include "rendering/pile_overlays.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// A pile line is a string of three-digit codes with the bottom card first, so slot n starts at
// character 3n and "005012" is card 5 under card 12.
constexpr int kCodeWidth = 3;
constexpr const char* kEmptySlot = "000";

int wasteX()
{
    return gMainGame->GetStockX(kWasteLine);
}

int wasteY()
{
    return gMainGame->GetStockY(kWasteLine);
}

// The waste's cards mixed into the gather list, every third place from the front, wrapping; the waste is
// emptied.
void mixWasteIntoGatherList(TRedealRun& run)
{
    const std::string waste = gMazzoPiles.line(kWasteLine);
    int q = 0;
    for (std::size_t p = 0; p + kCodeWidth <= waste.size(); p += kCodeWidth) {
        // Five gathered cards a b c d e and a waste of w1 w2 w3 give w1 a b w2 c d w3 e: the
        // insert positions are 0, 3 and 6.
        run.Gather.insert(q, waste.substr(p, kCodeWidth));
        q += kCodeWidth;
        // The position returns to 0 as soon as it passes the last entry, so the insert stays
        // inside the list even when the list starts empty.
        if (q > run.Gather.count() - 1)
            q = 0;
    }
    gMazzoPiles.setLine(kWasteLine, "");
}

// Removes the card itself from the stock-group line it lies on, so that a card dealt from there is
// never left behind as well.
void takeOffStockLine(int line, int card)
{
    fnPileFindCard(gMazzoPiles, line, card, kFindRemove);
}

bool isAce(int card)
{
    return fnCardRank(card) == kAce;
}

// Kind 6, with aces building from the ace: the aces of the deal list go to the front and from there onto
// the empty foundations.
void acesToEmptyFoundations(TRedealRun& run)
{
    constexpr int kLastExamined = 54;
    int firstOther = 0;
    // Aces already at the front stay there; the scan below starts behind the first other card.
    while (firstOther < run.Deal.count() && isAce(fnRedealEntryCode(run.Deal, firstOther)))
        ++firstOther;
    // Moving an ace from q to the front shifts the entries before it by one, so q then holds an
    // entry already examined and the loop can simply step on.
    for (int q = firstOther + 1; q < std::min(run.Deal.count(), kLastExamined + 1); ++q) {
        if (!isAce(fnRedealEntryCode(run.Deal, q)))
            continue;
        const std::string ace = run.Deal.at(q);
        run.Deal.removeAt(q);
        run.Deal.insert(0, ace);
    }
    // q advances only past an ace that finds no empty foundation; after a removal the next entry
    // has slid into place q. The first card that is not an ace ends the walk.
    for (int q = 0; q < run.Deal.count();) {
        const int card = fnRedealEntryCode(run.Deal, q);
        if (!isAce(card))
            break;
        int f = 0;
        while (f < fnFoundationPilesInPlay() && !gDestPiles.line(f).empty())
            ++f;
        if (f >= fnFoundationPilesInPlay()) {
            ++q;
            continue;
        }
        fnAppendCardToPile(gDestPiles, f, card, "1");
        fnAnimateCardMove(card, wasteX(), wasteY(), gMainGame->GetFoundationX(f),
            gMainGame->GetFoundationY(f), 0, TPileKind::Foundation, f, true, true, false, true);
        run.Deal.removeAt(q);
    }
}

// Kind 8: the run a row keeps, in slots: a two, then each card of the same suit one rank higher.
int keptRunLength(const std::string& line)
{
    // A two, three and four of one suit followed by a five of another give 3. A row that does not
    // start with a two gives 0.
    const int slots = fnPileSlotCount(line);
    if (slots == 0 || fnCardRank(fnPileSlotCode(line, 0)) != 2)
        return 0;
    int length = 1;
    while (length < slots) {
        const int before = fnPileSlotCode(line, length - 1);
        const int card = fnPileSlotCode(line, length);
        // An empty slot ends the run as well, and is ruled out before suit and rank are compared.
        if (card <= 0
            || fnCardSuit(static_cast<std::int16_t>(card)) != fnCardSuit(static_cast<std::int16_t>(before))
            || fnCardRank(card) != fnCardRank(before) + 1)
            break;
        ++length;
    }
    return length;
}

// Kind 9: the cells of a grid of rows of seven that keep their cards, the first and last of each row.
bool isEdgeCell(int cell)
{
    constexpr int kRowLength = 7;
    constexpr int kRows = 4;
    // This holds for cells 0, 6, 7, 13, 14, 20, 21 and 27; 13 % 7 is 6, the last column. From 28
    // on a cell counts as inner.
    return cell < kRows * kRowLength && (cell % kRowLength == 0 || cell % kRowLength == kRowLength - 1);
}

} // namespace

// The tableau cards join the waste line first, and mixWasteIntoGatherList then moves that whole
// line into the gather list, so they must not be appended to the list here as well. After the
// interleaving the list is split: its last six entries go to the three piles and the ones before
// them become the new waste.
void fnRedealThreePilesAndWaste(TRedealRun& run)
{
    constexpr int kPiles = 3;
    // Six cards fill piles of one, two and three slots.
    constexpr int kKept = 6;
    fnDrawEmptyPile(TPileKind::Stock, gMainGame->GetStockX(0), gMainGame->GetStockY(0), 0,
        DrawSurface::BackBuffer, gMainGame->GetStockAngle(0), kNoTint);
    fnRedealInvalidateStockGroupPile(0);
    for (int i = kPiles - 1; i >= 0; --i) {
        for (int j = run.LongestTableau - 1; j >= 0; --j) {
            // j starts from the longest pile, so a shorter pile is also asked for slots it does
            // not have; codes of zero or less are passed over.
            const int code = fnPileSlotCode(gFilaPiles.line(i), j);
            if (code <= 0)
                continue;
            fnSetCardFace(gCardsTable, code, "0");
            fnRedealGather(run, code, fnRedealSlotX(i, j), fnRedealSlotY(i, j));
            fnAppendCardToPile(gMazzoPiles, kWasteLine, code, "0");
        }
    }
    mixWasteIntoGatherList(run);
    fnRedealInterleave(run.Gather, run.Deal);
    // The gathering took its positions from these lines, so they are emptied only now, before the
    // distribution appends to them.
    for (int i = 0; i < kPiles; ++i)
        gFilaPiles.setLine(i, "");
    // The surplus leaves from the front: of 20 entries the first 14 go to the waste. With six or
    // fewer the waste gets nothing.
    while (run.Deal.count() > kKept) {
        fnAppendCardToPile(gMazzoPiles, kWasteLine, fnRedealEntryCode(run.Deal, 0), "");
        run.Deal.removeAt(0);
    }
    fnRedealDistribute(run, true);
    int dealt = 0;
    for (int i = 0; i < kPiles; ++i) {
        for (int j = 0; j < fnPileSlotCount(gFilaPiles.line(i)); ++j) {
            const int code = fnPileSlotCode(gFilaPiles.line(i), j);
            if (code <= 0)
                continue;
            const int next = dealt <= run.Deal.count() - 1 ? code : 0;
            ++dealt;
            run.Redeal->AnimateCardFromStockGroup(
                code, fnRedealSlotX(i, j), fnRedealSlotY(i, j), next, 1, TPileKind::Tableau, i);
        }
    }
    // The padding comes after the animation because slot positions are worked out from the slot
    // count, which the empty slots raise. A third pile holding one card grows from three
    // characters to nine.
    for (int i = 0; i < kPiles; ++i) {
        // Pile n shows exactly n slots; the distribution never gives it more.
        std::string line = gFilaPiles.line(i);
        const auto slots = static_cast<std::size_t>((i + 1) * kCodeWidth);
        while (line.size() < slots)
            line += kEmptySlot;
        gFilaPiles.setLine(i, line);
    }
    fnRedealRedrawStock();
    const bool wasteEmpty = gMazzoPiles.line(kWasteLine).empty();
    fnDrawPileDepth(DrawSurface::BackBuffer, 0, 1, static_cast<int>(gMazzoPiles.line(kWasteLine).size()));
    if (wasteEmpty)
        fnDrawEmptyPile(TPileKind::Waste, wasteX(), wasteY(), 1, DrawSurface::BackBuffer,
            gMainGame->GetStockAngle(1), kNoTint);
    else
        fnDrawCardBack(wasteX(), wasteY(), gCardHeight, TPileKind::Stock, 1, DrawSurface::BackBuffer, true);
    fnRedealInvalidateStockGroupPile(1);
    // The stock and the waste are already drawn as they now stand, so the closing draws no card
    // back.
    run.BackAtEnd = false;
}

// The aces must leave the deal list before the surplus is cut, since the cut goes by the number of
// entries left. With 40 entries and 28 cards to deal, the last 12 go to the waste, the final entry
// first.
void fnRedealAcesAndSurplus(TRedealRun& run)
{
    fnRedealGatherTableau(run);
    mixWasteIntoGatherList(run);
    fnRedealInterleave(run.Gather, run.Deal);
    if (gGameRules[Rule::FoundationStartRank] == kAce)
        acesToEmptyFoundations(run);
    const int dealt = fnDealtTableauCardTotal();
    while (run.Deal.count() > std::max(dealt, 0)) {
        const int last = run.Deal.count() - 1;
        fnAppendCardToPile(gMazzoPiles, kWasteLine, fnRedealEntryCode(run.Deal, last), "");
        run.Deal.removeAt(last);
    }
    // The tableau lines have to be filled first: the deal-back reads both cards and positions from
    // them.
    fnRedealDistribute(run, true);
    fnRedealDealBack(run);
}

// Each row keeps its run and gives up the tail behind it. The tails pass through the stock line,
// and the interleaved list then refills the rows one after the other, from row 0 on, up to
// TableauDealCount slots each.
void fnRedealRowTails(TRedealRun& run)
{
    run.GatherPile = 0;
    const int rows = fnTableauPilesInPlay();
    for (int i = 0; i < rows; ++i) {
        const std::string line = gFilaPiles.line(i);
        const int kept = keptRunLength(line);
        // This also passes over an empty row, where both counts are 0. Such rows get no extra
        // empty slot.
        if (kept == fnPileSlotCount(line))
            continue;
        for (int slot = fnPileSlotCount(line) - 1; slot >= kept; --slot) {
            const int code = fnPileSlotCode(line, slot);
            if (code <= 0)
                continue;
            run.Gather.append(std::to_string(code));
            fnRedealGather(run, code, fnTableauSlotX(slot, i), fnTableauY(i));
            fnAppendCardToPile(gMazzoPiles, kStockLine, code, "");
        }
        // The row is cut back to its run with one empty slot behind it: a run of three leaves
        // slots 0 to 2 and a gap in slot 3, so the next card lands in slot 4.
        gFilaPiles.setLine(i, line.substr(0, static_cast<std::size_t>(kept * kCodeWidth)) + kEmptySlot);
    }
    fnRedealInterleave(run.Gather, run.Deal);
    fnRedealDistribute(run, false);
    const int rowLength = gGameRules[Rule::TableauDealCount];
    for (int i = 0; i < rows; ++i) {
        for (int s = 0; s < rowLength; ++s) {
            // Each appended card raises the slot count along with s. With four slots taken and a
            // row length of 13, s passes over 0 to 3 and the cards fill 4 to 12.
            if (s < fnPileSlotCount(gFilaPiles.line(i)) || run.Deal.empty())
                continue;
            const int card = fnRedealEntryCode(run.Deal, 0);
            run.Deal.removeAt(0);
            if (card <= 0)
                continue;
            // Counted before the card is taken off: one slot left means no card follows, and the
            // animation is given 0.
            const bool lastOnStock = fnPileSlotCount(gMazzoPiles.line(kStockLine)) == 1;
            fnAppendCardToPile(gFilaPiles, i, card, "1");
            // The deal list is interleaved, so the card need not be the top one of the stock line
            // and is looked up by its code.
            takeOffStockLine(kStockLine, card);
            run.Redeal->AnimateCardFromStockGroup(
                card, fnTableauSlotX(s, i), fnTableauY(i), lastOnStock ? 0 : card, 0, TPileKind::Tableau, i);
        }
    }
}

// Edge cells keep their cards. The gathered cards go under whatever the waste already holds, and
// the inner cells are then dealt from the top of that line, so cards that were on the waste before
// are dealt first.
void fnRedealInnerCells(TRedealRun& run)
{
    fnClearCardSelection();
    const int cells = fnTableauPilesInPlay();
    // Every card of an inner cell is gathered, bottom card first: the cells are emptied below, and a card
    // left out of the gathering would leave the table with them. The cells take one card each again; what
    // is over stays on the waste.
    for (int i = 0; i < cells; ++i) {
        if (isEdgeCell(i))
            continue;
        const std::string line = gFilaPiles.line(i);
        for (int slot = 0; slot < fnPileSlotCount(line); ++slot) {
            const int card = fnPileSlotCode(line, slot);
            if (card <= 0)
                continue;
            fnRedealGather(run, card, fnTableauX(i), fnTableauY(i));
            run.Gather.append(std::to_string(card));
            fnDrawCardBack(
                wasteX(), wasteY(), gCardHeight, TPileKind::Stock, 1, DrawSurface::BackBuffer, true);
            fnRedealInvalidateStockGroupPile(1);
        }
    }
    fnRedealInterleave(run.Gather, run.Deal);
    fnRedealDistribute(run, false);
    // Each entry goes to the bottom, so the list comes off the top in its own order: with "040" on
    // the waste, entries 5 and 12 make "012005040", and 40, 5 and 12 are dealt in turn.
    for (int q = 0; q < run.Deal.count(); ++q)
        gMazzoPiles.setLine(
            kWasteLine, fnZeroPad(fnRedealEntryCode(run.Deal, q), kCodeWidth) + gMazzoPiles.line(kWasteLine));
    for (int i = 0; i < cells; ++i) {
        if (isEdgeCell(i))
            continue;
        gFilaPiles.setLine(i, "");
        // The rules from TableauDealCount on are read cell by cell here; a zero leaves cell i
        // empty.
        if (gGameRules[Rule::TableauDealCount + i] == 0)
            continue;
        const int card = fnPileTopCode(gMazzoPiles.line(kWasteLine));
        if (card <= 0)
            break;
        const bool last = fnPileSlotCount(gMazzoPiles.line(kWasteLine)) == 1;
        run.Redeal->AnimateCardFromStockGroup(
            card, fnTableauX(i), fnTableauY(i), last ? 0 : card, 1, TPileKind::Tableau, i);
        fnAppendCardToPile(gFilaPiles, i, card, "1");
        takeOffStockLine(kWasteLine, card);
    }
    fnDrawEmptyPile(TPileKind::Stock, gMainGame->GetStockX(0), gMainGame->GetStockY(0), 0,
        DrawSurface::BackBuffer, gMainGame->GetStockAngle(0), kNoTint);
    fnRedealInvalidateStockGroupPile(0);
    fnDrawPileByName(kWastePile.Name(), TPileKind::Waste, 1, DrawSurface::BackBuffer);
    fnRedealInvalidateStockGroupPile(1);
    run.BackAtEnd = false;
}
