#include "interaction/saved_games.h"

#include "foundation/app_config.h"
#include "foundation/damaged_files.h"
#include "foundation/files.h"
#include "foundation/history_log.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "foundation/text_routines.h"
#include "interaction/bookmarks.h"
#include "interaction/saved_game_file.h"
#include "model/auto_save.h"
#include "model/catalogue.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/stat_stamp.h"
#include "model/undo_snapshots.h"
#include "platform/file_dialogs.h"
#include "platform/file_lookup.h"
#include "platform/message_box.h"
#include "play/moves/autoplay.h"
#include "play/session/form_updates.h"
#include "play/session/game_end.h"
#include "play/session/game_setup.h"
#include "play/session/game_start.h"
#include "rendering/pile_drawing.h"
#include "rendering/status_bar.h"
#include "rendering/table_erase.h"
#include "rules/score.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

constexpr const char* kPreferenceSection = "Preference";
constexpr const char* kDirSaveKey = "Dir_Save";
constexpr const char* kSaveTitle = "Save game";
constexpr const char* kOpenTitle = "Open game";
constexpr const char* kReplaceQuestion = "This file already exists. Replace existing file?";
constexpr const char* kReadError = "Error in reading the file: ";
constexpr const char* kNotFound = "File not found: ";

constexpr int kBothValuesGame = 79;
constexpr int kBothValuesStart = 1111;

std::string& saveDialogName()
{
    static std::string name;
    return name;
}

int currentGameId()
{
    int id = -1;
    return fnTryStrToInt(fnGetSetting(TSettingsStore::GameId), id) ? id : -1;
}

std::string startFolder()
{
    std::string personal;
    fnGetPersonalFolder(personal);
    return fnSettingsFile().ReadString(kPreferenceSection, kDirSaveKey, personal);
}

void rememberFolderOf(const std::string& file)
{
    C_TIni settings = fnSettingsFile();
    settings.WriteString(
        kPreferenceSection, kDirSaveKey, fnPathText(QFileInfo(fnNativePath(file)).absolutePath()));
}

void showHourglass()
{
    if (gGameStartHooks.ShowHourglass)
        gGameStartHooks.ShowHourglass();
}

void restoreCursor()
{
    if (gGameStartHooks.RestoreCursor)
        gGameStartHooks.RestoreCursor();
}

// The save dialog, shown again after "No" at the question about an existing file. Empty when the
// player cancelled.
std::string chooseFileToSave()
{
    std::string proposed = fnTrimRight(saveDialogName());
    if (proposed.empty())
        proposed = fnTrimRight(fnGetSetting(TSettingsStore::GameName)) + "." + kSavedGameExtension;
    const std::string folder = startFolder();
    for (;;) {
        TFileDialogRequest request;
        request.Kind = TFileDialogKind::Save;
        request.Title = kSaveTitle;
        request.Folder = folder;
        request.FileName = proposed;
        request.Filter = kSavedGameFilter;
        request.DefaultExtension = kSavedGameExtension;
        const std::string chosen = fnShowFileDialog(request);
        fnUpdateMainForm();
        if (chosen.empty())
            return {};
        saveDialogName() = chosen;
        if (!fnFileExists(chosen))
            return chosen;
        TMessageRequest question;
        question.Kind = TMessageKind::Warning;
        question.Text = chosen + "\r" + kReplaceQuestion;
        question.Buttons = TMessageButtons::YesNoCancel;
        switch (fnShowMessageBox(question)) {
        case TMessageResult::Yes:
            return chosen;
        case TMessageResult::No:
            proposed = chosen;
            continue;
        default:
            return {};
        }
    }
}

// After a load or a restart: the game starts on the table as it stands.
bool startRestoredGame(int mode, bool demo, bool gameChanged, int newDealMark)
{
    const int id = currentGameId();
    showHourglass();
    if (gameChanged)
        fnResetSessionCounters();
    fnApplyAutoplayGameSetting(id);
    restoreCursor();
    fnStartGame({.NewDeal = false,
        .Animate = mode == kOpenRestart,
        .Number = TGameNumberMode::Keep,
        .NoRedraw = demo});
    // A loaded game is past its first move: the rules that hold only before it (a first move to the
    // foundations, the fill after the first move) are spent. A restart deals the game anew.
    if (mode != kOpenRestart)
        gMainGame->FillTableausCount = 2;
    fnApplyHistoryDerivedState(id);
    if (mode == kOpenGivenFile)
        gMainGame->NumberDrawn = static_cast<std::int16_t>(newDealMark);
    return true;
}

// Puts the checked record into the running game (the game in progress has been ended). False when the
// game cannot be set up.
bool applyLoadedGame(const TSavedGame& game, bool& gameChanged)
{
    fnSetSetting(TSettingsStore::ScoringType, game.ScoringType);
    if (game.Score)
        fnSetSetting(TSettingsStore::Score, std::to_string(*game.Score));
    if (game.StockPass)
        gMainGame->StockPass = static_cast<std::int16_t>(*game.StockPass);
    gMainGame->GameValue1 = static_cast<std::int16_t>(game.GameValue1);
    gMainGame->GameValue2 = static_cast<std::int16_t>(game.GameValue2);
    fnSetIntValue(kIntMoves, game.Moves);
    fnSetIntValue(kIntUndos, game.Undos);

    gameChanged = currentGameId() != game.GameId;
    fnSetSetting(TSettingsStore::GameId, fnZeroPad(game.GameId, 4));
    fnSetSetting(TSettingsStore::GameName, gMainGame->GameNameById(game.GameId));
    fnSetSetting(TSettingsStore::ShowTime, fnSettingsFile().ReadString(kPreferenceSection, "Time", "Y"));

    if (gApplicationConfig && gApplicationConfig->PlayerExists(game.Player))
        fnSetSetting(TSettingsStore::PlayerName, game.Player);
    else
        fnShowInfoMessage("The game you are opening has been saved by Player: " + game.Player + " "
            + "who isn't included in your Players' list.\rThe game will be opened with the current Player.");
    fnSetSetting(TSettingsStore::GameNumber, game.GameNumber);

    fnApplySavedTable(game);
    fnSetFlag(kFlagClockRunning, true);
    fnSetTime(kTimeClockStart, fnClockStartForElapsed(game.ElapsedSeconds));
    if (!fnSetupGame())
        return false;
    fnApplySavedStartRanks(game);
    return true;
}

bool openFromFile(int mode, bool demo, const std::string& givenPath)
{
    if (fnGetFlag(kFlagEndDisplayShowing))
        return false;
    std::string path;
    if (demo) {
        path = fnDemoGameFileName(currentGameId());
    } else if (mode == kOpenChosenFile) {
        TFileDialogRequest request;
        request.Kind = TFileDialogKind::Open;
        request.Title = kOpenTitle;
        request.Folder = startFolder();
        request.Filter = kSavedGameFilter;
        path = fnShowFileDialog(request);
        fnUpdateMainForm();
        if (path.empty())
            return false;
        if (!fnFileExists(path)) {
            fnShowInfoMessage(kNotFound + path);
            return false;
        }
        saveDialogName() = path;
    } else {
        path = givenPath;
    }
    if (path.empty())
        return false;

    // The whole file is read and checked before the running game is touched. The game saved at exit
    // stays on disk while it is played again (engine/auto_save.h); a damaged one is kept aside, so it
    // is not offered again and the player still has it.
    TSavedGame game;
    std::string problem;
    const bool readOk = fnReadSavedGameFile(path, game, TSavedGameUpgrades::All, problem);
    const bool exitFile = mode == kOpenGivenFile && !demo;
    if (mode == kOpenChosenFile && !demo)
        rememberFolderOf(path);
    if (!readOk) {
        if (!exitFile || !fnKeepDamagedFileAside(path, problem, "the game chooser opens instead"))
            fnShowInfoMessage(kReadError + path + "\r(" + problem + ")");
        return false;
    }
    if (!gMainGame->CheckScreenResolution(game.GameId))
        return false;

    if (!fnConfirmQuitGame(""))
        return false;
    if (fnEndGame())
        return false;

    bool gameChanged = false;
    if (!applyLoadedGame(game, gameChanged))
        return false;
    if (exitFile)
        fnMarkAutoSavedGameResumed(true);
    return startRestoredGame(mode, demo, gameChanged, game.NewDealMark);
}

// The first position of the game: the oldest step of each undo stack that holds one.
void restoreFirstPosition()
{
    const std::array<std::pair<TPileList*, const StringList*>, 4> stacks {{
        {&gMazzoPiles, &gUndoMazzoPiles},
        {&gDestPiles, &gUndoDestPiles},
        {&gFilaPiles, &gUndoFilaPiles},
        {&gAppoggPiles, &gUndoAppoggPiles},
    }};
    for (const auto& [piles, stack] : stacks)
        if (!stack->empty())
            for (int k = 0; k < piles->count(); ++k)
                fnRestorePileFromSnapshot(*piles, k, stack->at(k));
}

bool restartGame(bool demo)
{
    if (fnGetFlag(kFlagGameInProgress) && !fnGetFlag(kFlagGameWon)) {
        TMessageRequest question;
        question.Kind = TMessageKind::Confirmation;
        question.Text = "Restart this game?\rGame number: " + fnGetSetting(TSettingsStore::GameNumber);
        question.Buttons = TMessageButtons::OkCancel;
        if (fnShowMessageBox(question) != TMessageResult::Ok)
            return false;
    }
    showHourglass();
    fnUpdateMainForm();
    fnEraseTable(DrawSurface::MainWindow);
    if (fnEndGame()) {
        restoreCursor();
        return false;
    }
    restoreFirstPosition();
    gUndoMazzoPiles.clear();
    gUndoDestPiles.clear();
    gUndoFilaPiles.clear();
    gUndoAppoggPiles.clear();
    fnHistoryClear(1);

    fnSetFlag(kFlagClockRunning, false);
    const char separator = fnLocaleSeparators().time;
    fnShowTime(std::string("0") + separator + "00" + separator + "00");
    gMainGame->StockPass = 1;
    const std::int16_t start = currentGameId() == kBothValuesGame ? kBothValuesStart : 0;
    gMainGame->GameValue1 = start;
    gMainGame->GameValue2 = start;
    fnSetIntValue(kIntMoves, 0);
    fnSetIntValue(kIntUndos, 0);
    fnUpdateScore();
    fnPlaySound("Restart", fnGetSetting(TSettingsStore::SoundsRestart) == "Y");
    restoreCursor();
    return startRestoredGame(kOpenRestart, demo, false, 0);
}

// The game saved at exit and its stamp. The stamp goes first, made for the time and size the file is
// about to get; the file then replaces the old one whole, carrying that time. A kill in between leaves
// the old file (or none) beside a stamp that does not fit it, never a new game that its stamp refuses.
// A write that fails gives the old file its stamp back.
bool saveAtExit(const std::string& path, std::string& error)
{
    const std::string text = fnSavedGameLines(fnCaptureSavedGame(fnElapsedGameSeconds())).text();
    const QByteArray bytes = QByteArray::fromStdString(text);
    const QDateTime now = QDateTime::currentDateTime();
    // Whole seconds: the time the file system keeps is the time the stamp was made from.
    const QDateTime modified(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    if (!gMainGame->Stat->StampAutoSaveFileAhead(modified, bytes.size())) {
        error = "The stamp of the game could not be written.";
        return false;
    }
    QString reason;
    if (!fnWriteFileSafely(fnResolvePath(path), bytes, modified, &reason)) {
        error = reason.toStdString();
        gMainGame->Stat->StampAutoSaveFile(true);
        return false;
    }
    return true;
}

// A game that could not be saved at exit is the player's to keep or to give up: No keeps the program
// open with the game on the table, Yes closes without it, the file saved before left as it was.
bool closeWithoutSaving(const std::string& path, const std::string& error)
{
    TMessageRequest question;
    question.Kind = TMessageKind::Warning;
    question.Text = "Error in saving the file: " + path + "\r" + error + "\r" + kUnsavedGameQuestion;
    question.Buttons = TMessageButtons::YesNo;
    return fnShowMessageBox(question) == TMessageResult::Yes;
}

} // namespace

void fnSaveGame(int mode)
{
    std::string path;
    switch (mode) {
    case kSaveToChosenFile:
        path = chooseFileToSave();
        break;
    case kSaveToBookmark:
        // A game keeps one bookmark: the file of the previous one goes.
        if (!gMainGame->BookmarkFile.empty())
            fnDeleteFileQuiet(gMainGame->BookmarkFile);
        gMainGame->BookmarkFile.clear();
        path = fnCreateBookmarkFile();
        break;
    case kSaveAtExit:
        fnAutoSaveFileName(path);
        break;
    default:
        return;
    }
    if (path.empty())
        return;

    std::string error;
    const bool written = mode == kSaveAtExit ? saveAtExit(path, error)
                                             : fnWriteSavedGameFile(path, fnElapsedGameSeconds(), &error);
    if (!written) {
        if (mode == kSaveToBookmark)
            fnDeleteFileQuiet(path);
        fnShowInfoMessage("Error in saving the file: " + path + "\r" + error);
        return;
    }
    if (mode == kSaveToChosenFile)
        rememberFolderOf(path);
    else if (mode == kSaveToBookmark)
        gMainGame->BookmarkFile = path;
}

bool fnOpenGameFile(int mode, int demo, const std::string& path)
{
    if (mode == kOpenRestart)
        return restartGame(demo != 0);
    if (mode == kOpenChosenFile || mode == kOpenGivenFile)
        return openFromFile(mode, demo != 0, path);
    return false;
}

std::string fnSaveDialogFileName()
{
    return saveDialogName();
}

void fnSetSaveDialogFileName(const std::string& name)
{
    saveDialogName() = name;
}

std::string fnDemoGameFileName(int gameId)
{
    return fnProgramFolder() + "Demos/G" + fnZeroPad(gameId, 4) + ".GAM";
}

// A game whose stamp does not fit was changed after it was saved, or its save was cut short by the
// end of the program. It is still checked whole when it is opened, so the player decides.
bool resumeAllTheSame()
{
    TMessageRequest question;
    question.Kind = TMessageKind::Confirmation;
    question.Text = kUnstampedGameQuestion;
    question.Buttons = TMessageButtons::YesNo;
    return fnShowMessageBox(question) == TMessageResult::Yes;
}

bool fnAutoSaveGame()
{
    if (!fnGetFlag(kFlagGameInProgress))
        return true;
    std::string path;
    fnAutoSaveFileName(path);
    std::string error;
    if (!saveAtExit(path, error) && !closeWithoutSaving(path, error))
        return false;
    // A game saved at exit is neither won, lost nor abandoned: the game end at close finds nothing to
    // end. Nor is one the player closes on after its save failed: the file saved before stays, and it
    // no longer belongs to a game in play.
    fnMarkAutoSavedGameResumed(false);
    fnSetFlag(kFlagGameInProgress, false);
    return true;
}

bool fnResumeAutoSavedGame()
{
    std::string path;
    fnAutoSaveFileName(path);
    if (!fnFileExists(path)) {
        const std::string series = gDataFolder + kObsoleteSeriesFileName;
        if (fnFileExists(series))
            fnDeleteFileQuiet(series);
        return false;
    }
    if (gMainGame == nullptr || gMainGame->Stat == nullptr)
        return false;
    // A No leaves the file for a later start, until a newer game saved at exit replaces it.
    if (gMainGame->Stat->StampAutoSaveFile(false) || resumeAllTheSame())
        return fnOpenGameFile(kOpenGivenFile, 0, path);
    return false;
}
