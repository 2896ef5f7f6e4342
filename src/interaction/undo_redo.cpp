#include "interaction/undo_redo.h"

#include "foundation/files.h"
#include "foundation/history_log.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "foundation/text_routines.h"
#include "interaction/pile_reversal.h"
#include "interaction/shown_moves.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/reserve_mode.h"
#include "model/undo_snapshots.h"
#include "play/commands/table.h"
#include "play/session/game_setup.h"
#include "play/special/cribbage_rounds.h"
#include "rendering/pile_drawing.h"
#include "rendering/special_panels.h"
#include "rendering/status_bar.h"
#include "rendering/surfaces.h"
#include "rendering/table_erase.h"
#include "rules/direction_digits.h"
#include "rules/score.h"

#include <string>

namespace {

constexpr int kUndoLog = 1;
constexpr int kRedoLog = 2;
// The game whose reserve modes are logged with the codes 005 and 006, and the game that forgets its
// waste state on undo.
constexpr int kReserveModeGame = 144;
constexpr int kWasteStateGame = 133;

bool groupHas(const std::string& group, int code)
{
    const std::string text = fnZeroPad(code, 3);
    for (std::size_t at = 0; at + 3 <= group.size(); at += 3) {
        if (group.compare(at, 3, text) == 0)
            return true;
    }
    return false;
}

// Pops one step from the undo (undo) or redo stacks into the piles, last pile first, so each pile takes
// the line that was stored for it.
void popStep(bool undo)
{
    StringList& stock = undo ? gUndoMazzoPiles : gRedoMazzoPiles;
    StringList& foundations = undo ? gUndoDestPiles : gRedoDestPiles;
    StringList& tableau = undo ? gUndoFilaPiles : gRedoFilaPiles;
    StringList& reserves = undo ? gUndoAppoggPiles : gRedoAppoggPiles;
    for (int i = kStockPileCount - 1; i >= 0; --i)
        fnPopUndoStepIntoPile(gMazzoPiles, stock, i);
    for (int i = kFoundationPileCount - 1; i >= 0; --i)
        fnPopUndoStepIntoPile(gDestPiles, foundations, i);
    for (int i = kTableauPileCount - 1; i >= 0; --i)
        fnPopUndoStepIntoPile(gFilaPiles, tableau, i);
    for (int i = kReservePileCount - 1; i >= 0; --i)
        fnPopUndoStepIntoPile(gAppoggPiles, reserves, i);
}

void setPass(TMainGame& game, int delta)
{
    game.StockPass = static_cast<std::int16_t>(game.StockPass + delta);
}

// Moves the step's event codes from one log to the other and corrects what they counted.
void moveLogGroup(TMainGame& game, bool undo, bool passChanged)
{
    const int from = undo ? kUndoLog : kRedoLog;
    const int to = undo ? kRedoLog : kUndoLog;
    const std::string group = fnHistoryLastGroup(from);
    const int sign = undo ? -1 : 1;
    if (groupHas(group, kHistoryStockDeal))
        fnSetIntValue(kIntStockDeals, fnGetIntValue(kIntStockDeals) + sign);
    if (groupHas(group, kHistoryRedeal) && !passChanged)
        setPass(game, sign);
    if (groupHas(group, kHistoryModeFlag))
        game.GameValue1 = undo ? 0 : 1;
    // Turning a pile round is its own inverse: its digit switches back on undo and again on redo.
    for (int k = 0; k < kPileDirectionDigits; ++k) {
        if (groupHas(group, kHistoryPileReversed + k))
            fnTogglePileDirectionDigit(k);
    }
    if (undo && gGameRules[Rule::GameId] == kReserveModeGame
        && (groupHas(group, kHistoryReserveModeOff) || groupHas(group, kHistoryReserveModeOn))) {
        game.GameValue1 = 0;
        fnDrawReserveModePanels();
    }
    // The empty group the push of this command left on the other log makes way for the step's group.
    fnHistoryDropLast(to);
    fnHistoryAppend(to, group);
    fnHistoryDropLast(from);
    if (!undo && gGameRules[Rule::GameId] == kReserveModeGame && game.GameValue1 == 0) {
        fnRestoreReserveModeFromHistory(true);
        fnDrawReserveModePanels();
    }
}

} // namespace

void fnPopUndoStepIntoPile(TPileList& piles, StringList& stack, int index)
{
    if (stack.empty())
        return;
    const std::string line = stack.at(stack.count() - 1);
    stack.removeAt(stack.count() - 1);
    fnRestorePileFromSnapshot(piles, index, line);
}

void fnUndoRedo(bool undo)
{
    if (!gMainGame)
        return;
    TMainGame& game = *gMainGame;
    if (game.Table && game.Table->HighLightCards)
        game.Table->HighLightCards->ClearHighlights();
    const std::uint8_t keptHighlight = game.HighlightEnabled;
    game.HighlightEnabled = 0;
    fnClearShownMoves(true);

    // A step exists only when all four stacks hold a whole one; a damaged history beeps like an empty one.
    const std::uint8_t source = undo ? 1 : 2;
    const bool stepThere = fnSnapshotStepCount(source) > 0
        && (undo ? gUndoDestPiles.count() >= kFoundationPileCount
                    && gUndoFilaPiles.count() >= kTableauPileCount
                    && gUndoAppoggPiles.count() >= kReservePileCount
                 : gRedoDestPiles.count() >= kFoundationPileCount
                    && gRedoFilaPiles.count() >= kTableauPileCount
                    && gRedoAppoggPiles.count() >= kReservePileCount);
    if (!fnGetFlag(kFlagGameInProgress) || !stepThere) {
        fnBeep(0);
        game.HighlightEnabled = keptHighlight;
        return;
    }

    fnSavePileLists();
    game.JokerCaptionCard = -1;
    if (undo) {
        fnPlaySound("Undo", fnGetSetting(TSettingsStore::SoundsUndo) == "Y");
        fnSetIntValue(kIntUndos, fnGetIntValue(kIntUndos) + 1);
        fnShowMoves(std::to_string(fnGetIntValue(kIntMoves) + fnGetIntValue(kIntUndos)));
        fnPushUndoState(2, 0);
    } else {
        fnPlaySound("Redo", fnGetSetting(TSettingsStore::SoundsRedo) == "Y");
        fnPushUndoState(1, 0);
    }

    const bool stockHeldCards = !gMazzoPiles.line(kStockLine).empty();
    const TCribbageStepMark cribbageBefore = fnCribbageMarkStep();
    popStep(undo);
    const bool stockHoldsCards = !gMazzoPiles.line(kStockLine).empty();
    bool passChanged = false;
    if (undo && stockHeldCards && !stockHoldsCards) {
        setPass(game, -1);
        passChanged = true;
    } else if (!undo && !stockHeldCards && stockHoldsCards) {
        setPass(game, 1);
        passChanged = true;
    }
    if (fnHistoryLength(kUndoLog) > 0 && fnHistoryLength(kRedoLog) > 0)
        moveLogGroup(game, undo, passChanged);
    if (gGameRules[Rule::GameId] == kWasteStateGame) {
        const bool wasteHoldsCards = !gMazzoPiles.line(kWasteLine).empty();
        if (undo && wasteHoldsCards)
            game.GameValue1 = 0;
        // The waste is in use exactly while it holds cards. The redraw of the window says so too, but a
        // step taken back without a window must not leave the waste's cards out of reach.
        gGameRules.Set(Rule::WasteInUse, wasteHoldsCards ? 1 : 0);
    }

    // Without a table image (headless play) there is nothing to redraw.
    if (!gBackBuffer.isNull()) {
        fnEraseTable(DrawSurface::BackBuffer);
        bool doesNotFit = false;
        fnRedrawTable(DrawSurface::BackBuffer, false, false, doesNotFit);
        fnInvalidateMainWindow();
        fnDrawSelectedCards(DrawSurface::BackBuffer, true);
    }
    fnUpdateScore();
    fnCribbageCarryScore(cribbageBefore);

    if (fnSnapshotStepCount(1) == 0)
        game.FirstMoveMark = -1;
    // Back at the deal, the first move is to come again, with what the rules keep for it (a restricted
    // first move, the fill after it); a redo of the first step gives back the count that step left.
    if (fnSnapshotStepCount(1) == 0)
        game.FillTableausCount = 0;
    else if (!undo && game.FillTableausCount == 0)
        game.FillTableausCount = gGameRules[Rule::AutoFillAfterFirstMove] == 1 ? 2 : 1;
    game.HighlightEnabled = keptHighlight;
}
