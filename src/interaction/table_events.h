#pragma once

#include "interaction/table_mouse.h"
#include "play/commands/table.h"

class QEvent;

// The one path of the table widget's input: every mouse, wheel and key event the widget receives is handed
// here, and from here to the table's mouse (table_mouse.h) and keys (table_keys.h). The program's table
// widget calls it for each event, so the tests that drive that widget take the player's path.
//
// - A press (left, right or middle button): in a move demonstration the demonstration ends first; then
//   fnTableMouseDown. Other buttons are taken and dropped.
// - A double click arrives in place of the second press, so the table sees press, release, double click,
//   press, release: a left double click calls fnTableDblClick and then handles the press.
// - A release: fnTableMouseUp, whose answer (a card was dropped) goes into TMainGame.LastUpDropped.
// - A key: fnTableKeyDown with the key and its modifiers, then fnTableKeyPress when the key types a
//   character. The shortcut request that comes before it is accepted for every key that runs a command of
//   the key table, so those keys reach the table rather than a window shortcut; the keys the table takes
//   to do nothing stay free for the window's shortcuts.
// - The wheel: unless a card is held and while the table's scroll bar shows, the table scrolls by 60
//   pixels, down when the wheel turns towards the player; otherwise the event is left unhandled.
//
// True when the event was the table's.
bool fnRouteTableEvent(QEvent* event);

// A press as the widget's event hands it on (a left double click's second press with `doubleClick`), and a
// release.
void fnTablePress(TTableButton button, bool doubleClick, TTableShift shift, int x, int y);
void fnTableRelease(int x, int y);

// A whole click at a point as the player's mouse makes it: the presses and releases above, without
// modifier keys except the Ctrl of a Ctrl click. The table companions' click hook (the headless driver's
// clicks) runs it.
void fnTableClick(TTableClick click, int x, int y);
