#pragma once

// The ribbon and toolbar manager of the main window, owned by the game object.
class C_TRibbonBars {
public:
    C_TRibbonBars();
    ~C_TRibbonBars();
    C_TRibbonBars(const C_TRibbonBars&) = delete;
    C_TRibbonBars& operator=(const C_TRibbonBars&) = delete;
};
