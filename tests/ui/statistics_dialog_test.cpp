/*
 * Drives the statistics dialog inside the running main window, from the F4 key to the figures on
 * its pages. A fixture writes the players and their records to disk before each test. The tests
 * then install a presenter, a callback that receives the dialog when it opens, and do their
 * clicking and checking in there. The presenter therefore has to be set before the key is pressed,
 * and what happens after the dialog is checked once the key call is back.
 */
#include "ui/statistics_dialog.h"

#include "foundation/files.h"
#include "model/stat_records.h"
#include "table_window_fixture.h"
#include "ui/chance_bars.h"
#include "ui/clear_values_dialog.h"
#include "ui/pie_chart.h"
#include "ui/small_controls.h"
#include "ui/sort_grid.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <string>

namespace {

// Two players' records of three games: Ann won 12 and lost 3 of game 0, lost 2 of game 5 and won 5 of
// game 6; Bob lost the one game 0 he played and won one of two of game 6.
const char* const kStatFile = "[Version]\r\nVersion=0300\r\n"
                              "[0000]\r\n"
                              "Ann=000012 000003 000005 000002 000001 000000 000000001234 000000000000\r\n"
                              "Bob=000000 000001 000000 000001 000000 000001 000000000000 000000000000\r\n"
                              "[0005]\r\n"
                              "Ann=000000 000002 000000 000002 000000 000002 000000000000 000000000000\r\n"
                              "[0006]\r\n"
                              "Ann=000005 000000 000005 000000 000005 000000 000000000100 000000000000\r\n"
                              "Bob=000001 000001 000001 000001 000000 000001 000000000010 000000000000\r\n";

// Expected figures in the tests are sums over the records above, so a changed number there changes
// several tests. Ann is the default user and thus the player the dialog starts with.
class StatisticsInTheWindow : public TableWindowFixture {
protected:
    void SetUp() override
    {
        TableWindowFixture::SetUp();
        writePreferences("UserDefault=Ann\r\n[Users]\r\nUser001=Ann\r\nUser002=Bob\r\n");
        std::string base;
        fnGetAppDataFolder(base);
        QFile file(QString::fromStdString(base) + QStringLiteral("/Halvorn/Kestrow/Stat.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The QFile closes when SetUp returns, so the bytes are on disk before a test body starts.
        file.write(kStatFile);
    }
    void TearDown() override
    {
        // Presenters are set through free functions and would outlive the test. Some capture local
        // variables by reference, which are gone by now, so they are cleared before the base
        // fixture takes the rest down.
        fnSetStatisticsPresenter({});
        fnSetClearValuesPresenter({});
        TableWindowFixture::TearDown();
    }

    // The texts of the won / lost labels of a page: won, lost, total, percent won, percent lost.
    static std::vector<std::string> wonLost(TfrmStatistics& dialog, const char* prefix)
    {
        // The labels are found by object name, for example "lblGame" + "TotWon". The prefix must
        // belong to existing labels, since findChild gives null for an unknown name.
        std::vector<std::string> texts;
        for (const char* field : {"TotWon", "TotLost", "TotTotal", "TotPercWon", "TotPercLost"})
            texts.push_back(
                dialog.findChild<QLabel*>(QString::fromLatin1(prefix) + QString::fromLatin1(field))
                    ->text()
                    .toStdString());
        return texts;
    }

    // The colour the dialog shows at the middle of the top of a pie.
    static QColor pieTop(TfrmStatistics& dialog, C_TPieChart* pie)
    {
        // The whole dialog is drawn into an image, so the pie's point, 8 pixels below its top
        // edge, has to be mapped to dialog coordinates before the pixel is read.
        const QImage shown = dialog.grab().toImage();
        return shown.pixelColor(pie->mapTo(&dialog, QPoint(pie->width() / 2, 8)));
    }
};

TEST_F(StatisticsInTheWindow, F4ShowsThePlayersFiguresPerGameInTotalAndInTheList)
{
    EXPECT_EQ(run([] {
        // The checks sit in the presenter and would be skipped without a word if it were never
        // called. The counter, compared after the key press, proves that the dialog opened exactly
        // once.
        int shown = 0;
        fnSetStatisticsPresenter([&shown](TfrmStatistics& dialog) {
            ++shown;
            dialog.show();
            // ASSERT leaves just this lambda, which must return void for the macro to compile.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            // The name is looked up by game id and then searched in the list, so the test does not
            // depend on the order in which the combo box shows the games.
            const QString game0 = QString::fromLatin1(gMainGame->GameNameById(0));
            dialog.cboGames->setCurrentIndex(dialog.cboGames->findText(game0));
            EXPECT_EQ(dialog.cboPlayers->currentText(), QStringLiteral("Ann"));

            // The game page: 12 won of 15, the pie four fifths green.
            EXPECT_EQ(
                wonLost(dialog, "lblGame"), (std::vector<std::string> {"12", "3", "15", "(80%)", "(20%)"}));
            EXPECT_TRUE(dialog.pieGameWonLost->isVisible());
            EXPECT_EQ(dialog.pieGameWonLost->Value(), 80);
            EXPECT_EQ(pieTop(dialog, dialog.pieGameWonLost), QColor(0x99, 0xFF, 0x66));
            EXPECT_FLOAT_EQ(dialog.GraphSer->Yours(), 80.0f);
            EXPECT_EQ(dialog.lblAverageGameYours->text(), QStringLiteral("80 %"));
            EXPECT_FALSE(dialog.lblGameChanceOfWinning->text().isEmpty());

            // A game the player never played: zeros, no percentages and no pie.
            dialog.cboGames->setCurrentIndex(
                dialog.cboGames->findText(QString::fromLatin1(gMainGame->GameNameById(5))));
            dialog.cboPlayers->setCurrentIndex(dialog.cboPlayers->findText(QStringLiteral("Bob")));
            // Without games the percentages are empty texts. That differs from a player who lost
            // each game, who gets "(0%)" and "(100%)".
            EXPECT_EQ(wonLost(dialog, "lblGame"), (std::vector<std::string> {"0", "0", "0", "", ""}));
            EXPECT_FALSE(dialog.pieGameWonLost->isVisible());
            EXPECT_FALSE(dialog.lblAverageGameYours->font().bold());

            // The total page sums Bob's games, and Ann's once she is chosen again.
            dialog.PageControl1->setCurrentIndex(1);
            // Bob lost game 0 and won one of two of game 6: 1 won, 2 lost, and 1 of 3 is 33.3
            // percent. The pie below takes the whole number 33.
            EXPECT_EQ(wonLost(dialog, "lblTotal"),
                (std::vector<std::string> {"1", "2", "3", "(33.3%)", "(66.7%)"}));
            EXPECT_EQ(dialog.pieTotalWonLost->Value(), 33);
            // The player is changed while the game page is in front, so the total page must show
            // Ann's sums when it comes back and not Bob's from before.
            dialog.PageControl1->setCurrentIndex(0);
            dialog.cboPlayers->setCurrentIndex(dialog.cboPlayers->findText(QStringLiteral("Ann")));
            dialog.PageControl1->setCurrentIndex(1);
            // Ann's sums are 12 + 0 + 5 = 17 won and 3 + 2 + 0 = 5 lost, and 17 of 22 is 77.3
            // percent.
            EXPECT_EQ(wonLost(dialog, "lblTotal"),
                (std::vector<std::string> {"17", "5", "22", "(77.3%)", "(22.7%)"}));
            EXPECT_EQ(pieTop(dialog, dialog.pieTotalWonLost), QColor(0x99, 0xFF, 0x66));

            // The list: every game, then the filters; a click on "Won" sorts the most won first.
            dialog.PageControl1->setCurrentIndex(2);
            // The header takes one grid row, so the number of games is one less than the row
            // count.
            const int games = dialog.stgGames->RowCount() - 1;
            EXPECT_GT(games, 3);
            EXPECT_EQ(dialog.lblTotGames->text(), QStringLiteral("Tot. solitaires: %1").arg(games));
            // The numbers are button ids of the filter group. Ann has won games 0 and 6 (two
            // rows), has played game 5 without a win (one row), and has not played the rest.
            const struct {
                int Filter;
                int Rows;
            } filters[] = {{1, 2}, {2, 1}, {5, games - 3}};
            for (const auto& f : filters) {
                dialog.rgbType->button(f.Filter)->click();
                EXPECT_EQ(
                    dialog.lblTotGames->text().toStdString(), "Tot. solitaires: " + std::to_string(f.Rows))
                    << f.Filter;
            }
            // The loop ended on the games not played, so the filter goes back to the won ones
            // before sorting. A right click sorts descending, which puts game 0 with 12 wins above
            // game 6 with 5.
            dialog.rgbType->button(1)->click();
            QHeaderView* header = dialog.stgGames->horizontalHeader();
            const QPoint wonHeader(header->sectionViewportPosition(1) + 5, header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::RightButton, {}, wonHeader);
            EXPECT_EQ(dialog.stgGames->Cell(0, 1), game0);
            EXPECT_EQ(dialog.stgGames->Cell(1, 1), QStringLiteral("12"));
            EXPECT_EQ(dialog.stgGames->Cell(3, 1), QStringLiteral("80"));
            EXPECT_TRUE(dialog.btnPlay->isEnabled());
            dialog.accept();
        });
        key(Qt::Key_F4);
        EXPECT_EQ(shown, 1);
    }),
        0);
}

// Statistics that cannot be read (a folder stands where the file should be) are not shown as those of
// a player who never played without a word: the dialog first says which file and why.
TEST_F(StatisticsInTheWindow, StatisticsThatCannotBeReadAreTold)
{
    std::string base;
    fnGetAppDataFolder(base);
    const QString stat = QString::fromStdString(base) + QStringLiteral("/Halvorn/Kestrow/Stat.dat");
    // The file has to go first, because mkpath cannot create a folder where a file of that name
    // stands. Opening a folder for reading fails whatever the access rights of the user are.
    ASSERT_TRUE(QFile::remove(stat) && QDir().mkpath(stat));
    std::vector<std::string> texts;
    EXPECT_EQ(run([&texts] {
        // The recorder lives as long as this lambda, so its texts are copied out before it goes
        // and searched afterwards.
        const TScopedMessageRecorder messages;
        fnSetStatisticsPresenter([](TfrmStatistics&) {});
        key(Qt::Key_F4);
        texts = messages.Texts();
    }),
        0);
    // Both parts must stand in the same message: the file's name and what follows from the
    // failure.
    const auto told = std::find_if(texts.begin(), texts.end(), [](const std::string& text) {
        return text.find("Stat.dat") != std::string::npos
            && text.find("The statistics cannot be shown.") != std::string::npos;
    });
    EXPECT_NE(told, texts.end());
}

TEST_F(StatisticsInTheWindow, PlayThisGameDealsTheListedGame)
{
    EXPECT_EQ(run([] {
        fnSetStatisticsPresenter([](TfrmStatistics& dialog) {
            dialog.PageControl1->setCurrentIndex(2);
            dialog.rgbType->button(1)->click();
            // Model row 1 is grid row 2 because the model leaves out the header, hence Cell(0, 2)
            // for the name. It is read before the click, while the list is sure to be there.
            dialog.stgGames->setCurrentIndex(dialog.stgGames->model()->index(1, 0));
            const std::string name = dialog.stgGames->Cell(0, 2).toLatin1().toStdString();
            dialog.btnPlay->click();
            EXPECT_EQ(fnGetSetting(TSettingsStore::GameName), name);
        });
        key(Qt::Key_F4);
        // Pending work gets its turn before the flag is read, as the new game is looked for after
        // the dialog has gone.
        settle();
        EXPECT_TRUE(fnGetFlag(kFlagGameInProgress));
    }),
        0);
}

// Clearing Ann's statistics of the game from the dialog: the second step offers her and the game first,
// her figures go at once, Bob's stay.
TEST_F(StatisticsInTheWindow, ClearingValuesShowsAtOnceAndKeepsTheOtherPlayer)
{
    EXPECT_EQ(run([] {
        // One presenter serves both dialogs and tells them apart by type. Clicking OK with the
        // selection chosen opens the second dialog from within the first, so this function is
        // entered again before the first call returns.
        fnSetClearValuesPresenter([](QDialog& shown) {
            if (auto* selection = dynamic_cast<TfrmClearSelection*>(&shown)) {
                EXPECT_EQ(selection->cboPlayers->currentText(), QStringLiteral("Ann"));
                EXPECT_EQ(
                    selection->cboGames->currentText(), QString::fromLatin1(gMainGame->GameNameById(0)));
                return int(QDialog::Accepted);
            }
            // The cast to a reference throws std::bad_cast if some other dialog turns up, so an
            // unexpected one cannot pass unnoticed.
            auto& dialog = dynamic_cast<TfrmClearValues&>(shown);
            dialog.rbSelect->setChecked(true);
            dialog.btnOK->click();
            return dialog.result();
        });
        fnSetStatisticsPresenter([](TfrmStatistics& dialog) {
            dialog.cboGames->setCurrentIndex(
                dialog.cboGames->findText(QString::fromLatin1(gMainGame->GameNameById(0))));
            dialog.PageControl1->setCurrentIndex(1);
            EXPECT_EQ(wonLost(dialog, "lblTotal")[0], "17");
            dialog.linklabelClearValues->Clicked();
            // Game 0 is taken out of Ann's sums: 17 - 12 = 5 won and 5 - 3 = 2 lost, and 5 of 7 is
            // 71.4 percent.
            EXPECT_EQ(wonLost(dialog, "lblTotal"),
                (std::vector<std::string> {"5", "2", "7", "(71.4%)", "(28.6%)"}));
            // The game page is behind the total page at this moment and must have been refreshed
            // as well.
            EXPECT_EQ(wonLost(dialog, "lblGame"), (std::vector<std::string> {"0", "0", "0", "", ""}));
            dialog.cboPlayers->setCurrentIndex(dialog.cboPlayers->findText(QStringLiteral("Bob")));
            EXPECT_EQ(
                wonLost(dialog, "lblGame"), (std::vector<std::string> {"0", "1", "1", "(0%)", "(100%)"}));
        });
        key(Qt::Key_F4);
    }),
        0);
}

} // namespace
