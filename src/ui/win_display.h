#pragma once

#include <string>

class QWidget;

// What the table shows when a game is won, before the game chooser opens: a panel with the result, the
// final score, time and moves over the winning animation, which throws cards onto the table around it.
// Both stay until the player clicks or presses a key, or the animation's time (the preference
// Winning_Animations_Time, in seconds) has passed; the window's events are let through meanwhile, so the
// table repaints and the clock keeps ticking.

// The lines of the panel for the final score, time caption and number of moves.
struct TWinDisplayText {
    std::string Title;
    std::string Result;
    std::string Hint;
};
TWinDisplayText fnWinDisplayText(const std::string& score, const std::string& time, int moves);

// Shows the panel over `table`, plays the winning animation under it and takes the panel away again. The
// end-display flag is set while the animation plays; any click or key ends it through the overlay input
// filter, which is in force meanwhile.
void fnShowWinDisplay(QWidget& table);
