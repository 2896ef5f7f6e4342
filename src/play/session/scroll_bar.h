#pragma once

#include <functional>

// The table's vertical scroll bar object, which follows the lowest drawn edge of the table. Owned by the
// game object.
//
// The engine uses no widgets: the object keeps the bar's state (shown, position, maximum and place), and
// the main window mirrors it onto its scroll bar whenever OnChanged reports a change and hands the
// player's scrolling back through SetPosition.
class C_TScrollBar {
public:
    C_TScrollBar() = default;
    ~C_TScrollBar() = default;
    C_TScrollBar(const C_TScrollBar&) = delete;
    C_TScrollBar& operator=(const C_TScrollBar&) = delete;

    // The player wants the bar and the current game allows scrolling (tableau fan style 1, 8 or 12,
    // reserve style 13, or games 53 and 121).
    bool TableCanScroll() const;

    // After a layout or a redraw: hides the bar when the table fits or may not scroll, or grows the table
    // images, shows the bar and repaints the table when the drawn table is taller than the window. True
    // when the bar was shown and the table repainted.
    bool UpdateScrollBar();

    // Takes the bar's position as the table's scroll offset and moves the scrolled copies of the pile
    // positions. With repaint (and a game in progress) the highlights are cleared and the back buffer is
    // shown first.
    void ApplyScrollPosition(bool useSecondFlip, bool repaint);

    // Position 0, hidden.
    void HideScrollBar();

    // Places the bar along the right edge of the client area, from below the bars to the status bar.
    void PlaceScrollBar();

    // The player moved the bar: the new position, applied with a repaint.
    void SetPosition(int position);

    // How far the bar moves for a click on its track, and for each step of a drag past the table's top or
    // bottom edge; and for a click on its arrows.
    static constexpr int LargeChange = 20;
    static constexpr int SmallChange = 30;

    // The bar's state.
    bool Visible = false;
    int Position = 0;
    int Maximum = 100;
    int Left = 0;
    int Top = 0;
    int Width = 17;
    int Height = 0;

    // Called after every change of the state above; the main window installs it.
    std::function<void()> OnChanged;

private:
    void changed() const;
};
