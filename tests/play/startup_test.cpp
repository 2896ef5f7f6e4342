/*
 * Runs the start-up in a prepared game folder and checks what it leaves in the settings file, the
 * settings store and gMainGame. A test usually writes keys to the file, calls fnStartUp or a
 * narrower routine such as fnUpgradeConfig, and reads the results back. Windows and screens are
 * reached through gStartUpHooks, and the end of the program through a handler that throws, so a
 * test can watch both. Hooks, handler and program folder are global, so they have to be put back
 * after use.
 */
#include "play/session/startup.h"

#include "foundation/text_routines.h"
#include "play/installed_game_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class StartUp : public InstalledGameFixture {
protected:
    void SetUp() override
    {
        InstalledGameFixture::SetUp();
        gStartUpHooks = {};
    }

    void TearDown() override
    {
        // Hooks set by a test capture its local variables by reference, so they must not outlive
        // the test body.
        gStartUpHooks = {};
        InstalledGameFixture::TearDown();
    }
};

// The program ends through the seam: the status is recorded and the routine that asked is left.
struct ProgramEnded {
    int Status;
};

// Holds the throwing handler in place for its own lifetime. The destructor takes it away even when
// a failed assertion leaves the test early. Copying is barred because the first copy destroyed
// would remove the global handler while the other still relied on it.
class EndRecorder {
public:
    EndRecorder()
    {
        setProgramEndHandler([](int status) { throw ProgramEnded {status}; });
    }
    ~EndRecorder() { setProgramEndHandler(nullptr); }
    EndRecorder(const EndRecorder&) = delete;
    EndRecorder& operator=(const EndRecorder&) = delete;
};

} // namespace

TEST_F(StartUp, AFirstStartWithoutASettingsFileTakesTheDefaults)
{
    // No key is written before this call, so the values checked below come from the defaults.
    ASSERT_TRUE(fnStartUp());
    const TMainGame& game = *gMainGame;
    EXPECT_EQ(fnGetSetting(TSettingsStore::PlayerName), "Player 1");
    const C_TIni file = settings();
    EXPECT_EQ(file.ReadString("Users", "User001", ""), "Player 1");
    EXPECT_EQ(file.ReadString("Users", "User002", ""), "Player 2");
    EXPECT_EQ(file.ReadString("Users", "User003", ""), "Player 3");
    EXPECT_EQ(file.ReadString("Preference", "UserDefault", ""), "Player 1");
    EXPECT_EQ(file.ReadInteger("Parameters", "Run_Exe", 0), 1);
    // Klondike, game 0, is offered, so the default game stays.
    EXPECT_EQ(fnGetSetting(TSettingsStore::GameId), "0000");
    EXPECT_EQ(fnGetSetting(TSettingsStore::GameName), "Klondike");
    EXPECT_EQ(fnGetSetting(TSettingsStore::BackCard), "034");
    EXPECT_EQ(fnGetSetting(TSettingsStore::CardSet), "012");
    EXPECT_EQ(fnGetSetting(TSettingsStore::BackgroundImage), "501");
    EXPECT_EQ(fnGetSetting(TSettingsStore::BackgroundColor), "-16777201");
    EXPECT_EQ(fnGetSetting(TSettingsStore::SoundsNewGame), "N");
    EXPECT_EQ(fnGetSetting(TSettingsStore::SoundsShuffle), "Y");
    EXPECT_EQ(fnGetSetting(TSettingsStore::CardsShadowed), "Y");
    EXPECT_EQ(fnGetSetting(TSettingsStore::ScoringType), "01");
    EXPECT_EQ(fnGetSetting(TSettingsStore::CursorId), "10");
    EXPECT_EQ(fnGetSetting(TSettingsStore::SessionWon), "0000");
    EXPECT_EQ(game.MoveMode, 2);
    // Giving up a game asks first only when the player chose so in the options.
    EXPECT_EQ(game.ConfirmQuitGame, 0);
    EXPECT_EQ(game.Deal_Animation, 1);
    EXPECT_EQ(game.HighLights_Mouse_Over_Card, 1);
    EXPECT_EQ(game.HighLights_Suggest_A_Move, 0);
    EXPECT_EQ(game.AutoPlay_All_Games, 1);
    EXPECT_EQ(game.Random_Game_Type, 2);
    EXPECT_EQ(game.HighlightEnabled, 1);
    EXPECT_EQ(game.IconSetCode, "001");
    EXPECT_EQ(game.JokerCaptionCard, -1);
    EXPECT_EQ(game.HoverCard, -1);
    EXPECT_TRUE(fnGetFlag(kFlagFirstActivationPending));
    EXPECT_FALSE(fnGetFlag(kFlagGameInProgress));
    // The count is asserted first because the last row is read at index 211. Names are padded to
    // 15 characters before the digits.
    ASSERT_EQ(gCardsTable.count(), 212);
    EXPECT_EQ(gCardsTable.at(0), "CUORI_A        10011");
    EXPECT_EQ(gCardsTable.at(211), "JOKER          42121");
    EXPECT_FALSE(game.CatalogueRows->empty());
}

TEST_F(StartUp, APopulatedSettingsFileIsReadAndRepaired)
{
    C_TIni file = settings();
    // The values test different treatments: Ann and game type 4 are kept, Y becomes the flag 1,
    // back 0 becomes 001, and game 7999 becomes -001 with its stored name dropped.
    file.WriteString("Preference", "UserDefault", "Ann");
    file.WriteString("Preference", "Cards_Animate", "N");
    file.WriteString("Preference", "ConfirmQuitGame", "Y");
    file.WriteString("Preference", "HighLights_Suggest_A_Move", "1");
    file.WriteString("Preference", "Back_Card", "0");
    file.WriteString("Preference", "Game", "7999");
    file.WriteString("Preference", "Game_name", "Nowhere");
    // One below the ceiling, so the first start still counts and the second must not.
    file.WriteString("Parameters", "Run_Exe", "50");
    // fnUpgradeConfig does not treat version 01 as old, so the keys written here are not dropped
    // as outdated.
    file.WriteString("Parameters", "Cnfg_Vers", "01");
    file.WriteString("Settings", "Random_Game_Type", "4");

    ASSERT_TRUE(fnStartUp());
    const TMainGame& game = *gMainGame;
    EXPECT_EQ(fnGetSetting(TSettingsStore::PlayerName), "Ann");
    EXPECT_TRUE(settings().ReadString("Users", "User001", "").empty())
        << "a named player writes no default players";
    EXPECT_EQ(fnGetSetting(TSettingsStore::CardsShadowed), "N") << "the shadow follows the animation";
    EXPECT_EQ(game.ConfirmQuitGame, 1);
    // A stored 1 still ends as 0 here, whereas the Y of ConfirmQuitGame sets its flag.
    EXPECT_EQ(game.HighLights_Suggest_A_Move, 0);
    EXPECT_EQ(fnGetSetting(TSettingsStore::BackCard), "001");
    EXPECT_EQ(fnGetSetting(TSettingsStore::GameId), "-001") << "a game the catalogue does not offer";
    EXPECT_EQ(fnGetSetting(TSettingsStore::GameName), "");
    EXPECT_EQ(settings().ReadInteger("Parameters", "Run_Exe", 0), 51);
    EXPECT_EQ(game.Random_Game_Type, 4);

    ASSERT_TRUE(fnStartUp());
    EXPECT_EQ(settings().ReadInteger("Parameters", "Run_Exe", 0), 51) << "the run count stops at 51";
}

TEST_F(StartUp, CardSet004FallsBackToTheFirstSetWhenTheGraphicsModuleLacksIt)
{
    // This is a precondition, not a result: if the module held this picture, the fallback would
    // not be reached and the test would prove nothing.
    ASSERT_TRUE(fnLoadBitmapResource(gGraphicsModule, "CB004H").isNull());
    settings().WriteString("Preference", "Card", "4");
    ASSERT_TRUE(fnStartUp());
    EXPECT_EQ(fnGetSetting(TSettingsStore::CardSet), "001");
    // The number is stored without padding and comes back as three digits, 12 as 012.
    settings().WriteString("Preference", "Card", "12");
    ASSERT_TRUE(fnStartUp());
    EXPECT_EQ(fnGetSetting(TSettingsStore::CardSet), "012") << "only set 004 is looked for";
}

TEST_F(StartUp, TheMoveModeIsDragDropPointOrBoth)
{
    // Y, N and B give 0, 1 and 2, and an unknown value such as x is treated like B. Both fields of
    // the game must hold the same mode.
    const std::pair<const char*, int> cases[] = {{"Y", 0}, {"N", 1}, {"B", 2}, {"", 2}, {"x", 2}};
    for (const auto& [value, mode] : cases) {
        settings().WriteString("Preference", "Move_Cards_DragAndDrop", value);
        ASSERT_TRUE(fnStartUp());
        EXPECT_EQ(gMainGame->MoveMode, mode) << '"' << value << '"';
        EXPECT_EQ(gMainGame->Move_Cards_DragAndDrop, mode) << '"' << value << '"';
    }
}

TEST_F(StartUp, AnOldSettingsFileLosesTheKeysWhoseDefaultsChanged)
{
    for (const char* version : {"", "00", "01", "02"}) {
        C_TIni file = settings();
        file.WriteString("Parameters", "Cnfg_Vers", version);
        // Written again in each round, because the round before may have deleted both keys.
        file.WriteString("Preference", "Animation_Type", "0");
        file.WriteString("Preference", "ConfirmSaveAndExitType", "2");
        fnUpgradeConfig();
        // Comparing as text works because the versions have two digits: 00 sorts below 01, while
        // 02 does not. A version above 01 must also keep its own number rather than be set back to
        // 01.
        const bool old = std::string(version) < "01";
        // This object was opened before the upgrade, so the check relies on its seeing changes
        // made elsewhere to the same file.
        EXPECT_EQ(file.ValueExists("Preference", "Animation_Type"), !old) << '"' << version << '"';
        EXPECT_EQ(file.ValueExists("Preference", "ConfirmSaveAndExitType"), !old) << '"' << version << '"';
        EXPECT_EQ(file.ReadString("Parameters", "Cnfg_Vers", ""), old ? "01" : version);
    }
}

TEST_F(StartUp, TheChoicesOfAFirstRunSurviveTheSecondStart)
{
    // Without a file, the first upgrade has to leave a version behind. Otherwise the second would
    // take the file for an old one and delete the Animation_Type chosen in between.
    QFile::remove(QString::fromStdString(settings().FileName()));
    fnUpgradeConfig();
    settings().WriteString("Preference", "Animation_Type", "0");
    settings().WriteString("Preference", "HighLights_Mouse_Over_Card", "0");
    fnUpgradeConfig();
    // The fallback differs from the stored 0, so a deleted key shows up as a failure.
    EXPECT_EQ(settings().ReadString("Preference", "Animation_Type", "-"), "0");
    EXPECT_EQ(settings().ReadString("Preference", "HighLights_Mouse_Over_Card", "-"), "0");
}

TEST_F(StartUp, AMissingCatalogueEndsTheProgramWithAFailureStatus)
{
    QTemporaryDir emptyProgram;
    fnSetProgramFolder(emptyProgram.path().toStdString() + "/");
    EndRecorder ends;
    try {
        fnStartUp();
        FAIL() << "the start-up went on without the catalogue";
    } catch (const ProgramEnded& ended) {
        // Checked apart from the constant, so that a kExitMissingFile of 0, which would report
        // success, fails as well.
        EXPECT_NE(ended.Status, 0);
        EXPECT_EQ(ended.Status, kExitMissingFile);
    }
    // Has to stop the test when nothing was recorded, since taking the last element of an empty
    // list is undefined.
    ASSERT_FALSE(mMessages.Texts().empty());
    EXPECT_NE(mMessages.Texts().back().find("Cannot find file:"), std::string::npos);
}

// Stored geometry from larger screens or a damaged file never makes a window beyond the screens (two
// screens side by side here, 1920 + 1280 wide, 1080 high).
TEST_F(StartUp, StoredWindowGeometryIsKeptOnTheScreens)
{
    struct Case {
        const char* Name;
        std::vector<std::pair<const char*, int>> Stored;
        TRect Placed; // left, top, width, height as given to the hooks
    };
    // The size has to be settled before the place, since the place depends on it. With a height of
    // 600, the lowest top is 1080 - 600 = 480, so 99999 becomes 480 and -5000 becomes 0. A huge
    // window is cut to 3200 by 1080, which fits only at 0,0. The first case ends at 2900 and 740,
    // inside the area, and stays as it is.
    const Case cases[] = {
        {"as stored", {{"Left", 2000}, {"Top", 40}, {"Width", 900}, {"Height", 700}}, {2000, 40, 900, 700}},
        {"huge", {{"Left", 10}, {"Top", 10}, {"Width", 2147483647}, {"Height", 2147483647}},
            {0, 0, 3200, 1080}},
        {"off the screens", {{"Left", -5000}, {"Top", 99999}, {"Width", 800}, {"Height", 600}},
            {0, 480, 800, 600}},
        {"negative sizes", {{"Left", 0}, {"Top", 0}, {"Width", -1}, {"Height", -300}},
            {0, 0, kSmallestWindowSide, kSmallestWindowSide}},
    };
    TRect placed;
    gStartUpHooks.ScreensArea = [] { return TRect {0, 0, 3200, 1080}; };
    gStartUpHooks.MoveWindow = [&placed](int left, int top) {
        placed.Left = left;
        placed.Top = top;
    };
    gStartUpHooks.SetOuterSize = [&placed](int width, int height) {
        // The size goes into the edge fields so that one comparison covers place and size
        // together.
        placed.Right = width;
        placed.Bottom = height;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        C_TIni file = settings();
        for (const auto& [key, value] : c.Stored)
            file.WriteInteger("Preference", std::string("MainWindowState_") + key, value);
        // No case expects -1, so a hook that is not called fails the comparison instead of passing
        // on the result of the case before.
        placed = TRect {-1, -1, -1, -1};
        fnRestoreMainWindowState();
        EXPECT_EQ(placed, c.Placed) << placed.Left << "," << placed.Top << " " << placed.Right << "x"
                                    << placed.Bottom;
    }
    // A stored client size is kept within the screens too.
    C_TIni file = settings();
    file.WriteInteger("Preference", "MainWindowState_ClientWidth", 40000);
    file.WriteInteger("Preference", "MainWindowState_ClientHeight", 500);
    // Starts at 0, so the 3200 expected below also proves that the hook was called.
    int clientWidth = 0;
    gStartUpHooks.SetClientSize = [&clientWidth](int width, int) { clientWidth = width; };
    fnRestoreMainWindowState();
    EXPECT_EQ(clientWidth, 3200);
}

// A missing module and a damaged one (a folder that lists itself) end the start alike, and the message
// names the file as it stands.
TEST(StartUpModules, AModuleThatDoesNotLoadEndsTheProgramAfterItsMessage)
{
    // This test uses no fixture and calls fnInitGlobals and fnFreeGlobals itself. The temporary
    // data folder keeps it away from the user's own.
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    // The lengths are given because the literals contain zero bytes, and without a length
    // QByteArray would stop at the first one.
    QByteArray loop("qres\0\0\0\2\0\0\0\x14\0\0\0\x14\0\0\0\x14", 20);
    loop += QByteArray("\0\0\0\0\0\2\0\0\0\1\0\0\0\0", 14) + QByteArray(8, '\0');
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "missing");
        QTemporaryDir program(QDir::tempPath() + QStringLiteral("/Kestrow-XXXXXX"));
        if (damaged) {
            // The file object lives only in this block, so its contents are flushed and closed
            // before the start tries to load the module.
            QFile module(program.filePath(QStringLiteral("QEL.RGF")));
            ASSERT_TRUE(module.open(QIODevice::WriteOnly));
            module.write(loop);
        }
        fnSetProgramFolder(program.path().toStdString() + "/");
        TScopedMessageRecorder messages;
        {
            // The inner scope removes the handler before the clean-up runs, while the message
            // recorder lives on to be read.
            EndRecorder ends;
            try {
                fnInitGlobals();
                FAIL() << "the start went on without its resource module";
            } catch (const ProgramEnded& ended) {
                EXPECT_EQ(ended.Status, kExitMissingFile);
            }
        }
        ASSERT_FALSE(messages.Texts().empty());
        EXPECT_EQ(messages.Texts().back(), "Can't find/load " + program.path().toStdString() + "/QEL.RGF");
        // The names are expected although the start broke off, so the list has to be filled before
        // the module is asked for.
        EXPECT_EQ(gPuzzleNames.count(), 8);
        // Has to cope with a start that stopped halfway, and leaves no game behind for the next
        // round.
        fnFreeGlobals();
        EXPECT_FALSE(gMainGame);
    }
    // The temporary folder has been deleted by now, so the global path to it is dropped.
    fnSetProgramFolder("");
    qputenv("XDG_DATA_HOME", savedHome);
}

TEST(StartUpIcons, TheMenuIconsFollowTheImageListOrder)
{
    const std::vector<std::string> names = fnMenuIconNames();
    // Stops the test on a wrong count, since the indexes below reach 39, the last of 40. The names
    // are compared by position, so an icon inserted or removed in the middle shifts those after it
    // and fails here.
    ASSERT_EQ(names.size(), 40u);
    EXPECT_EQ(names[0], "NEW_001_xp_16X16");
    EXPECT_EQ(names[26], "RESTART_001_xp_16X16_DISABLED");
    EXPECT_EQ(names[30], "AUTOPLAY_001_xp_16X16_DISABLED");
    EXPECT_EQ(names[31], "HISCORES_001_xp_16X16");
    EXPECT_EQ(names[35], "_tree_folder_favorites_16x16");
    EXPECT_EQ(names[39], "FAVORITES_ADD_001_xp_16X16");
}
