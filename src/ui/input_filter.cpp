/*
 * Sorts every event sent through the application into dropped or passed on, judged by one
 * file-wide mode and by whether a pause is running. Mode changes all go through
 * fnSetInputFilterMode, so the return to normal is noticed in one place and reported to the
 * restored handler. eventFilter only reads the mode; ending an overlay does not change it, so the
 * code that switched the filter in must also switch it back.
 */
#include "ui/input_filter.h"

#include "foundation/program_state.h"
#include "foundation/stopwatch.h"
#include "model/main_game.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

TInputFilterMode gSavedOnMessage = TInputFilterMode::Normal;

namespace {

TInputFilterMode gMode = TInputFilterMode::Normal;
// Owned by the application object, its parent; being non-null also marks the filter as installed.
TAppInputFilter* gFilter = nullptr;
TInputRestoredHandler gRestoredHandler = nullptr;
std::function<void()> gOverlayEnded;

bool fnIsMousePress(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so it has to count as a press too.
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::TabletPress:
    case QEvent::TouchBegin:
        return true;
    default:
        return false;
    }
}

} // namespace

bool AppMessageBlockInput(const QEvent& event)
{
    if (fnIsMousePress(event.type()))
        return true;
    switch (event.type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

bool AppMessageEndsOverlay(const QEvent& event)
{
    if (!fnIsMousePress(event.type()) && event.type() != QEvent::KeyPress)
        return false;
    // The result is not used: the press or key is dropped even when no end display was showing.
    CancelOverlay();
    return true;
}

bool CancelOverlay()
{
    const bool wasShowing = fnGetFlag(kFlagEndDisplayShowing);
    fnSetFlag(kFlagEndDisplayShowing, false);
    // The flag is read, then cleared, before this call, so the handler already finds the display
    // ended and a second cancel does not call it again.
    if (wasShowing && gOverlayEnded)
        gOverlayEnded();
    if (gMainGame) {
        if (gMainGame->HiddenCardsShown > 0)
            gMainGame->HiddenCardsShown = 0;
        if (gMainGame->PilesInfoShown > 0)
            gMainGame->PilesInfoShown = 0;
    }
    return wasShowing;
}

void fnSetOverlayEndedHandler(std::function<void()> handler)
{
    gOverlayEnded = std::move(handler);
}

void fnInstallInputFilter()
{
    // Without an application object nothing is recorded, so a later call can still install the
    // filter.
    if (gFilter || !QCoreApplication::instance())
        return;
    gFilter = new TAppInputFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(gFilter);
    // A close put off during a pause of a sequence that runs with the filter in normal mode is carried
    // out once the pause is over, as it would be when the mode returns to normal.
    fnSetPauseEndedHandler([] {
        if (gMode == TInputFilterMode::Normal && gRestoredHandler)
            gRestoredHandler();
    });
}

TInputFilterMode fnInputFilterMode()
{
    return gMode;
}

bool fnInputBlocked()
{
    return gMode == TInputFilterMode::BlockInput || fnPauseRunning();
}

void fnSetInputFilterMode(TInputFilterMode mode)
{
    // Must be worked out before gMode is overwritten; setting normal over normal reports nothing.
    const bool restored = gMode != TInputFilterMode::Normal && mode == TInputFilterMode::Normal;
    gMode = mode;
    // The new mode is already in force when the handler runs. A pause may still be running, so
    // fnInputBlocked can still be true here; the pause-ended handler then calls it again.
    if (restored && gRestoredHandler)
        gRestoredHandler();
}

void fnBlockInput()
{
    fnSetInputFilterMode(TInputFilterMode::BlockInput);
}

void fnRestoreSavedOnMessage()
{
    fnSetInputFilterMode(gSavedOnMessage);
}

void fnInstallOverlayFilter()
{
    fnSetInputFilterMode(TInputFilterMode::EndsOverlay);
}

void fnSetInputRestoredHandler(TInputRestoredHandler handler)
{
    gRestoredHandler = handler;
}

bool TAppInputFilter::eventFilter(QObject* watched, QEvent* event)
{
    // A pause drops input like a blocked sequence, whatever the mode, and the wheel too: a scroll would
    // move the table under the sequence between two of its steps.
    if (fnPauseRunning() && (AppMessageBlockInput(*event) || event->type() == QEvent::Wheel))
        return true;
    switch (gMode) {
    case TInputFilterMode::BlockInput:
        if (AppMessageBlockInput(*event))
            return true;
        break;
    case TInputFilterMode::EndsOverlay:
        if (AppMessageEndsOverlay(*event))
            return true;
        break;
    case TInputFilterMode::Normal:
        break;
    }
    return QObject::eventFilter(watched, event);
}
