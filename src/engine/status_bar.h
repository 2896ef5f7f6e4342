#pragma once

// The status-bar object of the game: the place and height of the status bar the table ends above. Owned by
// the game object.
class C_TStatusBar {
public:
    C_TStatusBar() = default;
    ~C_TStatusBar() = default;
    C_TStatusBar(const C_TStatusBar&) = delete;
    C_TStatusBar& operator=(const C_TStatusBar&) = delete;
};
