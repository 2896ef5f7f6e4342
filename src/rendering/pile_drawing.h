#pragma once

#include "foundation/card_sizes.h"
#include "foundation/files.h"
#include "model/pile_ref.h"
#include "platform/string_list.h"

#include <QImage>

#include <optional>
#include <string>
#include <string_view>

// Drawing single piles: the top card or the empty-pile marker with the thickness edge of a stack, every
// card of a fanned pile, and the check that flags cards sticking out of the play area. The card and pile
// model makes these calls when a card leaves its pile; with no window (tests, tools) they draw into the
// table images only. A caller (a test or the headless driver) may install a trace to see the sequence of
// calls: every traced call then appends one line naming itself and its arguments.

// The two surfaces the engine draws on: the main window in window coordinates and the back buffer in
// table coordinates (the scroll position added).
enum class DrawSurface { MainWindow, BackBuffer };

// Installs a list that receives one line per drawing call; nullptr (the default) records nothing.
void fnSetDrawingTrace(StringList* trace);

// Draws the named pile ("Mazzo", "Mazzo_Vis", "Fila" + n, "Dest" + n, "Appogg" + n; its kind and 0-based
// index) at its layout position: its top card, its depth edge or its empty-pile marker.
void fnDrawPileByName(std::string_view name, TPileKind kind, int index, DrawSurface surface);

// Redraws every card of a named tableau or reserve pile slot by slot at its fan positions (a foundation
// through fnDrawPileByName).
void fnRedrawPileByName(std::string_view name, int x, int y, DrawSurface surface);

// When the two lines differ: erases the area the old line covered and redraws the pile from the new line.
void fnRedrawChangedPile(std::string_view newLine, std::string_view oldLine, int x, DrawSurface surface,
    int index, TPileKind kind, std::string_view name);

// Copies that rectangle of the background image onto the surface.
void fnEraseTableRect(DrawSurface surface, const TRect& rect);

// Draws the whole table; `doesNotFit` reports that the cards do not fit the table.
void fnRedrawTable(DrawSurface surface, bool animate, bool noCacheWrite, bool& doesNotFit);

// Draws the selected cards of the select-to-play games on the back buffer again; on the window, shows them
// as the back buffer holds them.
void fnDrawSelectedCards(DrawSurface surface, bool onWindow);

// Copies the visible part of the back buffer onto the main window.
void fnFlipBackBuffer();

// Invalidates that rectangle of the main window without erasing it, then updates the window.
void fnInvalidateMainRect(const TRect& rect);

// Erases the grid cell of a card of the grid games (tableau fan styles 8 and 9) on the table.
void fnEraseGridCard(int code);

// ---------------------------------------------------------------------------------------------
// Single piles, thickness edges and empty-pile markers.

// A tint is a colour 0xRRGGBB mixed into the image, 70 parts image to 30 parts tint; kNoTint draws the
// image as it is.
inline constexpr int kNoTint = -1;

// Draws the named pile's top card (or its marker) with its thickness edge at (x, y) in window coordinates.
// The stock group and face-up foundations are drawn at their stored positions, which the thickness edge
// moves; an empty tableau pile draws nothing.
void fnDrawPile(
    std::string_view name, TPileKind kind, int pileIndex, DrawSurface surface, int x, int y, int tint);

// fnDrawPile for a tableau, foundation or reserve pile with pile number pileIndex + 1, or for the stock
// ("Mazzo"). An x or y below -999 is first replaced by the top card's position.
void fnDrawPileOfKind(TPileKind kind, int pileIndex, DrawSurface surface, int& x, int& y, int tint);

// The thickness of a pile of `cardCount` cards in pixels: 0 up to one card, 2 for two, then two more per
// 14 cards, at most 16 for the stock group (group 0) and 2 for a foundation (group 5).
int fnPileDepthPixels(int cardCount, int group);

// Draws the thickness edge of stock-group pile (group 0) or foundation (group 5) `pileIndex` whose line is
// `length` characters long, and moves the pile's stored position up-left by the depth. The whole area an
// edge can take is first put back to the bare table, so a shorter pile leaves no trace of its former edge.
// Without a surface only the position moves. Nothing at all for foundations while any foundation is rotated.
void fnDrawPileDepth(std::optional<DrawSurface> surface, int group, int pileIndex, int length);

// RotatedFoundations of the game object: 1 when any foundation of the layout has a non-zero angle.
void fnCheckRotatedFoundations();

// What the empty-pile marker of a pile shows: nothing, a named marker image of the graphics module, a full
// card back with the stock look, or the bare table.
struct TPileMarker {
    enum class Look { Nothing, Image, StockBack, Background };
    Look look = Look::Nothing;
    std::string name;
    bool operator==(const TPileMarker&) const = default;
};

// The marker of a foundation or tableau marker code ("FoundationA" .. "Foundation13", the bare table for
// 94, nothing for any other code).
TPileMarker fnFoundationMarkerFor(int code);

// The marker of an empty pile of that kind, from the rules, the stock pass and the undo log; a negative
// pile index reads the first pile's parameters. None shows nothing.
TPileMarker fnEmptyPileMarkerFor(TPileKind kind, int pileIndex);

// Loads the marker image of that name (any case; "StockUp", "Foundation", "Position" ...) from the graphics
// module at the card size. False, and a null image, for an unknown name or a missing resource.
bool fnLoadPileMarker(QImage& bitmap, std::string_view name);

// Draws the empty-pile marker of that kind at (x, y) with the pile's angle and tint.
void fnDrawEmptyPile(TPileKind kind, int x, int y, int pileIndex, DrawSurface surface, int angle, int tint);

// Draws the marker of a foundation marker code; false when the code has none.
bool fnDrawFoundationMarker(int code, int x, int y, DrawSurface surface, int angle, int tint);

// The tableau and reserve markers drawn before the deal animation, then a wait of one deal step.
void fnDrawEmptyMarkersBeforeDeal(DrawSurface surface);

// Sets cardOutside (never clears it) when a card at (x, y) sticks out of the play area: more than half of
// it beyond the client width, or below the status bar while the table cannot scroll.
void fnCheckCardFitsTable(int x, int y, bool& cardOutside);
