#pragma once

class QWidget;

// Builds the controls of the calculation games on the main window's client area `parent`: the three
// operator list boxes "lbListBox1" .. "lbListBox3" (items "+", "-", "*", "/") and the in-game button
// "btn_during_Game", all hidden, and installs the hooks that place them over the table widget `table`.
// A pick in a list box is passed to the engine, which checks the sum; the button runs its command.
void fnBuildCalculationControls(QWidget* parent, QWidget* table);
