#include "window_game_fixture.h"

#include "foundation/settings_store.h"
#include "model/undo_snapshots.h"
#include "play/moves/autoplay.h"
#include "play/session/game_end.h"
#include "play/session/game_start.h"
#include "rendering/card_position.h"
#include "support/game_log_lines.h"
#include "ui/chooser_form.h"
#include "ui/commands.h"
#include "ui/dialog_presenter.h"
#include "ui/input_filter.h"
#include "ui/log_statistics_dialog.h"

#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// One whole game played through the program's window as a player plays it: the program starts in an
// empty home folder, Klondike is picked in the game chooser, the recorded winning line of the catalogue
// is played with mouse drags and clicks on the table, and the win ends up in the statistics file.

namespace {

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

class EndToEndGame : public TWindowGameFixture {
protected:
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
    // Before that the table shows the result until a key is pressed.
    std::vector<std::string> endSeen;
    std::string wonResult;
    QTimer modalWatch;
    QObject::connect(&modalWatch, &QTimer::timeout, [&] {
        auto* won = frmMain != nullptr ? frmMain->findChild<QWidget*>(QStringLiteral("pnlGameWon")) : nullptr;
        if (won != nullptr && won->isVisible()) {
            // The display goes at its next look at the input, a moment after the key.
            const std::string title
                = won->findChild<QLabel*>(QStringLiteral("lblGameWonTitle"))->text().toStdString();
            if (endSeen.empty() || endSeen.back() != title)
                endSeen.push_back(title);
            wonResult = won->findChild<QLabel*>(QStringLiteral("lblGameWonResult"))->text().toStdString();
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QApplication::sendEvent(table(), &key);
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        modalsSeen.push_back(dialog->objectName());
        if (dialog->objectName() == QStringLiteral("frmOpenGame")) {
            endSeen.push_back("chooser");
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
            // The recorded deal is played again from the log of played games, where it stands as the
            // player's last game: its "Play the selected game" gives up the running deal and deals it.
            {
                TLogLineFields logged;
                logged.Player = player;
                logged.Number = recorded.Number;
                QFile log(QString::fromStdString(dataFolder + "stat_log.dat"));
                if (!log.open(QIODevice::WriteOnly))
                    return giveUp("the game log could not be written");
                log.write((fnGameLogLine(logged) + "\r\n").c_str());
            }
            fnSetDialogPresenter([](QDialog& view) {
                auto& dialog = dynamic_cast<TfrmStatisLog&>(view);
                dialog.show();
                dialog.btnPlay->click();
                return dialog.result();
            });
            fnCommandAction("mnuLogStatistics")->trigger();
            fnSetDialogPresenter({});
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
    EXPECT_EQ(endSeen, (std::vector<std::string> {"Congratulations, you won!", "chooser"}));
    EXPECT_NE(wonResult.find("Score: "), std::string::npos) << wonResult;
    EXPECT_NE(wonResult.find("Moves: "), std::string::npos) << wonResult;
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
