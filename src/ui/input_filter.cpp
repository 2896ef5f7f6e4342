#include "ui/input_filter.h"

#include "engine/main_game.h"
#include "foundation/program_state.h"

#include <QCoreApplication>
#include <QEvent>

TInputFilterMode gSavedOnMessage = TInputFilterMode::Normal;

namespace {

TInputFilterMode gMode = TInputFilterMode::Normal;
TAppInputFilter* gFilter = nullptr;
TInputRestoredHandler gRestoredHandler = nullptr;

bool fnIsMousePress(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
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
    CancelOverlay();
    return true;
}

bool CancelOverlay()
{
    const bool wasShowing = fnGetFlag(kFlagEndDisplayShowing);
    fnSetFlag(kFlagEndDisplayShowing, false);
    if (gMainGame) {
        if (gMainGame->HiddenCardsShown > 0)
            gMainGame->HiddenCardsShown = 0;
        if (gMainGame->PilesInfoShown > 0)
            gMainGame->PilesInfoShown = 0;
    }
    return wasShowing;
}

void fnInstallInputFilter()
{
    if (gFilter || !QCoreApplication::instance())
        return;
    gFilter = new TAppInputFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(gFilter);
}

TInputFilterMode fnInputFilterMode()
{
    return gMode;
}

void fnSetInputFilterMode(TInputFilterMode mode)
{
    const bool restored = gMode != TInputFilterMode::Normal && mode == TInputFilterMode::Normal;
    gMode = mode;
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
