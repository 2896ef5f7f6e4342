/*
 * Sends mouse, key and wheel events through the application to a counting widget and checks which
 * of them the input filter drops while input is blocked, during a pause and while an overlay is
 * showing. The fixture installs the filter and makes a new game object before each of its tests,
 * then sets the filter mode back to normal. The last test needs no widget: it asks the filter's
 * two rules directly, one event type at a time, and so documents which input each of them takes.
 */
#include "play/session/headless_session.h"
#include "foundation/program_state.h"
#include "foundation/stopwatch.h"
#include "model/main_game.h"
#include "ui/input_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Sends a press and a release of the button to the widget, through the application as a real click
// goes.
void fnClick(QWidget* widget, Qt::MouseButton button)
{
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
    // A release names its button as the cause but no longer lists it among those held down, hence
    // NoButton here.
    QMouseEvent release(
        QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so the counters can be checked right after the call
    // without running the event loop.
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// The text is a space whatever the key, so it fits only the Key_Space that the tests pass.
void fnKey(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

void fnWheel(QWidget* widget)
{
    const QPointF at(10, 10);
    // The angle is in eighths of a degree: -120 is 15 degrees, one notch of a common wheel, turned
    // towards the user.
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

void fnMove(QWidget* widget)
{
    const QPointF at(10, 10);
    QMouseEvent move(
        QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

namespace {

// A widget that counts what reaches it.
class CountingWidget : public QWidget {
public:
    // Releases are not counted, so one fnClick or fnKey that gets through adds exactly 1.
    int presses = 0;
    int keys = 0;
    int paints = 0;
    int wheels = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void wheelEvent(QWheelEvent*) override { ++wheels; }
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void paintEvent(QPaintEvent*) override { ++paints; }
};

class InputFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fnInstallInputFilter();
        // mGuard is a member and so is constructed before SetUp runs: it sees the state from
        // before this replacement.
        gMainGame = std::make_unique<TMainGame>();
        // Large enough for the points (5, 5) and (10, 10) the events use, and shown because
        // repaint() does nothing on a hidden widget.
        widget.resize(100, 100);
        widget.show();
    }
    // The mode outlives the widget, so a test that ends with another mode would change what the
    // next one receives.
    void TearDown() override { fnSetInputFilterMode(TInputFilterMode::Normal); }
    // The flags and the game object go back as they were.
    TProgramStateGuard mGuard;
    // Declared after mGuard and therefore destroyed before it, while the test's game object is
    // still there.
    CountingWidget widget;
};

} // namespace

TEST_F(InputFilterTest, BlockedInputIsDroppedWhilePaintAndTimerPass)
{
    fnBlockInput();
    fnClick(&widget, Qt::LeftButton);
    fnClick(&widget, Qt::RightButton);
    fnKey(&widget, Qt::Key_Space);
    bool timerFired = false;
    QTimer::singleShot(0, [&] { timerFired = true; });
    // Taken after the input was sent, so that only the repaint and the events handled below can
    // raise the count.
    const int paintsBefore = widget.paints;
    widget.repaint();
    QApplication::processEvents();
    EXPECT_EQ(widget.presses, 0);
    EXPECT_EQ(widget.keys, 0);
    EXPECT_TRUE(timerFired);
    EXPECT_GT(widget.paints, paintsBefore);

    // Nothing dropped comes back when input is let through again.
    fnRestoreSavedOnMessage();
    // Events that had been queued instead of dropped would arrive here.
    QApplication::processEvents();
    EXPECT_EQ(widget.presses, 0);
    fnClick(&widget, Qt::LeftButton);
    fnKey(&widget, Qt::Key_Space);
    EXPECT_EQ(widget.presses, 1);
    EXPECT_EQ(widget.keys, 1);
}

TEST_F(InputFilterTest, APauseDropsInputInAnyModeWhilePaintPasses)
{
    // The input comes while the pause runs, as the window system delivers it meanwhile.
    const int paintsBefore = widget.paints;
    // Fires 1 ms into the 30 ms pause, which works only because fnWaitMs handles events while it
    // waits. update() merely schedules a paint.
    QTimer::singleShot(1, [this] {
        fnClick(&widget, Qt::LeftButton);
        fnKey(&widget, Qt::Key_Space);
        fnWheel(&widget);
        widget.update();
    });
    fnWaitMs(30);
    EXPECT_EQ(widget.presses, 0);
    EXPECT_EQ(widget.keys, 0);
    // The blocking rule alone lets the wheel through, as the table in WhichEventsEachFilterTakes
    // shows; a pause is stricter and drops it too.
    EXPECT_EQ(widget.wheels, 0);
    EXPECT_GT(widget.paints, paintsBefore);
    EXPECT_EQ(fnInputFilterMode(), TInputFilterMode::Normal);

    // Exactly 1 afterwards means both that input passes again and that nothing from the pause was
    // delivered late.
    fnClick(&widget, Qt::LeftButton);
    fnWheel(&widget);
    EXPECT_EQ(widget.presses, 1);
    EXPECT_EQ(widget.wheels, 1);
}

TEST_F(InputFilterTest, OverlayFilterEatsTheFirstPressAndEndsTheOverlay)
{
    fnSetFlag(kFlagEndDisplayShowing, true);
    gMainGame->PilesInfoShown = 1;
    gMainGame->HiddenCardsShown = 2;
    fnInstallOverlayFilter();
    // By the rules a move does not end the overlay, so it is the press after it that must.
    fnMove(&widget);
    fnClick(&widget, Qt::MiddleButton);
    EXPECT_EQ(widget.presses, 0);
    EXPECT_FALSE(fnGetFlag(kFlagEndDisplayShowing));
    EXPECT_EQ(gMainGame->PilesInfoShown, 0);
    EXPECT_EQ(gMainGame->HiddenCardsShown, 0);
}

TEST(InputFilterRules, WhichEventsEachFilterTakes)
{
    struct Case {
        QEvent::Type type;
        bool blocked;
        bool endsOverlay;
    };
    // An event that ends the overlay is also one that blocking drops, but not the reverse:
    // releases, moves and shortcuts are blocked yet leave the overlay up.
    const Case cases[] = {
        {QEvent::MouseButtonPress, true, true},
        {QEvent::MouseButtonDblClick, true, true},
        {QEvent::MouseButtonRelease, true, false},
        {QEvent::MouseMove, true, false},
        {QEvent::NonClientAreaMouseButtonPress, true, true},
        {QEvent::KeyPress, true, true},
        {QEvent::KeyRelease, true, false},
        {QEvent::Shortcut, true, false},
        {QEvent::Wheel, false, false},
        {QEvent::Paint, false, false},
        {QEvent::Timer, false, false},
        {QEvent::WindowActivate, false, false},
    };
    for (const Case& c : cases) {
        // A bare QEvent whatever its type says, so both rules may look only at type(); casting it
        // to a mouse or key event would read past the object.
        const QEvent event(c.type);
        EXPECT_EQ(AppMessageBlockInput(event), c.blocked) << c.type;
        EXPECT_EQ(AppMessageEndsOverlay(event), c.endsOverlay) << c.type;
    }
    // The first call reports that it ended an overlay; the second finds none left.
    fnSetFlag(kFlagEndDisplayShowing, true);
    EXPECT_TRUE(CancelOverlay());
    EXPECT_FALSE(CancelOverlay());
}
