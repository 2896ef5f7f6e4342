/*
 * Runs a redeal from blocking input to the closing checks, and supplies the reorderings and card
 * flights its steps build on. The redeal kind decides the path: four kinds rearrange the table in
 * place, the others share one TRedealRun that is passed through the steps of their route. On the
 * default route cards are collected in run.Gather, the interleave moves them to run.Deal, and the
 * later steps deal from there. The flights only take care of the picture and of removing a
 * gathered card; putting a card onto its new line is left to the calling step.
 */
#include "play/deal/redeal.h"

#include "foundation/history_log.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_ref.h"
#include "play/deal/redeal_kinds.h"
#include "play/deal/redeal_steps.h"
#include "rendering/card_animation.h"
#include "rendering/card_drawing.h"
#include "rendering/pile_drawing.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>

TRedealHooks gRedealHooks;

namespace {

constexpr int kInvalidateMargin = 16;

// A hook may be unset, and calling an empty std::function throws, so an empty one is skipped.
template <typename F> void call(const F& hook)
{
    if (hook)
        hook();
}

std::string stockGroupName(int g)
{
    return g == 0 ? kStockPile.Name() : kWastePile.Name();
}

TRect pileRect(int x, int y, int margin)
{
    return TRect {x - margin, y - margin, x + gCardWidth + margin, y + gCardHeight + margin};
}

bool isOneOf(int kind, std::initializer_list<int> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The kinds that gather and deal through the shared steps or their own, by the route of each kind.
void gatherAndDeal(TRedealRun& run)
{
    switch (run.Kind) {
    case 4:
    case 5:
    case 29:
        fnRedealTableauOntoStockLine(run);
        return;
    case 10:
        fnRedealWholeTableReordered(run);
        return;
    case 11:
    case 12:
    case 25:
        fnRedealWholeTableauByPiles(run);
        return;
    case 14:
        fnRedealTableauByRows(run);
        return;
    case 32:
        fnRedealTableauTransposed(run);
        return;
    case 16:
        fnRedealTableauAndWasteOnce(run);
        return;
    case 22:
        fnRedealGatherReserves(run);
        return;
    case 18:
        fnRedealGatherReserves(run);
        // Has to stand between gathering and distributing: it empties run.Gather into run.Deal,
        // the list the distribution works from.
        fnRedealInterleave(run.Gather, run.Deal);
        fnRedealDistribute(run, false);
        return;
    case 27:
        fnRedealLastSixPiles(run);
        return;
    case 31:
        fnRedealFoundationsToStock(run);
        return;
    case 30:
        fnRedealThreePilesAndWaste(run);
        return;
    case 6:
        fnRedealAcesAndSurplus(run);
        return;
    case 8:
        fnRedealRowTails(run);
        return;
    case 9:
        fnRedealInnerCells(run);
        return;
    case 15:
        fnRedealThirteenPositions(run);
        return;
    default:
        // Kinds 1, 2, 3, 17, 21, 23, 24, 26, 28 and every other value.
        fnRedealGatherTableau(run);
        fnRedealInterleave(run.Gather, run.Deal);
        fnRedealDistribute(run, true);
        fnRedealDealBack(run);
        return;
    }
}

} // namespace

// Removing an entry already moves the next one into q, so the step of 2 or 5 counts from there;
// past the end the pick restarts at 0. With an empty deal list, A B C D E F G H starts at index 4
// and comes out as E H A D B G C F. The step follows the parity of the whole deal list, so entries
// it held before count too; an empty gather list changes nothing.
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

// Unlike fnRedealInterleave, the step depends on how many cards are left, not on how many were
// taken. Eight cards A to H: E is taken at 4, seven remain, so the pick goes to 7 and wraps to A;
// six remain, so it goes to 5 and takes H. The result is E A H B C D F G. An incomplete code at
// the end is dropped.
void C_TRedeal::ShufflePileString()
{
    constexpr std::size_t kWidth = 3;
    std::string stock = gMazzoPiles.line(kStockLine);
    stock.resize(stock.size() / kWidth * kWidth);
    std::string result;
    std::size_t p = kWidth * (stock.size() / kWidth / 2);
    while (!stock.empty()) {
        if (p + kWidth > stock.size())
            p = 0;
        result += stock.substr(p, kWidth);
        stock.erase(p, kWidth);
        p += (stock.size() / kWidth) % 2 == 0 ? 5 * kWidth : 3 * kWidth;
    }
    gMazzoPiles.setLine(kStockLine, result);
}

void C_TRedeal::Redeal()
{
    if (!gMainGame)
        return;
    const int k = gGameRules[Rule::RedealKind];
    if (k != 15 && k != 20)
        fnHistoryReplaceLast(kHistoryRedeal);
    call(gRedealHooks.BlockInput);

    // These kinds return early, so this branch must restore input and stop the sound itself;
    // without that, input would stay blocked after the redeal.
    if (isOneOf(k, {7, 13, 19, 20})) {
        fnPlaySoundLoop("Shuffle", fnGetSetting(TSettingsStore::SoundsShuffle) == "Y");
        if (k == 7)
            RotateTableauPiles();
        else if (k == 13)
            SpreadNextPile();
        else if (k == 19)
            ShuffleAlternating();
        else
            DealWasteToReserves();
        call(gRedealHooks.RestoreInput);
        fnStopSounds();
        fnAssertDeckInvariant();
        return;
    }

    if (k != 28)
        fnPlaySoundLoop("Redeal", fnGetSetting(TSettingsStore::SoundsRedeal) == "Y");
    TRedealRun run;
    run.Redeal = this;
    run.Kind = k;
    const bool wasteOnly = gGameRules[Rule::StockGroupCount] == 1 && gGameRules[Rule::StockInUse] == 0
        && gGameRules[Rule::WasteInUse] == 1;
    run.GatherPile = wasteOnly || isOneOf(k, {6, 9, 30}) ? 1 : 0;
    run.BackAtEnd = isOneOf(k, {6, 9, 10, 23, 30});
    // Measured before any card leaves: the gathering loops start at this length and would skip
    // slots if it were taken from piles already being emptied.
    run.LongestTableau = fnLongestTableauLength();
    run.LongestReserve = fnLongestReserveLength();

    gatherAndDeal(run);

    // Closing.
    if (k == 15 || k == 23) {
        fnRedealRedrawStock();
        run.BackAtEnd = false;
    }
    if (run.BackAtEnd) {
        const int g = run.GatherPile;
        fnDrawCardBack(gMainGame->GetStockX(g), gMainGame->GetStockY(g), gCardHeight, TPileKind::Stock, g,
            DrawSurface::BackBuffer, true);
        for (int s = 0; s <= 1; ++s)
            if (gMainGame->GetStockX(s) >= 0)
                fnRedealInvalidateStockGroupPile(s);
    }
    fnStopSounds();
    call(gRedealHooks.RestoreInput);
    fnAssertDeckInvariant();
}

void C_TRedeal::AnimateCardToStockGroup(int card, int fromX, int fromY, int toX, int toY, int g)
{
    const bool faceDown = fnIsCardFaceDown(card);
    fnSavePileLists();
    fnTakeCardFromPile(card, true);
    fnAnimateCardMove(
        faceDown ? -1 : card, fromX, fromY, toX, toY, 0, fnStockGroupKind(g), g, true, false, false, true);
    // Line g does not hold the arriving card yet. If the line is empty, drawing the pile would not
    // show the card, so it is drawn by itself at its landing place.
    const std::string& line = gMazzoPiles.line(g);
    if (!line.empty()) {
        fnDrawPileByName(stockGroupName(g), fnStockGroupKind(g), g, DrawSurface::BackBuffer);
    } else {
        fnDrawPileDepth(DrawSurface::BackBuffer, 0, g, 0);
        fnDrawCardFace(
            faceDown ? -1 : card, toX, toY, fnStockGroupKind(g), g, DrawSurface::BackBuffer, false, 0, -1);
    }
    const int margin = gMainGame ? std::max(gMainGame->ShadowSize, kInvalidateMargin) : kInvalidateMargin;
    fnInvalidateMainRect(pileRect(toX, toY, margin));
    // Lets the repaint happen before the next flight. Other queued events run here as well, which
    // is why Redeal calls BlockInput before gathering.
    QCoreApplication::processEvents();
}

void C_TRedeal::AnimateCardFromStockGroup(
    int card, int toX, int toY, int next, int s, TPileKind pileKind, int pileIndex)
{
    if (!gMainGame)
        return;
    int shown = card;
    if (next > 0) {
        // While cards remain, the face of the next card, not of the flying one, decides whether a
        // back is shown; the last card flies with its face up.
        shown = fnIsCardFaceDown(next) ? -1 : card;
        if (!gMazzoPiles.line(s).empty()) {
            fnDrawPileByName(stockGroupName(s), fnStockGroupKind(s), s, DrawSurface::BackBuffer);
        } else {
            // Cards can remain although the line is empty: kind 15 clears the stock line before
            // its flights and passes the card itself as next. A card back then stands for the
            // pile.
            for (DrawSurface surface : {DrawSurface::BackBuffer, DrawSurface::MainWindow})
                fnDrawCardBack(gMainGame->GetStockX(s), gMainGame->GetStockY(s), gCardHeight,
                    TPileKind::Stock, s, surface, true);
        }
    } else {
        // The kinds that deal from the waste show the emptied stock.
        const int kind = gGameRules[Rule::RedealKind];
        const int marker = kind == 6 || kind == 30 ? 0 : s;
        fnDrawEmptyPile(TPileKind::Stock, gMainGame->GetStockX(marker), gMainGame->GetStockY(marker), marker,
            DrawSurface::BackBuffer, gMainGame->GetStockAngle(marker), kNoTint);
    }
    fnRedealInvalidateStockGroupPile(s);
    fnAnimateCardMove(shown, gMainGame->GetStockX(s), gMainGame->GetStockY(s), toX, toY, 0, pileKind,
        pileIndex, true, true, false, true);
    QCoreApplication::processEvents();
}
