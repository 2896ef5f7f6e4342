/*
 * Takes a chosen game from the settings store to a dealt table with a running clock. fnSelectGame
 * asks about and ends the game in progress, stores the new id, name and player, sets up the rules
 * and calls fnStartGame, which clears the table, deals, lays out, draws, starts the clock and lets
 * autoplay run. The settings store carries the game's id, number and score between these steps,
 * and the in-progress and won flags tell each step whether there is still a game to act on. Window
 * work goes through gGameStartHooks, where an empty hook is skipped.
 */
#include "play/session/game_start.h"

#include "foundation/app_config.h"
#include "foundation/help_links.h"
#include "foundation/history_log.h"
#include "foundation/program_state.h"
#include "foundation/random.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/advice.h"
#include "model/cards_table.h"
#include "model/catalogue.h"
#include "model/drag_state.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/score_caption.h"
#include "model/undo_snapshots.h"
#include "play/commands/table.h"
#include "play/deal/initial_deal.h"
#include "play/moves/autoplay.h"
#include "play/moves/tableau_fill.h"
#include "play/session/form_updates.h"
#include "play/session/game_end.h"
#include "play/session/game_setup.h"
#include "rendering/pile_drawing.h"
#include "rendering/rotated_piles.h"
#include "rendering/status_bar.h"
#include "rendering/table_erase.h"
#include "rules/score.h"
#include "rules/won_test.h"

#include <QTime>

TGameStartHooks gGameStartHooks;
std::string gMainCaption;

namespace {

constexpr int kNumberDigits = 13;
constexpr const char* kMultiPlayer = "Multi_Player_Mode";
constexpr const char* kPreference = "Preference";

template <typename F> void call(const F& hook)
{
    if (hook)
        hook();
}

int currentGameId()
{
    // The value stays -1 when the setting does not read as a number, so the game then chosen
    // counts as a different one.
    int id = -1;
    fnTryStrToInt(fnGetSetting(TSettingsStore::GameId), id);
    return id;
}

// A counter of the session that does not read as a number counts as one game.
int sessionCount(SettingField field)
{
    int value = 1;
    fnTryStrToInt(fnGetSetting(field), value);
    return value;
}

// The multi-player turn: the player of this deal and whether the deal keeps the number of the one
// before (players 2 and 3 replay player 1's deal when the same number is asked for).
bool advanceMultiPlayerTurn(TMainGame& game)
{
    C_TIni file = fnSettingsFile();
    std::string player;
    int next = 1;
    switch (game.MultiPlayerTurn) {
    case 1:
        player = file.ReadString(kMultiPlayer, "Player_1", "");
        next = 2;
        break;
    case 2:
        player = file.ReadString(kMultiPlayer, "Player_2", "");
        next = file.ReadString(kMultiPlayer, "Player_3", "").empty() ? 1 : 3;
        break;
    // A turn other than 1 or 2 is played as turn 3, and play then returns to player 1.
    default:
        player = file.ReadString(kMultiPlayer, "Player_3", "");
        next = 1;
        break;
    }
    game.MultiPlayerTurn = static_cast<std::int16_t>(next);
    // The next turn is 2 only when player 1 is dealing, so this test gives player 1 a new number
    // and lets the others keep it. With three players the turns run 1, 2, 3, 1; with an empty
    // "Player_3" they run 1, 2, 1.
    const bool keepNumber = file.ReadString(kMultiPlayer, "Same_Game_Num", "") == "Y" && next != 2;
    fnSetSetting(TSettingsStore::PlayerName, player);
    fnUpdateCaption();
    if (!player.empty())
        fnShowInfoMessage("Now play: " + player);
    return keepNumber;
}

void redrawDealtTable(TMainGame& game, bool animate)
{
    call(gGameStartHooks.HideScrollBar);
    bool doesNotFit = false;
    // The animation draws straight on the window, so input is blocked until the last card lies;
    // otherwise the table is composed on the back buffer and shown in one step.
    if (game.Deal_Animation && animate) {
        call(gGameStartHooks.BlockInput);
        fnRedrawTable(DrawSurface::MainWindow, true, false, doesNotFit);
        call(gGameStartHooks.RestoreInput);
    } else {
        fnRedrawTable(DrawSurface::BackBuffer, false, false, doesNotFit);
        fnFlipBackBuffer();
    }
    if (doesNotFit)
        call(gGameStartHooks.OfferResetCustomCardSize);
    // The redraw above runs to its end before it returns, so the table is drawn once the pending
    // repaints are delivered.
    game.ProcessPaintMessages();
    game.TableDrawn = 1;
}

void runAutoplayAfterDeal()
{
    if (!gAutoplaySwitch.Down || !gAutoplaySwitch.Enabled)
        return;
    fnAutomaticPause(800);
    fnAutoplayRun();
    // Filling an empty tableau can open new moves, so filling and autoplay alternate until a run
    // reports false. The flag is tested first, so that no run starts once the game has ended.
    do
        fnFillEmptyTableaus();
    while (fnGetFlag(kFlagGameInProgress) && fnAutoplayRun());
}

} // namespace

std::string fnMainCaption(const std::string& gameName)
{
    return std::string(kCaptionTitle) + " v" + kCaptionVersion + " " + " [" + gameName.substr(0, 50) + "]";
}

std::string fnGameNumberFromDraws(std::int64_t a, std::int64_t b)
{
    // Thirteen zeros in front make the text long enough for the cut whatever the product: 12 and
    // 34 give 408 and so "0000000000408". The product needs 64 bits, since the limits used by
    // fnNewGameNumber multiply to 9999989000001, which has exactly 13 digits.
    const std::string text = std::string(kNumberDigits, '0') + std::to_string(a * b);
    return text.substr(text.size() - kNumberDigits);
}

void fnNewGameNumber()
{
    const int a = fnRandom(9999999);
    const int b = fnRandom(999999);
    fnSetSetting(TSettingsStore::GameNumber, fnGameNumberFromDraws(a, b));
    fnUpdateCaption();
}

void fnUpdateCaption()
{
    const std::string caption = fnMainCaption(fnGetSetting(TSettingsStore::GameName));
    // The window is told only of a real change, so callers may call this freely.
    if (caption == gMainCaption)
        return;
    gMainCaption = caption;
    if (gGameStartHooks.SetCaption)
        gGameStartHooks.SetCaption(caption);
}

void fnResetDealCounters()
{
    // The pass through the stock counts from 1, unlike the other counters.
    if (gMainGame)
        gMainGame->StockPass = 1;
    fnSetSetting(TSettingsStore::Score, "0");
    fnSetIntValue(kIntStockDeals, 0);
    fnSetIntValue(kIntMoves, 0);
    fnSetIntValue(kIntUndos, 0);
}

void fnResetGameValues()
{
    if (!gMainGame)
        return;
    const std::int16_t start = gGameRules[Rule::GameId] == GameId::ReversibleColumns ? 1111 : 0;
    gMainGame->GameValue1 = start;
    gMainGame->GameValue2 = start;
}

// With NewDeal the piles are emptied and dealt again; without it the piles, the undo lists and the
// move counters stay, and the game is only laid out, drawn and marked as in progress. Gives false
// without a game object, when the rules cannot be loaded, or when the game is no longer in
// progress after the drawing; a game that autoplay then finishes still gives true.
bool fnStartGame(const TStartGameOptions& options)
{
    if (!gMainGame)
        return false;
    TMainGame& game = *gMainGame;
    if (gGameRules[Rule::GameId] == GameId::Cribbage)
        call(gGameStartHooks.HideCribbagePanel);

    // A turn of 0 means that no multi-player game is on, and the number is then left to the
    // options.
    bool keepNumber = false;
    if (game.MultiPlayerTurn > 0)
        keepNumber = advanceMultiPlayerTurn(game);

    call(gGameStartHooks.ShowHourglass);
    fnUpdateMainForm();
    fnUpdateCaption();

    if (game.AutoPlay_All_Games == 3 && gAutoplaySwitch.Enabled && gAutoplaySwitch.Down)
        call(gGameStartHooks.RunAutoplayCommand);

    game.Closing = 0;
    game.TableDrawn = 0;
    game.FillTableausCount = 0;
    game.StockPressed = 0;
    game.FaceDownTurns = 0;
    game.TutorMoveFlag = 0;
    game.FirstMoveMark = -1;
    game.PilesInfoShown = 0;
    game.HiddenCardsShown = 0;
    game.ValidMarkPileA = TPileKind::None;
    game.ValidMarkPileB = -1;
    fnSetIntValue(kIntStockDeals, 0);

    // This also takes the in-progress flag down; it stays down through the deal and the layout
    // until it is set again below.
    fnClearTable(false, options.NewDeal);
    game.Table->HighLightCards->ResetHighlightState();
    game.HighlightEnabled = game.HighlightDefault;
    fnFillAllCardOffsets();
    game.NumberDrawn = 0;

    if (options.NewDeal) {
        // A bitmap made for another card height is replaced, not scaled. The test for a positive
        // height covers a start before any card images are loaded.
        if (!gDragBitmap.isNull() && gDragBitmap.height() != gCardHeight && gCardHeight > 0)
            gDragBitmap = QImage(gDragBitmap.width(), gCardHeight, gDragBitmap.format());
        fnResetGameValues();
        bool loaded = true;
        // A card count of 0 means that the rules record is empty, as fnSelectGame leaves it after
        // a failed set-up, so the set-up is tried once more here.
        if (gGameRules[Rule::CardCount] == 0)
            loaded = fnSetupGame();
        else
            fnSaveDealArrays(true);
        // With the flag down, the clock block further on takes a new start time. A start without a
        // new deal leaves a running clock alone.
        fnSetFlag(kFlagClockRunning, false);
        fnShowTime("0:00:00");
        fnResetDealCounters();
        // The number must be settled before the deal. When none is drawn, the stored one remains,
        // as for a player who repeats player 1's deal.
        if (options.Number == TGameNumberMode::Draw && !keepNumber) {
            game.NumberDrawn = 1;
            fnNewGameNumber();
        }
        // Cards the last game turned face down start face up again; the deal sets the faces it needs.
        fnFillCardsTable(gCardsTable);
        // The table is already cleared and the in-progress flag down, so giving up here leaves no
        // half-started game; only the pointer has to be put back.
        if (!loaded) {
            fnClearPileLists();
            call(gGameStartHooks.RestoreCursor);
            return false;
        }
        fnDealCards();
        fnClearRotationCache();
    }

    // Scrolling and the card-size choice come before the layout, so that the positions are
    // computed from their final state.
    call(gGameStartHooks.ScrollTableToTop);
    call(gGameStartHooks.AutoSelectCardSize);
    fnRecalcTableLayout();

    game.AddRecentGame(fnGetSetting(TSettingsStore::GameNumber));
    // The hint below returns early before the first game and while the pointer is off the table, which
    // would leave the last game's texts on the status bar.
    fnClearPileHint();
    fnUpdatePileHint(false, -1, -1);

    fnSetFlag(kFlagGameInProgress, true);
    fnSetFlag(kFlagGameWon, false);

    if (!options.NoRedraw)
        fnEraseTable(DrawSurface::BackBuffer);
    fnUpdateScore();
    fnShowScore(fnGetSetting(TSettingsStore::Score));
    fnRefreshMainForm();
    // Undone moves count as moves: 12 moves and 3 undos show 15.
    fnShowMoves(std::to_string(fnGetIntValue(kIntMoves) + fnGetIntValue(kIntUndos)));

    if (!options.NoRedraw)
        redrawDealtTable(game, options.Animate);

    if (!fnGetFlag(kFlagClockRunning)) {
        // The start is kept as a fraction of a day: noon is 43200000 of 86400000 milliseconds, so
        // 0.5.
        fnSetTime(kTimeClockStart, QTime::currentTime().msecsSinceStartOfDay() / 86400000.0);
        fnSetFlag(kFlagClockRunning, true);
        fnRefreshMainForm();
    }
    call(gGameStartHooks.CheckFloatingToolbar);
    game.MouseDownState = 0;

    bool result = false;
    // Read again, because the hooks and the messages handled during the drawing may have ended the
    // game.
    if (fnGetFlag(kFlagGameInProgress)) {
        runAutoplayAfterDeal();
        result = true;
        game.MoveMode = game.Move_Cards_DragAndDrop;
        game.Rules->TurnOffPointAndClickForGame();
        const int id = gGameRules[Rule::GameId];
        // Shown only before the first result of the session. A counter that does not read as a
        // number counts as 1 and so suppresses the advice.
        if (id == GameId::TowerOfPisa && fnScreenWidth() < 810
            && sessionCount(TSettingsStore::SessionWon) + sessionCount(TSettingsStore::SessionLost) == 0)
            fnShowAdvice2(
                "In order to visualize the entire playing area, please use the Scroll Bar on the right "
                "side of the screen.",
                "Tower_Of_Pisa_Scrollbars");
        // These games are tested for a win at once, before the player's first move. If autoplay
        // has already ended the game, fnEndGame does nothing.
        if (id == GameId::NinetyOne || id == GameId::SmallChessExchange || id == GameId::FaceCardExchange
            || id == GameId::MoveForTheGoal) {
            fnSetFlag(kFlagGameWon, fnIsGameWon());
            if (fnGetFlag(kFlagGameWon))
                fnEndGame();
        }
    }
    call(gGameStartHooks.RestoreCursor);
    return result;
}

// Gives false when nothing changes, because the same game and player are already in progress or
// the player chose to stay. Gives true after a start, and also when the game being left turns out
// to be won: its display then takes over and the chosen game is not started.
bool fnSelectGame(int gameId, const std::string& gameName, const std::string& playerName,
    TGameNumberMode numberMode, bool writePreferences)
{
    if (!gMainGame)
        return false;
    call(gGameStartHooks.ShowHourglass);
    // Both comparisons must be made before the settings below are overwritten.
    const bool differentGame = currentGameId() != gameId;
    const bool differentPlayer = fnGetSetting(TSettingsStore::PlayerName) != fnTrimRight(playerName);
    // The test for the same running game comes first, so that choosing it again raises no
    // question.
    if ((!differentGame && !differentPlayer && fnGetFlag(kFlagGameInProgress)) || !fnConfirmQuitGame("")) {
        call(gGameStartHooks.RestoreCursor);
        return false;
    }
    if (fnEndGame()) {
        call(gGameStartHooks.RestoreCursor);
        return true;
    }
    // The session counters belong to one player at one game, so a change of either starts them
    // again.
    if (differentGame || differentPlayer)
        fnResetSessionCounters();
    if (differentPlayer) {
        fnSetSetting(TSettingsStore::PlayerName, playerName);
        fnSettingsFile().WriteString(kPreference, "UserDefault", playerName);
        fnUpdateCaption();
        if (gMainGame->Open_Show_Won_Lost == 1)
            call(gGameStartHooks.RefreshChooserWonList);
    }
    fnSetSetting(TSettingsStore::GameId, std::to_string(gameId));
    fnSetSetting(TSettingsStore::GameName, gameName);
    if (differentGame) {
        // The rules of the old game must not survive a set-up that fails: the start then sets the game
        // up again, and gives up when it cannot.
        if (!fnSetupGame())
            gGameRules.Clear();
    }
    if (gGameStartHooks.NewButtonEnabled && !gGameStartHooks.NewButtonEnabled())
        fnEnableGameCommands(true);
    if (differentGame) {
        fnApplyAutoplayGameSetting(gameId);
        call(gGameStartHooks.ForgetSaveFileName);
    }
    fnStartGame({.Number = numberMode});
    if (writePreferences) {
        C_TIni file = fnSettingsFile();
        fnWriteGamePreferences(file, gameId, gameName, -30, -1, 0);
    }
    call(gGameStartHooks.RestoreCursor);
    return true;
}

// While the end display shows, the answer is no without a question. The answer is yes without a
// question when the option is off, no game is in progress or the game is already won.
bool fnConfirmQuitGame(const std::string& text)
{
    if (fnGetFlag(kFlagEndDisplayShowing))
        return false;
    if (!gMainGame || gMainGame->ConfirmQuitGame == 0)
        return true;
    if (!fnGetFlag(kFlagGameInProgress) || fnGetFlag(kFlagGameWon))
        return true;
    TMessageRequest request;
    request.Kind = TMessageKind::Confirmation;
    request.Text = text.empty() ? "Quit this game?" : text;
    request.Buttons = TMessageButtons::OkCancel;
    const TMessageResult answer = fnShowMessageBox(request);
    fnUpdateMainForm();
    // Only Cancel keeps the game; every other result lets it go.
    return answer != TMessageResult::Cancel;
}

void fnClearTable(bool repaint, bool clearPiles)
{
    // Undo steps describe the piles on the table, so they go only together with the piles. Redo
    // steps are dropped in either case, and each group of lists takes its own part of the history
    // log with it.
    if (clearPiles) {
        fnClearPileLists();
        gUndoMazzoPiles.clear();
        gUndoDestPiles.clear();
        gUndoFilaPiles.clear();
        gUndoAppoggPiles.clear();
        fnHistoryClear(1);
    }
    gRedoMazzoPiles.clear();
    gRedoDestPiles.clear();
    gRedoFilaPiles.clear();
    gRedoAppoggPiles.clear();
    fnHistoryClear(2);
    call(gGameStartHooks.ClearShownMoves);
    fnSetFlag(kFlagGameInProgress, false);
    if (repaint)
        fnShowBareTable();
}

void fnEnableGameCommands(bool enable)
{
    if (gGameStartHooks.EnableNewAndRules)
        gGameStartHooks.EnableNewAndRules(enable);
    fnEnableSaveButton(enable);
    fnEnableUndoRedoButtons(enable);
    fnEnableAutoplayButtons(enable);
}

void fnWriteGamePreferences(
    C_TIni& file, int gameId, const std::string& gameName, int treeNumber, int treePosition, int treeType)
{
    file.WriteInteger(kPreference, "Game", gameId);
    file.WriteString(kPreference, "Game_Name", gameName);
    file.WriteInteger(kPreference, "Game_TreeNum", treeNumber);
    file.WriteInteger(kPreference, "Game_TreePos", treePosition);
    file.WriteInteger(kPreference, "Game_TreeType", treeType);
}

void fnShowGameHelp(int /*gameId*/, const std::string& gameName)
{
    // The page is found by the game's name alone, so the name must match the page's file name once
    // made file-safe. In the address, "::" separates the compiled help file from the page inside
    // it.
    fnHtmlHelp(nullptr,
        fnProgramFolder() + "kestrow.chm::/html_files/games/" + fnFileSafeName(gameName) + ".htm", 0, 0);
}
