#pragma once

#include "foundation/files.h"
#include "platform/string_list.h"

#include <string>
#include <string_view>

// The drawing calls the card and pile model makes when a card leaves its pile. The table renderer is not
// built yet and the engine runs headless, so each call draws nothing for now; what the calls fix is which
// piles are redrawn, on which surface and in which order. A caller (a test or the headless driver) may
// install a trace to see that sequence: every call then appends one line naming itself and its
// arguments.

// The two surfaces the engine draws on: the main window in window coordinates and the back buffer in
// table coordinates (the scroll position added).
enum class DrawSurface { MainWindow, BackBuffer };

// The card size in pixels, set with the card-set size by the card-set code.
extern int gCardWidth;
extern int gCardHeight;

// Installs a list that receives one line per drawing call; nullptr (the default) records nothing.
void fnSetDrawingTrace(StringList* trace);

// Draws the named pile ("Mazzo", "Mazzo_Vis", "Fila" + n, "Dest" + n, "Appogg" + n; kind 0, 4, 5 or 6;
// 0-based index) at its layout position: its top card, its depth edge or its empty-pile marker.
void fnDrawPileByName(std::string_view name, int kind, int index, DrawSurface surface);

// Redraws every card of a named tableau or reserve pile slot by slot at its fan positions (a foundation
// through fnDrawPileByName).
void fnRedrawPileByName(std::string_view name, int x, int y, DrawSurface surface);

// When the two lines differ: erases the area the old line covered and redraws the pile from the new line.
void fnRedrawChangedPile(std::string_view newLine, std::string_view oldLine, int x, DrawSurface surface,
    int index, int kind, std::string_view name);

// Copies that rectangle of the background image onto the surface.
void fnEraseTableRect(DrawSurface surface, const TRect& rect);

// Draws the whole table; `doesNotFit` reports that the cards do not fit the table.
void fnRedrawTable(DrawSurface surface, bool animate, bool noCacheWrite, bool& doesNotFit);

// Draws the selected cards of the select-to-play games.
void fnDrawSelectedCards(DrawSurface surface, bool onWindow);

// Copies the visible part of the back buffer onto the main window.
void fnFlipBackBuffer();

// Invalidates that rectangle of the main window without erasing it, then updates the window.
void fnInvalidateMainRect(const TRect& rect);

// Erases the grid cell of a card of the grid games (tableau fan styles 8 and 9) on the table.
void fnEraseGridCard(int code);
