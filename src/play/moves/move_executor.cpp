#include "play/moves/move_executor.h"

#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "model/cards_table.h"
#include "model/drag_state.h"
#include "model/game_families.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "platform/one_based.h"
#include "play/commands/stock_commands.h"
#include "play/moves/autoplay.h"
#include "play/moves/move_followups.h"
#include "play/moves/move_validity.h"
#include "play/session/scroll_bar.h"
#include "rendering/card_overlays.h"
#include "rendering/card_position.h"
#include "rendering/pile_drawing.h"
#include "rendering/status_bar.h"
#include "rules/poker_scoring.h"
#include "rules/score.h"
#include "rules/won_test.h"

#include <string>

namespace {

constexpr int kSoundMargin = 16;

int gameId()
{
    return gGameRules[Rule::GameId];
}

bool settingIsYes(SettingField field)
{
    return fnGetSetting(field) == "Y";
}

// The state of one executor call.
struct TMoveCall {
    int Card = 0;
    bool Moved = false;
    bool SourceWasTableau = false;
    bool CountMove = true;
    bool ExhaustedAtStart = false;
    // The window y of the last card placed (the first card of a run, whose image is gDragHeight high).
    int LastY = 0;
    // The table's lowest drawn edge when the call began.
    int EntryTableBottom = 0;
    // The card's location before a single-card tableau move; 0 for every other move.
    int SourceLocation = 0;
};

bool stockAndWasteExhausted()
{
    return gMazzoPiles.line(kStockLine).empty() && gMazzoPiles.line(kWasteLine).size() <= 3;
}

// The card lies on some pile of the table; a card that does not is never moved.
bool cardIsOnTable(int card)
{
    return card >= 1 && fnFindCardPileKind(card, kFindOnly) != TPileKind::None;
}

// Takes the card off its pile; true when it came off a tableau pile. In the game that keeps gaps no pile
// begins with a gap, so the gaps a pile's last card leaves behind go with it.
bool removeFromPiles(int card)
{
    const int location = fnLocateCard(card);
    if (fnFindCardPileKind(card, kFindRemove) != TPileKind::Tableau)
        return false;
    const int index = location - 1;
    if (gameId() == GameId::GapKeepingFans && fnPileTopSlot(gFilaPiles.line(index)) < 0)
        gFilaPiles.setLine(index, "");
    return true;
}

void invalidateAround(int x, int y)
{
    fnInvalidateMainRect(
        {x - kSoundMargin, y - kSoundMargin, x + gCardWidth + kSoundMargin, y + gCardHeight + kSoundMargin});
}

void markWon()
{
    fnSetFlag(kFlagGameWon, fnIsGameWon());
}

void moveToFoundation(TMoveCall& call, int index, bool autoplay)
{
    const int card = call.Card;
    fnPushUndoState(1, 1);
    call.SourceLocation = fnLocateCard(card);
    const int fanStyle = gGameRules[Rule::TableauFanStyle];
    if (gameId() == GameId::GapKeepingFans) {
        if (fnLocateCard(card) >= 1)
            call.SourceWasTableau = fnRemoveCardKeepingGaps(card) == TPileKind::Tableau;
        else
            call.SourceWasTableau = removeFromPiles(card);
    } else if ((fanStyle == 9 || fanStyle == 12) && gameId() != GameId::SnakeRow) {
        if (fnIsTableauLocation(fnLocateCard(card))) {
            fnBlankCardInPiles(card);
            call.SourceWasTableau = true;
        } else {
            call.SourceWasTableau = removeFromPiles(card);
        }
        fnTrimTrailingGaps();
    } else if (gameId() == GameId::SnakeRow) {
        // The row close-up of the follow-ups takes the card out of its row.
        call.SourceWasTableau = true;
    } else {
        call.SourceWasTableau = removeFromPiles(card);
    }
    fnAppendCardToPile(gDestPiles, index, card, "1");
    fnSetCardFace(gCardsTable, card, "1");
    call.LastY = fnPileCardTop(fnFoundationPile(index).Name(), index, 0, false);

    const int style = gGameRules[Rule::FoundationFanStyle];
    if (style != 2 && style != 7 && gMainGame) {
        fnDrawPileByName(
            fnFoundationPile(index).Name(), TPileKind::Foundation, index, DrawSurface::BackBuffer);
        invalidateAround(gMainGame->FoundationFaceX[static_cast<std::size_t>(index)],
            gMainGame->FoundationFaceY[static_cast<std::size_t>(index)]);
    }
    markWon();
    if (autoplay)
        fnPlaySound("Autoplay", settingIsYes(TSettingsStore::SoundsAutoplay));
    else
        fnPlaySound("Foundation", settingIsYes(TSettingsStore::SoundsFoundation));
    call.Moved = true;
    fnFoundationMoveFollowUps(card, index);
}

void moveToTableau(TMoveCall& call, int index)
{
    const int card = call.Card;
    const bool wasShort = gFilaPiles.line(index).size() < 7;
    fnPushUndoState(1, 1);
    if (fnIsSingleCardDrag()) {
        call.SourceLocation = fnLocateCard(card);
        const bool keepFace = gameId() == GameId::MoveForTheGoal && fnIsCardFaceDown(card);
        call.SourceWasTableau = removeFromPiles(card);
        const std::string face = keepFace ? "0" : "1";
        fnAppendCardToPile(gFilaPiles, index, card, face);
        fnSetCardFace(gCardsTable, card, face);
        call.LastY = fnPileCardTop(fnTableauPile(index).Name(), index, 0, false);
    } else {
        const int source = fnLocateCard(card);
        StringList run;
        fnCollectCardRun(run, card);
        fnCutCardRun(card);
        call.SourceWasTableau = true;
        for (int i = 0; i < run.count(); ++i) {
            const int code = fnPileSlotCode(run.at(i), 0);
            fnAppendCardToPile(gFilaPiles, index, code, "1");
            fnSetCardFace(gCardsTable, code, "1");
        }
        call.LastY = fnPileCardTop(fnTableauPile(index).Name(), index, run.count() - 1, false);
        // Completed runs are looked for on the pile the run left before the pile it joined.
        if (fnIsTableauLocation(source))
            fnMoveCompletedRunToFoundation(source - 1);
    }
    if (call.SourceLocation != 0 && fnIsTableauLocation(call.SourceLocation))
        fnMoveCompletedRunToFoundation(call.SourceLocation - 1);
    fnRedrawPileByName(fnTableauPile(index).Name(), 0, 0, DrawSurface::BackBuffer);
    if (wasShort)
        fnDrawPileByName(fnTableauPile(index).Name(), TPileKind::Tableau, index, DrawSurface::BackBuffer);
    fnMoveCompletedRunToFoundation(index);
    fnPlaySound("Tableau", settingIsYes(TSettingsStore::SoundsTableau));
    call.Moved = true;
    fnTableauMoveFollowUps(card, index, call.SourceLocation);
}

void moveToReserve(TMoveCall& call, int index)
{
    const int card = call.Card;
    fnPushUndoState(1, 1);
    call.SourceWasTableau = removeFromPiles(card);
    fnAppendCardToPile(gAppoggPiles, index, card, "1");
    fnSetCardFace(gCardsTable, card, "1");
    call.LastY = fnPileCardTop(fnReservePile(index).Name(), index, 0, false);
    fnDrawPileByName(fnReservePile(index).Name(), TPileKind::Reserve, index, DrawSurface::BackBuffer);
    fnPlaySound("Tableau", settingIsYes(TSettingsStore::SoundsTableau));
    call.Moved = true;
    fnReserveMoveFollowUps(card, index);
}

// "Waste" (the third stock pile) and "Stock02" (the waste).
void moveToStockGroup(TMoveCall& call, int line)
{
    const int card = call.Card;
    fnPushUndoState(1, 1);
    if (line == kThirdStockLine && gameId() == GameId::TwinPyramidGolf) {
        fnFlipBackBuffer();
        fnBlankCardInPiles(card);
        call.SourceWasTableau = true;
    } else {
        call.SourceWasTableau = removeFromPiles(card);
    }
    fnAppendCardToPile(gMazzoPiles, line, card, "1");
    fnSetCardFace(gCardsTable, card, "1");
    if (gMainGame)
        call.LastY = gMainGame->GetStockY(line);
    fnDrawPileByName(line == kThirdStockLine ? fnPileWord(TPileKind::Stock) : fnPileWord(TPileKind::Waste),
        fnStockGroupKind(line), line, DrawSurface::BackBuffer);
    if (gMainGame)
        invalidateAround(gMainGame->GetStockX(line), gMainGame->GetStockY(line));
    markWon();
    if (line == kThirdStockLine) {
        if (gameId() == GameId::BlackHole)
            fnPlaySound("Eddy", settingIsYes(TSettingsStore::SoundsFoundation));
    } else {
        fnPlaySound("Tableau", settingIsYes(TSettingsStore::SoundsTableau));
    }
    call.Moved = true;
}

bool isDealCommand(std::string_view target)
{
    return Copy(target, 1, 11) == "Add_Tableau" || Copy(target, 1, 11) == "Add_Reserve"
        || target == "Fill_Tableaus" || target == "Add_Tableaus_Last";
}

void closingSteps(TMoveCall& call, std::string_view target)
{
    // 1. The empty-stock marker, when this call exhausted the stock and the waste.
    if (!call.ExhaustedAtStart && stockAndWasteExhausted()) {
        fnDrawPileByName(fnPileWord(TPileKind::Stock), TPileKind::Stock, kStockLine, DrawSurface::MainWindow);
        fnDrawPileByName(fnPileWord(TPileKind::Stock), TPileKind::Stock, kStockLine, DrawSurface::BackBuffer);
    }
    // 2. The move count and the score.
    if (call.Moved) {
        if (call.CountMove)
            fnIncMoves();
        if (gMainGame)
            gMainGame->MouseDownState = 0;
        fnMovedFollowUps(call.Card);
        const int id = gameId();
        if (fnIsGameInFamily(TGameFamily::PokerHands, id))
            fnScorePokerHands(call.Card);
        else if (id != GameId::Cribbage && id != GameId::FillEveryPile)
            fnUpdateScore();
    }
    // 3. The lowest drawn edge of the table. The drawing of this call has already lowered it where it
    // drew below the old edge, so the scroll bar follows whenever the table grew during the call: a pile
    // that now reaches below the window gets its bar at once.
    if (gMainGame) {
        const int bottom = call.LastY + gDragHeight + gMainGame->ScrollOffset;
        if (bottom > gMainGame->TableBottom)
            gMainGame->TableBottom = static_cast<std::int16_t>(bottom);
        if (gMainGame->TableBottom > call.EntryTableBottom && gMainGame->ScrollBar)
            gMainGame->ScrollBar->UpdateScrollBar();
    }
    // 4. Uncovered tableau cards turn face up, unless automatic play does it.
    if (call.SourceWasTableau && !(gAutoplaySwitch.Down && gAutoplaySwitch.Enabled))
        fnAutoFaceUpTableau();
    // 5. A new move ends the redo history.
    if (call.Moved)
        fnPushUndoState(0, 1);
    // 7. and 8. The first move of a deal and the first fill after it.
    if (gMainGame) {
        if (gMainGame->FillTableausCount < 2)
            ++gMainGame->FillTableausCount;
        if (gGameRules[Rule::AutoFillAfterFirstMove] != 0 && gMainGame->FillTableausCount == 1)
            fnAutoFillTableausOnce();
    }
    // 9. The closing follow-ups of the games.
    fnClosingFollowUps(call.Card, target, call.Moved, call.SourceLocation);
}

} // namespace

TMoveTarget fnParseMoveTarget(std::string_view target)
{
    TMoveTarget result;
    auto pile = [&result](TMoveTargetKind kind, int index, int limit) {
        if (index >= 0 && index < limit) {
            result.Kind = kind;
            result.Index = index;
        }
    };
    const int index = TPileRef::Parse(target).Index;
    if (target.starts_with(fnPileWord(TPileKind::Stock))) {
        result.Kind = TMoveTargetKind::StockCommand;
    } else if (target.starts_with(kAutoplayFoundationWord)) {
        pile(TMoveTargetKind::Foundation,
            fnPileNumberInName(target, static_cast<int>(kAutoplayFoundationWord.size())) - 1,
            kFoundationPileCount);
        result.Autoplay = result.Kind == TMoveTargetKind::Foundation;
    } else if (fnIsPileOfKind(target, TPileKind::Foundation)) {
        pile(TMoveTargetKind::Foundation, index, kFoundationPileCount);
    } else if (fnIsPileOfKind(target, TPileKind::Tableau)) {
        pile(TMoveTargetKind::Tableau, index, kTableauPileCount);
    } else if (fnIsPileOfKind(target, TPileKind::Reserve)) {
        pile(TMoveTargetKind::Reserve, index, kReservePileCount);
    } else if (fnIsPileOfKind(target, TPileKind::ThirdStock)) {
        result.Kind = TMoveTargetKind::ThirdStock;
    } else if (target == "Stock02") {
        result.Kind = TMoveTargetKind::Waste;
    } else if (isDealCommand(target)) {
        result.Kind = TMoveTargetKind::DealCommand;
    } else if (target == "Selezionate_Dest" || target == "Selezionate_Dest_Deck"
        || target == "Selezionate_Reserve") {
        result.Kind = TMoveTargetKind::SelectionDiscard;
    } else if (target == "Selezionate_Fila") {
        result.Kind = TMoveTargetKind::SelectionFill;
    } else if (target == "Stock_To_Pile_Monte_Carlo") {
        result.Kind = TMoveTargetKind::MonteCarlo;
    }
    return result;
}

bool fnMoveToPile(int card, std::string_view target)
{
    // The first move of a deal may be restricted; a refused move leaves no trace at all.
    if (gGameRules[Rule::FirstMoveRestricted] != 0 && gMainGame && gMainGame->FillTableausCount == 0) {
        if (!fnRestrictTableauDrop(card, target, {}))
            return false;
    }

    // An automatic move leaves no glow behind on the card it takes away.
    fnRemoveHoverHighlight();
    TMoveCall call;
    call.Card = card;
    call.ExhaustedAtStart = stockAndWasteExhausted();
    call.EntryTableBottom = gMainGame ? gMainGame->TableBottom : 0;

    const TMoveTarget parsed = fnParseMoveTarget(target);
    switch (parsed.Kind) {
    case TMoveTargetKind::StockCommand: {
        const TStockCommandResult stock = fnRunStockCommand(target);
        if (stock.ReturnAtOnce)
            return false;
        call.Moved = stock.Moved;
        if (stock.Card > 0)
            call.Card = stock.Card;
        break;
    }
    case TMoveTargetKind::Foundation:
        if (cardIsOnTable(card))
            moveToFoundation(call, parsed.Index, parsed.Autoplay);
        break;
    case TMoveTargetKind::Tableau:
        if (cardIsOnTable(card))
            moveToTableau(call, parsed.Index);
        break;
    case TMoveTargetKind::Reserve:
        if (cardIsOnTable(card))
            moveToReserve(call, parsed.Index);
        break;
    case TMoveTargetKind::ThirdStock:
        if (cardIsOnTable(card))
            moveToStockGroup(call, kThirdStockLine);
        break;
    case TMoveTargetKind::Waste:
        if (cardIsOnTable(card))
            moveToStockGroup(call, kWasteLine);
        break;
    case TMoveTargetKind::DealCommand:
        if (!gMazzoPiles.line(kStockLine).empty()) {
            fnSetFlag(kFlagMoveExecutor, false);
            call.Moved = fnRunDealCommand(card, target, call.CountMove, call.Card, call.LastY);
            fnSetFlag(kFlagMoveExecutor, true);
            if (call.Moved)
                markWon();
        }
        break;
    case TMoveTargetKind::SelectionDiscard:
    case TMoveTargetKind::SelectionFill:
    case TMoveTargetKind::MonteCarlo:
        fnSetFlag(kFlagMoveExecutor, false);
        call.Moved = fnRunSelectionCommand(card, target, call.Card);
        fnSetFlag(kFlagMoveExecutor, true);
        if (call.Moved)
            markWon();
        break;
    case TMoveTargetKind::None:
        break;
    }

    closingSteps(call, target);
    fnAssertDeckInvariant();
    return call.Moved;
}
