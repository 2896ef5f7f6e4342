#pragma once

class TMainCommandBars;

// Fills the ribbon of the bars object: the tabs Game, Appearance, Tools, Upgrade and Help with their groups
// of large buttons (every command of the program has one there), the quick-access bar and the score and
// time panel in the tab row's corner.
void fnBuildRibbon(TMainCommandBars& bars);

// The sub-menu "Orvella Info" with its four pages, shared by the ribbon and the Upgrade menu.
class QMenu;
class QWidget;
QMenu* fnBuildOrvellaInfoMenu(TMainCommandBars& bars, QWidget* parent);
