#pragma once

#include "ui/form_base.h"

class QPushButton;
class TThumbnailGrid;

// The card-back chooser: the backs of the group as small cards with their names; the player marks one
// and takes it with OK or a double click. OK stores the choice in the settings and redraws the table
// with the new back; Cancel changes nothing.
class TfrmChooseCardBack : public C_TAdvancedForm {
public:
    explicit TfrmChooseCardBack(QWidget* owner = nullptr);

    // Takes the marked back; with none marked, asks for one and stays open. While random backs are on the
    // mark cannot move, so OK takes the back in use again.
    void btnOKClick();

    TThumbnailGrid* imgList = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void showBacks();
    void pick(int index);

    // The group the backs were found in; empty when the back in use is in none (the grid is empty then).
    std::string mGroup;
};

// Shows the card-back chooser modally (the hourglass while it is made).
void fnShowCardBackChooser(QWidget* owner);
