#pragma once

class QWidget;

// Fills the main window's two cribbage panels with their labels (the round's scores by category for the
// hand, the crib and both, the round, the score before and after it; the instruction and the deals left)
// and installs the cribbage hooks that show, hide and place them beside the table widget.
void fnBuildCribbagePanels(QWidget* scores, QWidget* info, QWidget* table);
