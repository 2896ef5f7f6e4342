#pragma once

#include <cstdint>

// Timing of the animations and automatic sequences. They run on the user-interface thread inside the
// handler that started them, so there are three kinds of wait, none of which keeps a processor busy:
// the frame wait of an animation, which sleeps and lets no event through; the pause of an automatic
// sequence, which lets the window repaint and the timers run but drops the player's input; and a wait
// that keeps the whole window alive by processing every event.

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

    // Sleeps until at least `microseconds` have passed since the last Start; no event is processed
    // meanwhile. Called again without a new Start it returns at once; a count of 0 or less returns at
    // once.
    void WaitMicroseconds(std::int32_t microseconds);

private:
    // Clock ticks per second, the start reading and the latest reading, all in clock ticks.
    std::int64_t mFrequency = 0;
    std::int64_t mStartReading = 0;
    std::int64_t mLatestReading = 0;
};

// Pauses `ms` milliseconds. With an application object, on its thread, the thread waits in a nested
// event loop: paint events, timers and posted calls are delivered, while the input filter drops the
// player's mouse and keyboard input (it asks fnPauseRunning) and the main window puts off a close. Without
// an application object the thread sleeps. A count of 0 or less returns at once.
void fnWaitMs(int ms);

// Whether a pause of fnWaitMs is running (pauses may nest through a timer that runs during one).
bool fnPauseRunning();

// Called when the outermost pause ends, so that what was put off during it (a close of the window) can
// be carried out; a null handler (the default) does nothing.
using TPauseEndedHandler = void (*)();
void fnSetPauseEndedHandler(TPauseEndedHandler handler);

// Waits `ms` milliseconds while delivering every event of the application, so the window stays alive
// and any handler of the program may run meanwhile. Pending events are processed at least once, even
// for a count of 0 or less. Without an application object it only sleeps.
void fnWaitProcessMessages(int ms);
