/*
 * Carries out a redeal: cards are picked up one by one with an animation, and on most routes their
 * order is mixed by a fixed rule and they are laid out again. Redeal picks the route from the
 * redeal kind and passes one TRedealRun through gathering, interleaving, distribution and the
 * deal-back animation, in that order, since each stage reads what the one before left in the lists
 * or piles. The reserve routes put their cards straight onto the gather pile instead. Both
 * animation methods let Qt process events after a card, while the redeal is still under way.
 */
#include "engine/redeal.h"

#include "engine/card_position.h"
#include "engine/cards_table.h"
#include "engine/catalogue.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_geometry.h"
#include "engine/pile_model.h"
#include "engine/pile_ref.h"
#include "foundation/history_log.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "foundation/text_routines.h"
#include "rendering/card_animation.h"
#include "rendering/card_drawing.h"
#include "rendering/pile_drawing.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>

// A hook left unset is skipped, so a redeal also runs without them.
TRedealHooks gRedealHooks;

namespace {

constexpr int kInvalidateMargin = 16;

template <typename F> void call(const F& hook)
{
    if (hook)
        hook();
}

std::string stockGroupName(int g)
{
    return g == 0 ? kStockPile.Name() : kWastePile.Name();
}

std::string tableauName(int i)
{
    return fnTableauPile(i).Name();
}

int entryCode(const StringList& list, int index)
{
    int code = 0;
    fnTryStrToInt(list.at(index), code);
    return code;
}

// At x 100, with a card 71 wide and a margin of 16, the rectangle spans 84 to 187.
TRect pileRect(int x, int y, int margin)
{
    return TRect {x - margin, y - margin, x + gCardWidth + margin, y + gCardHeight + margin};
}

void invalidateStockGroupPile(int s)
{
    if (gMainGame)
        fnInvalidateMainRect(pileRect(gMainGame->GetStockX(s), gMainGame->GetStockY(s), kInvalidateMargin));
}

// The stock drawn again after cards went onto it: its depth edge, then its marker or a card back.
void redrawStock()
{
    if (!gMainGame)
        return;
    const std::string& line = gMazzoPiles.line(kStockLine);
    // The depth is the length of the line's text, not a card count: 24 cards of three digits pass
    // 72.
    fnDrawPileDepth(DrawSurface::BackBuffer, 0, 0, static_cast<int>(line.size()));
    const int x = gMainGame->GetStockX(0);
    const int y = gMainGame->GetStockY(0);
    if (line.empty())
        fnDrawEmptyPile(1, x, y, 0, DrawSurface::BackBuffer, gMainGame->GetStockAngle(0), kNoTint);
    else
        fnDrawCardBack(x, y, gCardHeight, 1, 0, DrawSurface::BackBuffer, true);
    invalidateStockGroupPile(0);
}

// The code of the top card of a pile line (its last slot that holds a card); 0 when none does.
int topCardOfLine(const std::string& line)
{
    // Empty slots at the end are passed over, so "012000" gives 12.
    for (int slot = fnPileSlotCount(line) - 1; slot >= 0; --slot) {
        const int code = fnPileSlotCode(line, slot);
        if (code > 0)
            return code;
    }
    return 0;
}

// The working state of one redeal.
struct TRedealRun {
    int Kind = 0;
    // 0 for the stock, 1 for the waste; it indexes both the lines of gMazzoPiles and the screen
    // positions.
    int GatherPile = 0;
    bool BackAtEnd = false;
    StringList Gather;
    // The mixed order; fnRedealInterleave moves the entries here and leaves Gather empty.
    StringList Deal;
};

// Standard tableau gathering: each pile from its top card down, every card to the gather pile.
void gatherTableau(C_TRedeal& redeal, TRedealRun& run, int longest)
{
    for (int i = 0; i < gGameRules[Rule::TableauCount]; ++i) {
        const std::string name = tableauName(i);
        // One bound, taken before gathering began, serves all the piles; a shorter pile sits out
        // the steps above its top.
        for (int j = longest - 1; j >= 0; --j) {
            const std::string& line = gFilaPiles.line(i);
            const int slots = fnPileSlotCount(line);
            if (j >= slots)
                continue;
            const int code = fnPileSlotCode(line, j);
            if (code <= 0)
                continue;
            // The number of slots above this card, from which its screen position follows: in a
            // line of five slots the fifth skips 0 and the third skips 2.
            const int skip = slots - 1 - j;
            redeal.AnimateCardToStockGroup(code, fnPileCardLeft(name, i, skip, false),
                fnPileCardTop(name, i, skip, false), gMainGame->GetStockX(run.GatherPile),
                gMainGame->GetStockY(run.GatherPile), run.GatherPile);
            // The card is only listed here and not added to the gather pile's line; distribute
            // puts it back into a pile.
            run.Gather.append(std::to_string(code));
        }
    }
}

// Standard reserve gathering: each reserve from its top card down onto the gather pile, face down.
void gatherReserves(C_TRedeal& redeal, TRedealRun& run, int longest)
{
    const bool wasteOnly = run.GatherPile == 1;
    for (int i = 0; i < gGameRules[Rule::ReserveCount]; ++i) {
        const std::string name = fnReservePile(i).Name();
        for (int j = longest - 1; j >= 0; --j) {
            const std::string& line = gAppoggPiles.line(i);
            const int slots = fnPileSlotCount(line);
            if (j >= slots)
                continue;
            const int code = fnPileSlotCode(line, j);
            // An empty slot is no card: putting it on the stock would leave a gap in the stock line.
            if (code <= 0)
                continue;
            const int skip = slots - 1 - j;
            const int g = run.GatherPile;
            redeal.AnimateCardToStockGroup(code, fnPileCardLeft(name, i, skip, false),
                fnPileCardTop(name, i, skip, false), gMainGame->GetStockX(g), gMainGame->GetStockY(g), g);
            run.Gather.append(fnZeroPad(code, 3));
            // Unlike a tableau card, a reserve card joins the gather pile at once, so the depth
            // drawn next already includes it.
            fnAppendCardToPile(gMazzoPiles, g, code, "0");
            fnDrawPileDepth(DrawSurface::BackBuffer, 0, g, static_cast<int>(gMazzoPiles.line(g).size()));
            if (wasteOnly)
                fnDrawCardFace(code, gMainGame->GetStockX(g), gMainGame->GetStockY(g), 2, g,
                    DrawSurface::BackBuffer, false, gMainGame->GetStockAngle(g), -1);
            else
                fnDrawCardBack(gMainGame->GetStockX(g), gMainGame->GetStockY(g), gCardHeight, 1, g,
                    DrawSurface::BackBuffer, true);
            invalidateStockGroupPile(g);
        }
        // Also clears any empty slots that the loop passed over.
        gAppoggPiles.setLine(i, "");
    }
}

// The distribution of the deal list onto the tableau; `place` is false for the kinds that place no card.
void distribute(TRedealRun& run, bool place)
{
    const int k = run.Kind;
    const int piles = gGameRules[Rule::TableauCount];
    const int dealCount = gGameRules[Rule::TableauDealCount];
    if (gGameRules[Rule::TableauFanStyle] == 8)
        gFilaPiles.setLine(0, "");
    // One face serves the whole deal: up when the face mode equals the deal count, else down.
    const std::string face = gGameRules[Rule::TableauFaceMode] == dealCount ? "1" : "0";

    int q = 0;
    if (place && piles >= 1) {
        int i = 0;
        while (q <= run.Deal.count() - 1) {
            fnAppendCardToPile(gFilaPiles, i, entryCode(run.Deal, q), face);
            if (gGameRules[Rule::TableauFanStyle] == 8)
                gFilaPiles.setLine(i, gFilaPiles.line(i) + "000");
            ++q;
            // Kind 1 stays on a pile until it has the deal count, the others move on after each
            // card. Seven cards on three empty piles with a deal count of 3 lie 3, 3, 1 for kind 1
            // and 3, 2, 2 for the round.
            if (k != 1 || fnPileSlotCount(gFilaPiles.line(i)) >= dealCount)
                ++i;
            if (i >= piles) {
                i = 0;
                // Kind 23 stops after a full round once pile 1 has its count. With four empty
                // piles, a deal count of 2 and ten cards, it stops at q = 8, and entries 8 and 9
                // are left for the stock.
                if (k == 23 && fnPileSlotCount(gFilaPiles.line(0)) == dealCount)
                    break;
            }
        }
    }
    // What the tableau did not take goes onto the stock face down: the rest of kind 23's list, and every
    // card when the game has no tableau pile to take it.
    if (place && (k == 23 || piles < 1))
        for (; q < run.Deal.count(); ++q)
            fnAppendCardToPile(gMazzoPiles, kStockLine, entryCode(run.Deal, q), "0");

    // The cards were dealt face down in this case, so the top card of each pile is turned up. With
    // a deal count of 1 they already lie face up.
    if (gGameRules[Rule::TableauFaceMode] == 1 && gGameRules[Rule::TableauFaceMode] != dealCount)
        for (int i = 0; i < piles; ++i)
            if (const int top = topCardOfLine(gFilaPiles.line(i)); top > 0)
                fnSetCardFace(gCardsTable, top, "1");
    if (k == 23) {
        redrawStock();
        run.BackAtEnd = false;
    }
    if (gGameRules[Rule::DealType] == 29) {
        // Cards 12 and 13 go to the ends of pile 1; only when both lie there, so that neither is doubled.
        TPileList& fila = gFilaPiles;
        if (fnPileFindCard(fila, 0, 12, kFindOnly) && fnPileFindCard(fila, 0, 13, kFindOnly)) {
            fnPileFindCard(fila, 0, 12, kFindRemoveWithGap);
            fnPileFindCard(fila, 0, 13, kFindRemoveWithGap);
            // Card 12 takes the first slot with an empty slot after it, and card 13 the last. Both
            // were removed just above, so the line holds each once.
            fila.setLine(0, "012000" + fila.line(0) + "013");
            fnSetCardFace(gCardsTable, 12, "1");
            fnSetCardFace(gCardsTable, 13, "1");
        }
    }
    if (k != 28) {
        // The gathering sound gives way to the shuffle sound, which Redeal stops at its end; kind
        // 28 starts neither.
        fnStopSounds();
        fnPlaySoundLoop("Shuffle", fnGetSetting(TSettingsStore::SoundsShuffle) == "Y");
    }
}

// The deal-back animation in row order (every pile's bottom card first) or pile order.
void dealBack(C_TRedeal& redeal, const TRedealRun& run)
{
    // Measured again, because the distribution has changed the piles.
    const int longest = fnLongestTableauLength();
    const int piles = gGameRules[Rule::TableauCount];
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
        // Kind 23 leaves its first card uncounted, so m runs one behind: its first two cards see 0
        // and 1, where the other kinds see 1 and 2.
        if (!(run.Kind == 23 && first))
            ++m;
        first = false;
        // A positive value has the source pile drawn with a card on it, 0 has it drawn empty. In
        // pile order with ten cards, m = 9 passes the card's own code and m = 10 passes 0.
        int next = 0;
        if (rowOrder)
            next = count > m + 1 ? entryCode(run.Deal, m) : 0;
        else
            next = m <= count - 1 ? code : 0;
        const std::string name = tableauName(i);
        const int skip = fnPileSlotCount(line) - 1 - j;
        redeal.AnimateCardFromStockGroup(code, fnPileCardLeft(name, i, skip, false),
            fnPileCardTop(name, i, skip, false), next, run.GatherPile, 4, i);
    };
    if (gGameRules[Rule::PileByPileOrder] == 0) {
        for (int j = 0; j < longest; ++j)
            for (int i = 0; i < piles; ++i)
                visit(i, j, true);
    } else {
        for (int i = 0; i < piles; ++i)
            for (int j = 0; j < longest; ++j)
                visit(i, j, false);
    }
}

} // namespace

// A kind that is not listed falls to the plain round, so one that needs steps of its own must be
// added here, or CanRedeal will accept it and Redeal will deal it that way.
TRedealRoute fnRedealRoute(int kind)
{
    switch (kind) {
    case 1:
        return TRedealRoute::FillToDealCount;
    case 28:
        return TRedealRoute::RoundRobinSilent;
    case 23:
        return TRedealRoute::RoundRobinRestToStock;
    case 22:
        return TRedealRoute::ReservesToStock;
    case 18:
        return TRedealRoute::ReservesToStockInterleaved;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 19:
    case 20:
    case 25:
    case 27:
    case 29:
    case 30:
    case 31:
    case 32:
        return TRedealRoute::NotBuilt;
    default:
        return TRedealRoute::RoundRobin;
    }
}

// Starts in the middle and steps by 2 or 5 in turn, going back to the front when past the end.
// There is no chance in it: 1 2 3 4 5 6 always becomes 4 1 2 6 3 5. An empty list gives an empty
// deal.
void fnRedealInterleave(StringList& gather, StringList& deal)
{
    int q = gather.count() / 2;
    while (!gather.empty()) {
        if (q > gather.count() - 1)
            q = 0;
        deal.append(gather.at(q));
        gather.removeAt(q);
        q += deal.count() % 2 == 0 ? 5 : 2;
    }
}

C_TRedeal::C_TRedeal() = default;

C_TRedeal::~C_TRedeal() = default;

// Looks at the redeal kind alone; Redeal also needs the game object and can still answer false.
bool C_TRedeal::CanRedeal() const
{
    return fnRedealRoute(gGameRules[Rule::RedealKind]) != TRedealRoute::NotBuilt;
}

// The refusal comes before the first change, so after false the history and the piles are as they
// were.
bool C_TRedeal::Redeal()
{
    const int k = gGameRules[Rule::RedealKind];
    const TRedealRoute route = fnRedealRoute(k);
    if (route == TRedealRoute::NotBuilt || !gMainGame)
        return false;

    fnHistoryReplaceLast(kHistoryRedeal);
    // No step between here and RestoreInput may return early, or the restoring hook would not be
    // called.
    call(gRedealHooks.BlockInput);
    if (k != 28)
        fnPlaySoundLoop("Redeal", fnGetSetting(TSettingsStore::SoundsRedeal) == "Y");

    TRedealRun run;
    run.Kind = k;
    // The waste gathers the cards only when it is the single pile of the stock group in use;
    // otherwise the stock does.
    const bool wasteOnly = gGameRules[Rule::StockGroupCount] == 1 && gGameRules[Rule::StockInUse] == 0
        && gGameRules[Rule::WasteInUse] == 1;
    run.GatherPile = wasteOnly ? 1 : 0;
    run.BackAtEnd = k == 23;
    // Both lengths must be read before a card leaves its pile, since they bound the gathering
    // loops.
    const int longestTableau = fnLongestTableauLength();
    const int longestReserve = fnLongestReserveLength();

    switch (route) {
    case TRedealRoute::ReservesToStock:
        gatherReserves(*this, run, longestReserve);
        break;
    case TRedealRoute::ReservesToStockInterleaved:
        gatherReserves(*this, run, longestReserve);
        fnRedealInterleave(run.Gather, run.Deal);
        // The reserve cards already lie on the gather pile, so none is placed; placing them again
        // would double them.
        distribute(run, false);
        break;
    // The round-robin routes and the filling one share these steps; distribute tells them apart by
    // the kind in run.
    default:
        gatherTableau(*this, run, longestTableau);
        fnRedealInterleave(run.Gather, run.Deal);
        distribute(run, true);
        dealBack(*this, run);
        break;
    }

    if (k == 23) {
        redrawStock();
        run.BackAtEnd = false;
    }
    if (run.BackAtEnd) {
        const int g = run.GatherPile;
        fnDrawCardBack(gMainGame->GetStockX(g), gMainGame->GetStockY(g), gCardHeight, 1, g,
            DrawSurface::BackBuffer, true);
        for (int s = 0; s <= 1; ++s)
            if (gMainGame->GetStockX(s) >= 0)
                invalidateStockGroupPile(s);
    }
    fnStopSounds();
    call(gRedealHooks.RestoreInput);
    // The check has to wait until here: between gathering and distribution the tableau cards are
    // held in the lists of run alone.
    fnAssertDeckInvariant();
    return true;
}

// Takes the card out of its pile and shows it travelling to stock-group pile g. It does not add
// the card to that pile's line, which is left to the caller.
void C_TRedeal::AnimateCardToStockGroup(int card, int fromX, int fromY, int toX, int toY, int g)
{
    // Read before the card is taken out, and used for both the moving picture and the one left on
    // the pile; -1 stands in for the code of a face-down card.
    const bool faceDown = fnIsCardFaceDown(card);
    fnSavePileLists();
    fnTakeCardFromPile(card, true);
    fnAnimateCardMove(faceDown ? -1 : card, fromX, fromY, toX, toY, 0, 0, g, true, false, false, true);
    const std::string& line = gMazzoPiles.line(g);
    // With an empty line there is nothing in the model to draw the pile from, so the card that
    // just arrived is drawn in its place.
    if (!line.empty()) {
        fnDrawPileByName(stockGroupName(g), 0, g, DrawSurface::BackBuffer);
    } else {
        fnDrawPileDepth(DrawSurface::BackBuffer, 0, g, 0);
        fnDrawCardFace(faceDown ? -1 : card, toX, toY, 0, g, DrawSurface::BackBuffer, false, 0, -1);
    }
    // The margin grows with the shadow but stays at 16 or more: a shadow of 20 gives 20, one of 4
    // gives 16.
    const int margin = gMainGame ? std::max(gMainGame->ShadowSize, kInvalidateMargin) : kInvalidateMargin;
    fnInvalidateMainRect(pileRect(toX, toY, margin));
    QCoreApplication::processEvents();
}

// Shows a card travelling from the stock group to its pile. The card must already lie in the
// model, as the distribution leaves it, because no pile is changed here.
void C_TRedeal::AnimateCardFromStockGroup(
    int card, int toX, int toY, int next, int s, int pileKind, int pileIndex)
{
    if (!gMainGame)
        return;
    // With next at 0 the card travels under its own code; otherwise the face of next decides
    // between that code and a back.
    int shown = card;
    if (next > 0) {
        shown = fnIsCardFaceDown(next) ? -1 : card;
        if (!gMazzoPiles.line(s).empty()) {
            fnDrawPileByName(stockGroupName(s), 0, s, DrawSurface::BackBuffer);
        } else {
            // Drawn in the window as well as the back buffer, so this picture does not depend on a
            // later repaint.
            for (DrawSurface surface : {DrawSurface::BackBuffer, DrawSurface::MainWindow})
                fnDrawCardBack(
                    gMainGame->GetStockX(s), gMainGame->GetStockY(s), gCardHeight, 1, s, surface, true);
        }
    } else {
        fnDrawEmptyPile(1, gMainGame->GetStockX(s), gMainGame->GetStockY(s), s, DrawSurface::BackBuffer,
            gMainGame->GetStockAngle(s), kNoTint);
    }
    invalidateStockGroupPile(s);
    fnAnimateCardMove(shown, gMainGame->GetStockX(s), gMainGame->GetStockY(s), toX, toY, 0, pileKind,
        pileIndex, true, true, false, true);
    QCoreApplication::processEvents();
}
