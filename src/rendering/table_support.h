#pragma once

#include "foundation/bitmap_filters.h"
#include "rendering/pile_drawing.h"

#include <QImage>

#include <string>
#include <string_view>

// Small facts about the current table that every drawing routine reads: the game id, the pile counts and
// lines, the stock group's positions, the client area, and a few conversions. They read the game object
// when there is one and give neutral values (nothing placed, an empty pile) when there is none.

// A position the layout left off the table.
inline constexpr int kUnplacedPosition = -10000;
bool fnIsPlacedPosition(int value);

int fnCurrentGameId();
int fnFoundationCount();
int fnTableauCount();
int fnReserveCount();

// The line of stock-group pile i (0 stock, 1 waste, 2 third stock pile).
const std::string& fnStockGroupLine(int i);

// The number of cards of a pile line and the code at a 0-based slot (0 for an empty slot or none).
int fnLineCardCount(std::string_view line);
int fnLineCode(std::string_view line, int slot);
int fnLineTopCode(std::string_view line);

// The stock group's and the foundations' base positions (window coordinates), before the thickness edge
// moved them up-left, and their current (moved) positions.
int fnStockBaseX(int i);
int fnStockBaseY(int i);
int fnFoundationBaseX(int i);
int fnFoundationBaseY(int i);

// The client area of the table: the window surface's size, or the back buffer's without a window.
int fnClientWidth();
int fnClientHeight();

// The card rectangle at (x, y), window coordinates.
TRect fnCardRectAt(int x, int y);

// Settings field 178/1: card shadows are on.
bool fnCardShadowsOn();

// The drawing trace: the engine's drawing calls record themselves when a trace is installed. Calls made
// from inside another traced call are not recorded, so the trace shows what the engine asked for.
class TDrawingTraceScope {
public:
    explicit TDrawingTraceScope(const std::string& line);
    ~TDrawingTraceScope();
    TDrawingTraceScope(const TDrawingTraceScope&) = delete;
    TDrawingTraceScope& operator=(const TDrawingTraceScope&) = delete;
};
const char* fnSurfaceTraceName(DrawSurface surface);

// The stack-face image of the card set (the face shown in thickness edges); a null image when the card
// set has none, and the edge then shows backs.
const QImage& fnStackFaceImage();
