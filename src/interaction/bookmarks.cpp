/*
 * Keeps a return point within one game by saving the game to a file and later reading it back over
 * the running one. Inserting only hands the save routine a bookmark target. Returning takes the
 * path from gMainGame->BookmarkFile, reads the file into a local record, and copies that record
 * into the settings, the main game and the table only once it has passed the checks. Derived
 * values, the undo state and the screen are then brought up to date, in that order.
 */
#include "interaction/bookmarks.h"

#include "foundation/files.h"
#include "foundation/history_log.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "interaction/saved_game_file.h"
#include "interaction/saved_games.h"
#include "model/catalogue.h"
#include "model/main_game.h"
#include "model/undo_snapshots.h"
#include "platform/file_lookup.h"
#include "platform/message_box.h"
#include "play/commands/table.h"
#include "play/session/game_setup.h"
#include "play/session/game_start.h"
#include "rules/score.h"

#include <QDir>
#include <QTemporaryFile>

namespace {

bool askOkCancel(const char* text)
{
    TMessageRequest question;
    question.Kind = TMessageKind::Information;
    question.Text = text;
    question.Buttons = TMessageButtons::OkCancel;
    return fnShowMessageBox(question) == TMessageResult::Ok;
}

// Gives -1 when the stored setting is not a whole number, so a bookmark with an id of 0 or more
// then counts as another game's.
int currentGameId()
{
    int id = -1;
    return fnTryStrToInt(fnGetSetting(TSettingsStore::GameId), id) ? id : -1;
}

} // namespace

std::string fnCreateBookmarkFile()
{
    // The program's own data folder, not a folder shared with other users; the file is created
    // exclusively under a name nobody can have prepared, and readable by its owner only.
    const QString folder = gDataFolder.empty() ? QDir::tempPath() : fnResolvePath(gDataFolder);
    QTemporaryFile file(
        folder + QLatin1String("/") + QLatin1String(kBookmarkPrefix) + QLatin1String("XXXXXX.tmp"));
    // The file must outlive this object: with automatic removal on, the destructor would delete it
    // before the caller could use the returned path.
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    return fnPathText(file.fileName());
}

void fnInsertBookmark()
{
    if (askOkCancel("Insert bookmark?"))
        fnSaveGame(kSaveToBookmark);
}

void fnGoToBookmark()
{
    if (!askOkCancel("Go to bookmark?"))
        return;
    const std::string path = gMainGame->BookmarkFile;
    if (path.empty() || !fnFileExists(path)) {
        fnShowInfoMessage("File not found: " + path);
        return;
    }
    if (gGameStartHooks.ShowHourglass)
        gGameStartHooks.ShowHourglass();

    TSavedGame game;
    std::string problem;
    bool readOk = fnReadSavedGameFile(path, game, TSavedGameUpgrades::BookmarkSteps, problem);
    // The id is compared before anything is applied, so a bookmark of another game leaves the
    // table, score and settings as they were.
    if (readOk && game.GameId != currentGameId()) {
        readOk = false;
        problem = "the bookmark belongs to another game";
    }
    if (!readOk) {
        if (gGameStartHooks.RestoreCursor)
            gGameStartHooks.RestoreCursor();
        fnShowInfoMessage("Error in reading the file: " + path + "\r(" + problem + ")");
        return;
    }

    fnSetSetting(TSettingsStore::ScoringType, game.ScoringType);
    // Score and pass number are optional in the record; when one is absent, the current value
    // stays.
    if (game.Score)
        fnSetSetting(TSettingsStore::Score, std::to_string(*game.Score));
    if (game.StockPass)
        gMainGame->StockPass = static_cast<std::int16_t>(*game.StockPass);
    fnApplySavedTable(game);
    fnApplySavedStartRanks(game);

    // What follows from the history is recomputed as opening a game does, and the redo history, which
    // belongs to another line of play, goes.
    fnApplyHistoryDerivedState(currentGameId());
    fnPushUndoState(0, 1);

    if (gMainGame->Table && gMainGame->Table->HighLightCards)
        gMainGame->Table->HighLightCards->ClearHighlights();
    fnRepaintTable(true);
    fnUpdateScore();
    if (gGameStartHooks.RestoreCursor)
        gGameStartHooks.RestoreCursor();
}

void fnRunDemo() { }
