#include "table_window_fixture.h"

#include "engine/status_bar.h"
#include "ui/clock_timer.h"
#include "ui/status_bars.h"

#include <QPaintEvent>
#include <QRegion>

// While the player does nothing, the one-second clock is the only thing the window repaints: its tick
// paints the time where it is shown, not the table and not the status bar, which shows no time.

namespace {

// The paints a widget gets, and the area they cover together.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    int Count = 0;
    QRegion Painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++Count;
            Painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

class IdleRepaints : public TableWindowFixture {};

} // namespace

TEST_F(IdleRepaints, AClockTickRepaintsNeitherTableNorStatusBarAndAPanelTextOnlyItsPanel)
{
    EXPECT_EQ(run([] {
        dealKlondike("1234567");
        fnSetFlag(kFlagClockRunning, true);
        fnSetTime(kTimeClockStart, fnTimeOfDayNow());
        int seconds = 0;
        gClockHooks.Now = [&seconds] { return fnGetTime(kTimeClockStart) + seconds / 86400.0; };
        // The first tick may still bring the hint under the pointer up to date.
        frmMain->UpdateClock(true);
        QTest::qWait(30);

        PaintWatch table(frmMain->Table());
        PaintWatch bar(frmMain->StatusBar());
        for (seconds = 1; seconds <= 3; ++seconds) {
            frmMain->UpdateClock(true);
            QTest::qWait(30);
        }
        gClockHooks.Now = nullptr;
        EXPECT_NE(gCaptionTexts.Time.find("0:00:03"), std::string::npos) << gCaptionTexts.Time;
        EXPECT_EQ(table.Count, 0);
        EXPECT_EQ(bar.Count, 0);

        gStatusPanelTexts[1] = gStatusPanelTexts[1] == "9" ? "8" : "9";
        frmMain->StatusBar()->RepaintChangedPanels();
        QTest::qWait(30);
        EXPECT_EQ(table.Count, 0);
        EXPECT_GE(bar.Count, 1);
        EXPECT_TRUE(frmMain->StatusBar()->PanelRect(1).contains(bar.Painted.boundingRect()))
            << bar.Painted.boundingRect().x() << "," << bar.Painted.boundingRect().width();
    }),
        0);
}
