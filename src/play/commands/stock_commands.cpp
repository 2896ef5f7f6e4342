#include "play/commands/stock_commands.h"

#include "foundation/card_sizes.h"
#include "foundation/history_log.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "model/cards_table.h"
#include "model/game_families.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "play/commands/stock_guards.h"
#include "play/deal/redeal.h"
#include "play/moves/move_executor.h"
#include "play/moves/move_followups.h"
#include "play/moves/tableau_fill.h"
#include "rendering/card_animation.h"
#include "rendering/card_flip.h"
#include "rendering/pile_drawing.h"
#include "rendering/status_bar.h"
#include "rules/won_test.h"

#include <string>

namespace {

// The redeal kind that deals the waste once onto the reserves.
constexpr int kWasteToReservesKind = 20;
// How long the empty waste shows after an animated turn-over.
constexpr int kEmptyWastePauseMs = 100;

int gameId()
{
    return gGameRules[Rule::GameId];
}

bool settingIsYes(SettingField field)
{
    return fnGetSetting(field) == "Y";
}

bool stockEmpty()
{
    return gMazzoPiles.line(kStockLine).empty();
}

bool passLeft()
{
    const int passes = gGameRules[Rule::StockPasses];
    return passes == -1 || (gMainGame && gMainGame->StockPass < passes);
}

bool stockPressed()
{
    return gMainGame && gMainGame->StockPressed == 1;
}

C_TRedeal* redealObject()
{
    return gMainGame && gMainGame->Rules ? gMainGame->Rules->Redeal.get() : nullptr;
}

// Runs `work`, then merges every undo step it pushed beyond `allowed` into the step before them, so that
// the player's one click stays one undo step whatever the work did inside.
template <typename Work> void keepingUndoSteps(int allowed, Work work)
{
    const int before = fnSnapshotStepCount(1);
    work();
    const int extra = fnSnapshotStepCount(1) - before - allowed;
    if (extra > 0)
        fnDropLastUndoSteps(extra);
}

// The area around a stock-group pile that its redraw may touch: the card with its thickness edge, which
// shrinks or grows as cards come and go.
TRect stockGroupArea(int pile)
{
    const int x = gMainGame->GetStockX(pile);
    const int y = gMainGame->GetStockY(pile);
    return TRect {x - 16, y - 16, x + gCardWidth + 16, y + gCardHeight + 16};
}

// One card of the turn-over: the waste's top card travels to the stock (face up, or as a card back when
// the stock lies face down) and becomes the stock's top card.
void carryWasteTopToStock(const std::string& face)
{
    const std::string& waste = gMazzoPiles.line(kWasteLine);
    const int card = fnPileTopCode(waste);
    gMazzoPiles.setLine(kWasteLine, waste.substr(0, waste.size() - 3));
    fnDrawPileByName(fnPileWord(TPileKind::Waste), TPileKind::Waste, kWasteLine, DrawSurface::BackBuffer);
    fnInvalidateMainRect(stockGroupArea(kWasteLine));
    const int travelling = gGameRules[Rule::StockFaceDown] == 1 ? -1 : card;
    fnAnimateCardMove(travelling, gMainGame->GetStockX(kWasteLine), gMainGame->GetStockY(kWasteLine),
        gMainGame->GetStockX(kStockLine), gMainGame->GetStockY(kStockLine), 1, TPileKind::Stock, kStockLine,
        false, false, false, true);
    fnAppendCardToPile(gMazzoPiles, kStockLine, card, face);
    fnSetCardFace(gCardsTable, card, face);
    fnDrawPileByName(fnPileWord(TPileKind::Stock), TPileKind::Stock, kStockLine, DrawSurface::BackBuffer);
    fnInvalidateMainRect(stockGroupArea(kStockLine));
}

void turnWasteOver()
{
    gMainGame->StockPass = static_cast<std::int16_t>(gMainGame->StockPass + 1);
    fnPushUndoState(1, 1);
    gMazzoPiles.setLine(kStockLine, "");
    const std::string face = gGameRules[Rule::StockFaceDown] == 0 ? "1" : "0";
    if (gMainGame->Redeal_Animation)
        fnPlaySoundLoop("Redeal", settingIsYes(TSettingsStore::SoundsRedeal));
    else
        fnPlaySound("Red_no_a", settingIsYes(TSettingsStore::SoundsRedealWithoutAnimation));

    // The waste's top card goes first, so the waste's bottom card ends on top of the stock.
    if (gMainGame->Redeal_Animation) {
        while (!gMazzoPiles.line(kWasteLine).empty())
            carryWasteTopToStock(face);
        // The empty waste shows its marker a moment before the stock deals again.
        const int wasteX = gMainGame->GetStockX(kWasteLine);
        const int wasteY = gMainGame->GetStockY(kWasteLine);
        for (DrawSurface surface : {DrawSurface::MainWindow, DrawSurface::BackBuffer})
            fnDrawEmptyPile(TPileKind::Waste, wasteX, wasteY, kWasteLine, surface,
                gMainGame->GetStockAngle(kWasteLine), kNoTint);
        gMainGame->ProcessPaintMessages();
        fnAutomaticPause(kEmptyWastePauseMs);
        fnStopSounds();
    } else {
        const std::string waste = gMazzoPiles.line(kWasteLine);
        std::string stock;
        for (int slot = fnPileSlotCount(waste) - 1; slot >= 0; --slot) {
            const int code = fnPileSlotCode(waste, slot);
            stock += waste.substr(static_cast<std::size_t>(slot) * 3, 3);
            fnSetCardFace(gCardsTable, code, face);
        }
        gMazzoPiles.setLine(kStockLine, stock);
        gMazzoPiles.setLine(kWasteLine, "");
        fnDrawPileByName(fnPileWord(TPileKind::Stock), TPileKind::Stock, kStockLine, DrawSurface::BackBuffer);
        fnDrawPileByName(fnPileWord(TPileKind::Waste), TPileKind::Waste, kWasteLine, DrawSurface::BackBuffer);
        fnInvalidateMainRect(stockGroupArea(kStockLine));
        fnInvalidateMainRect(stockGroupArea(kWasteLine));
    }

    // The selection games keep their selection in the first foundation: a selected card that has gone
    // back into the stock leaves the selection.
    const int id = gameId();
    if (fnIsGameInFamily(TGameFamily::PyramidPairs, id)) {
        const std::string selection = gDestPiles.line(0);
        const int bottom = fnPileBottomCode(gMazzoPiles.line(kStockLine));
        if (!selection.empty()) {
            if (fnPileSlotCode(selection, 0) == bottom)
                gDestPiles.setLine(0, selection.substr(3));
            else if (fnPileSlotCode(selection, 1) == bottom)
                gDestPiles.setLine(0, selection.substr(0, 3) + selection.substr(6));
        }
    }
    gMainGame->ProcessPaintMessages();
}

// With the advanced animation a dealt card turns over on its way from the stock to the receiving pile.
// That animation lets no event through; the plain move animation does, and a quick second click on the
// stock would then deal inside the first, so without the turn-over the card is not animated on its way.
void turnDealtCardOver(int card, int receiver)
{
    if (gMainGame->Animation_Type == 0 || fnGetSetting(TSettingsStore::CardsAnimate) == "N")
        return;
    const int x = gMainGame->GetStockX(receiver);
    const int y = gMainGame->GetStockY(receiver);
    const int stockX = gMainGame->GetStockX(kStockLine);
    const int stockY = gMainGame->GetStockY(kStockLine);
    if (stockY + gCardHeight >= y)
        fnAnimateStockCardFlip(card, stockX, stockY, x, y);
    else
        fnAnimateStockCardFlipDown(card, stockX, stockY, x, y);
}

// The receiving pile with the dealt card, shown from the back buffer, so the window ends up showing
// exactly the table.
void showDealtCard(int receiver)
{
    fnDrawPileByName(receiver == kWasteLine ? fnPileWord(TPileKind::Waste) : fnPileWord(TPileKind::Stock),
        fnStockGroupKind(receiver), receiver, DrawSurface::BackBuffer);
    fnInvalidateMainRect(stockGroupArea(receiver));
}

// Deals the cards of one click from the stock to the waste or the third pile; the last card dealt.
int dealFromStock(std::string_view target)
{
    const int receiver = fnIsPileOfKind(target, TPileKind::Waste) ? kWasteLine : kThirdStockLine;
    int last = 0;
    for (int i = 0; i < gGameRules[Rule::CardsPerStockClick] && !stockEmpty(); ++i) {
        fnPlaySound("Stock", settingIsYes(TSettingsStore::SoundsStock));
        const int card = fnPileTopCode(gMazzoPiles.line(kStockLine));
        const std::string& stock = gMazzoPiles.line(kStockLine);
        gMazzoPiles.setLine(kStockLine, stock.substr(0, stock.size() - 3));
        fnAppendCardToPile(gMazzoPiles, receiver, card, "1");
        fnSetCardFace(gCardsTable, card, "1");
        fnDrawPileByName(fnPileWord(TPileKind::Stock), TPileKind::Stock, kStockLine, DrawSurface::BackBuffer);
        fnInvalidateMainRect(stockGroupArea(kStockLine));
        turnDealtCardOver(card, receiver);
        showDealtCard(receiver);
        fnSetFlag(kFlagGameWon, fnIsGameWon());
        last = card;
    }
    if (gMainGame)
        gMainGame->ProcessPaintMessages();
    return last;
}

} // namespace

bool fnCanTurnWasteOver()
{
    return stockEmpty() && fnPileSlotCount(gMazzoPiles.line(kWasteLine)) >= 2 && passLeft();
}

bool fnStockClickRedeals()
{
    const int kind = gGameRules[Rule::RedealKind];
    return kind > 0 && passLeft() && (stockEmpty() || kind == 6 || kind == 30);
}

TStockCommandResult fnRunStockCommand(std::string_view target)
{
    TStockCommandResult result;
    if (!gMainGame) {
        result.ReturnAtOnce = true;
        return result;
    }
    bool pushUndo = true;
    bool redealDone = false;

    if (gameId() == GameId::TwoGuardedRows && !fnCheckSecondRowFilled()) {
        result.ReturnAtOnce = true;
        return result;
    }
    // The capacity game's waste is played out before its stock gives more: refused in the third variant,
    // and in the fourth, whose stock press is ignored while the waste holds cards, so that no command
    // reaches the stock by another way either.
    const int variant = gGameRules[Rule::Variant];
    if (gameId() == GameId::CapacityPiles && (variant == 3 || variant == 4)
        && !gMazzoPiles.line(kWasteLine).empty()) {
        result.ReturnAtOnce = true;
        return result;
    }

    if (fnStockClickRedeals()) {
        result.Moved = true;
        if (!stockPressed()) {
            fnShowStockPressed();
        } else {
            C_TRedeal* redeal = redealObject();
            redealDone = true;
            if (redeal) {
                StringList before;
                fnSnapshotTable(before);
                // The one deal of the waste to the reserves is counted by its own mark in the log, which an
                // undo takes back; a pass counted here would stay used up after the undo.
                const int pass = gGameRules[Rule::RedealKind] == kWasteToReservesKind ? 0 : 1;
                keepingUndoSteps(1, [redeal, pass] {
                    fnPushUndoState(1, 1);
                    gMainGame->StockPass = static_cast<std::int16_t>(gMainGame->StockPass + pass);
                    redeal->Redeal();
                });
                StringList after;
                fnSnapshotTable(after);
                // A redeal that gives back the very same table (the piles already lie as it deals them) is
                // no move: it leaves no undo step that would undo nothing, and uses no pass.
                if (after == before) {
                    fnForgetLastUndoStep();
                    gMainGame->StockPass = static_cast<std::int16_t>(gMainGame->StockPass - pass);
                    result.Moved = false;
                }
            } else {
                result.Moved = false;
            }
        }
    } else if (fnIsPileOfKind(target, TPileKind::Waste) && fnCanTurnWasteOver()) {
        result.Moved = true;
        if (!stockPressed()) {
            fnShowStockPressed();
        } else {
            pushUndo = false;
            turnWasteOver();
            result.Card = fnPileTopCode(gMazzoPiles.line(kStockLine));
        }
    }

    gMainGame->FillingTableaus = 0;

    if (!stockEmpty() && !redealDone) {
        result.Moved = true;
        if (gameId() == GameId::TwoGuardedRows)
            fnCheckSecondRowFilled();
        if (pushUndo)
            fnPushUndoState(1, 1);
        if (gGameRules[Rule::TableauStockDealCode] == 12) {
            // The row dealt to the tableau first belongs to this click: its own undo step and move count
            // are taken back.
            keepingUndoSteps(0, [&result] { result.Moved = fnMoveToPile(1, "Add_Tableaus"); });
            fnDecMoves(1);
        }
        const int last = dealFromStock(target);
        if (last > 0)
            result.Card = last;
        if (gameId() == GameId::HitOrMiss) {
            fnSetIntValue(kIntStockDeals, fnGetIntValue(kIntStockDeals) + 1);
            fnHistoryReplaceLast(kHistoryStockDeal);
        }
    }

    if (result.Moved && gMainGame->FirstMoveMark < 1)
        gMainGame->FirstMoveMark = 1;
    return result;
}
