/*
 * Checks the clearing of statistics, in one step or two, against the text of a real statistics
 * file. The fixture writes that file before each test, and a presenter set by the test stands in
 * for showing the dialogs and presses their buttons. One call of fnShowClearValuesDialog may reach
 * the presenter twice, the second time from inside the OK click, for the choice of players and
 * game. The tests then compare the whole file, so a change outside the choice fails too.
 */
#include "ui/clear_values_dialog.h"

#include "chooser_fixture.h"
#include "foundation/program_state.h"
#include "model/stat_records.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <string>

namespace {

// The first two numbers are the won and lost counts, so Ann has won 3 games of Klondike and lost
// 1.
const std::string kAnnKlondike = "Ann=000003 000001 000002 000001 000001 000000 000000000300 000000000000";
const std::string kBobKlondike = "Bob=000001 000001 000001 000001 000000 000001 000000000100 000000000000";
const std::string kAnnFreeCell = "Ann=000002 000000 000002 000000 000002 000000 000000000200 000000000000";

// Ann and Bob's records of Klondike (0) and Ann's of FreeCell (6); the dialogs are answered by the test.
class ClearValuesDialog : public ChooserFixture {
protected:
    void SetUp() override
    {
        // The session must be open first: the settings and the statistics file written below
        // belong to its data folder.
        ChooserFixture::SetUp();
        fnSetSetting(TSettingsStore::PlayerName, "Ann");
        fnSetSetting(TSettingsStore::GameId, "0");
        write("[Version]\r\nVersion=0300\r\n[0000]\r\n" + kAnnKlondike + "\r\n" + kBobKlondike
            + "\r\n[0006]\r\n" + kAnnFreeCell + "\r\n");
    }
    void TearDown() override
    {
        // A presenter may hold references to the locals of a finished test, so it goes before
        // anything else.
        fnSetClearValuesPresenter({});
        ChooserFixture::TearDown();
    }

    static void write(const std::string& text)
    {
        QFile file(QString::fromStdString(fnStatFilePath()));
        // WriteOnly by itself empties the file, so each call replaces the whole content. A failed
        // ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.c_str());
    }
    static std::string statFile()
    {
        QFile file(QString::fromStdString(fnStatFilePath()));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(missing)";
    }
};

TEST_F(ClearValuesDialog, EachChoiceShowsItsExplanation)
{
    TfrmClearValues dialog;
    EXPECT_EQ(dialog.nbkClearValues->currentWidget()->objectName(), QStringLiteral("AllValues"));
    EXPECT_FALSE(dialog.cboSelect->isEnabled());
    dialog.rbSelect->setChecked(true);
    EXPECT_EQ(dialog.nbkClearValues->currentWidget()->objectName(), QStringLiteral("Statistics"));
    EXPECT_TRUE(dialog.cboSelect->isEnabled());
    const char* pages[] = {"Statistics", "HiScore", "Log", "Series"};
    for (int i = 0; i < 4; ++i) {
        // The order of the list must match the pages: index 0 shows Statistics, index 3 shows
        // Series.
        dialog.cboSelect->setCurrentIndex(i);
        EXPECT_EQ(dialog.nbkClearValues->currentWidget()->objectName(), QString::fromLatin1(pages[i]));
    }
    dialog.rbAll->setChecked(true);
    EXPECT_EQ(dialog.nbkClearValues->currentWidget()->objectName(), QStringLiteral("AllValues"));
}

// The player's own choice of players is looked at in the window (statistics_dialog_test.cpp); here the
// choice of every player.
TEST_F(ClearValuesDialog, OkClearsTheChosenGameAfterTheChoiceAndNothingElse)
{
    const std::string before = statFile();
    const struct {
        const char* Name;
        const char* Game; // chosen in the second step; nullptr gives the choice up
        std::string After;
        bool Closed;
    } cases[] = {
        {"Klondike", "Klondike", "[Version]\r\nVersion=0300\r\n[0006]\r\n" + kAnnFreeCell + "\r\n", true},
        {"a game without records", "Spider (One Suit)", before, true},
        {"every game", "[All games]", "[Version]\r\nVersion=0300\r\n", true},
        {"the choice given up", nullptr, before, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        write(before);
        // -1 is neither Accepted nor Rejected, so a first dialog that never came up cannot pass
        // for an accepted one.
        int result = -1;
        fnSetClearValuesPresenter([&](QDialog& shown) {
            if (auto* selection = dynamic_cast<TfrmClearSelection*>(&shown)) {
                EXPECT_EQ(selection->cboPlayers->itemText(0), QStringLiteral("[All players]"));
                EXPECT_EQ(selection->cboGames->currentText(), QStringLiteral("Klondike")) << "the game first";
                if (c.Game == nullptr)
                    return int(QDialog::Rejected);
                selection->cboPlayers->setCurrentIndex(0);
                selection->cboGames->setCurrentIndex(
                    selection->cboGames->findText(QString::fromLatin1(c.Game)));
                return int(QDialog::Accepted);
            }
            auto& dialog = dynamic_cast<TfrmClearValues&>(shown);
            dialog.rbSelect->setChecked(true);
            // The click runs this same presenter again for the selection dialog before it returns,
            // so the result can be read only afterwards.
            dialog.btnOK->click();
            result = dialog.result();
            return result;
        });
        fnShowClearValuesDialog(nullptr);
        EXPECT_EQ(statFile(), c.After);
        EXPECT_EQ(result == QDialog::Accepted, c.Closed);
    }
}

TEST_F(ClearValuesDialog, AllValuesGoOnlyWhenThePlayerSaysYes)
{
    const std::string before = statFile();
    fnSetClearValuesPresenter([](QDialog& shown) {
        dynamic_cast<TfrmClearValues&>(shown).btnOK->click();
        return shown.result();
    });
    {
        // Answers No for this block; the recorder that answers Yes is set up once this one is
        // gone.
        TScopedMessageRecorder no(TMessageResult::No);
        fnShowClearValuesDialog(nullptr);
        ASSERT_EQ(no.Messages().size(), 1u);
        EXPECT_EQ(no.Messages().front().Buttons, TMessageButtons::YesNo);
    }
    EXPECT_EQ(statFile(), before);
    TScopedMessageRecorder yes(TMessageResult::Yes);
    fnShowClearValuesDialog(nullptr);
    EXPECT_EQ(statFile(), "[Version]\r\nVersion=0300\r\n");
}

} // namespace
