/*
 * Checks the dialog that lists the played games: its rows and filters, and dealing a listed game
 * again. Each test writes its own log and then sets a presenter, a callback that receives the
 * dialog, works its controls and returns the result in place of the player. Both must be in place
 * before the dialog is opened, which happens through the menu command, from the statistics dialog
 * or by a direct call. The checks inside a presenter run while that opening call is still under
 * way.
 */
#include "ui/log_statistics_dialog.h"

#include "play/session/headless_game.h"
#include "support/game_log_lines.h"
#include "table_window_fixture.h"
#include "ui/commands.h"
#include "ui/dialog_presenter.h"
#include "ui/sort_grid.h"
#include "ui/statistics_dialog.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <string>
#include <vector>

namespace {

class LogInTheWindow : public TableWindowFixture {
protected:
    void SetUp() override
    {
        TableWindowFixture::SetUp();
        // Written before a test calls run(), with the same two player names that the log lines
        // use.
        writePreferences("UserDefault=Ann\r\n[Users]\r\nUser001=Ann\r\nUser002=Bob\r\n");
    }
    void TearDown() override
    {
        // The presenters may hold references to locals of the test body, which are gone by now, so
        // they are dropped before the window's own teardown.
        fnSetDialogPresenter({});
        fnSetStatisticsPresenter({});
        TableWindowFixture::TearDown();
    }

    // The game log of the data folder: the lines, each ended by CR LF.
    static void writeLog(const std::vector<std::string>& lines)
    {
        // WriteOnly empties an existing file, so each call replaces the log. Without the Text flag
        // the CR LF is stored as given, and the destructor closes the file before the dialog reads
        // it.
        QFile file(QString::fromStdString(gDataFolder + "stat_log.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const std::string& line : lines)
            file.write((line + "\r\n").c_str());
    }
    // Takes the name from gMainGame, so it can be called only inside run(), once the game object
    // exists. Fields not set here, such as Seconds, keep their defaults.
    static TLogLineFields game(int id, const std::string& player, const std::string& number, bool won)
    {
        TLogLineFields fields;
        fields.GameId = id;
        fields.Game = gMainGame->GameNameById(id);
        fields.Player = player;
        fields.Number = number;
        fields.Won = won;
        return fields;
    }
    // The "Game number" column, top to bottom.
    static std::vector<std::string> numbers(TfrmStatisLog& dialog)
    {
        std::vector<std::string> shown;
        // Row 0 holds the headings, so the games start at row 1. Cell takes the column first.
        for (int row = 1; row < dialog.stgLog->RowCount(); ++row)
            shown.push_back(dialog.stgLog->Cell(8, row).toStdString());
        return shown;
    }
};

TEST_F(LogInTheWindow, ListsTheGamesNewestFirstByPlayerAndGame)
{
    EXPECT_EQ(run([] {
        TLogLineFields annLost = game(0, "Ann", "0000000000102", false);
        // 3725 = 3600 + 2 * 60 + 5, shown below as 1:02:05.
        annLost.Seconds = 3725;
        // A line cut short in the middle of the log is no game, and costs none.
        writeLog({fnGameLogLine(game(0, "Ann", "0000000000101", true)),
            fnGameLogLine(game(0, "Bob", "0000000000201", true)),
            fnGameLogLine(game(5, "Ann", "0000000000103", true)).substr(0, 70), fnGameLogLine(annLost),
            fnGameLogLine(game(5, "Ann", "0000000000104", true))});
        int shown = 0;
        fnSetDialogPresenter([&shown](QDialog& view) {
            auto& dialog = dynamic_cast<TfrmStatisLog&>(view);
            ++shown;
            dialog.show();
            // Means something only after show(): children of a hidden dialog are never visible.
            EXPECT_FALSE(dialog.cboBrowse->isVisible());
            // The log read backwards without its cut line, not a sort by number: 201 stands
            // between 102 and 101.
            EXPECT_EQ(numbers(dialog),
                (std::vector<std::string> {
                    "0000000000104", "0000000000102", "0000000000201", "0000000000101"}));
            // Five lines were written and the cut one is not counted.
            EXPECT_EQ(dialog.lblRecCount->text(), QStringLiteral("Records: 4"));
            // Row 2 is Ann's lost game, 102, the second newest.
            EXPECT_EQ(dialog.stgLog->Cell(2, 2), QStringLiteral("1:02:05"));
            EXPECT_EQ(dialog.stgLog->Cell(4, 2), QStringLiteral("Lost"));
            EXPECT_EQ(dialog.stgLog->Cell(4, 1), QStringLiteral("Won"));
            EXPECT_TRUE(dialog.btnPlay->isEnabled());

            dialog.cboPlayers->setCurrentText(QStringLiteral("Ann"));
            dialog.cboGames->setCurrentText(QString::fromLatin1(gMainGame->GameNameById(0)));
            // Both filters apply together: the player drops 201, the game drops 104.
            EXPECT_EQ(numbers(dialog), (std::vector<std::string> {"0000000000102", "0000000000101"}));
            // A filter that matches nothing leaves no row, none selected, and nothing to play.
            dialog.cboPlayers->setCurrentText(QStringLiteral("Bob"));
            // Bob's one game in the log has id 0, so asking for id 5 leaves nothing.
            dialog.cboGames->setCurrentText(QString::fromLatin1(gMainGame->GameNameById(5)));
            EXPECT_EQ(numbers(dialog), (std::vector<std::string> {}));
            EXPECT_FALSE(dialog.stgLog->selectionModel()->hasSelection());
            EXPECT_EQ(dialog.lblRecCount->text(), QStringLiteral("Records: 0"));
            EXPECT_FALSE(dialog.btnPlay->isEnabled());
            dialog.reject();
            return int(QDialog::Rejected);
        });
        fnCommandAction("mnuLogStatistics")->trigger();
        // trigger() returns after the presenter has run; without this count the test would pass
        // even if the dialog never opened.
        EXPECT_EQ(shown, 1);
        // The log is only read.
        QFile log(QString::fromStdString(gDataFolder + "stat_log.dat"));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        // Five line ends, so the damaged line is still in the file as well.
        EXPECT_EQ(log.readAll().count('\n'), 5);
    }),
        0);
}

TEST_F(LogInTheWindow, PlayingTheSelectedGameDealsItsNumberAndClosesTheStatistics)
{
    EXPECT_EQ(run([] {
        const std::string number = "0000012345678";
        writeLog({fnGameLogLine(game(5, "Bob", "0000000000777", false)),
            fnGameLogLine(game(0, "Ann", number, true))});
        bool statisticsOpen = false;
        fnSetDialogPresenter([&](QDialog& view) {
            auto& dialog = dynamic_cast<TfrmStatisLog&>(view);
            dialog.show();
            // Opened from the game page: preset to the game and the player chosen there.
            EXPECT_EQ(dialog.cboPlayers->currentText(), QStringLiteral("Ann"));
            // Bob's game with id 5 is in the log too; the preset filters leave it out.
            EXPECT_EQ(numbers(dialog), std::vector<std::string> {number});
            dialog.btnPlay->click();
            EXPECT_TRUE(dialog.PlayRequested());
            // Passes on the result the button gave the dialog, so the caller acts on the real
            // outcome.
            return dialog.result();
        });
        // Runs first: the click on btnListPlayed opens the log dialog, and the presenter above
        // runs within that click.
        fnSetStatisticsPresenter([&](TfrmStatistics& dialog) {
            dialog.show();
            statisticsOpen = true;
            dialog.cboGames->setCurrentText(QString::fromLatin1(gMainGame->GameNameById(0)));
            dialog.findChild<QPushButton*>(QStringLiteral("btnListPlayed"))->click();
            // Read once the click has returned, when the log dialog is done and the statistics
            // dialog should have closed itself.
            statisticsOpen = dialog.isVisible();
        });
        key(Qt::Key_F4);
        settle();
        EXPECT_FALSE(statisticsOpen);
        ASSERT_TRUE(fnGetFlag(kFlagGameInProgress));
        EXPECT_EQ(fnGetSetting(TSettingsStore::GameNumber), number);
        EXPECT_EQ(fnGetSetting(TSettingsStore::GameId), "0");
        // The table is the deal of that number, as the headless deal lays it out.
        const std::string dealt = fnDumpTable();
        std::string reason;
        // Deals onto the same table that fnDumpTable reads, which is why the window's deal was
        // dumped beforehand.
        ASSERT_TRUE(fnDealGameHeadless(0, number, reason)) << reason;
        EXPECT_EQ(dealt, fnDumpTable());
    }),
        0);
}

TEST_F(LogInTheWindow, ADamagedGameNumberIsNotDealt)
{
    EXPECT_EQ(run([] {
        const std::string before = fnGetSetting(TSettingsStore::GameNumber);
        // Thirteen characters like a valid number, with a letter in ninth place, so a check of the
        // length alone would accept it.
        writeLog({fnGameLogLine(game(0, "Ann", "00000123x5678", true))});
        // Must exist before the click, so that the message is recorded and can be read below.
        TScopedMessageRecorder messages;
        fnSetDialogPresenter([](QDialog& view) {
            auto& dialog = dynamic_cast<TfrmStatisLog&>(view);
            dialog.show();
            dialog.btnPlay->click();
            EXPECT_FALSE(dialog.PlayRequested());
            // A refusal leaves the dialog open, so another game can still be chosen.
            EXPECT_TRUE(dialog.isVisible());
            return int(QDialog::Rejected);
        });
        EXPECT_FALSE(fnShowLogStatistics(frmMain, "", ""));
        // Stops here unless there is exactly one message, since the next line reads the first.
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_NE(messages.Texts()[0].find("cannot be played again"), std::string::npos);
        EXPECT_EQ(fnGetSetting(TSettingsStore::GameNumber), before);
    }),
        0);
}

} // namespace
