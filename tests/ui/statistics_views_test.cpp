/*
 * Opens the views around the statistics dialog and compares their labels, tables and charts with
 * small data files that each test writes itself. Dialogs are handed to a presenter callback that
 * checks them and returns the result they close with, so a test sets the presenter first and then
 * triggers the command or button. Views that belong to the statistics dialog are reached through a
 * helper that opens it on game 0. Values that have to be compared after a view has closed are kept
 * in variables outside the callback. The last test needs no window and checks the scale of the bar
 * charts.
 */
#include "model/high_score_rows.h"
#include "foundation/scramblers.h"
#include "foundation/text_routines.h"
#include "table_window_fixture.h"
#include "ui/commands.h"
#include "ui/dialog_presenter.h"
#include "ui/game_information_dialog.h"
#include "ui/high_score_dialog.h"
#include "ui/progression_chart.h"
#include "ui/progression_zoom_dialog.h"
#include "ui/sequences_statistics_dialog.h"
#include "ui/session_statistics_dialog.h"
#include "ui/sort_grid.h"
#include "ui/stat_bar_chart.h"
#include "ui/statistics_dialog.h"
#include "ui/statistics_totals_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <string>
#include <vector>

// The smaller statistics views over one player's fixture files: the high scores, the progression
// chart shown large, the session, the sequences, the catalogue totals and the game information.

namespace {

// Ann won 2 and lost 1 of game 0 (current run: 1 won; longest runs 2 won, 1 lost); Bob lost 1.
const char* const kViewsStatFile = "[Version]\r\nVersion=0300\r\n"
                              "[0000]\r\n"
                              "Ann=000002 000001 000002 000001 000001 000000 000000000150 000000000000\r\n"
                              "Bob=000000 000001 000000 000001 000000 000001 000000000000 000000000000\r\n";

// Only the users are set up here. Score and statistics files differ from test to test, so each
// test writes its own before it opens a view.
class StatisticsViews : public TableWindowFixture {
protected:
    void SetUp() override
    {
        TableWindowFixture::SetUp();
        writePreferences("UserDefault=Ann\r\n[Users]\r\nUser001=Ann\r\nUser002=Bob\r\n");
    }
    void TearDown() override
    {
        // The presenters capture locals of the test by reference and must be gone before anything
        // else could open a dialog.
        fnSetDialogPresenter({});
        fnSetStatisticsPresenter({});
        TableWindowFixture::TearDown();
    }
    static void write(const std::string& name, const QByteArray& bytes)
    {
        QFile file(QString::fromStdString(gDataFolder + name));
        // ASSERT leaves just this helper. The test goes on, but is marked as failed.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray read(const std::string& name)
    {
        QFile file(QString::fromStdString(gDataFolder + name));
        // A file that cannot be opened reads as empty, the same as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QString text(QWidget& dialog, const char* label)
    {
        return dialog.findChild<QLabel*>(QString::fromLatin1(label))->text();
    }
    // Opens the statistics dialog on game 0 and runs `inside` on it.
    static void inStatistics(const std::function<void(TfrmStatistics&)>& inside)
    {
        // The lambda refers to `inside`, which lives until this function returns. That is long
        // enough, as the dialog is shown by the call below.
        fnSetStatisticsPresenter([&](TfrmStatistics& dialog) {
            dialog.cboGames->setCurrentText(QString::fromLatin1(gMainGame->GameNameById(0)));
            inside(dialog);
        });
        fnShowStatistics(frmMain, "");
    }
};

TEST_F(StatisticsViews, HighScoresShowTheRowsOfTheChosenGameAndOnlyAddAMissingTable)
{
    EXPECT_EQ(run([] {
        // The C locale fixes the short date format, which the expected date further down is built
        // with too.
        QLocale::setDefault(QLocale::c());
        const std::string type = fnGetSetting(TSettingsStore::ScoringType);
        std::string table = "[0000]\r\n";
        // The entry names depend on the scoring type in the settings, so they are asked for and
        // not written out.
        const std::vector<std::string> keys = fnHiScoreKeys(type);
        table += keys[0]
            + "=000120 003725 20240102          Ann                            0000012345678   Won \r\n";
        // Bob's time has a letter in it and cannot be read. His date could be, but it comes after
        // the time and is expected to be empty as well, while result and game number still show.
        table += keys[1]
            + "=000090 00x010 20240103          Bob                            0000000000042   Lost\r\n";
        // The remaining entries are written empty, so that game 0 has a complete table and the
        // dialog has nothing to add to it.
        for (std::size_t i = 2; i < keys.size(); ++i)
            table += keys[i] + "=\r\n";
        write("Stat_scr.dat", QByteArray("[Version]\r\nVersion=0300\r\n") + table.c_str());
        // The file is read back before the view opens, to compare the bytes on disk before and
        // after.
        const QByteArray before = read("Stat_scr.dat");

        std::vector<QStringList> first;
        fnSetDialogPresenter([&](QDialog& view) {
            auto& dialog = dynamic_cast<TfrmHiScore&>(view);
            dialog.show();
            const QString klondike = QString::fromLatin1(gMainGame->GameNameById(0));
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hi-Scores [") + klondike + QStringLiteral("]"));
            EXPECT_EQ(dialog.lsbGames->currentItem()->text(), klondike);
            // The cells are copied out and compared after the view has closed. Trimming takes off
            // the padding of the file's fixed-width columns.
            for (int row = 1; row <= 3; ++row) {
                QStringList cells;
                for (int c = 0; c < 7; ++c)
                    cells << dialog.slScores->Cell(c, row).trimmed();
                first.push_back(cells);
            }
            // One header row and twenty places.
            EXPECT_EQ(dialog.slScores->RowCount(), 21);
            EXPECT_EQ(dialog.slScores->Cell(0, 20), QStringLiteral("20"));
            // A game never played: numbered rows, nothing else; its table is added to the file.
            dialog.lsbGames->setCurrentItem(dialog.lsbGames->findItems(
                QString::fromLatin1(gMainGame->GameNameById(5)), Qt::MatchExactly)[0]);
            // Column 0 is left out of the loop because it holds the place number even for an empty
            // table.
            for (int c = 1; c < 7; ++c)
                EXPECT_EQ(dialog.slScores->Cell(c, 1), QString()) << c;
            EXPECT_EQ(dialog.slScores->Cell(0, 1), QStringLiteral("01"));
            return int(QDialog::Accepted);
        });
        // This action opens the high scores, as the cast in the presenter confirms.
        fnCommandAction("mnuUpgradeInfo")->trigger();
        // The rows are indexed below, so the test stops here if the presenter never ran.
        ASSERT_EQ(first.size(), 3u);
        const QString date = QLocale::c().toString(QDate(2024, 1, 2), QLocale::ShortFormat);
        EXPECT_EQ(first[0], (QStringList {"01", "Ann", "120", "1:02:05", "Won", date, "0000012345678"}));
        // A time that cannot be read shows no time; the score read before it stays.
        EXPECT_EQ(first[1], (QStringList {"02", "Bob", "90", "0:00:00", "Lost", "", "0000000000042"}));
        EXPECT_EQ(first[2], (QStringList {"03", "", "", "", "", "", ""}));
        const QByteArray after = read("Stat_scr.dat");
        // The old content must be an unchanged beginning of the new file, so the table of game 0
        // was not rewritten and the one for game 5 was added behind it.
        EXPECT_TRUE(after.startsWith(before));
        EXPECT_TRUE(after.mid(before.size()).contains("[0005]"));

        // After a new entry: the opener's caption and its row, until another game is chosen.
        fnSetDialogPresenter([](QDialog& view) {
            auto& dialog = dynamic_cast<TfrmHiScore&>(view);
            dialog.show();
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("A new best score"));
            // The opener passes place 4, counted from 0, and the header moves it down by one to
            // grid row 5. Choosing another game puts the current row back to the first place.
            EXPECT_EQ(dialog.slScores->Row(), 5);
            EXPECT_TRUE(dialog.mnuDontShow->isVisible());
            dialog.lsbGames->setCurrentRow(dialog.lsbGames->currentRow() + 1);
            EXPECT_TRUE(dialog.windowTitle().startsWith(QStringLiteral("Hi-Scores [")));
            EXPECT_EQ(dialog.slScores->Row(), 1);
            return int(QDialog::Accepted);
        });
        fnShowHiScores(frmMain, true, 4, "A new best score", 0);
        QLocale::setDefault(QLocale::system());
    }),
        0);
}

TEST_F(StatisticsViews, TheZoomedProgressionKeepsItsChosenMonths)
{
    EXPECT_EQ(run([] {
        QLocale::setDefault(QLocale::c());
        // Ann's games of game 0: January 2023 (won, lost), nothing until March (won), then June (lost, won).
        QByteArray records;
        // A record is the encoded game number followed by the encoded result and month, with
        // nothing between records. Year and month are two digits each: "2301" is January 2023.
        const auto add = [&records](const char* yymm, bool won) {
            records.append((fnEncodeDigitPairs("0000") + fnEncodeDigitPairsOffset(won, yymm)).c_str());
        };
        // The games go in by date, as the chart shows a percentage that runs on from game to game.
        add("2301", true);
        add("2301", false);
        add("2303", true);
        add("2306", false);
        add("2306", true);
        write("Stat_prg_Ann.dat", records);

        int shown = 0;
        TScopedMessageRecorder messages;
        fnSetDialogPresenter([&](QDialog& view) {
            auto& dialog = dynamic_cast<TfrmStatisProgression&>(view);
            ++shown;
            dialog.show();
            TProgressionChartView& chart = *dialog.GraphProgressionGame;
            // The opener's chart: every game; the months between the first and last, gaps too.
            EXPECT_EQ(chart.Points().size(), 5);
            // EXPECT does not stop the test and ASSERT cannot be used in a lambda that returns
            // int. Without this exit, at(4) on a shorter list would abort the whole run.
            if (chart.Points().size() != 5)
                return int(QDialog::Rejected);
            // Three of the five games were won, so the last point stands at 60 percent.
            EXPECT_DOUBLE_EQ(chart.Points().at(4).y(), 60.0);
            // January to June are six months, February, April and May among them without a game.
            // March is at index 3, so one more entry stands before January.
            EXPECT_EQ(dialog.cboStart->count(), 7);
            EXPECT_EQ(dialog.cboStart->itemText(3), QStringLiteral("Mar 23"));
            EXPECT_FALSE(dialog.cboStart->isEnabled());

            // The month boxes are disabled while the box for all values is checked, so it is
            // cleared first.
            dialog.chkAllValues->setChecked(false);
            dialog.cboStart->setCurrentText(QStringLiteral("Mar 23"));
            dialog.cboEnd->setCurrentText(QStringLiteral("Jun 23"));
            // March has one game and June two. The percentage starts afresh at the chosen month: 2
            // won of 3 is 66.7, where counting from January would give 60.
            const QList<QPointF> chosen = chart.Points();
            EXPECT_EQ(chosen.size(), 3);
            if (chosen.isEmpty())
                return int(QDialog::Rejected);
            EXPECT_DOUBLE_EQ(chosen.back().y(), 66.7);

            // BottomRange returns the two ends of the bottom axis as the x and y of a point, so
            // their difference is the visible width.
            const auto span = [&chart] { return chart.BottomRange().y() - chart.BottomRange().x(); };
            const double before = span();
            dialog.btnZoomPlus->click();
            EXPECT_LT(span(), before);
            // The first click undoes the zoom and the second goes further out. The width has to be
            // back to at least about the one before, with two percent of margin. Zooming changes
            // the view alone, so points and months stay as chosen.
            dialog.btnZoomMin->click();
            dialog.btnZoomMin->click();
            EXPECT_GT(span(), before * 0.98);
            EXPECT_EQ(chart.Points(), chosen);
            EXPECT_EQ(dialog.cboStart->currentText(), QStringLiteral("Mar 23"));
            EXPECT_EQ(dialog.cboEnd->currentText(), QStringLiteral("Jun 23"));

            // A start after the end is refused and the chart stays.
            dialog.cboStart->setCurrentText(QStringLiteral("Jun 23"));
            dialog.cboEnd->setCurrentText(QStringLiteral("Jan 23"));
            EXPECT_EQ(messages.Texts().back(), "Start Date is more recent than End Date.");
            // Setting the start to June left its two games, one lost and one won. The refused end
            // must not replace them.
            EXPECT_EQ(chart.Points().size(), 2);

            // Not fitting the screen: more points, a window of 25 of them, and the scroll bar moves it.
            dialog.chkAllValues->setChecked(true);
            dialog.chkFitToScreen->setChecked(false);
            EXPECT_TRUE(dialog.sbScrollbar->isEnabled());
            // The scroll bar's value is the left end of the window, so 10 shows 10 to 35.
            dialog.sbScrollbar->setValue(10);
            EXPECT_DOUBLE_EQ(chart.BottomRange().x(), 10.0);
            EXPECT_DOUBLE_EQ(chart.BottomRange().y(), 35.0);
            return int(QDialog::Accepted);
        });
        inStatistics([](TfrmStatistics& dialog) {
            ASSERT_TRUE(dialog.chkProgression->isChecked());
            EXPECT_EQ(dialog.GraphProgressionGame->Points().size(), 5);
            // The click opens the zoomed view, which goes to the presenter above before the next
            // statement runs.
            dialog.btnProgWonZoom->click();
            // Switched off, the charts go and stay gone at the next opening.
            dialog.chkProgression->setChecked(false);
            EXPECT_FALSE(dialog.btnProgWonZoom->isEnabled());
        });
        // Counted outside the presenter, since its checks would be missed silently if the zoom
        // button opened nothing.
        EXPECT_EQ(shown, 1);
        // The dialog is opened a second time to see that the choice was stored and not just kept
        // in the first window.
        inStatistics([](TfrmStatistics& dialog) { EXPECT_FALSE(dialog.chkProgression->isChecked()); });
        QLocale::setDefault(QLocale::system());
    }),
        0);
}

TEST_F(StatisticsViews, SessionSequencesTotalsAndGameInformation)
{
    EXPECT_EQ(run([] {
        write("Stat.dat", kViewsStatFile);
        fnSetSetting(TSettingsStore::SessionWon, "0002");
        fnSetSetting(TSettingsStore::SessionLost, "0001");
        // The name of each view is noted as it opens, and the list at the end proves that each
        // button opened its own view, in the order of the clicks.
        std::vector<std::string> seen;
        fnSetDialogPresenter([&](QDialog& view) {
            seen.push_back(view.objectName().toStdString());
            if (auto* session = dynamic_cast<TfrmStatSession*>(&view)) {
                // The presenter is not told whose session it gets, so the won figure decides: 2 is
                // Ann's running session, anything else must be Bob's empty one.
                if (session->lblGraphSesWon->text() == QStringLiteral("2")) {
                    EXPECT_EQ(session->lblGraphSesPercWon->text(), QStringLiteral("(66.7%)"));
                    EXPECT_EQ(session->lblGraphSesPercLost->text(), QStringLiteral("(33.3%)"));
                } else {
                    // Another player's session is not running.
                    EXPECT_EQ(session->lblGraphSesTotal->text(), QStringLiteral("0"));
                    EXPECT_EQ(session->lblGraphSesPercWon->text(), QString());
                }
            } else if (auto* sequences = dynamic_cast<TfrmStatSequences*>(&view)) {
                EXPECT_EQ(sequences->lblGraphSerWon->text(), QStringLiteral("2"));
                EXPECT_EQ(sequences->lblGraphSerLost->text(), QStringLiteral("1"));
                EXPECT_EQ(sequences->lblSerCur->text(), QStringLiteral("Current: 1 Won"));
                EXPECT_EQ(sequences->GraphSer->Bars().size(), 2u);
                // The lost bar comes first in the chart, before the won bar.
                EXPECT_EQ(sequences->GraphSer->Bars().front().Colour, kLostColour);
            } else if (auto* totals = dynamic_cast<TfrmStatTotals*>(&view)) {
                const int games = gMainGame->CatalogueRows->count();
                // Both totals views are of the same class, so the object name tells which one this
                // is.
                if (view.objectName() == QStringLiteral("frmStatTotWon")) {
                    EXPECT_EQ(totals->lblFirst->text(), QStringLiteral("1"));
                    EXPECT_EQ(totals->lblSecond->text(), QStringLiteral("0"));
                    EXPECT_EQ(totals->lblSecondPerc->text(), QString());
                } else {
                    // Whether game 0 is over or under its average depends on its chance of
                    // winning, which the test does not fix. Ann has played one game, so the two
                    // counts must add up to 1.
                    EXPECT_EQ((totals->lblFirst->text().toInt() + totals->lblSecond->text().toInt()), 1);
                }
                EXPECT_EQ(totals->lblNotPlayed->text(), QString::number(games - 1));
                EXPECT_EQ(totals->lblTotal->text(), QString::number(games));
                // Nearly every game is unplayed: its bar fills most of its third of the chart.
                view.show();
                // The chart is shown and drawn into an image so that its pixels can be counted.
                // Just pixels of exactly the not-played colour count. An eighth of the area is
                // well below the third that a full bar could take, which leaves room for axis,
                // gaps and labels.
                const QImage chart = totals->GraphSer->grab().toImage();
                view.hide();
                int notPlayed = 0;
                for (int y = 0; y < chart.height(); ++y)
                    for (int x = 0; x < chart.width(); ++x)
                        notPlayed += QColor(chart.pixel(x, y)) == kNotPlayedColour ? 1 : 0;
                EXPECT_GT(notPlayed, chart.width() * chart.height() / 8) << "the not-played bar is drawn as a bar";
            } else if (auto* about = dynamic_cast<TfrmAboutGame*>(&view)) {
                EXPECT_EQ(about->windowTitle(), QString::fromLatin1(gMainGame->GameNameById(0)));
                EXPECT_EQ(about->lblCurrentPlayer->text(), QStringLiteral("Ann "));
                // This view rounds to whole percents, so 2 of 3 is 67 here and 66.7 in the session
                // view.
                EXPECT_EQ(about->lblCUGamesWonPercWon->text(), QStringLiteral("(67%)"));
                EXPECT_EQ(about->lblCUGamesLossesPercLost->text(), QStringLiteral("(33%)"));
                // The global figures add up both players: Ann's 3 games and Bob's 1 make 4, of
                // which 2 were won, hence 50 percent.
                EXPECT_EQ(about->lblGloTotalPlayed->text(), QStringLiteral("4"));
                EXPECT_EQ(about->lblGloGamesWonPercWon->text(), QStringLiteral("(50%)"));
                EXPECT_EQ(about->lblCUPoints->text(), QString());
            }
            return int(QDialog::Accepted);
        });
        inStatistics([](TfrmStatistics& dialog) {
            for (const char* button : {"btnSession", "btnSequences", "btnGameInfo"})
                dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
            // The session view is opened once more for Bob, whose name is not the one the session
            // counts belong to. Ann has to be chosen again before the totals, because those are
            // expected to show her one played game.
            dialog.cboPlayers->setCurrentText(QStringLiteral("Bob"));
            dialog.findChild<QPushButton*>(QStringLiteral("btnSession"))->click();
            dialog.cboPlayers->setCurrentText(QStringLiteral("Ann"));
            dialog.PageControl1->setCurrentIndex(2);
            dialog.findChild<QPushButton*>(QStringLiteral("btnTotWon"))->click();
            dialog.findChild<QPushButton*>(QStringLiteral("btnTotAverage"))->click();
        });
        EXPECT_EQ(seen,
            (std::vector<std::string> {"frmStatSession", "frmStatSequences", "frmAboutGame", "frmStatSession",
                "frmStatTotWon", "frmStatTotAverage"}));
    }),
        0);
}

// The value axis of the statistics' bar charts counts in whole steps of 1, 2 or 5 times a power of ten.
TEST(StatBarChart, TheValueAxisCountsInWholeSteps)
{
    // The top is the first multiple of the step that reaches the largest value: 413 with steps of
    // 200 gives 600, and 7 with steps of 2 gives 8. No case here needs more than four steps. A
    // largest value of 0 still gets a top of 1, so the axis never has zero height.
    const struct {
        double Largest;
        int Top;
        int Step;
    } cases[] = {{0, 1, 1}, {1, 1, 1}, {3, 3, 1}, {7, 8, 2}, {100, 100, 50}, {413, 600, 200}, {1234, 1500, 500}};
    for (const auto& c : cases) {
        const TStatBarChart::TAxis axis = TStatBarChart::AxisFor(c.Largest);
        EXPECT_EQ(axis.Top, c.Top) << c.Largest;
        EXPECT_EQ(axis.Step, c.Step) << c.Largest;
    }
}

} // namespace
