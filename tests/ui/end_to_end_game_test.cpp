#include "engine/autoplay.h"
#include "engine/card_position.h"
#include "engine/game_end.h"
#include "engine/game_start.h"
#include "engine/main_game.h"
#include "engine/pile_model.h"
#include "engine/undo_snapshots.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "platform/message_box.h"
#include "rendering/surfaces.h"
#include "ui/chooser_form.h"
#include "ui/input_filter.h"
#include "ui/main_window.h"
#include "ui/program_entry.h"
#include "ui/table_widget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// One whole game played through the program's window as a player plays it: the program starts in an
// empty home folder, Klondike is picked in the game chooser, the recorded winning line of the catalogue
// is played with mouse drags and clicks on the table, and the win ends up in the statistics file.

namespace {

// Lets the event loop run for that many milliseconds.
void pumpEvents(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A recorded winning line: the game id, its 13-digit game number and one move a line.
struct TRecordedGame {
    int Id = -1;
    std::string Number;
    std::vector<std::string> Moves;
};

// The recorded winning lines among the catalogue's sources.
std::filesystem::path catalogueWinsFolder()
{
    return std::filesystem::path(KESTROW_SOURCE_DIR) / "data" / "catalogue" / "wins";
}

bool readRecordedGame(const std::filesystem::path& file, TRecordedGame& game)
{
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line))
        return false;
    std::istringstream head(line);
    if (!(head >> game.Id >> game.Number))
        return false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            game.Moves.push_back(line);
    }
    return !game.Moves.empty();
}

// The won and lost counts of a player's record of a game in the statistics file (the first two numbers
// of the line "player=..." in the section named by the zero-filled game id); -1 and -1 when missing.
std::pair<int, int> statisticsCounts(const QString& file, const QString& section, const QString& player)
{
    QFile stats(file);
    if (!stats.open(QIODevice::ReadOnly))
        return {-1, -1};
    bool inSection = false;
    for (const QByteArray& raw : stats.readAll().split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(u'[')) {
            inSection
                = line.compare(QStringLiteral("[") + section + QStringLiteral("]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection || !line.startsWith(player + QStringLiteral("=")))
            continue;
        const QStringList numbers = line.mid(player.size() + 1).split(u' ', Qt::SkipEmptyParts);
        if (numbers.size() < 2)
            return {-1, -1};
        return {numbers[0].toInt(), numbers[1].toInt()};
    }
    return {-1, -1};
}

// A pile's name and the 1-based slot of a card in it, as the recorded lines write them ("Fila3:4"); slot
// 0 is the top card.
struct TPileSpot {
    std::string Pile;
    int Slot = 0;
};

TPileSpot parseSpot(std::string text)
{
    while (!text.empty() && text.front() == ' ')
        text.erase(text.begin());
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    TPileSpot spot;
    const std::size_t colon = text.find(':');
    spot.Pile = text.substr(0, colon);
    if (colon != std::string::npos)
        spot.Slot = std::stoi(text.substr(colon + 1));
    return spot;
}

const std::string& pileLineByName(const std::string& pile)
{
    if (pile == "Mazzo_Vis")
        return gMazzoPiles.line(kWasteLine);
    if (pile == "Mazzo")
        return gMazzoPiles.line(kStockLine);
    const int index = TMainGame::PileIndex(pile);
    if (pile.rfind("Dest", 0) == 0)
        return gDestPiles.line(index);
    if (pile.rfind("Appogg", 0) == 0)
        return gAppoggPiles.line(index);
    return gFilaPiles.line(index);
}

// The whole program run inside the test process with its data in a temporary home, driven by a step
// routine that the event loop calls every 10 ms until it answers true.
class EndToEndGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mHome.isValid());
        const QString program
            = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath();
        ASSERT_TRUE(QDir(program).exists(QStringLiteral("GAMES.DAT")));
        fnSetProgramFolder(program.toStdString() + "/");
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"}) {
            mSaved.emplace_back(name, qgetenv(name));
            qputenv(name, (mHome.path() + QStringLiteral("/") + QString::fromLatin1(name)).toLocal8Bit());
        }
        qputenv("HOME", mHome.path().toLocal8Bit());
    }

    void TearDown() override
    {
        for (const auto& [name, value] : mSaved)
            qputenv(name, value);
        fnSetProgramFolder("");
        setMessagePresenter({});
    }

    // The player's preferences found at the start: the fastest card moves, no deal animation and no
    // automatic play, so that the table follows the recorded line move by move.
    void writePreferences()
    {
        std::string base;
        fnGetAppDataFolder(base);
        const QString folder = QString::fromStdString(base) + QStringLiteral("/Halvorn/Kestrow");
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("/cnfg.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Preference]\r\nAutoPlay=N\r\nDeal_Animation=N\r\nSpeed_Move_Card=-31\r\n");
    }

    int run(const std::function<bool()>& step)
    {
        QTimer poll;
        bool busy = false;
        bool finished = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (busy || finished || frmMain == nullptr || !frmMain->isVisible())
                return;
            busy = true;
            finished = step();
            busy = false;
        });
        poll.start(10);
        return fnRunProgram();
    }

    TTableWidget* table() const { return frmMain ? frmMain->findChild<TTableWidget*>() : nullptr; }

    // Sends one mouse event to the table widget as the window system delivers it.
    void send(QEvent::Type type, QPoint at, ulong gap = 10)
    {
        TTableWidget* widget = table();
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)),
            type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        mTime += gap;
        event.setTimestamp(mTime);
        QApplication::sendEvent(widget, &event);
    }

    void drag(QPoint from, QPoint to)
    {
        send(QEvent::MouseButtonPress, from, 1000);
        for (int step = 1; step <= 4; ++step)
            send(QEvent::MouseMove, from + (to - from) * step / 4);
        send(QEvent::MouseButtonRelease, to);
    }

    void click(QPoint at)
    {
        send(QEvent::MouseButtonPress, at, 1000);
        send(QEvent::MouseButtonRelease, at);
    }

    // The table's point (widget coordinates) of the card at a slot of a pile: the middle of the part of
    // it that shows. For an empty pile, the middle of its place.
    static QPoint spotPoint(const TPileSpot& spot, QPoint& cardCorner)
    {
        const std::string& line = pileLineByName(spot.Pile);
        const int slots = fnPileSlotCount(line);
        const int skip = spot.Slot == 0 || slots == 0 ? 0 : slots - spot.Slot;
        const int index = spot.Pile.rfind("Mazzo", 0) == 0 ? 0 : TMainGame::PileIndex(spot.Pile);
        const int left = fnPileCardLeft(spot.Pile, index, skip, false);
        const int top = fnPileCardTop(spot.Pile, index, skip, false);
        int shown = gCardHeight;
        if (skip > 0)
            shown = fnPileCardTop(spot.Pile, index, skip - 1, false) - top;
        const int scroll = fnTableScrollPosition();
        cardCorner = QPoint(left, top - scroll);
        return {left + gCardWidth / 2, top - scroll + std::max(1, shown / 2)};
    }

    // Plays one line of the recorded game; false, with the reason, when the table did not take it.
    bool playMove(const std::string& move, std::string& why)
    {
        const QRect area = table()->rect();
        StringList before;
        fnSnapshotTable(before);
        if (move == "stock") {
            QPoint corner;
            const QPoint at = spotPoint({"Mazzo", 0}, corner);
            if (!area.contains(at)) {
                why = "the stock lies outside the table";
                return false;
            }
            click(at);
        } else {
            const std::size_t arrow = move.find("->");
            if (arrow == std::string::npos) {
                why = "not a move";
                return false;
            }
            const TPileSpot source = parseSpot(move.substr(0, arrow));
            const TPileSpot target = parseSpot(move.substr(arrow + 2));
            QPoint sourceCorner;
            QPoint targetCorner;
            const QPoint from = spotPoint(source, sourceCorner);
            spotPoint(target, targetCorner);
            // The card is let go where its corner lies on the target's top card, held at the same point.
            const QPoint to = targetCorner + (from - sourceCorner);
            if (!area.contains(from) || !area.contains(to)) {
                why = "a pile lies outside the table";
                return false;
            }
            drag(from, to);
            // The card let go is drawn where it landed: the middle of its top edge shows the face.
            if (fnGetFlag(kFlagGameInProgress)) {
                QPoint landed;
                spotPoint({target.Pile, 0}, landed);
                const QImage shown = table()->grab(QRect(landed, QSize(gCardWidth, gCardHeight))).toImage();
                if (!shown.isNull() && shown.pixel(gCardWidth / 2, 3) == qRgb(0, 0, 0)) {
                    why = "the card shows black where it landed";
                    return false;
                }
            }
        }
        // The bare table beside the first column shows the table's background, not an undrawn surface.
        if (fnGetFlag(kFlagGameInProgress)
            && table()->grab(QRect(4, table()->height() * 3 / 4, 1, 1)).toImage().pixel(0, 0)
                == qRgb(0, 0, 0)) {
            why = "the table shows black beside the piles";
            return false;
        }
        StringList after;
        fnSnapshotTable(after);
        if (before == after) {
            why = "the table did not change";
            return false;
        }
        return gMainGame->HeldCard == 0;
    }

    QTemporaryDir mHome;
    std::vector<std::pair<const char*, QByteArray>> mSaved;
    ulong mTime = 0;
};

} // namespace

TEST_F(EndToEndGame, KlondikeWonWithTheMouseIsCountedInTheStatistics)
{
    TRecordedGame recorded;
    ASSERT_TRUE(readRecordedGame(catalogueWinsFolder() / "Klondike.txt", recorded));
    ASSERT_EQ(recorded.Id, 0);
    writePreferences();

    enum class TStage { Choose, Play, Done };
    TStage stage = TStage::Choose;
    bool autoplayOff = false;
    std::string dealtNumber;
    int played = 0;
    std::string failure;
    QImage midGame;
    std::vector<QString> modalsSeen;
    bool chooserAfterWin = false;
    std::string sessionWonAtEnd;
    std::string dataFolder;
    std::string player;
    std::unique_ptr<TScopedMessageRecorder> messages;
    std::vector<std::string> quitBoxes;
    std::vector<std::string> boxes;

    // Whatever modal window comes up while the game is played is noted and closed; after the last move
    // that should be the game chooser, which the program opens once a game is won.
    QTimer modalWatch;
    QObject::connect(&modalWatch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        modalsSeen.push_back(dialog->objectName());
        if (dialog->objectName() == QStringLiteral("frmOpenGame")) {
            chooserAfterWin = played == static_cast<int>(recorded.Moves.size()) - 1;
            sessionWonAtEnd = fnGetSetting(TSettingsStore::SessionWon);
        }
        dialog->reject();
    });

    QElapsedTimer clock;
    clock.start();
    const auto giveUp = [&](const std::string& why) {
        failure = why;
        stage = TStage::Done;
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
        QTimer::singleShot(0, [] { frmMain->close(); });
        return true;
    };
    const int status = run([&]() -> bool {
        if (stage != TStage::Done && clock.elapsed() > 60000)
            return giveUp("the program did not get to the game in time");
        switch (stage) {
        case TStage::Choose: {
            // The first start opens the chooser; the player picks Klondike in the list of all games.
            QWidget* modal = QApplication::activeModalWidget();
            auto* chooser = dynamic_cast<TfrmOpenGame*>(modal);
            if (chooser == nullptr) {
                if (auto* other = qobject_cast<QDialog*>(modal)) {
                    modalsSeen.push_back(other->objectName());
                    other->reject();
                }
                return false;
            }
            chooser->tbAllGamesClick();
            QTreeWidget* all = chooser->Tree(TfrmOpenGame::ViewAllGames);
            const auto found = all->findItems(QStringLiteral("Klondike"), Qt::MatchExactly);
            if (found.isEmpty())
                return giveUp("Klondike is not in the chooser");
            all->setCurrentItem(found.front());
            chooser->btnOK->click();
            stage = TStage::Play;
            return false;
        }
        case TStage::Play: {
            if (QApplication::activeModalWidget() != nullptr || !fnGetFlag(kFlagGameInProgress)
                || fnInputFilterMode() != TInputFilterMode::Normal)
                return false;
            autoplayOff = !gAutoplaySwitch.Down;
            dataFolder = gDataFolder;
            player = fnGetSetting(TSettingsStore::PlayerName);
            messages = std::make_unique<TScopedMessageRecorder>();
            // The recorded deal is played again as a logged game is: the running deal is given up, the
            // game number stored, and the game started keeping that number.
            if (fnConfirmQuitGame("") && !fnEndGame()) {
                fnSetSetting(TSettingsStore::GameNumber, recorded.Number);
                fnSelectGame(recorded.Id, "Klondike", player, 1, true);
            }
            dealtNumber = fnGetSetting(TSettingsStore::GameNumber);
            quitBoxes = messages->Texts();
            messages->Clear();
            pumpEvents(50);
            modalWatch.start(20);
            for (const std::string& move : recorded.Moves) {
                for (int i = 0; i < 100 && fnInputFilterMode() != TInputFilterMode::Normal; ++i)
                    pumpEvents(10);
                std::string why;
                if (!playMove(move, why)) {
                    failure = "move " + std::to_string(played + 1) + " \"" + move + "\": " + why;
                    break;
                }
                ++played;
                if (played == static_cast<int>(recorded.Moves.size()) / 2)
                    midGame = frmMain->grab().toImage();
                pumpEvents(1);
            }
            pumpEvents(100);
            modalWatch.stop();
            boxes = messages->Texts();
            messages.reset();
            stage = TStage::Done;
            QTimer::singleShot(0, [] { frmMain->close(); });
            return true;
        }
        case TStage::Done:
            return true;
        }
        return true;
    });

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(failure.empty()) << failure;
    EXPECT_TRUE(autoplayOff);
    EXPECT_EQ(dealtNumber, recorded.Number);
    EXPECT_EQ(played, static_cast<int>(recorded.Moves.size()));
    EXPECT_TRUE(chooserAfterWin);
    EXPECT_EQ(modalsSeen, std::vector<QString> {QStringLiteral("frmOpenGame")});
    // Giving up the first deal may ask whether to quit it; nothing else asks anything.
    for (const std::string& text : quitBoxes)
        EXPECT_EQ(text, "Quit this game?");
    for (const std::string& text : boxes)
        ADD_FAILURE() << "message box during the game: " << text;
    EXPECT_EQ(sessionWonAtEnd, "0001");
    ASSERT_FALSE(midGame.isNull());
    midGame.save(QCoreApplication::applicationDirPath() + QStringLiteral("/end_to_end_midgame.png"));

    // The won game is counted; the deal given up for the recorded one counts as lost.
    const auto [won, lost] = statisticsCounts(QString::fromStdString(dataFolder + "Stat.dat"),
        QStringLiteral("0000"), QString::fromStdString(player).trimmed());
    EXPECT_EQ(won, 1);
    EXPECT_EQ(lost, 1);
}
