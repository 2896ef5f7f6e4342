#pragma once

#include "ui/form_base.h"

class QListWidget;
class QPushButton;

// "Customize Card Size": the games that have a card size of their own, and the button that returns them
// all to the automatic size.
class TfrmChooseCardsSize2 : public C_TAdvancedForm {
public:
    explicit TfrmChooseCardsSize2(QWidget* owner = nullptr);

    // Set when the player reset every game.
    bool AllReset() const { return mAllReset; }

    QListWidget* lsbGames = nullptr;
    QPushButton* btnResetAll = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void btnResetAllClick();

    bool mAllReset = false;
};
