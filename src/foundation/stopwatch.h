#pragma once

#include <cstdint>

// Timing of the animations and automatic sequences. They run on the user-interface thread inside the
// handler that started them, so there are two kinds of wait: busy waits that let no event through
// (animation frames and the pauses of automatic play) and a wait that keeps the window alive by
// processing pending events.

// A microsecond stopwatch on the monotonic clock. One instance serves one animation or wait: Start it,
// do the work of a step, then wait for the step's duration, so the frame rate stays even whatever the
// drawing took.
class C_TCounter {
public:
    C_TCounter() = default;

    // Takes the current clock reading as the start.
    void Start();

    // The microseconds since the last Start, rounded to the nearest microsecond. Before the first Start
    // the start reading is 0, so the result is the clock's whole reading and any wait returns at once.
    std::int64_t ElapsedMicroseconds();

    // Busy-waits until at least `microseconds` have passed since the last Start. Called again without
    // a new Start it returns at once; a count of 0 or less returns at once.
    void WaitMicroseconds(std::int32_t microseconds);

private:
    // Clock ticks per second, the start reading and the latest reading, all in clock ticks.
    std::int64_t mFrequency = 0;
    std::int64_t mStartReading = 0;
    std::int64_t mLatestReading = 0;
};

// Busy-waits `ms` milliseconds without processing any event: the window neither repaints nor reacts
// meanwhile. A count of 0 or less returns at once. Needs no application object.
void fnWaitMs(int ms);

// Waits `ms` milliseconds while processing the pending events of the application over and over, so the
// window stays alive and any handler of the program may run meanwhile. Events are processed at least
// once, even for a count of 0 or less. Without an application object it only waits.
void fnWaitProcessMessages(int ms);
