#pragma once

// What the engine needs to know about the main window's bars above the table. The engine uses no
// widgets, so the main window publishes these values here whenever its bars change (and tests fill
// them by hand).
struct TWindowMetrics {
    // True when the ribbon is shown; false in classic mode (menu bar and toolbars).
    bool RibbonVisible = false;
    int RibbonHeight = 0;
    // The height of the bar manager's top dock, where the classic toolbars and a docked floating
    // command bar sit.
    int TopDockHeight = 0;
    // The floating command bar: whether it is shown, and whether it is docked at the top.
    bool FloatingBarVisible = false;
    bool FloatingBarDockedTop = false;
    // The main window's logical pixels per inch.
    int PixelsPerInch = 96;
    // The main window's outer width (grid games fit their columns to it).
    int Width = 0;
};

// The main window's metrics, kept by the main window.
extern TWindowMetrics gWindowMetrics;

// The height in pixels of the bars above the table area: the top dock in classic mode; with the ribbon
// shown, the ribbon plus the top dock when the floating command bar is shown and docked at the top; 10
// more on a screen above 96 pixels per inch.
int fnTableAreaTop();
