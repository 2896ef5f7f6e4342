/*
 * Closes a finished game: it settles whether the game was won, adds the result to the session
 * counters and the player's statistics record, clears the state of play and lets the window react
 * through hooks. The end routine drives the rest, and the won flag is the shared state: the score
 * puzzles and a target score may change it before it is read for the statistics. The flags are
 * reset before the winning animation, because the player can act while it runs. The remaining
 * functions answer questions about past results and the elapsed time, or clear the table.
 */
#include "play/session/game_end.h"

#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/raw_ini.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "foundation/stat_files.h"
#include "foundation/text_routines.h"
#include "model/auto_save.h"
#include "model/game_families.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/score_caption.h"
#include "model/stat_records.h"
#include "play/moves/tableau_fill.h"
#include "play/session/form_updates.h"
#include "play/session/game_start.h"
#include "play/special/calculation_games.h"
#include "rendering/pile_drawing.h"
#include "rendering/status_bar.h"
#include "rendering/table_erase.h"
#include "rules/score.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace {

TGameEndHooks gHooks;

constexpr char CR = '\r';

// The argument types are deduced from both the hook and the values, so they must match exactly: an
// int hook needs an int, not a long. A hook that was not set is skipped.
template <typename... Args> void callHook(const std::function<void(Args...)>& hook, Args... args)
{
    if (hook)
        hook(args...);
}

// Text that does not read as a whole number counts as 0, so a counter can start from it.
int settingNumber(SettingField field)
{
    std::int64_t value = 0;
    return fnReadWholeNumber(fnTrimLeft(fnGetSetting(field)), value) ? static_cast<int>(value) : 0;
}

std::string wonWord(bool won)
{
    return won ? "Won" : "Lost";
}

std::string totals(int moves, const std::string& score)
{
    return std::string(1, CR) + CR + "Total Moves:" + "  " + std::to_string(moves) + CR
        + "Total Score:" + "  " + score + CR + CR;
}

// The result box of the built-in score puzzles, which also decides whether the game counts as won.
void showScorePuzzleResult(int gameId)
{
    const int moves = fnGetIntValue(kIntMoves);
    // Taken before the flag is rewritten below: it tells whether the cards reached their goal,
    // while the limits below add a second condition.
    const bool wonOnEntry = fnGetFlag(kFlagGameWon);
    std::string text;
    bool won = false;
    if (gameId == GameId::SmallChessExchange || gameId == GameId::MoveForTheGoal
        || gameId == GameId::FaceCardExchange || gameId == GameId::KnightsErrant) {
        const int score = fnReadStoredScore();
        if (gameId == GameId::SmallChessExchange) {
            // The limit itself still wins: 8 moves pass, 9 do not.
            won = moves <= 8;
            text = std::string("Score for each card correctly placed:  ") + "10" + CR
                + "Score for each move made:" + "  " + "-5" + CR + CR + "The game is won when finished within"
                + " " + "8" + " " + "moves.";
        } else if (gameId == GameId::MoveForTheGoal) {
            won = moves <= 40;
            text = std::string("Score for each King correctly placed:  ") + "80" + CR
                + "Score for each move made:" + "  " + "-5" + CR + CR + "The game is won when finished within"
                + " " + "40" + " " + "moves.";
        } else if (gameId == GameId::FaceCardExchange) {
            won = score >= 100;
            text = std::string("Score for each card correctly placed:  ") + "10" + CR
                + "Score for each move made:" + "  " + "-1" + CR + CR
                + "The game is won when your score is 100 points or more.";
        } else {
            won = moves <= 18;
            text = std::string("Score for each card removed:  ") + "20" + CR + "Score for each move made:"
                + "  " + "-5" + CR + CR + "The game is won when finished within 18 moves.";
        }
        // Both conditions must hold: 7 moves in a game whose flag was not set on entry are still a
        // loss.
        won = won && wonOnEntry;
        text += totals(moves, fnGetSetting(TSettingsStore::Score)) + "Game:" + "  " + wonWord(won);
    } else if (gameId == GameId::SixteenCourtCards) {
        // The score is brought up to date first, because the text below reads it from the
        // settings.
        fnUpdateScore();
        won = wonOnEntry && moves <= 12;
        if (gMazzoPiles.line(kStockLine).empty() && gMazzoPiles.line(kWasteLine).empty()) {
            text = std::string(
                       "160 points are awarded when the layout is complete.\r5 points are deducted for "
                       "each move.\r\rThe game is won if the layout is completed in ")
                + "12" + " " + "moves." + totals(moves, fnGetSetting(TSettingsStore::Score));
            if (!wonOnEntry)
                text += std::string("The cards are not arranged in proper positions.") + CR + CR;
            text += std::string("Game:") + "  " + wonWord(won);
        } else {
            text = std::string("The cards are not arranged in proper positions.") + CR + CR + "Game:" + "  "
                + wonWord(won);
        }
    } else {
        // Other games leave here with their won flag untouched and no message.
        return;
    }
    fnSetFlag(kFlagGameWon, won);
    fnShowInfoMessage(text);
    if (!won)
        fnShowBareTable();
}

// A game end touches the statistics files at several steps; a file that cannot be read or written is
// told once for the whole end, not at every step that meets it again.
bool gFileErrorShown = false;

// The flag is set after the first message, and later errors stay silent until the game end clears
// it again.
void reportFileError(const std::exception& error)
{
    if (!gFileErrorShown)
        fnShowInfoMessage(error.what());
    gFileErrorShown = true;
}

// The player's record of the game; false when the statistics file cannot be opened, which is told to
// the player when `report` is set.
bool readRecord(int gameId, const std::string& player, TStatRecord& record, bool report)
{
    // The record is assigned only after the read has succeeded, so on an open error it keeps what
    // the caller put in it. Exceptions of other types pass through to the caller.
    try {
        record = fnReadGameStatRecord(nullptr, gameId, player).Record;
    } catch (const TFileOpenError& error) {
        if (report)
            reportFileError(error);
        return false;
    }
    return true;
}

// The hourglass the window shows while the game is closed, put back at most once however the end goes.
class TEndHourglass {
public:
    TEndHourglass() { Show(); }
    // Covers the paths that leave early or by an exception; after an explicit Restore it does
    // nothing, since mShown is already false.
    ~TEndHourglass() { Restore(); }
    TEndHourglass(const TEndHourglass&) = delete;
    TEndHourglass& operator=(const TEndHourglass&) = delete;

    // May be called again after Restore, which is how the hourglass returns once the memory games'
    // end dialog has closed.
    void Show()
    {
        if (mShown)
            return;
        mShown = true;
        callHook(gGameStartHooks.ShowHourglass);
    }
    void Restore()
    {
        if (!mShown)
            return;
        mShown = false;
        callHook(gGameStartHooks.RestoreCursor);
    }

private:
    bool mShown = false;
};

// The counter is kept as text padded to four digits: "0009" becomes "0010".
void raiseSessionCounter(SettingField field)
{
    fnSetSetting(field, fnZeroPad(settingNumber(field) + 1, 4));
}

} // namespace

void fnSetGameEndHooks(TGameEndHooks hooks)
{
    gHooks = std::move(hooks);
}

const TGameEndHooks& fnGameEndHooks()
{
    return gHooks;
}

// The session counters rise even when there is no player name or the game number is negative; only
// the stored record needs both. With statistics disabled neither changes.
void fnRecordGameResult(int gameId, bool won, int score)
{
    if (gMainGame != nullptr && gMainGame->Disable_Statistics == 1)
        return;
    raiseSessionCounter(won ? TSettingsStore::SessionWon : TSettingsStore::SessionLost);
    const std::string player = fnTrimLeft(fnGetSetting(TSettingsStore::PlayerName));
    if (player.empty() || gameId < 0)
        return;
    TStatRecord record {};
    // Leaving here keeps a record that could not be read from being overwritten by one counted up
    // from zeros.
    if (!readRecord(gameId, player, record, true))
        return;
    // Slots 0 and 1 count wins and losses, 2 and 3 hold the longest streaks, 4 and 5 the current
    // ones, and 6 sums the scores. A win with a current streak of 3 and a longest of 3 makes both
    // 4 and sets the losing streak to 0.
    const std::size_t count = won ? 0 : 1;
    const std::size_t current = won ? 4 : 5;
    const std::size_t other = won ? 5 : 4;
    const std::size_t longest = won ? 2 : 3;
    record[count] += 1;
    record[current] += 1;
    record[other] = 0;
    record[longest] = std::max(record[longest], record[current]);
    record[6] += score;
    try {
        fnWriteIniBlockValues(
            fnStatFilePath(), fnZeroPad(gameId, 4), {fnStatRecordKey(player)}, {fnFormatStatRecord(record)});
    } catch (const TFileOpenError& error) {
        reportFileError(error);
    }
}

void fnDeleteBookmarkFile()
{
    if (gMainGame != nullptr && !fnTrimLeft(gMainGame->BookmarkFile).empty()) {
        fnDeleteFileQuiet(gMainGame->BookmarkFile);
        // With the name emptied, a second call finds nothing to delete.
        gMainGame->BookmarkFile.clear();
    }
}

// Answers whether the game was won, and false without doing anything when no game is in progress.
// That check also makes a second call for the same game harmless, because the flag is cleared
// below.
bool fnEndGame()
{
    if (!fnGetFlag(kFlagGameInProgress))
        return false;
    // Has to come before the won flag is read for the statistics, since it may change that flag.
    showScorePuzzleResult(gGameRules[Rule::GameId]);
    // The file goes before the result is counted: a kill in between then loses one count, never
    // resumes a game whose result is already in the statistics.
    fnForgetEndedAutoSavedGame();

    std::int64_t parsedId = 0;
    int gameId = 0;
    if (fnReadWholeNumber(fnTrimLeft(fnGetSetting(TSettingsStore::GameId)), parsedId)) {
        gameId = static_cast<int>(parsedId);
    } else {
        fnShowInfoMessage("Error FPN01");
    }
    // Starts a new round of error reporting, so that preparing the files and recording the result
    // share one message.
    gFileErrorShown = false;
    TEndHourglass hourglass;
    try {
        fnEnsureStatFiles();
    } catch (const std::exception& error) {
        // The end goes on after a file error; the game must still be closed even if its result
        // cannot be stored.
        reportFileError(error);
    }
    const int score = fnReadStoredScore();
    // A target score replaces whatever the flag held: with a target of 100, a score of 100 wins
    // and 99 loses. A target of 0 leaves the flag alone.
    if (gGameRules[Rule::TargetScore] != 0)
        fnSetFlag(kFlagGameWon, score >= gGameRules[Rule::TargetScore]);
    // Kept in a local because the flag is cleared below, while the animation, the chooser and the
    // return value still depend on the result.
    const bool won = fnGetFlag(kFlagGameWon);
    fnRecordGameResult(gameId, won, score);
    gFileErrorShown = false;

    // Stored as a fraction of the day: noon is 43200000 ms, which gives 0.5.
    fnSetTime(kTimeLastGameEnd, QTime::currentTime().msecsSinceStartOfDay() / 86400000.0);
    fnSetFlag(kFlagClockRunning, false);
    fnDeleteBookmarkFile();
    if (fnIsGameInFamily(TGameFamily::Memory, gameId)) {
        // The player reads and closes the end dialog with the ordinary pointer.
        hourglass.Restore();
        fnShowMemoryGameEnd(won);
        hourglass.Show();
    }
    if (gMainGame != nullptr && gMainGame->Open_Show_Won_Lost != 0)
        callHook(gHooks.RefreshGameIcon, gameId);
    if (gMainGame != nullptr) {
        gMainGame->HeldCard = 0;
        gMainGame->HeldRunPile = 0;
    }
    fnUpdateMainForm();
    // The game is marked as ended before the animation runs, so events handled meanwhile do not
    // find it still in progress.
    fnSetFlag(kFlagGameWon, false);
    fnSetFlag(kFlagGameInProgress, false);
    fnSetFlag(kFlagGameEnded, true);
    // Cleared here so that a 1 found after the animation means the window was asked to close in
    // the meantime.
    if (gMainGame != nullptr)
        gMainGame->Closing = 0;
    fnShowOperatorListBoxes(2);

    if (won) {
        hourglass.Restore();
        fnAutomaticPause(200);
        fnPlaySound("Won", fnGetSetting(TSettingsStore::SoundsGameWon) == "Y");
        // The animation lets the window's events through, so the player may close the window meanwhile.
        callHook(gHooks.PlayWinningAnimation);
    }
    // Needed for a lost game; after a win the pointer is already back and the call does nothing.
    hourglass.Restore();
    if (gMainGame != nullptr && gMainGame->Closing == 1) {
        callHook(gHooks.CloseMainWindow);
        return won;
    }
    // A new game may have been started during the animation; clearing the table then would wipe
    // its cards.
    if (won && !fnGetFlag(kFlagGameInProgress)) {
        fnShowBareTable();
        callHook(gHooks.OpenChooser);
    }
    return won;
}

void fnShowMemoryGameEnd(bool won)
{
    const int gameId = gGameRules[Rule::GameId];
    if (!fnIsGameInFamily(TGameFamily::Memory, gameId))
        return;
    callHook(gHooks.ShowMemoryGameEnd, won);
    fnUpdateMainForm();
}

// Answers 0 for a game without results, 1 when there is at least one win, and 2 when there are
// only losses. Only zero or not zero matters, so adding streaks to the counts does no harm: 3
// losses with streaks of 2 and 1 give 6, and the answer is 2.
int fnGamePlayedState(int gameId)
{
    const std::string player = fnTrimLeft(fnGetSetting(TSettingsStore::PlayerName));
    TStatRecord record {};
    // A folder that cannot hold the files reads as no record.
    if (!player.empty())
        readRecord(gameId, player, record, false);
    std::int64_t won = record[0] + record[2] + record[4];
    std::int64_t lost = record[1] + record[3] + record[5];
    // The session counters are not kept per game, so they are added only for the game now set.
    if (gameId == settingNumber(TSettingsStore::GameId)) {
        won += settingNumber(TSettingsStore::SessionWon);
        lost += settingNumber(TSettingsStore::SessionLost);
    }
    if (won == 0 && lost == 0)
        return 0;
    return won > 0 ? 1 : 2;
}

// Answers 0 when the caption is not a valid time. "1:02:03" gives 3600 + 120 + 3 = 3723, and
// "1:05" gives 3900 because the missing seconds stay 0.
int fnElapsedGameSeconds()
{
    // The caption reads as a time of day: hours and minutes, optionally seconds, separated by ":".
    const std::string text = fnReadTimeCaption();
    std::array<std::int64_t, 3> parts {};
    std::size_t count = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = text.find(':', start);
        const std::size_t end = colon == std::string::npos ? text.size() : colon;
        // The count is tested first, so a fourth part ends the reading before it could be stored
        // past the array.
        if (count == parts.size()
            || !fnReadWholeNumber(std::string_view(text).substr(start, end - start), parts[count]))
            return 0;
        ++count;
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    if (count < 2 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59)
        return 0;
    return static_cast<int>(parts[0] * 3600 + parts[1] * 60 + parts[2]);
}

void fnShowBareTable()
{
    // The erasing happens on the back buffer, and the flip then shows the empty table in one go.
    fnEraseTable(DrawSurface::BackBuffer);
    fnFlipBackBuffer();
}
