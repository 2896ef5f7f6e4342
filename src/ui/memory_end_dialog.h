#pragma once

#include "ui/form_base.h"

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;

// The result of a memory game: the start score, the matches and misses with their points, the score
// needed to win and the total, over which a green (won) or red (lost) picture lies. Each of the four
// games has a page of its own.
class TfrmMemoryEnd : public C_TAdvancedForm {
public:
    // The pages, in the order of the notebook.
    enum TPage { PagePairs, PageAceToKing, PageForgetMeNot, PageConcentration, PageCount };

    // The labels of one page that the opener fills.
    struct TPageLabels {
        QGroupBox* Upper = nullptr;
        QLabel* EachMatch = nullptr;
        QLabel* EachMatch2 = nullptr;
        QLabel* EachMiss = nullptr;
        QLabel* EachMiss2 = nullptr;
        QLabel* StartScore = nullptr;
        QLabel* Matches = nullptr;
        QLabel* TotMatches = nullptr;
        QLabel* Misses = nullptr;
        QLabel* TotMisses = nullptr;
        QLabel* ScoreToWin = nullptr;
        QLabel* Total = nullptr;
        QLabel* Picture = nullptr;
    };

    explicit TfrmMemoryEnd(QWidget* owner = nullptr);

    QStackedWidget* Notebook1 = nullptr;
    std::array<TPageLabels, PageCount> Pages {};
    QLabel* imgGreen = nullptr;
    QLabel* imgRed = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnNuova = nullptr;
    QPushButton* btnApriPartita = nullptr;
    QPushButton* btnRipeti = nullptr;
    // Set by the opener: the green picture for a won game, else the red one.
    bool MemoryGameWon = false;

    // The points of a match and of a miss on the page, as its legend shows them.
    static int PointsPerMatch(int page);
    static int PointsPerMiss(int page);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void FormShow();
    // The finished game's cards leave the table once the dialog closes after the game's end.
    void FormClose();
};

// The page of a memory game's id; -1 for any other game.
int fnMemoryEndPage(int gameId);

// Fills the dialog for the current game: the won state and caption, the page of the game, the counts and
// their points, the score to win and the total (the stored score). False for a game that is not one of
// the four memory games.
bool fnFillMemoryEnd(TfrmMemoryEnd& form, bool won);

// How the dialog is shown: modally by default; tests look at it in place of the player. An empty presenter
// puts the modal showing back.
using TMemoryEndPresenter = std::function<void(TfrmMemoryEnd&)>;
void fnSetMemoryEndPresenter(TMemoryEndPresenter presenter);

// The result of the game that just ended, for the memory games only: the dialog is filled, shown through
// the presenter and freed.
void fnShowMemoryEndDialog(QWidget* owner, bool won);
