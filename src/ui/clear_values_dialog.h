#pragma once

#include "ui/form_base.h"

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// The clear-values dialog: the player chooses to clear every recorded value or one kind of them
// (statistics, high scores, the game log or the series) and reads what each choice does. "OK" goes
// on: every value and the series after a question, the other kinds after choosing the player and the
// game whose values go.
class TfrmClearValues : public C_TAdvancedForm {
public:
    explicit TfrmClearValues(QWidget* owner = nullptr);

    // The explanation page of the choice: 0 every value, else the kind's position in cboSelect + 1.
    void ShowChoicePage();

    QRadioButton* rbAll = nullptr;
    QRadioButton* rbSelect = nullptr;
    QComboBox* cboSelect = nullptr;
    QStackedWidget* nbkClearValues = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btncancel = nullptr;

private:
    void clearChosenValues();
};

// The second step for one kind of values: whose values of which game are cleared.
class TfrmClearSelection : public C_TAdvancedForm {
public:
    explicit TfrmClearSelection(QWidget* owner = nullptr);

    // "[All players]" first, then the players, the current one chosen.
    QComboBox* cboPlayers = nullptr;
    // "[All games]" first, then the games, the current one chosen.
    QComboBox* cboGames = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};

// How the dialogs are shown: modally by default. Tests answer them in place of the player; an empty
// presenter puts the modal showing back. A presenter gives what QDialog::exec would.
using TClearValuesPresenter = std::function<int(QDialog&)>;
void fnSetClearValuesPresenter(TClearValuesPresenter presenter);

// Shows the clear-values dialog with the hourglass while it is made.
void fnShowClearValuesDialog(QWidget* owner);
