#pragma once

class TMainCommandBars;

// The settings-file section of the bar preferences.
inline constexpr const char* kBarsSection = "Preference";

// The classic toolbars of the main window: "Standard" (large buttons with their captions beside the
// picture), "Time and Score", "Standard Small" and the floating "Main Commands" bar, all docked at the top
// and none closable by the player. The floating bar is made but never shown.

// Makes bars 1 to 4 of the bars object.
void fnBuildClassicToolbars(TMainCommandBars& bars);

// The stored toolbar size: [Preference] ToolBar_Size; the obsolete ToolBar_Large is read and deleted
// ("N" makes the default 0, else -1 = automatic).
int fnReadToolbarSizePreference();
// The classic toolbar size: the stored one unless automatic (-1), then 2 on this platform.
int fnToolbarSize();

// Sizes the "Standard" bar for toolbar size 1 (24-pixel pictures, 35-pixel buttons) or 2 (32 and 43).
void fnSizeStandardToolbar(TMainCommandBars& bars, int toolbarSize);
