#include "foundation/stopwatch.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

// Only lower bounds and ordering are checked: how long a wait overshoots depends on the machine.

TEST(Stopwatch, ElapsedTimeNeverGoesBack)
{
    C_TCounter counter;
    counter.Start();
    std::int64_t previous = counter.ElapsedMicroseconds();
    EXPECT_GE(previous, 0);
    for (int i = 0; i < 10000; ++i) {
        const std::int64_t now = counter.ElapsedMicroseconds();
        ASSERT_GE(now, previous);
        previous = now;
    }
}

TEST(Stopwatch, WaitMicrosecondsCountsFromTheLastStart)
{
    C_TCounter counter;
    counter.Start();
    counter.WaitMicroseconds(1000);
    const std::int64_t afterFirstWait = counter.ElapsedMicroseconds();
    EXPECT_GE(afterFirstWait, 1000);

    // Without a new start the time has already passed; a restart measures afresh.
    counter.WaitMicroseconds(1000);
    counter.WaitMicroseconds(-5);
    counter.Start();
    counter.WaitMicroseconds(500);
    EXPECT_GE(counter.ElapsedMicroseconds(), 500);
}

TEST(Stopwatch, FrameWaitLetsNoEventThrough)
{
    bool delivered = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&delivered] { delivered = true; }, Qt::QueuedConnection);

    C_TCounter counter;
    counter.Start();
    counter.WaitMicroseconds(3000);
    EXPECT_GE(counter.ElapsedMicroseconds(), 3000);
    EXPECT_FALSE(delivered);

    QCoreApplication::processEvents();
    EXPECT_TRUE(delivered);
}

TEST(Stopwatch, PauseLastsAtLeastItsTimeWhileTimersRun)
{
    static int endedCalls = 0;
    endedCalls = 0;
    fnSetPauseEndedHandler([] { ++endedCalls; });

    fnWaitMs(0);
    fnWaitMs(-5);
    EXPECT_EQ(endedCalls, 0);

    // A timer runs during the pause and sees it running; a pause nested in it adds no call: the
    // handler is called once, when the outer pause is over.
    bool timerSawPause = false;
    QTimer::singleShot(1, [&] {
        timerSawPause = fnPauseRunning();
        fnWaitMs(2);
    });
    C_TCounter counter;
    counter.Start();
    fnWaitMs(15);
    EXPECT_GE(counter.ElapsedMicroseconds(), 15000);
    EXPECT_TRUE(timerSawPause);
    EXPECT_FALSE(fnPauseRunning());
    EXPECT_EQ(endedCalls, 1);
    fnSetPauseEndedHandler(nullptr);
}

TEST(Stopwatch, PumpingWaitDeliversPendingEventsEvenForNoTime)
{
    for (int ms : {0, -5, 2}) {
        SCOPED_TRACE(ms);
        bool delivered = false;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&delivered] { delivered = true; }, Qt::QueuedConnection);
        C_TCounter counter;
        counter.Start();
        fnWaitProcessMessages(ms);
        EXPECT_TRUE(delivered);
        EXPECT_GE(counter.ElapsedMicroseconds(), 1000 * std::max(ms, 0));
    }
}
