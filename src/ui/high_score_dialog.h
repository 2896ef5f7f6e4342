#pragma once

#include "ui/form_base.h"

#include <string>

class QAction;
class QListWidget;
class QPushButton;
class TSortGrid;

// The 20 best results of a game under the scoring type in force, with the list of every game from
// which the player picks the table shown. It only reads the high-score file.
class TfrmHiScore : public C_TAdvancedForm {
public:
    explicit TfrmHiScore(QWidget* owner = nullptr);

    // Shows the table of the game chosen in the list.
    void FillScores();

    // The game whose table opens first: the current game unless the opener names another.
    int GameId = -1;
    // A caption for the first filling only.
    std::string CaptionOverride;

    QListWidget* lsbGames = nullptr;
    TSortGrid* slScores = nullptr;
    QPushButton* btnOK = nullptr;
    QAction* mnuDontShow = nullptr;
    QAction* mnuSepDontShow = nullptr;
    QAction* mnuClearScores = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows the high scores of the game (the current game when the id is negative) with the grid row of
// the 0-based rank selected; a new entry also offers to stop the prompt for new high scores. A
// non-empty caption stands in for the dialog's own until another game is chosen.
void fnShowHiScores(QWidget* owner, bool newEntry, int rank, const std::string& caption, int gameId);

// Asks, then switches the prompt for new high scores off.
void fnDisableHiScorePrompt();
