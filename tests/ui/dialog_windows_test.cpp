#include "table_window_fixture.h"

#include "ui/about_dialog.h"
#include "ui/background_chooser.h"
#include "ui/card_back_chooser.h"
#include "ui/card_set_chooser.h"
#include "ui/card_size_dialog.h"
#include "ui/card_size_list_dialog.h"
#include "ui/chooser_form.h"
#include "ui/clear_values_dialog.h"
#include "ui/game_information_dialog.h"
#include "ui/high_score_dialog.h"
#include "ui/log_statistics_dialog.h"
#include "ui/memory_end_dialog.h"
#include "ui/message_boxes.h"
#include "ui/news_dialog.h"
#include "ui/options_dialog.h"
#include "ui/players_statistics_dialog.h"
#include "ui/progression_zoom_dialog.h"
#include "ui/sequences_statistics_dialog.h"
#include "ui/session_statistics_dialog.h"
#include "ui/statistics_dialog.h"
#include "ui/statistics_totals_dialog.h"
#include "ui/upgrade_dialog.h"

#include <QListWidget>

#include <memory>

// The dialogs as windows: every one fits the smallest screen the program supports (800 x 600 with the
// taskbar down the left side, the window's frame and title bar included), and a modal one cannot be left
// minimized.

namespace {

// The smallest screen, less a taskbar of the usual width on its left.
constexpr int kWorkAreaWidth = 800 - 62;
constexpr int kWorkAreaHeight = 600;
// What the window manager adds around a dialog: borders and the title bar.
constexpr int kFrameWidth = 2 * 4;
constexpr int kFrameHeight = 30 + 4;

struct TDialogCase {
    const char* Name;
    std::function<std::unique_ptr<QDialog>()> Make;
};

template <class T, class... Args> std::function<std::unique_ptr<QDialog>()> make(Args... args)
{
    return [args...] { return std::make_unique<T>(frmMain, args...); };
}

} // namespace

TEST_F(TableWindowFixture, EveryDialogFitsAnEightHundredBySixHundredScreenWithTheTaskbarOnTheLeft)
{
    TTestedPairs pairs;
    const TDialogCase cases[] = {
        {"Game chooser", make<TfrmOpenGame>()},
        {"Statistics", make<TfrmStatistics>()},
        {"Players' statistics", [] { return std::make_unique<TfrmStatisOperat>(frmMain, std::vector<std::string> {"Ann", "Bob"}, "Klondike"); }},
        {"Session statistics", make<TfrmStatSession>(0, std::string("Ann"))},
        {"Sequences statistics", make<TfrmStatSequences>(0, std::string("Ann"))},
        {"% Won", [&pairs] { return std::make_unique<TfrmStatTotals>(frmMain, TfrmStatTotals::TKind::Won, "Ann", pairs); }},
        {"% Average Won", [&pairs] { return std::make_unique<TfrmStatTotals>(frmMain, TfrmStatTotals::TKind::Average, "Ann", pairs); }},
        {"Game information", make<TfrmAboutGame>()},
        {"Progression zoom", make<TfrmStatisProgression>()},
        {"High scores", make<TfrmHiScore>()},
        {"Clear values", make<TfrmClearValues>()},
        {"Clear selection", make<TfrmClearSelection>()},
        {"Log", make<TfrmStatisLog>(std::string(), std::string())},
        {"Options", make<TfrmOptions>()},
        {"Card back", make<TfrmChooseCardBack>()},
        {"Background", make<TfrmChooseBackground>()},
        {"Card size", make<TfrmChooseCardsSize>()},
        {"Card sizes of all games", make<TfrmChooseCardsSize2>()},
        {"Memory game result", make<TfrmMemoryEnd>()},
        {"About", make<TfrmAbout>()},
        {"Newsletter", make<TfrmNews>()},
        {"Newsletter sign-up", make<TfrmNews2>()},
        {"Upgrade", make<TfrmUpgrade>()},
        {"Message box", [] {
             TMessageRequest request;
             request.Kind = TMessageKind::Confirmation;
             request.Buttons = TMessageButtons::YesNo;
             for (int i = 0; i < 40; ++i)
                 request.Text += "The game in progress cannot be saved in this folder. ";
             return std::make_unique<TfrmMessageBox>(request, frmMain);
         }},
    };
    // The card-set chooser's first size follows the screen's height; the test screen may be higher.
    const QSize cardSets = fnCardSetChooserFirstSize(kWorkAreaHeight);
    EXPECT_LE(cardSets.width() + kFrameWidth, kWorkAreaWidth);
    EXPECT_LE(cardSets.height() + kFrameHeight, kWorkAreaHeight);
    EXPECT_EQ(run([&] {
        dealKlondike("1000000000001");
        for (const TDialogCase& c : cases) {
            std::unique_ptr<QDialog> dialog = c.Make();
            dialog->show();
            QTest::qWait(20);
            const QSize size = dialog->frameGeometry().size();
            // Kept beside the tests for a look at every dialog on the small screen.
            dialog->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/dialog_")
                + QString::fromLatin1(c.Name).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".png"));
            EXPECT_LE(size.width() + kFrameWidth, kWorkAreaWidth) << c.Name;
            EXPECT_LE(size.height() + kFrameHeight, kWorkAreaHeight) << c.Name;
            dialog->hide();
        }
    }),
        0);
}

// Some window managers offer a minimize button on every dialog; minimizing a modal one would leave the
// program blocked and off the screen.
TEST(DialogWindows, AMinimizedModalDialogComesBackAtOnce)
{
    C_TAdvancedForm dialog;
    bool restored = false;
    QTimer::singleShot(0, [&] {
        dialog.setWindowState(Qt::WindowMinimized);
        QTest::qWait(50);
        restored = dialog.isVisible() && !dialog.isMinimized();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_TRUE(restored);
}

// The operator boxes of the calculation games are narrow; each sign shows whole in its row.
TEST_F(TableWindowFixture, TheOperatorBoxesShowEverySignWhole)
{
    EXPECT_EQ(run([] {
        for (const char* name : {"lbListBox1", "lbListBox2", "lbListBox3"}) {
            auto* box = frmMain->findChild<QListWidget*>(QString::fromLatin1(name));
            ASSERT_NE(box, nullptr) << name;
            box->show();
            QTest::qWait(10);
            for (int row = 0; row < box->count(); ++row) {
                const QListWidgetItem* item = box->item(row);
                const QRect place = box->visualItemRect(item);
                const int needed = box->fontMetrics().horizontalAdvance(item->text());
                EXPECT_GE(place.width(), needed + 2) << name << " " << item->text().toStdString();
                EXPECT_TRUE(box->viewport()->rect().contains(place)) << name << " " << item->text().toStdString();
            }
            box->hide();
        }
    }),
        0);
}
