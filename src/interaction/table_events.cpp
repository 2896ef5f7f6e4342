/*
 * Translates Qt events into calls on the table's mouse and key handlers and tells the caller
 * whether the table took each event. fnRouteTableEvent picks a route by event type; the routes
 * convert buttons, modifiers and positions, then call fnTablePress, fnTableRelease or the key
 * functions. fnTableClick enters through the same press and release functions, so a scripted click
 * meets the same steps as a real one. The state shared between events lives in gMainGame, such as
 * the held card and the result of the last release.
 */
#include "interaction/table_events.h"

#include "interaction/auto_clicks.h"
#include "interaction/shown_moves.h"
#include "interaction/table_keys.h"
#include "interaction/table_mouse.h"
#include "model/main_game.h"
#include "play/session/scroll_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace {

// How far one step of the wheel scrolls the table.
constexpr int kWheelStep = 60;

TTableShift tableShift(Qt::KeyboardModifiers modifiers)
{
    TTableShift shift;
    shift.Shift = modifiers.testFlag(Qt::ShiftModifier);
    shift.Ctrl = modifiers.testFlag(Qt::ControlModifier);
    shift.Alt = modifiers.testFlag(Qt::AltModifier);
    return shift;
}

// Any other button gives false and leaves the output untouched, so routePress has to stop before
// using it.
bool tableButton(Qt::MouseButton qtButton, TTableButton& button)
{
    switch (qtButton) {
    case Qt::LeftButton:
        button = TTableButton::Left;
        return true;
    case Qt::RightButton:
        button = TTableButton::Right;
        return true;
    case Qt::MiddleButton:
        button = TTableButton::Middle;
        return true;
    default:
        return false;
    }
}

void routePress(const QMouseEvent& press)
{
    TTableButton button = TTableButton::Left;
    if (!tableButton(press.button(), button))
        return;
    const QPoint at = press.position().toPoint();
    fnTablePress(button, press.type() == QEvent::MouseButtonDblClick, tableShift(press.modifiers()), at.x(),
        at.y());
}

void routeRelease(const QMouseEvent& release)
{
    const QPoint at = release.position().toPoint();
    fnTableRelease(at.x(), at.y());
}

bool routeKey(const QKeyEvent& key)
{
    bool taken = fnTableKeyDown(key.key(), tableShift(key.modifiers()));
    // fnTableKeyPress stands before the "or" so that it runs even when key down already took the
    // key. The earlier answer still counts: a key it declines stays taken if key down had taken
    // it.
    if (!key.text().isEmpty())
        taken = fnTableKeyPress(key.key()) || taken;
    return taken;
}

// The keys that run a command of the key table belong to the table, whatever shortcut a window action has
// for them; the keys the table takes to do nothing are left to the window's shortcuts.
bool claimShortcut(QKeyEvent& key)
{
    TTableCommand command = TTableCommand::None;
    bool needsEnabled = false;
    // Availability is not asked here, so the key of a disabled command is claimed too and does not
    // fall through to a window shortcut.
    if (!fnTableKeyCommand(key.key(), tableShift(key.modifiers()), command, needsEnabled)
        || command == TTableCommand::None)
        return false;
    key.accept();
    return true;
}

bool routeWheel(const QWheelEvent& wheel)
{
    if (!gMainGame || gMainGame->HeldCard != 0 || !gMainGame->ScrollBar || !gMainGame->ScrollBar->Visible)
        return false;
    // Only the sign of the turn is used, so a large delta still scrolls one step. A purely
    // horizontal turn has a vertical delta of 0 and is left unhandled.
    const int delta = wheel.angleDelta().y();
    if (delta == 0)
        return false;
    C_TScrollBar& bar = *gMainGame->ScrollBar;
    // The clamp keeps the position within the bar: from 30, a turn away from the player gives -30
    // and so 0. At either end the event still counts as handled, though nothing moves.
    const int position = std::clamp(bar.Position + (delta < 0 ? kWheelStep : -kWheelStep), 0, bar.Maximum);
    if (position != bar.Position)
        bar.SetPosition(position);
    return true;
}

} // namespace

void fnTablePress(TTableButton button, bool doubleClick, TTableShift shift, int x, int y)
{
    if (doubleClick && button == TTableButton::Left)
        fnTableDblClick();
    // A running demonstration is ended before the press reaches the table, so the mouse handler
    // does not act in the middle of it.
    if (gMainGame && gMainGame->TutorMode != 0)
        fnStopDemo(true);
    fnTableMouseDown(button, shift, x, y);
}

void fnTableRelease(int x, int y)
{
    fnSetTableCursor(false);
    // The answer is stored after the mouse handler has finished, so LastUpDropped describes this
    // release and replaces that of the one before.
    const bool dropped = fnTableMouseUp(x, y, kReleaseFromWindow);
    if (gMainGame)
        gMainGame->LastUpDropped = dropped ? 1 : 0;
}

void fnTableClick(TTableClick click, int x, int y)
{
    const TTableButton button = click == TTableClick::Right ? TTableButton::Right : TTableButton::Left;
    fnTablePress(button, false, {.Ctrl = click == TTableClick::Ctrl}, x, y);
    fnTableRelease(x, y);
    // The second press carries the double click flag, and a release follows each press, giving the
    // order that Qt delivers for a real double click.
    if (click == TTableClick::Double) {
        fnTablePress(button, true, {}, x, y);
        fnTableRelease(x, y);
    }
}

bool fnRouteTableEvent(QEvent* event)
{
    // The casts rely on the event type matching its class. Mouse events are reported as taken even
    // when the button is ignored, while key and wheel events pass on the answer of their route.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        routePress(static_cast<const QMouseEvent&>(*event));
        return true;
    case QEvent::MouseMove: {
        const QPoint at = static_cast<const QMouseEvent&>(*event).position().toPoint();
        fnTableMouseMove(at.x(), at.y());
        return true;
    }
    case QEvent::MouseButtonRelease:
        routeRelease(static_cast<const QMouseEvent&>(*event));
        return true;
    case QEvent::ShortcutOverride:
        return claimShortcut(static_cast<QKeyEvent&>(*event));
    case QEvent::KeyPress:
        return routeKey(static_cast<const QKeyEvent&>(*event));
    case QEvent::Wheel:
        return routeWheel(static_cast<const QWheelEvent&>(*event));
    default:
        return false;
    }
}
