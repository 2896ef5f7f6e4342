/*
 * Supplies the steps redeals are put together from: gathering the tableau and reserves,
 * distributing the deal list and animating the deal back. Gathering fills the run's gather list;
 * once that has been interleaved into the deal list, the distribution writes the tableau lines,
 * and the deal-back reads those lines to animate the cards. Swapping the last two would animate
 * the wrong lines. The run also carries the kind, which picks the variations, the gather pile, and
 * BackAtEnd, which is cleared where a step has already drawn the stock group.
 */
#include "play/deal/redeal_steps.h"

#include "foundation/settings_store.h"
#include "foundation/sounds.h"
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
#include "rendering/card_drawing.h"
#include "rendering/card_position.h"
#include "rendering/pile_drawing.h"

#include <string>

namespace {

constexpr int kInvalidateMargin = 16;
// In this style the distribution starts pile 0 afresh and puts an empty slot behind each card.
constexpr int kOneGridLineStyle = 8;

std::string tableauName(int i)
{
    return fnTableauPile(i).Name();
}

TRect pileRect(int x, int y, int margin)
{
    return TRect {x - margin, y - margin, x + gCardWidth + margin, y + gCardHeight + margin};
}

// Whether pile i has taken its share of the distribution and the next card goes to the next pile.
bool pileTakenItsShare(int kind, int pile, int dealt)
{
    // Asked after a card has been placed, with `dealt` already counting it. The first group fills
    // a pile up to TableauDealCount before moving on. Kind 30 moves on after the first and third
    // card, so six cards make piles of 1, 2 and 3. Other kinds give one card per pile and turn.
    switch (kind) {
    case 1:
    case 6:
    case 12:
    case 25:
        return fnPileSlotCount(gFilaPiles.line(pile)) >= gGameRules[Rule::TableauDealCount];
    case 30:
        return dealt == 1 || dealt == 3;
    default:
        return true;
    }
}

} // namespace

int fnRedealEntryCode(const StringList& list, int index)
{
    // Entries occur both plain, such as "7", and zero-padded, such as "007", so cards are told
    // apart by this number and not by the text.
    int code = 0;
    fnTryStrToInt(list.at(index), code);
    return code;
}

int fnRedealSlotX(int pile, int slot)
{
    // Positions are counted down from the top card: in a pile of five slots, slot 0 has skip 4 and
    // slot 4 has skip 0. The result depends on the line as it stands, so ask before the line
    // changes.
    const int skip = fnPileSlotCount(gFilaPiles.line(pile)) - 1 - slot;
    return fnPileCardLeft(tableauName(pile), pile, skip, false);
}

int fnRedealSlotY(int pile, int slot)
{
    const int skip = fnPileSlotCount(gFilaPiles.line(pile)) - 1 - slot;
    return fnPileCardTop(tableauName(pile), pile, skip, false);
}

void fnRedealGather(TRedealRun& run, int card, int x, int y)
{
    const int g = run.GatherPile;
    run.Redeal->AnimateCardToStockGroup(card, x, y, gMainGame->GetStockX(g), gMainGame->GetStockY(g), g);
}

void fnRedealShowOnGatherPile(const TRedealRun& run, int card)
{
    const int g = run.GatherPile;
    // The depth comes from the line's length in characters, three per slot, so the card has to be
    // on the line before this is called.
    fnDrawPileDepth(DrawSurface::BackBuffer, 0, g, static_cast<int>(gMazzoPiles.line(g).size()));
    if (g == 1)
        fnDrawCardFace(card, gMainGame->GetStockX(g), gMainGame->GetStockY(g), TPileKind::Waste, g,
            DrawSurface::BackBuffer, false, gMainGame->GetStockAngle(g), -1);
    else
        fnDrawCardBack(gMainGame->GetStockX(g), gMainGame->GetStockY(g), gCardHeight, TPileKind::Stock, g,
            DrawSurface::BackBuffer, true);
    fnRedealInvalidateStockGroupPile(g);
}

void fnRedealInvalidateStockGroupPile(int s)
{
    if (gMainGame)
        fnInvalidateMainRect(pileRect(gMainGame->GetStockX(s), gMainGame->GetStockY(s), kInvalidateMargin));
}

void fnRedealRedrawStock()
{
    if (!gMainGame)
        return;
    const std::string& line = gMazzoPiles.line(kStockLine);
    fnDrawPileDepth(DrawSurface::BackBuffer, 0, 0, static_cast<int>(line.size()));
    const int x = gMainGame->GetStockX(0);
    const int y = gMainGame->GetStockY(0);
    if (line.empty())
        fnDrawEmptyPile(
            TPileKind::Stock, x, y, 0, DrawSurface::BackBuffer, gMainGame->GetStockAngle(0), kNoTint);
    else
        fnDrawCardBack(x, y, gCardHeight, TPileKind::Stock, 0, DrawSurface::BackBuffer, true);
    fnRedealInvalidateStockGroupPile(0);
}

void fnRedealGatherTableau(TRedealRun& run)
{
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        for (int j = run.LongestTableau - 1; j >= 0; --j) {
            // The line is looked up again for every slot, and its current length is checked,
            // because LongestTableau was measured when the redeal began.
            const std::string& line = gFilaPiles.line(i);
            if (j >= fnPileSlotCount(line))
                continue;
            const int code = fnPileSlotCode(line, j);
            if (code <= 0)
                continue;
            fnRedealGather(run, code, fnRedealSlotX(i, j), fnRedealSlotY(i, j));
            run.Gather.append(std::to_string(code));
            if (run.Kind == 10)
                fnAppendCardToPile(gMazzoPiles, run.GatherPile, code, "0");
        }
    }
}

void fnRedealGatherReserves(TRedealRun& run)
{
    const int g = run.GatherPile;
    for (int i = 0; i < fnReservePilesInPlay(); ++i) {
        const std::string name = fnReservePile(i).Name();
        for (int j = run.LongestReserve - 1; j >= 0; --j) {
            const std::string& line = gAppoggPiles.line(i);
            const int slots = fnPileSlotCount(line);
            if (j >= slots)
                continue;
            const int code = fnPileSlotCode(line, j);
            // An empty slot is no card: putting it on the stock would leave a gap in the stock line.
            if (code <= 0)
                continue;
            // Empty slots count here as well, so a card above or below a gap is still picked up
            // from where it lies.
            const int skip = slots - 1 - j;
            fnRedealGather(
                run, code, fnPileCardLeft(name, i, skip, false), fnPileCardTop(name, i, skip, false));
            run.Gather.append(fnZeroPad(code, 3));
            fnAppendCardToPile(gMazzoPiles, g, code, "0");
            fnRedealShowOnGatherPile(run, code);
        }
        // Emptied only after the whole reserve is gathered, since the slot counts and positions
        // above come from this line.
        gAppoggPiles.setLine(i, "");
    }
}

// Even with `place` false this is not a no-op: a one-line grid is cleared, top cards may be turned
// up and the shuffle sound is started.
void fnRedealDistribute(TRedealRun& run, bool place)
{
    const int k = run.Kind;
    const int piles = fnTableauPilesInPlay();
    const int dealCount = gGameRules[Rule::TableauDealCount];
    const bool gridLine = gGameRules[Rule::TableauFanStyle] == kOneGridLineStyle;
    if (gridLine)
        gFilaPiles.setLine(0, "");
    const std::string face = gGameRules[Rule::TableauFaceMode] == dealCount ? "1" : "0";

    int q = 0;
    if (place && piles >= 1) {
        int i = 0;
        // q counts the entries already used, so when the loop stops early the code after it can
        // continue from there.
        while (q <= run.Deal.count() - 1) {
            fnAppendCardToPile(gFilaPiles, i, fnRedealEntryCode(run.Deal, q), face);
            // With a single pile, cards 5 and 12 give "005000012000".
            if (gridLine)
                gFilaPiles.setLine(i, gFilaPiles.line(i) + "000");
            ++q;
            if (pileTakenItsShare(k, i, q))
                ++i;
            // Kind 30 advances at most twice, to pile 2, and its remaining cards all stay there,
            // so it needs no wrap.
            if (k == 30)
                continue;
            // After the last pile, kind 6 stops and the others start again at pile 0. Kind 23
            // stops once pile 0 has its full count. For kinds that fill pile by pile, a second
            // round adds one card to each pile that is already full.
            if (i >= piles) {
                if (k == 6)
                    break;
                i = 0;
                if (k == 23 && fnPileSlotCount(gFilaPiles.line(0)) == dealCount)
                    break;
            }
        }
    }
    // What the tableau did not take goes back to the stock group: the rest of kind 23's list and of kind
    // 6's onto the stock and the waste, where the game expects them, and every card when the game has no
    // tableau pile to take it. No card is lost.
    if (place) {
        const int rest = k == 6 ? kWasteLine : kStockLine;
        for (; q < run.Deal.count(); ++q)
            fnAppendCardToPile(gMazzoPiles, rest, fnRedealEntryCode(run.Deal, q), k == 6 ? "" : "0");
    }

    // When the deal count is 1 too, the cards were already placed face up, so this can be left
    // out.
    if (gGameRules[Rule::TableauFaceMode] == 1 && gGameRules[Rule::TableauFaceMode] != dealCount)
        for (int i = 0; i < piles; ++i)
            if (const int top = fnPileTopCode(gFilaPiles.line(i)); top > 0)
                fnSetCardFace(gCardsTable, top, "1");
    if (k == 23) {
        fnRedealRedrawStock();
        run.BackAtEnd = false;
    }
    if (gGameRules[Rule::DealType] == 29) {
        // Cards 12 and 13 go to the ends of pile 1; only when both lie there, so that neither is doubled.
        TPileList& fila = gFilaPiles;
        // Both cards are looked up without removal first; the line is changed only once both are
        // known to be there.
        if (fnPileFindCard(fila, 0, 12, kFindOnly) && fnPileFindCard(fila, 0, 13, kFindOnly)) {
            fnPileFindCard(fila, 0, 12, kFindRemoveWithGap);
            fnPileFindCard(fila, 0, 13, kFindRemoveWithGap);
            fila.setLine(0, "012000" + fila.line(0) + "013");
            fnSetCardFace(gCardsTable, 12, "1");
            fnSetCardFace(gCardsTable, 13, "1");
        }
    }
    // Running sounds are stopped before the shuffle loop starts; kind 28 leaves the sounds as they
    // are.
    if (k != 28) {
        fnStopSounds();
        fnPlaySoundLoop("Shuffle", fnGetSetting(TSettingsStore::SoundsShuffle) == "Y");
    }
}

// Animates the cards from the gather pile to the places the distribution gave them. The longest
// pile is measured anew, because run.LongestTableau describes the tableau before the redeal.
void fnRedealDealBack(TRedealRun& run)
{
    const int longest = fnLongestTableauLength();
    const int piles = fnTableauPilesInPlay();
    const int count = run.Deal.count();
    int m = 0;
    bool first = true;
    auto visit = [&](int i, int j, bool rowOrder) {
        const std::string& line = gFilaPiles.line(i);
        if (j >= fnPileSlotCount(line))
            return;
        const int code = fnPileSlotCode(line, j);
        if (code <= 0)
            return;
        // m counts the cards dealt so far, this one included, and so is also the index of the next
        // entry. Kind 23 leaves its first card out of the count.
        if (!(run.Kind == 23 && first))
            ++m;
        first = false;
        int next = 0;
        // Row order passes on the entry at m, and the bound keeps that index inside the list. Pile
        // order passes the card's own code while entries remain: of five cards, the first four
        // pass their code and the fifth passes 0.
        if (rowOrder)
            next = count > m + 1 ? fnRedealEntryCode(run.Deal, m) : 0;
        else
            next = m <= count - 1 ? code : 0;
        run.Redeal->AnimateCardFromStockGroup(
            code, fnRedealSlotX(i, j), fnRedealSlotY(i, j), next, run.GatherPile, TPileKind::Tableau, i);
    };
    // Row order deals level by level: piles of 3, 1 and 2 slots are visited as 0, 1, 2, then 0, 2,
    // then 0. It returns here, so the closing redraw further down belongs to pile order.
    if (gGameRules[Rule::PileByPileOrder] == 0) {
        for (int j = 0; j < longest; ++j)
            for (int i = 0; i < piles; ++i)
                visit(i, j, true);
        return;
    }
    for (int i = 0; i < piles; ++i)
        for (int j = 0; j < longest; ++j)
            visit(i, j, false);
    if (run.Kind == 6) {
        // The stock group shown again: the stock empty, the waste with what it kept.
        const int g = run.GatherPile;
        fnDrawEmptyPile(TPileKind::Stock, gMainGame->GetStockX(0), gMainGame->GetStockY(0), 0,
            DrawSurface::BackBuffer, gMainGame->GetStockAngle(0), kNoTint);
        fnDrawPileDepth(DrawSurface::BackBuffer, 0, g, static_cast<int>(gMazzoPiles.line(g).size()));
        if (gMazzoPiles.line(g).empty())
            fnDrawEmptyPile(TPileKind::Waste, gMainGame->GetStockX(g), gMainGame->GetStockY(g), g,
                DrawSurface::BackBuffer, gMainGame->GetStockAngle(g), kNoTint);
        else
            fnDrawCardBack(gMainGame->GetStockX(g), gMainGame->GetStockY(g), gCardHeight, TPileKind::Stock, g,
                DrawSurface::BackBuffer, true);
        fnRedealInvalidateStockGroupPile(0);
        fnRedealInvalidateStockGroupPile(g);
        run.BackAtEnd = false;
    }
}
