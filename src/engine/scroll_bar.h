#pragma once

// The table's vertical scroll bar object, which follows the lowest drawn edge of the table. Owned by the game
// object.
class C_TScrollBar {
public:
    C_TScrollBar() = default;
    ~C_TScrollBar() = default;
    C_TScrollBar(const C_TScrollBar&) = delete;
    C_TScrollBar& operator=(const C_TScrollBar&) = delete;
};
