#include "foundation/stopwatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

int gPauseDepth = 0;
TPauseEndedHandler gPauseEnded = nullptr;

std::int64_t clockReading()
{
    return static_cast<std::int64_t>(Clock::now().time_since_epoch().count());
}

bool onApplicationThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

// Runs a nested event loop until `ms` milliseconds have passed on `timer`. The loop sleeps in the event
// dispatcher between events. A loop that returns early (the application is quitting, so a nested loop
// ends at once) leaves the rest of the time to a plain sleep rather than to a spin.
void runEventLoopUntil(const QElapsedTimer& timer, int ms)
{
    const qint64 remaining = static_cast<qint64>(ms) - timer.elapsed();
    if (remaining <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(remaining), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    const qint64 left = static_cast<qint64>(ms) - timer.elapsed();
    if (left > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(left));
}

} // namespace

void C_TCounter::Start()
{
    mStartReading = clockReading();
}

std::int64_t C_TCounter::ElapsedMicroseconds()
{
    mLatestReading = clockReading();
    mFrequency = static_cast<std::int64_t>(Clock::period::den / Clock::period::num);
    // Rounding the tick difference through the library's duration arithmetic keeps the result exact
    // and free of the overflow that multiplying the difference by a million first would risk.
    const Clock::duration elapsed(mLatestReading - mStartReading);
    return std::chrono::round<std::chrono::microseconds>(elapsed).count();
}

void C_TCounter::WaitMicroseconds(std::int32_t microseconds)
{
    // A sleep may end early (a signal), so it is repeated for what is left.
    for (std::int64_t left = microseconds - ElapsedMicroseconds(); left > 0;
         left = microseconds - ElapsedMicroseconds())
        std::this_thread::sleep_for(std::chrono::microseconds(left));
}

void fnWaitMs(int ms)
{
    if (ms <= 0)
        return;
    if (!onApplicationThread()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    QElapsedTimer timer;
    timer.start();
    ++gPauseDepth;
    runEventLoopUntil(timer, ms);
    --gPauseDepth;
    if (gPauseDepth == 0 && gPauseEnded != nullptr)
        gPauseEnded();
}

bool fnPauseRunning()
{
    return gPauseDepth > 0;
}

void fnSetPauseEndedHandler(TPauseEndedHandler handler)
{
    gPauseEnded = handler;
}

void fnWaitProcessMessages(int ms)
{
    QElapsedTimer timer;
    timer.start();
    if (!onApplicationThread()) {
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    QCoreApplication::processEvents();
    runEventLoopUntil(timer, ms);
}
