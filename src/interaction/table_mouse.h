#pragma once

#include <functional>

// The table's mouse: the main window forwards its press, move and release events here. Together the three
// routines are the state machine by which the player takes a card (or a run) off a pile, drags it and
// drops it, or selects it with one click and moves it with a second. A press that is no take is handed
// on: stock clicks (stock_clicks.h), the special games (special_clicks.h), the right button's automatic
// move and peek (auto_clicks.h); the drop and the work after it are drop_move.h's.
//
// Move modes (TMainGame.MoveMode): 0 drag and drop only, 1 point and click only, 2 both (a press and drag
// moves, a press and release without movement selects).

enum class TTableButton { Left, Right, Middle };

// The modifier keys held with a mouse or key event.
struct TTableShift {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

// Where a release comes from: the window's mouse, or the keyboard's stock click.
inline constexpr int kReleaseFromWindow = 1;
inline constexpr int kReleaseFromKeyboard = 2;

// The press at (x, y), window client coordinates.
void fnTableMouseDown(TTableButton button, TTableShift shift, int x, int y);
// A move of the pointer: drag, cancel of a pressed empty stock, hover.
void fnTableMouseMove(int x, int y);
// The release; true when a card was dropped on a new pile. The window stores the answer in
// TMainGame.LastUpDropped (the double click asks it). After the keyboard's stock click the mouse-over
// glow is shown afresh where the pointer rests on the table, never at the stock the click was played on:
// a glow there, with the pointer elsewhere, would wait for a pointer that never comes to take it away.
bool fnTableMouseUp(int x, int y, int origin);
// The pointer left the table: its mouse-over glow goes with it (a held card keeps the pointer's last
// place until it is let go; no glow is shown meanwhile).
void fnTableMouseLeave();

// What the table's mouse asks of the window. Every empty hook does nothing (headless, tests).
struct TTableMouseHooks {
    // The table cursor, or its grabbing variant while a card is dragged.
    std::function<void(bool grabbing)> SetTableCursor;
};
extern TTableMouseHooks gTableMouseHooks;

// The table cursor of the player's choice, or its grabbing variant: a drag takes the grabbing one, and
// the window puts the plain one back before every release.
void fnSetTableCursor(bool grabbing);

// Installs the table's mouse and the demo stop as the table companions' hooks, so the keyboard's stock
// click (C_TTable::ClickStock) plays a press and a release through this state machine, and the headless
// driver's clicks take the window's path.
void fnInstallTableMouseHooks();

// The pointer at the last drag step, and the point at which the held card was taken.
extern int gLastDragX;
extern int gLastDragY;
extern int gPickUpX;
extern int gPickUpY;
