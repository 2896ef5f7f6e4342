#pragma once

#include "ui/form_base.h"

#include <string>

class QAction;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class TSortGrid;

// The log of played games: every finished game of the game log, newest first, filtered by player and
// game; a listed game can be dealt again with its game number. A large log is read in part unless
// the player asks for all its records.
class TfrmStatisLog : public C_TAdvancedForm {
public:
    // The filters start at the game and the player named (every one when empty or not listed).
    TfrmStatisLog(QWidget* owner, const std::string& presetGame, const std::string& presetPlayer);

    // Reads the log again by the filters and the browse choice and lists what it keeps.
    void LoadLog();

    QComboBox* cboPlayers = nullptr;
    QComboBox* cboGames = nullptr;
    QLabel* lblBrowse = nullptr;
    QComboBox* cboBrowse = nullptr;
    TSortGrid* stgLog = nullptr;
    QLabel* lblRecCount = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* btnOK = nullptr;
    QAction* mnuClearstatistics = nullptr;

    // Whether the player had a listed game dealt again.
    bool PlayRequested() const { return mPlayRequested; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updatePlayButton();
    void playSelectedGame();

    bool mPlayRequested = false;
    bool mShownOnce = false;
    // The browse choice is offered only while the log is large; once hidden it stays hidden.
    bool mBrowseHidden = false;
};

// Shows the log dialog with its filters set to the player and the game named (every one when empty)
// and gives whether it had a listed game dealt again.
bool fnShowLogStatistics(QWidget* owner, const std::string& presetGame, const std::string& presetPlayer);
