#include "foundation/stopwatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t clockReading()
{
    return static_cast<std::int64_t>(Clock::now().time_since_epoch().count());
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
    while (ElapsedMicroseconds() < static_cast<std::int64_t>(microseconds)) { }
}

void fnWaitMs(int ms)
{
    if (ms <= 0) {
        return;
    }
    C_TCounter counter;
    counter.Start();
    const std::int64_t wanted = static_cast<std::int64_t>(ms) * 1000;
    while (counter.ElapsedMicroseconds() < wanted) { }
}

void fnWaitProcessMessages(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        if (QCoreApplication::instance() != nullptr) {
            QCoreApplication::processEvents();
        }
    } while (timer.elapsed() < static_cast<qint64>(ms));
}
