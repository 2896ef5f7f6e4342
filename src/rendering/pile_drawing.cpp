#include "rendering/pile_drawing.h"

#include <string>

int gCardWidth = 0;
int gCardHeight = 0;

namespace {

StringList* gTrace = nullptr;

const char* surfaceName(DrawSurface surface)
{
    return surface == DrawSurface::MainWindow ? "window" : "back";
}

std::string rectText(const TRect& rect)
{
    return std::to_string(rect.Left) + "," + std::to_string(rect.Top) + "," + std::to_string(rect.Right) + ","
        + std::to_string(rect.Bottom);
}

void record(const std::string& line)
{
    if (gTrace)
        gTrace->append(line);
}

} // namespace

void fnSetDrawingTrace(StringList* trace)
{
    gTrace = trace;
}

void fnDrawPileByName(std::string_view name, int kind, int index, DrawSurface surface)
{
    record("fnDrawPileByName " + std::string(name) + " " + std::to_string(kind) + " " + std::to_string(index)
        + " " + surfaceName(surface));
}

void fnRedrawPileByName(std::string_view name, int x, int y, DrawSurface surface)
{
    record("fnRedrawPileByName " + std::string(name) + " " + std::to_string(x) + " " + std::to_string(y) + " "
        + surfaceName(surface));
}

void fnRedrawChangedPile(std::string_view newLine, std::string_view oldLine, int x, DrawSurface surface,
    int index, int kind, std::string_view name)
{
    record("fnRedrawChangedPile " + std::string(name) + " " + std::to_string(kind) + " "
        + std::to_string(index) + " " + std::to_string(x) + " " + surfaceName(surface) + " ["
        + std::string(newLine) + "] [" + std::string(oldLine) + "]");
}

void fnEraseTableRect(DrawSurface surface, const TRect& rect)
{
    record(std::string("fnEraseTableRect ") + surfaceName(surface) + " " + rectText(rect));
}

void fnRedrawTable(DrawSurface surface, bool animate, bool noCacheWrite, bool& doesNotFit)
{
    doesNotFit = false;
    record(std::string("fnRedrawTable ") + surfaceName(surface) + " " + std::to_string(animate ? 1 : 0) + " "
        + std::to_string(noCacheWrite ? 1 : 0));
}

void fnDrawSelectedCards(DrawSurface surface, bool onWindow)
{
    record(
        std::string("fnDrawSelectedCards ") + surfaceName(surface) + " " + std::to_string(onWindow ? 1 : 0));
}

void fnFlipBackBuffer()
{
    record("fnFlipBackBuffer");
}

void fnInvalidateMainRect(const TRect& rect)
{
    record("fnInvalidateMainRect " + rectText(rect));
}

void fnEraseGridCard(int code)
{
    record("fnEraseGridCard " + std::to_string(code));
}
