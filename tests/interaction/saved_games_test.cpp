#include "interaction/saved_games.h"

#include "foundation/file_size_caps.h"
#include "foundation/file_size_limit.h"
#include "interaction/saved_game_file.h"
#include "model/auto_save.h"
#include "model/stat_stamp.h"
#include "platform/file_dialogs.h"
#include "play/session/game_end.h"
#include "saved_game_fixture.h"

#include <QFile>

#include <deque>

namespace {

// Answers the message boxes from a queue (OK once the queue is empty) and records their texts.
class ScriptedMessages {
public:
    explicit ScriptedMessages(std::deque<TMessageResult> answers)
        : mAnswers(std::move(answers))
    {
        setMessagePresenter([this](const TMessageRequest& request) {
            mTexts.push_back(request.Text);
            if (mAnswers.empty())
                return TMessageResult::Ok;
            const TMessageResult answer = mAnswers.front();
            mAnswers.pop_front();
            return answer;
        });
    }
    // The boxes after it are answered with OK and not recorded.
    ~ScriptedMessages()
    {
        setMessagePresenter([](const TMessageRequest&) { return TMessageResult::Ok; });
    }
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    const std::vector<std::string>& Texts() const { return mTexts; }

private:
    std::deque<TMessageResult> mAnswers;
    std::vector<std::string> mTexts;
};

class SavedGamesTest : public SavedGameTest {
protected:
    void SetUp() override
    {
        SavedGameTest::SetUp();
        fnSetSaveDialogFileName("");
        std::string reason;
        ASSERT_TRUE(fnDealGameHeadless(0, "7654321", reason)) << reason;
        fnSetSetting(TSettingsStore::GameName, "Klondike");
        fnSetSetting(TSettingsStore::PlayerName, "Ann");
        fnSetFlag(kFlagGameInProgress, true);
    }

    void TearDown() override
    {
        fnSetSaveDialogFileName("");
        SavedGameTest::TearDown();
    }

    static QByteArray readBytes(const std::string& path)
    {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static std::string dirSave() { return fnSettingsFile().ReadString("Preference", "Dir_Save", ""); }
};

} // namespace

// The Save command proposes the game's name in the saving folder, asks before replacing a file (No shows
// the dialog again, on the chosen name), remembers the folder, and offers the last name next time.
TEST_F(SavedGamesTest, SavingAsksBeforeReplacingAndRemembersTheName)
{
    const std::string existing = dataFile("mine.gam");
    const std::string chosen = dataFile("other.gam");
    ASSERT_TRUE(StringList {"keep me"}.saveToFile(QString::fromStdString(existing)));
    std::string documents;
    fnGetPersonalFolder(documents);
    {
        ScriptedMessages messages({TMessageResult::No});
        TScopedFileDialogAnswers dialogs({existing, chosen});
        fnSaveGame(kSaveToChosenFile);
        ASSERT_EQ(dialogs.Requests().size(), 2u);
        EXPECT_EQ(dialogs.Requests()[0].Kind, TFileDialogKind::Save);
        EXPECT_EQ(dialogs.Requests()[0].FileName, "Klondike.gam");
        EXPECT_EQ(dialogs.Requests()[0].Folder, documents);
        EXPECT_EQ(dialogs.Requests()[1].FileName, existing);
        EXPECT_EQ(messages.Texts(),
            (std::vector<std::string> {existing + "\rThis file already exists. Replace existing file?"}));
    }
    StringList kept;
    ASSERT_TRUE(kept.loadFromFile(QString::fromStdString(existing), kSavedGameFileCap));
    EXPECT_EQ(kept, (StringList {"keep me"}));
    EXPECT_TRUE(fnFileExists(chosen));
    EXPECT_EQ(dirSave() + "/", gDataFolder);

    // The second save offers the last name; Cancel at the question saves nothing, Yes replaces.
    {
        ScriptedMessages messages({TMessageResult::Cancel, TMessageResult::Yes});
        TScopedFileDialogAnswers dialogs({existing, existing});
        fnSaveGame(kSaveToChosenFile);
        fnSaveGame(kSaveToChosenFile);
        ASSERT_EQ(dialogs.Requests().size(), 2u);
        EXPECT_EQ(dialogs.Requests()[0].FileName, chosen);
        EXPECT_EQ(dialogs.Requests()[0].Folder, dirSave());
    }
    ASSERT_TRUE(kept.loadFromFile(QString::fromStdString(existing), kSavedGameFileCap));
    EXPECT_EQ(kept.at(0).substr(0, 8), kSavedGameTag);
}

// The game saved at exit comes back whole: table, history, counters; the count of deals from the stock
// follows the log. The file stays while its game is played (a crash then loses nothing) and goes when
// that game ends.
TEST_F(SavedGamesTest, TheGameSavedAtExitIsResumed)
{
    playMove(gFilaPiles, 6, gFilaPiles, 0, kHistoryStockDeal);
    playMove(gFilaPiles, 5, gFilaPiles, 1, 0);
    playMove(gFilaPiles, 4, gFilaPiles, 2, kHistoryStockDeal);
    fnSetIntValue(kIntMoves, 3);
    fnSetIntValue(kIntStockDeals, 7);
    gMainGame->GameValue2 = 5;
    gMainGame->NumberDrawn = 1;
    fnSaveGame(kSaveAtExit);
    std::string path;
    fnAutoSaveFileName(path);
    ASSERT_TRUE(fnFileExists(path));
    const std::string saved = gameState();

    std::string reason;
    ASSERT_TRUE(fnDealGameHeadless(0, "1111111", reason)) << reason;
    fnSetFlag(kFlagGameInProgress, true);
    fnSetIntValue(kIntMoves, 0);
    ASSERT_NE(gameState(), saved);

    mMessages.Clear();
    EXPECT_TRUE(fnOpenGameFile(kOpenGivenFile, 0, path));
    EXPECT_EQ(gameState(), saved);
    EXPECT_TRUE(fnFileExists(path));
    EXPECT_EQ(fnGetSetting(TSettingsStore::GameNumber), "0000007654321");
    EXPECT_EQ(fnGetIntValue(kIntMoves), 3);
    EXPECT_EQ(fnGetIntValue(kIntStockDeals), 2);
    EXPECT_EQ(gMainGame->GameValue2, 5);
    EXPECT_EQ(gMainGame->NumberDrawn, 1);
    EXPECT_EQ(gMainGame->FirstMoveMark, 1);
    EXPECT_EQ(gMainGame->FillTableausCount, 2) << "the first-move rules are spent";
    EXPECT_TRUE(fnGetFlag(kFlagGameInProgress));
    // "Ann" is not in the players' list: the game opens for the current player after the notice.
    ASSERT_FALSE(mMessages.Texts().empty());
    EXPECT_EQ(
        mMessages.Texts().back().rfind("The game you are opening has been saved by Player: Ann who isn't", 0),
        0u);

    fnEndGame();
    EXPECT_FALSE(fnFileExists(path)) << "its game is over";
}

// A game saved at exit whose stamp does not fit (its save was cut short, or the file was touched) comes
// back when the player says Yes to the question.
TEST_F(SavedGamesTest, AGameThatDoesNotFitItsStampIsResumedWhenThePlayerSaysYes)
{
    playMove(gFilaPiles, 6, gFilaPiles, 0, 0);
    fnSaveGame(kSaveAtExit);
    const std::string saved = gameState();
    ASSERT_TRUE(gMainGame->Stat->StampAutoSaveFile(false)) << "the pair is in step after a save";
    ASSERT_TRUE(QFile::remove(QString::fromStdString(gDataFolder + kAutoSaveStampFileName)));

    std::string reason;
    ASSERT_TRUE(fnDealGameHeadless(0, "1111111", reason)) << reason;
    fnSetFlag(kFlagGameInProgress, false);
    TScopedMessageRecorder yes(TMessageResult::Yes);
    EXPECT_TRUE(fnResumeAutoSavedGame());
    ASSERT_FALSE(yes.Texts().empty());
    EXPECT_EQ(yes.Texts()[0], kUnstampedGameQuestion);
    EXPECT_EQ(gameState(), saved);
}

// A damaged file is refused before the running game is ended: the game goes on as it was. A damaged
// game saved at exit is kept aside, so it is not offered again and the player still has it.
TEST_F(SavedGamesTest, ADamagedFileLeavesTheRunningGameAlone)
{
    playMove(gFilaPiles, 6, gFilaPiles, 0, 0);
    const StringList good = fnSavedGameLines(fnCaptureSavedGame(5));
    const std::string running = gameState();
    const std::string path = dataFile("Stat_e01.dat");
    const std::vector<std::pair<int, std::string>> damage {
        {0, fnReplaceAt(good.at(0), 9, 4, "7999")}, // a game the program does not offer
        {good.count() - 1, ""}, // a log without the group of its undo step
    };
    for (const auto& [line, text] : damage) {
        StringList lines = good;
        lines.set(line, text);
        ASSERT_TRUE(lines.saveToFile(QString::fromStdString(path)));
        const QByteArray bytes = readBytes(path);
        mMessages.Clear();
        EXPECT_FALSE(fnOpenGameFile(kOpenGivenFile, 0, path));
        ASSERT_EQ(mMessages.Texts().size(), 1u);
        EXPECT_EQ(mMessages.Texts()[0].rfind("The file " + path + " was damaged (", 0), 0u);
        EXPECT_EQ(gameState(), running);
        EXPECT_TRUE(fnGetFlag(kFlagGameInProgress));
        EXPECT_FALSE(fnFileExists(path));
        const std::string aside = line == 0 ? path + ".damaged" : path + ".damaged2";
        EXPECT_EQ(readBytes(aside), bytes);
        EXPECT_NE(mMessages.Texts()[0].find("It was kept as " + aside), std::string::npos);
    }
}

// A save at exit that fails (here a full disk) leaves the game saved before as it was, with its stamp,
// and the player decides: No keeps the game on the table and the program open, Yes closes without it.
TEST_F(SavedGamesTest, AFailedSaveAtExitKeepsTheGameAndThePreviousFile)
{
    fnSaveGame(kSaveAtExit);
    std::string path;
    fnAutoSaveFileName(path);
    const QByteArray previous = readBytes(path);
    ASSERT_FALSE(previous.isEmpty());
    playMove(gFilaPiles, 6, gFilaPiles, 0, 0);
    for (const TMessageResult answer : {TMessageResult::No, TMessageResult::Yes}) {
        ScriptedMessages messages({answer});
        bool closes = false;
        {
            const FileSizeLimit fullDisk(64);
            closes = fnAutoSaveGame();
        }
        EXPECT_EQ(closes, answer == TMessageResult::Yes);
        EXPECT_EQ(fnGetFlag(kFlagGameInProgress), answer == TMessageResult::No);
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_EQ(messages.Texts()[0].rfind("Error in saving the file: " + path + "\r", 0), 0u);
        EXPECT_NE(messages.Texts()[0].find(kUnsavedGameQuestion), std::string::npos);
        EXPECT_EQ(readBytes(path), previous);
        EXPECT_TRUE(gMainGame->Stat->StampAutoSaveFile(false)) << "the previous file keeps its stamp";
    }
}

TEST_F(SavedGamesTest, OpeningAFileThatIsNotThereChangesNothing)
{
    const std::string running = gameState();
    const std::string missing = dataFile("gone.gam");
    TScopedFileDialogAnswers dialogs({missing, ""});
    EXPECT_FALSE(fnOpenGameFile(kOpenChosenFile, 0, ""));
    EXPECT_EQ(mMessages.Texts(), (std::vector<std::string> {"File not found: " + missing}));
    EXPECT_FALSE(fnOpenGameFile(kOpenChosenFile, 0, ""));
    EXPECT_EQ(mMessages.Texts().size(), 1u);
    EXPECT_EQ(dialogs.Requests().at(0).Title, "Open game");
    EXPECT_EQ(gameState(), running);
}

// Restart takes the first position from the bottom of the undo stacks and starts again from there with
// an empty history and fresh counters.
TEST_F(SavedGamesTest, RestartGoesBackToTheDeal)
{
    const std::string dealt = gameState();
    playMove(gFilaPiles, 6, gFilaPiles, 0, kHistoryStockDeal);
    playMove(gFilaPiles, 5, gFilaPiles, 1, 0);
    fnSetIntValue(kIntMoves, 2);
    fnSetIntValue(kIntUndos, 1);
    gMainGame->StockPass = 3;
    mMessages.Clear();
    EXPECT_TRUE(fnOpenGameFile(kOpenRestart, 0, ""));
    ASSERT_FALSE(mMessages.Texts().empty());
    EXPECT_EQ(mMessages.Texts()[0], "Restart this game?\rGame number: 0000007654321");
    EXPECT_EQ(gameState(), dealt);
    EXPECT_EQ(fnGetIntValue(kIntMoves), 0);
    EXPECT_EQ(fnGetIntValue(kIntUndos), 0);
    EXPECT_EQ(fnGetIntValue(kIntStockDeals), 0);
    EXPECT_EQ(gMainGame->StockPass, 1);
    EXPECT_EQ(gMainGame->FillTableausCount, 0) << "a restart deals the game anew";

    playMove(gFilaPiles, 6, gFilaPiles, 0, 0);
    const std::string moved = gameState();
    TScopedMessageRecorder cancel(TMessageResult::Cancel);
    EXPECT_FALSE(fnOpenGameFile(kOpenRestart, 0, ""));
    EXPECT_EQ(gameState(), moved);
}
