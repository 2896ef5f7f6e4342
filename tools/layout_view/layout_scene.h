#pragma once

#include "layouts/layouts.h"

#include <QImage>

#include <string>
#include <vector>

// What the viewer draws: the table of one game as a layout run placed it.
struct TLayoutScene {
    std::string Title;
    TLayoutInput Input;
    TLayoutResult Result;
};

// The piles the game uses that the run left off the table, named as the viewer labels them ("T3",
// "F1", "R2", "S0 stock", "S1 waste", "S2").
std::vector<std::string> fnUnplacedPiles(const TLayoutScene& scene);

// Draws the client area of the window: the table, the toolbar area above it and the status bar below,
// the row bands as thin lines, every pile the game uses as a labelled card rectangle (turned by its
// angle), and a panel with the title, the codes, the outcome and the unplaced piles.
QImage fnDrawLayoutScene(const TLayoutScene& scene);
