#pragma once

#include <QColor>

#include <string>

class QWidget;
class TMainCommandBars;

// The window skin of the classic mode and the colours of the bars. A skin dresses every window of the
// program (its style sheet becomes the application's) and gives the bars and the status bar its face
// colour; with the ribbon preferred no skin is shown.

// The looks of the bar manager.
inline constexpr int kBarManagerEnhanced = 1;
inline constexpr int kBarManagerXP = 3;
inline constexpr int kBarManagerOffice2003 = 4;

// Turns the skin of that display name on (use, a non-blank name and the ribbon not preferred) or the skin
// off, sets TMainGame.Use_Skins and ApplyingSkin, swaps the application icon and colours the bars. It runs
// at start-up and after the Options dialog.
void fnApplySkin(bool use, const std::string& skinName);

// Toolbar style 2 gives the XP look, 1 the enhanced one, any other the Office 2003 one; then the bars are
// coloured again.
void fnSetBarManagerStyle(int toolbarStyle);

// Colours every bar of the manager: with skins in use the skin's face colour (and the enhanced look),
// otherwise by the look: the enhanced look takes the system's button face, the XP and Office 2003 looks
// the bars' own colours; then the bars are redrawn.
void fnApplyBarColours(TMainCommandBars& bars);

// A bar's colour: invalid while it keeps its own (the bar library's default).
QColor fnBarColour(const QWidget* bar);
