#pragma once

#include "rendering/pile_drawing.h"

#include <QImage>
#include <QRect>

#include <functional>

// The three images the table is drawn on.
//
// The window surface stands for the main window's table area in window coordinates: drawing "on the
// window" paints into it and then asks for a repaint of the changed rectangle, and the table widget's
// paint handler does nothing but copy it to the screen. The back buffer holds the whole drawn table and
// the background bitmap the bare table; both are in table coordinates, which are window coordinates
// with the table's scroll position added to y. That mapping lives here and nowhere else.
//
// Every image is 24-bit (kBitmap24Format). With no table widget (tests, tools, the headless driver) the
// images exist all the same and the repaint requests do nothing.

// The main window's table area, in window coordinates.
extern QImage gWindowSurface;
// The drawn table and the bare table background, in table coordinates.
extern QImage gBackBuffer;
extern QImage gBackgroundBitmap;

// The table's vertical scroll position: the game object's ScrollOffset (0 without a game object).
int fnTableScrollPosition();

// Window y to table y and back.
int fnWindowToTableY(int y);
int fnTableToWindowY(int y);

// The image behind a drawing surface, and the y offset a window-coordinate position gets on it (the
// scroll position on the back buffer, 0 on the window).
QImage& fnSurfaceImage(DrawSurface surface);
int fnSurfaceOffsetY(DrawSurface surface);

// True for the images that hold table coordinates (the back buffer and the background bitmap).
bool fnIsTableImage(const QImage& image);
// The y offset of a window-coordinate position on that image: the scroll position on the back buffer
// and the background bitmap, 0 on every other image.
int fnImageOffsetY(const QImage& image);

// Gives the window surface the size of the table widget (the pixels kept where they still fit, the
// rest black until the table is shown on it).
void fnResizeWindowSurface(int width, int height);
// What the pixels a resize adds hold: black, or whatever the memory held (for a caller that repaints
// both images whole at once: clearing two screen-sized images first is a good part of the start).
enum class TNewPixels { Black, Unset };

// Gives the back buffer and the background bitmap that size (pixels kept where they fit, the rest as
// `newPixels` says).
void fnSetTableBufferSize(int width, int height, TNewPixels newPixels = TNewPixels::Black);

// The repaint seam. The table widget installs a handler that repaints that rectangle of itself at once;
// an empty handler (the default) makes every request do nothing.
using TRepaintHandler = std::function<void(const QRect& rect)>;
void fnSetRepaintHandler(TRepaintHandler handler);
// Asks the table widget to show that rectangle of the window surface now.
void fnRepaintWindowRect(const QRect& rect);
// The whole window surface.
void fnRepaintWindow();
// Call after drawing into an image: when it is the window surface, the rectangle is repainted.
void fnImageChanged(const QImage& image, const QRect& rect);

// Copies the visible part of the back buffer (rows from the scroll position on, the window surface's
// size) onto the window surface and repaints the window: the work of fnFlipBackBuffer and
// fnShowBackBuffer.
void fnCopyBackBufferToWindow();
