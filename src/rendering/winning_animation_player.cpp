/*
 * Runs a won game's card animation by comparing a virtual timeline with a real clock. A pattern
 * object supplies batches of steps, the player moves its cursor through them and draws each card
 * that is due, and the window wrapper collects the touched area and copies it from the back buffer
 * once per frame. The end-display flag is shared by all of this: it must be set before the first
 * frame, and clearing it stops playback for good. The blocking entry point drives the frames from
 * a timer inside a local event loop.
 */
#include "rendering/winning_animation_player.h"

#include "foundation/app_config.h"
#include "foundation/ini_file.h"
#include "foundation/program_state.h"
#include "model/main_game.h"
#include "rendering/card_drawing.h"
#include "rendering/card_images.h"
#include "rendering/cards.h"
#include "rendering/status_bar.h"
#include "rendering/surfaces.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// How far the timeline may fall behind the clock (after the machine stalled) before it skips ahead:
// without it a stall would be followed by a burst of every card it held up.
constexpr std::int64_t kMaxLagMicros = 50000;
constexpr int kDefaultSeconds = 30;

// The frame interval of the screen the window is on, in milliseconds.
int frameIntervalMs()
{
    // A screen can be asked for only under a GUI application; with a plain core application the 16
    // ms fallback applies.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
        ? QGuiApplication::primaryScreen()
        : nullptr;
    const double rate = screen != nullptr ? screen->refreshRate() : 0.0;
    // A 60 Hz screen gives 1000 / 60 = 16.67, rounded to 17 ms. A rate below 1 is treated as
    // unknown, which also avoids dividing by zero.
    return rate >= 1.0 ? std::max(1, static_cast<int>(std::lround(1000.0 / rate))) : 16;
}

// A snapshot taken once, when the pattern is made; later changes to the window or card size do not
// reach the running pattern. Without a card set, LargePrint and FrameMicros keep their defaults.
TWinArea windowArea()
{
    TWinArea area;
    area.Width = gWindowSurface.width();
    area.Height = gWindowSurface.height();
    // The window surface begins at the table area's top, under the bars; the status bar lies over the
    // table area's bottom when it is shown.
    area.Top = 0;
    area.Bottom = area.Height;
    if (gMainGame && gMainGame->StatusBar && fnStatusBarPreferred())
        area.Bottom -= gMainGame->StatusBar->GetHeight();
    area.CardWidth = gCardWidth;
    area.CardHeight = gCardHeight;
    if (gMainGame && gMainGame->Cards) {
        area.LargePrint = gMainGame->Cards->IsLargePrintDeck();
        area.FrameMicros = gMainGame->Cards->Speed.AnimationDuration(11);
    }
    return area;
}

} // namespace

TWinningAnimationPlayer::TWinningAnimationPlayer(
    std::unique_ptr<TWinningAnimation> animation, std::int64_t durationMicros, TWinCardDrawer drawer)
    : mAnimation(std::move(animation))
    , mDuration(durationMicros)
    , mDrawer(std::move(drawer))
{
}

bool TWinningAnimationPlayer::timeIsUp() const
{
    // The limit is tested against the timeline, not the clock, so a card due exactly at mDuration
    // is no longer drawn and a duration of 0 draws none.
    return mCursor >= mDuration || !fnGetFlag(kFlagEndDisplayShowing);
}

bool TWinningAnimationPlayer::Advance(std::int64_t elapsedMicros)
{
    if (mEnded || !mAnimation || !fnGetFlag(kFlagEndDisplayShowing)) {
        mEnded = true;
        return false;
    }
    if (mCursor < elapsedMicros - kMaxLagMicros) {
        // The stopwatch start moves by the same amount as the cursor, so a wait in progress keeps
        // its remaining length. With the cursor at 100000 and the clock at 400000, both move on by
        // 250000 and the cursor lands at 350000.
        mRestart += elapsedMicros - kMaxLagMicros - mCursor;
        mCursor = elapsedMicros - kMaxLagMicros;
    }
    while (true) {
        // The batch is used up, so the next unit is fetched. Steps left over from an earlier call
        // are played first.
        if (mNext == mSteps.size()) {
            mSteps.clear();
            mNext = 0;
            mAnimation->NextSteps(mSteps);
            // A unit that shows nothing (a circle wholly off a tiny window) still takes a frame's time,
            // so the time limit is reached whatever the window's size.
            if (std::none_of(mSteps.begin(), mSteps.end(),
                    [](const TWinStep& step) { return step.What == TWinStep::Kind::Draw; }))
                mCursor += frameIntervalMs() * 1000LL;
            if (mSteps.empty()) {
                // With an empty batch mNext still equals the size, so the next call asks the
                // pattern again.
                if (mCursor > elapsedMicros)
                    return true;
                if (timeIsUp()) {
                    mEnded = true;
                    return false;
                }
                continue;
            }
        }
        const TWinStep& step = mSteps[mNext];
        switch (step.What) {
        case TWinStep::Kind::Draw:
            // Not due yet: mNext stays where it is, and the next call takes up this same card.
            if (mCursor > elapsedMicros)
                return true;
            if (timeIsUp()) {
                mEnded = true;
                return false;
            }
            mDrawer(step.Card, step.X, step.Y);
            ++mCardsDrawn;
            break;
        case TWinStep::Kind::Restart:
            mRestart = mCursor;
            break;
        case TWinStep::Kind::WaitSinceRestart:
            // The maximum keeps the timeline from running backwards when the wait is already over.
            // With a restart at 1000 and a wait of 500, a cursor at 1200 moves to 1500, but one at
            // 1800 stays.
            mCursor = std::max(mCursor, mRestart + step.Micros);
            break;
        case TWinStep::Kind::Pause:
            mCursor += step.Micros;
            break;
        }
        ++mNext;
        if (!fnGetFlag(kFlagEndDisplayShowing)) {
            mEnded = true;
            return false;
        }
    }
}

// The pattern is built from the window as it is now, and a negative number of seconds counts as 0.
// The drawing callback captures this, which is why the object must not be copied or moved.
TWindowWinningAnimation::TWindowWinningAnimation(const std::string& name, int seconds)
    : mPlayer(fnMakeWinningAnimation(fnResolveWinningAnimationName(name), windowArea()),
        static_cast<std::int64_t>(std::max(seconds, 0)) * 1000000,
        [this](int card, int x, int y) {
            // The pattern works in window coordinates while the back buffer holds the scrolled
            // table, so the scroll position is added for drawing but left out of mChanged.
            fnDrawLooseCardFace(card, x, y + fnTableScrollPosition(), gBackBuffer, TLooseCorners::Canvas);
            mChanged = mChanged.united(QRect(x, y, gCardWidth, gCardHeight));
        })
    , mTableBottom(gMainGame ? gMainGame->TableBottom : std::int16_t {0})
{
    fnSetFlag(kFlagEndDisplayShowing, true);
}

TWindowWinningAnimation::~TWindowWinningAnimation()
{
    finish();
}

bool TWindowWinningAnimation::Frame(std::int64_t elapsedMicros)
{
    // Even when this call ends the animation, cards drawn during it are still copied to the window
    // below before finish() runs.
    const bool goesOn = !mFinished && mPlayer.Advance(elapsedMicros);
    const QRect rect = mChanged.intersected(gWindowSurface.rect());
    mChanged = QRect();
    if (!rect.isEmpty()) {
        {
            QPainter painter(&gWindowSurface);
            painter.drawImage(rect.topLeft(), gBackBuffer, rect.translated(0, fnTableScrollPosition()));
        }
        fnRepaintWindowRect(rect);
    }
    if (!goesOn)
        finish();
    return goesOn;
}

void TWindowWinningAnimation::finish()
{
    // Both Frame and the destructor come here. The guard keeps the later call from overwriting a
    // table bottom or flag that was changed since.
    if (mFinished)
        return;
    mFinished = true;
    // Cards thrown over the edges must not make the table look longer than it is.
    if (gMainGame)
        gMainGame->TableBottom = mTableBottom;
    fnSetFlag(kFlagEndDisplayShowing, false);
}

void fnPlayWinningAnimation(const std::string& name, int seconds)
{
    std::string chosen = name;
    // With an empty name the seconds argument is ignored and replaced by the preference.
    if (chosen.empty()) {
        const C_TIni settings = fnSettingsFile();
        chosen = settings.ReadString("Preference", "Winning_Animations", kRandomWinningAnimation);
        seconds = settings.ReadInteger("Preference", "Winning_Animations_Time", kDefaultSeconds);
    }
    if (QCoreApplication::instance() == nullptr || gCardWidth <= 0 || gCardHeight <= 0
        || gBackBuffer.isNull())
        return;

    TWindowWinningAnimation animation(chosen, seconds);
    QEventLoop loop;
    QElapsedTimer clock;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.setInterval(frameIntervalMs());
    QObject::connect(&frames, &QTimer::timeout, &loop, [&] {
        if (!animation.Frame(clock.nsecsElapsed() / 1000))
            loop.quit();
    });
    clock.start();
    // The first frame is played directly. If it already ends the animation, the loop must not be
    // entered, since no timer would be running to quit it. If the loop ends for another reason,
    // the destructor of animation still restores the state.
    if (animation.Frame(0)) {
        frames.start();
        loop.exec();
    }
}
