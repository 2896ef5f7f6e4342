#pragma once

#include <string>

class QWidget;

// What the table shows when a game is won, before the game chooser opens: a panel over the table with
// the result, the final score, time and moves. It stays until the player clicks or presses a key, or the
// winning display's time (the preference Winning_Animations_Time, in seconds) has passed, and lets the
// window's events through meanwhile, so the table repaints and the clock keeps ticking.

// The lines of the panel for the final score, time caption and number of moves.
struct TWinDisplayText {
    std::string Title;
    std::string Result;
    std::string Hint;
};
TWinDisplayText fnWinDisplayText(const std::string& score, const std::string& time, int moves);

// Shows the panel over `table`, waits as said above and takes the panel away again. The end-display flag
// is set while it waits; any click or key ends the wait through the overlay input filter, which is in
// force meanwhile.
void fnShowWinDisplay(QWidget& table);
