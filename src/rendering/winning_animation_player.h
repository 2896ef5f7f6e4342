#pragma once

#include "rendering/winning_animations.h"

#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Plays a winning animation. The steps of the pattern are scheduled on a timeline that starts at 0; the
// player is advanced to the current time (microseconds since the start) by a timer at the screen's
// rate and plays every step that is due by then, so the cards come at the pattern's pace however often
// the timer fires, and nothing runs between two frames. The animation ends once its time is up or the
// end-display flag is cleared (by the player's click or key); both are tested before every card.

// Draws a face (1..52) with its top-left corner at (x, y) of the window.
using TWinCardDrawer = std::function<void(int card, int x, int y)>;

class TWinningAnimationPlayer {
public:
    TWinningAnimationPlayer(
        std::unique_ptr<TWinningAnimation> animation, std::int64_t durationMicros, TWinCardDrawer drawer);

    // Plays every step due by elapsedMicros; false once the animation has ended (and from then on).
    bool Advance(std::int64_t elapsedMicros);

    int CardsDrawn() const { return mCardsDrawn; }

private:
    bool timeIsUp() const;

    std::unique_ptr<TWinningAnimation> mAnimation;
    std::int64_t mDuration;
    TWinCardDrawer mDrawer;
    std::vector<TWinStep> mSteps;
    std::size_t mNext = 0;
    // The time the next step is due, and the time the stopwatch last started.
    std::int64_t mCursor = 0;
    std::int64_t mRestart = 0;
    int mCardsDrawn = 0;
    bool mEnded = false;
};

// A winning animation on the window: the named pattern (one of the six or "(Random)") for that many
// seconds, drawn on the back buffer, where the cards stay when the window repaints, and shown on the
// window once per frame. The end-display flag is set from the start to the end. The game's table bottom
// is left as it was, however far over the edges the cards went.
class TWindowWinningAnimation {
public:
    TWindowWinningAnimation(const std::string& name, int seconds);
    ~TWindowWinningAnimation();
    TWindowWinningAnimation(const TWindowWinningAnimation&) = delete;
    TWindowWinningAnimation& operator=(const TWindowWinningAnimation&) = delete;

    // Draws the frame due elapsedMicros after the start; false once the animation is over, which then
    // clears the end-display flag.
    bool Frame(std::int64_t elapsedMicros);

    int CardsDrawn() const { return mPlayer.CardsDrawn(); }

private:
    void finish();

    QRect mChanged;
    TWinningAnimationPlayer mPlayer;
    std::int16_t mTableBottom = 0;
    bool mFinished = false;
};

// The game end's entry point: plays the named animation for that many seconds, a frame at every tick of
// a timer at the screen's rate, processing the window's events in between (the caller's input filter
// turns a click or key into the end of the animation). An empty name takes both from the preferences
// "Winning_Animations" (default "(Random)") and "Winning_Animations_Time" (default 30). The caller
// repaints the table afterwards. Without an application object, card images or a back buffer nothing is
// played.
void fnPlayWinningAnimation(const std::string& name, int seconds);
