#pragma once

#include "ui/form_base.h"

class QLabel;
class QPushButton;

// The current game of the table: the current player's results and best score, everyone's results
// and the best score of all, the game's chance of winning, and the moves and undos of the deal in
// progress.
class TfrmAboutGame : public C_TAdvancedForm {
public:
    explicit TfrmAboutGame(QWidget* owner = nullptr);

    QLabel* lblCurrentPlayer = nullptr;
    QLabel* lblCUGamesWon = nullptr;
    QLabel* lblCUGamesLosses = nullptr;
    QLabel* lblCUTotalPlayed = nullptr;
    QLabel* lblCUGamesWonPercWon = nullptr;
    QLabel* lblCUGamesLossesPercLost = nullptr;
    QLabel* lblCUPoints = nullptr;
    QLabel* lblCUTime = nullptr;
    QLabel* lblCUDate = nullptr;
    QLabel* lblGloGamesWon = nullptr;
    QLabel* lblGloGamesLosses = nullptr;
    QLabel* lblGloTotalPlayed = nullptr;
    QLabel* lblGloGamesWonPercWon = nullptr;
    QLabel* lclGloGamesLossesPercLost = nullptr;
    QLabel* lblPoints = nullptr;
    QLabel* lblTime = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblPlayerHiScores = nullptr;
    QLabel* lblChanceWin = nullptr;
    QLabel* lblTotalMovesUndo = nullptr;
    QLabel* lblTotalMoves = nullptr;
    QLabel* lblTotalUndo = nullptr;
    QPushButton* btnCancel = nullptr;
};
