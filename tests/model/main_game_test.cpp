/*
 * Exercises the main game object on its own, without a window: its starting state, the bounds and
 * scrolling of its position arrays, the top card of a named pile, the list of recent deals, the
 * switch for point-and-click, shadow blending and the pumping of repaints. The object is reached
 * through the global gMainGame, and it works on the global rules and pile lists, so the fixture
 * empties those around every test. A test that needs a rule, a pile or a settings folder sets it
 * up itself.
 */
#include "model/main_game.h"

#include "foundation/app_config.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "play/commands/table.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class MainGame : public ::testing::Test {
protected:
    // Rules and piles are emptied before the object is built, so it starts without anything an
    // earlier test left in them.
    void SetUp() override
    {
        gGameRules.Clear();
        fnClearPileLists();
        gMainGame = std::make_unique<TMainGame>();
    }

    void TearDown() override
    {
        gMainGame.reset();
        fnClearPileLists();
        gGameRules.Clear();
    }
};

} // namespace

TEST_F(MainGame, StartsAtZeroWithItsListsAndOwnedObjects)
{
    const TMainGame& game = *gMainGame;
    EXPECT_EQ(game.StockPass, 0);
    EXPECT_EQ(game.ScrollOffset, 0);
    EXPECT_EQ(game.HoverCard, 0);
    EXPECT_EQ(game.HighlightDefault, 0);
    // Index 16 is the last of the 17 foundation slots. The getter subtracts the scroll offset,
    // which is still 0 here.
    EXPECT_EQ(game.GetFoundationY(16), 0);
    // This is the one number checked here that starts at 1 and not at 0.
    EXPECT_EQ(game.IsWindows7OrLater, 1);
    EXPECT_TRUE(game.IconSetCode.empty());
    EXPECT_TRUE(game.HoverOverlay.isNull());
    ASSERT_TRUE(game.CatalogueRows && game.PileHints && game.RecentGames);
    EXPECT_TRUE(game.CatalogueRows->empty());
    EXPECT_TRUE(game.Cards && game.Table && game.Stat && game.Rules && game.StatusBar && game.Background
        && game.ScrollBar);
    // The window parts come from the window's code, which installs no maker below the window.
    EXPECT_FALSE(game.RibbonBars || game.Menu);
    EXPECT_TRUE(game.Rules->Layouts && game.Rules->Redeal);
    EXPECT_TRUE(game.Table->MouseOverCard && game.Table->PointAndClick && game.Table->HighLightCards
        && game.Table->Autoplay);
}

TEST_F(MainGame, PositionAccessorsScrollYAndIgnoreIndexesOutsideTheirArrays)
{
    // The three kinds of pile share the same contract and differ only in their number of slots, so
    // each group wraps its accessors in lambdas and one loop checks them all.
    TMainGame& game = *gMainGame;
    struct Group {
        const char* Name;
        int Slots;
        std::function<void(int, int)> SetX, SetY, SetAngle;
        std::function<int(int)> GetX, GetY, GetAngle;
    };
    const std::vector<Group> groups = {
        {"stock", 4, [&](int i, int v) { game.SetStockX(i, v); }, [&](int i, int v) { game.SetStockY(i, v); },
            [&](int i, int v) { game.SetStockAngle(i, v); }, [&](int i) { return game.GetStockX(i); },
            [&](int i) { return game.GetStockY(i); }, [&](int i) { return game.GetStockAngle(i); }},
        {"foundation", 17, [&](int i, int v) { game.SetFoundationX(i, v); },
            [&](int i, int v) { game.SetFoundationY(i, v); },
            [&](int i, int v) { game.SetFoundationAngle(i, v); },
            [&](int i) { return game.GetFoundationX(i); }, [&](int i) { return game.GetFoundationY(i); },
            [&](int i) { return game.GetFoundationAngle(i); }},
        {"reserve", 17, [&](int i, int v) { game.SetReserveX(i, v); },
            [&](int i, int v) { game.SetReserveY(i, v); }, [&](int i, int v) { game.SetReserveAngle(i, v); },
            [&](int i) { return game.GetReserveX(i); }, [&](int i) { return game.GetReserveY(i); },
            [&](int i) { return game.GetReserveAngle(i); }},
    };
    game.ScrollOffset = 40;
    for (const Group& g : groups) {
        const int last = g.Slots - 1;
        g.SetX(last, 120);
        g.SetY(last, 300);
        g.SetAngle(last, 90);
        EXPECT_EQ(g.GetX(last), 120) << g.Name;
        EXPECT_EQ(g.GetY(last), 260) << g.Name; // stored unscrolled, read scrolled
        EXPECT_EQ(g.GetAngle(last), 90) << g.Name;
        // The indexes are one below the range, the first one past the end, and one far away. A
        // setter must drop the value and a getter must answer as if the slot held 0.
        for (const int outside : {-1, g.Slots, 1000}) {
            g.SetX(outside, 7);
            g.SetY(outside, 7);
            g.SetAngle(outside, 7);
            EXPECT_EQ(g.GetX(outside), 0) << g.Name << outside;
            EXPECT_EQ(g.GetY(outside), -40) << g.Name << outside; // 0 less the scroll offset
            EXPECT_EQ(g.GetAngle(outside), 0) << g.Name << outside;
        }
    }
    // The array itself still holds the unscrolled 300, and slot 0 was not touched by the writes to
    // bad indexes.
    EXPECT_EQ(game.FoundationY[16], 300);
    EXPECT_EQ(game.StockX[0], 0);

    const TRect rect {1, 2, 3, 4};
    game.SetFoundationRect(16, rect);
    game.SetFoundationRect(17, {9, 9, 9, 9});
    // The fives would survive a getter that wrote nothing. The write to index 17 must not disturb
    // slot 16, and reading index -1 must empty the rectangle rather than leave the old one in it.
    TRect read {5, 5, 5, 5};
    game.GetFoundationRect(16, read);
    EXPECT_EQ(read, rect);
    game.GetFoundationRect(-1, read);
    EXPECT_EQ(read, TRect {});
}

TEST_F(MainGame, ReadsTheTopCardOfANamedPile)
{
    gMazzoPiles.setLine(0, "001002");
    gMazzoPiles.setLine(1, "003");
    gMazzoPiles.setLine(2, "004005");
    gDestPiles.setLine(2, "014015");
    gFilaPiles.setLine(11, "020021022");
    gAppoggPiles.setLine(15, "030");
    const TMainGame& game = *gMainGame;
    struct Case {
        const char* Name;
        int StockLine;
        int Card;
    };
    for (const Case& c : std::vector<Case> {{"Mazzo", 0, 2}, {"Mazzo", 2, 5}, {"Mazzo", 9, 0},
             {"Mazzo_Vis", 0, 3}, {"Mazzo_Waste", 0, 0}, {"Dest3", 0, 15}, {"Dest1", 0, 0}, {"Fila12", 0, 22},
             {"Appogg16", 0, 30}, {"Appogg17", 0, 0}, {"Fila", 0, 0}, {"Waste", 0, 0}})
        EXPECT_EQ(game.TopCardOfPile(c.Name, c.StockLine), c.Card) << c.Name << " " << c.StockLine;

    gGameRules.Set(Rule::TableauCount, 12);
    EXPECT_TRUE(game.IsTopOfTableau(22));
    EXPECT_FALSE(game.IsTopOfTableau(21));
    EXPECT_FALSE(game.IsTopOfTableau(0)); // empty piles have no top card
    gGameRules.Set(Rule::TableauCount, 11);
    EXPECT_FALSE(game.IsTopOfTableau(22)); // pile 12 is not one of the game's piles
}

TEST_F(MainGame, KeepsTheTwentyNewestDealNumbers)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The settings go to a temporary folder, so the test neither reads nor overwrites real ones.
    // The path needs its closing slash.
    gDataFolder = QDir(folder.path()).absolutePath().toStdString() + "/";
    fnInitSettings(true);
    TMainGame& game = *gMainGame;

    // Without a settings file every entry is empty, but there are twenty of them.
    game.LoadRecentGames();
    EXPECT_EQ(game.RecentGames->lines(), std::vector<std::string>(20));

    // Twenty-five numbers go into twenty places: each new one goes to the front and the oldest, 1
    // to 5, drop off the end.
    for (int n = 1; n <= 25; ++n)
        game.AddRecentGame(fnZeroPad(n, 13));
    std::vector<std::string> newest;
    for (int n = 25; n >= 6; --n)
        newest.push_back(fnZeroPad(n, 13));
    EXPECT_EQ(game.RecentGames->lines(), newest);

    game.SaveRecentGames();
    // Keys are numbered from 001 with the newest deal first, so Game001 holds 25 and Game020 holds
    // 6.
    EXPECT_EQ(fnSettingsFile().ReadString("Game_Numbers", "Game001", ""), fnZeroPad(25, 13));
    EXPECT_EQ(fnSettingsFile().ReadString("Game_Numbers", "Game020", ""), fnZeroPad(6, 13));
    // Emptying the list first proves that the numbers come back from the file.
    game.RecentGames->clear();
    game.LoadRecentGames();
    EXPECT_EQ(game.RecentGames->lines(), newest);
    // The folder is deleted when the test ends, so the global must not go on naming it.
    gDataFolder.clear();
}

TEST_F(MainGame, TurnsPointAndClickOffForDragOnlyGames)
{
    // Games 2, 12 and 104 are played by dragging only; 13 stands for the games that keep
    // point-and-click. MoveMode is set back to 1 on each pass because the call may have cleared
    // it.
    for (const int id : {2, 12, 104, 13}) {
        gGameRules.Set(Rule::GameId, id);
        gMainGame->MoveMode = 1;
        gMainGame->Rules->TurnOffPointAndClickForGame();
        EXPECT_EQ(gMainGame->MoveMode, id == 13 ? 1 : 0) << id;
        EXPECT_EQ(gMainGame->Rules->GameDisablesPointAndClick(), id != 13) << id;
    }
}

TEST_F(MainGame, CombinesAShadowPixelByTheSourceAlpha)
{
    QRgb target = qRgba(200, 100, 0, 255);
    // A source pixel with alpha 0 leaves the target as it was.
    TMainGame::CombineShadowPixel(qRgba(0, 0, 0, 0), target, 255);
    EXPECT_EQ(target, qRgba(200, 100, 0, 255));
    // Black at alpha 128 of 255 takes away about half: 200 becomes 100 and 100 becomes 50, while
    // the target stays opaque.
    TMainGame::CombineShadowPixel(qRgba(0, 0, 0, 128), target, 0);
    EXPECT_EQ(target, qRgba(100, 50, 0, 255));
    // At full alpha the source replaces the target.
    TMainGame::CombineShadowPixel(qRgba(10, 20, 30, 255), target, 0);
    EXPECT_EQ(target, qRgba(10, 20, 30, 255));
}

TEST_F(MainGame, PumpsRepaintsButLeavesOtherEventsQueued)
{
    // Notes the type of each event it receives, in order of arrival, and accepts it without
    // further handling. Plain QEvent objects are enough, because nothing but the type is read.
    class Recorder : public QObject {
    public:
        std::vector<QEvent::Type> Seen;
        bool event(QEvent* e) override
        {
            Seen.push_back(e->type());
            return true;
        }
    } recorder;
    // The repaint request is posted between two other events, so the pump has to pick it out of
    // the queue and cannot simply take the first. Posted events belong to Qt's queue, which
    // deletes them.
    QCoreApplication::postEvent(&recorder, new QEvent(QEvent::MouseButtonPress));
    QCoreApplication::postEvent(&recorder, new QEvent(QEvent::UpdateRequest));
    QCoreApplication::postEvent(&recorder, new QEvent(QEvent::User));

    gMainGame->ProcessPaintMessages();
    EXPECT_EQ(recorder.Seen, std::vector<QEvent::Type> {QEvent::UpdateRequest});

    // The click and the user event were held back, not lost, and they arrive in the order they
    // were posted.
    QCoreApplication::sendPostedEvents(&recorder);
    EXPECT_EQ(recorder.Seen,
        (std::vector<QEvent::Type> {QEvent::UpdateRequest, QEvent::MouseButtonPress, QEvent::User}));
}
