#pragma once

#include "ui/form_base.h"
#include "ui/statistics_figures.h"

#include <functional>
#include <string>

class C_TLabel_Link;
class C_TPieChart;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TChanceBars;
class TProgressionChartView;
class TSortGrid;

// The statistics dialog: for one player, the results of one game ("Game" page), over the whole
// catalogue ("Total" page) and a list of the games with their results, filtered by what they show
// ("List" page). The player and the game are chosen at the top of the first page; the other pages
// are worked out when they are first shown and again after the player changed.
class TfrmStatistics : public C_TAdvancedForm {
public:
    explicit TfrmStatistics(QWidget* owner = nullptr);
    // Keeps whether the progression charts are shown for the next opening.
    ~TfrmStatistics() override;

    // The page of the game chosen in cboGames.
    void ShowGameSummary();
    // The page of the whole catalogue (marks it filled).
    void ShowTotalSummary();
    // The list of games by the filter chosen (marks it filled).
    void FillGamesGrid();

    QTabWidget* PageControl1 = nullptr;
    QComboBox* cboPlayers = nullptr;
    QComboBox* cboGames = nullptr;
    C_TPieChart* pieGameWonLost = nullptr;
    QLabel* lblGameTotWon = nullptr;
    QLabel* lblGameTotLost = nullptr;
    QLabel* lblGameTotTotal = nullptr;
    QLabel* lblGameTotPercWon = nullptr;
    QLabel* lblGameTotPercLost = nullptr;
    TChanceBars* GraphSer = nullptr;
    TProgressionChartView* GraphProgressionGame = nullptr;
    TProgressionChartView* GraphProgressionTotal = nullptr;
    QCheckBox* chkProgression = nullptr;
    QPushButton* btnProgWonZoom = nullptr;
    QPushButton* btnProgTotalZoom = nullptr;
    QLabel* lblWonChanceOfWinning = nullptr;
    QLabel* lblGameChanceOfWinning = nullptr;
    QLabel* lblAverageGameYours = nullptr;
    QLabel* lblAverageGame = nullptr;
    C_TPieChart* pieTotalWonLost = nullptr;
    QLabel* lblTotalTotWon = nullptr;
    QLabel* lblTotalTotLost = nullptr;
    QLabel* lblTotalTotTotal = nullptr;
    QLabel* lblTotalTotPercWon = nullptr;
    QLabel* lblTotalTotPercLost = nullptr;
    TChanceBars* Chart1 = nullptr;
    QLabel* lblAverageTotalYours = nullptr;
    QLabel* lblAverageTotalAverage = nullptr;
    TSortGrid* stgGames = nullptr;
    QLabel* lblTotGames = nullptr;
    QButtonGroup* rgbType = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnHiScore = nullptr;
    QPushButton* btnPlayers = nullptr;
    C_TLabel_Link* linklabelClearValues = nullptr;

    // The game of the last ShowGameSummary (-1 before it).
    int SelectedGameId() const { return mSelectedGameId; }
    bool TotalPageFilled() const { return mTotalPageFilled; }
    bool ListPageFilled() const { return mListPageFilled; }

private:
    QWidget* buildGamePage();
    QWidget* buildTotalPage();
    QWidget* buildListPage();
    void playersChanged();
    void pageChanged(int page);
    void clearValues();
    void playSelectedGame();
    void progressionSwitched();
    // The progression of the chosen game (or of all games) shown large.
    void showProgressionZoom(bool allGames);
    // The game log, its filters set to the game and the player named (every one when empty).
    void showLog(const std::string& game, const std::string& playerName);
    std::string player() const;

    std::string mCurrentPlayer;
    int mSelectedGameId = -1;
    TTestedPairs mTestedPairs;
    bool mTotalPageFilled = false;
    bool mListPageFilled = false;
};

// How the dialog is shown: modally by default. Tests look at it in place of the player; an empty
// presenter puts the modal showing back.
using TStatisticsPresenter = std::function<void(TfrmStatistics&)>;
void fnSetStatisticsPresenter(TStatisticsPresenter presenter);

// Opens the statistics dialog on the game named (the current game when the name is empty); the
// commands that call it refuse while the statistics are switched off.
void fnShowStatistics(QWidget* owner, const std::string& gameName);
