/*
 * These tests check when the newsletter prompt appears at program start, when its "do not display"
 * box is offered, and what is written to the settings afterwards. A presenter set by the test
 * stands in for the player: it receives the dialog, notes whether the box is hidden and sets the
 * tick, and the calling function then stores the outcome. The last test shows both newsletter
 * forms over a running table window and samples their picture.
 */
#include "ui/news_dialog.h"

#include "foundation/app_config.h"
#include "foundation/files.h"
#include "foundation/ini_file.h"
#include "foundation/settings_store.h"
#include "table_window_fixture.h"

#include <QCheckBox>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// An empty data folder with its settings file; the prompt is answered by the test.
class NewsPrompt : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A QTemporaryDir that could not be created has an empty path, which would turn the data
        // folder into "/". The fatal check stops the test before that happens.
        ASSERT_TRUE(mData.isValid());
        gDataFolder = mData.path().toStdString() + "/";
        fnResetSettings();
    }
    void TearDown() override
    {
        fnSetNewsPresenter({});
        gDataFolder.clear();
    }

    QTemporaryDir mData;
};

// A key of [Preference] ("-" when it is missing).
std::string fnPreference(const char* key)
{
    return fnSettingsFile().ReadString("Preference", key, "-");
}

} // namespace

// News_First_Display acts as the mark of an earlier prompt: missing or "Y", the prompt comes
// without its box and sets the key to "N". With "N" the box is offered, and a tick sets
// News_Question to "N", after which no prompt comes. For example, run 5 with "Y" and "Y" ignores
// the tick and ends at "Y" and "N"; the same run with "Y" and "N" ends at "N" and "N".
TEST_F(NewsPrompt, ShowsFromTheFifthRunAndIsSilencedOnlyFromTheSecondPrompt)
{
    // Run count and the two keys before; whether the player ticks the box; then whether the prompt came,
    // whether its box showed and the two keys after ("-" = missing).
    const struct {
        int RunCount;
        const char* QuestionBefore;
        const char* FirstDisplayBefore;
        bool Tick;
        bool Shown;
        bool BoxShown;
        const char* QuestionAfter;
        const char* FirstDisplayAfter;
    } cases[] = {
        {4, "-", "-", true, false, false, "-", "-"},
        {5, "-", "-", true, true, false, "-", "N"},
        {5, "Y", "Y", true, true, false, "Y", "N"},
        {5, "Y", "N", false, true, true, "Y", "N"},
        {5, "Y", "N", true, true, true, "N", "N"},
        {9, "-", "N", true, true, true, "N", "N"},
        {9, "N", "N", false, false, false, "N", "N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.RunCount) + " " + c.QuestionBefore + " " + c.FirstDisplayBefore);
        {
            C_TIni file = fnSettingsFile();
            // The rows share one settings file, so the keys left by the previous row must go
            // first; a "-" row then really starts with the key missing. The run count lies in
            // another section and is overwritten for each row.
            file.EraseSection("Preference");
            file.WriteInteger("Parameters", "Run_Exe", c.RunCount);
            if (std::string(c.QuestionBefore) != "-")
                file.WriteString("Preference", "News_Question", c.QuestionBefore);
            if (std::string(c.FirstDisplayBefore) != "-")
                file.WriteString("Preference", "News_First_Display", c.FirstDisplayBefore);
        }
        bool presented = false;
        bool boxShown = false;
        fnSetNewsPresenter([&](TfrmNews& dialog) {
            presented = true;
            // isHidden asks about the box itself, whereas isVisible would also be false merely
            // because the dialog is not on screen.
            boxShown = !dialog.chkNotDisplay->isHidden();
            // A program can tick a hidden box; only a box the player saw counts.
            dialog.chkNotDisplay->setChecked(c.Tick);
        });
        EXPECT_EQ(fnNewsletterPromptAtStart(nullptr), c.Shown);
        EXPECT_EQ(presented, c.Shown);
        EXPECT_EQ(boxShown, c.BoxShown);
        EXPECT_EQ(fnPreference("News_Question"), c.QuestionAfter);
        EXPECT_EQ(fnPreference("News_First_Display"), c.FirstDisplayAfter);
    }
}

TEST_F(NewsPrompt, TheHelpCommandShowsTheDialogWithoutItsBoxAndStoresNothing)
{
    // Starting from true makes the later false prove that the presenter ran, not just that nothing
    // happened.
    bool boxShown = true;
    fnSetNewsPresenter([&](TfrmNews& dialog) {
        boxShown = !dialog.chkNotDisplay->isHidden();
        dialog.chkNotDisplay->setChecked(true);
    });
    fnShowNewsletter(nullptr);
    EXPECT_FALSE(boxShown);
    EXPECT_EQ(fnPreference("News_Question"), "-");
    EXPECT_EQ(fnPreference("News_First_Display"), "-");
}

// Both newsletter forms show the program's picture in their top-left corner.
TEST_F(TableWindowFixture, TheNewsletterFormsShowTheProgramsPicture)
{
    std::vector<int> colours;
    EXPECT_EQ(run([&] {
        TfrmNews prompt(frmMain);
        TfrmNews2 signUp(frmMain);
        // The element type is spelled out because the two pointers have different types, from
        // which a plain braced list could not deduce one.
        for (QDialog* form : std::initializer_list<QDialog*> {&prompt, &signUp}) {
            form->show();
            QTest::qWait(20);
            const auto* picture = form->findChild<QWidget*>(QStringLiteral("imgProgram"));
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->size(), QSize(72, 72));
            EXPECT_LT(picture->x(), 30);
            EXPECT_LT(picture->y(), 30);
            // Grabbing the form over the picture's area captures what is drawn there, not just
            // what the picture widget holds. Every fourth pixel in both directions is enough to
            // tell a picture from a plain corner: at one image pixel per unit, 72 x 72 gives 18 x
            // 18 samples.
            const QImage shown = form->grab(picture->geometry()).toImage();
            QSet<QRgb> distinct;
            for (int y = 0; y < shown.height(); y += 4)
                for (int x = 0; x < shown.width(); x += 4)
                    distinct.insert(shown.pixel(x, y));
            colours.push_back(static_cast<int>(distinct.size()));
            form->hide();
        }
    }),
        0);
    // A fatal check inside the lambda leaves only the lambda, so the count is checked here before
    // the two entries are indexed.
    ASSERT_EQ(colours.size(), 2U);
    EXPECT_GT(colours[0], 3) << "a blank corner";
    EXPECT_GT(colours[1], 3) << "a blank corner";
}
