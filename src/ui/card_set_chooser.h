#pragma once

#include "rendering/card_sets.h"
#include "ui/form_base.h"

#include <QSize>

#include <string>

class QAction;
class QCheckBox;
class QPushButton;
class QToolBar;
class QTreeWidget;
class TThumbnailGrid;

// The card-set chooser: the groups of card sets on the left, and for the selected group a tile per set
// showing a few of its cards and its name. The player marks a set and takes it with OK or a double click;
// the cards are loaded again, the card size chosen anew and the table redrawn with the new cards.
class TfrmChooseCards : public C_TAdvancedForm {
public:
    explicit TfrmChooseCards(QWidget* owner = nullptr);

    // Takes the marked set. With none marked it asks for one and stays open, unless the set in use is of
    // fixed sizes or random sets are on (it then closes without change).
    void btnOKClick();
    // Whether a card of the table lay outside it after the change.
    bool CardsDoNotFit() const { return mDoesNotFit; }
    // " Card Size ": the current game's own card size, for a set drawn at every size; a set that exists in
    // a few sizes only is refused with a message.
    void mnuChangeCardSizeClick();

    QToolBar* tbBar = nullptr;
    QAction* tbSize = nullptr;
    QTreeWidget* trvCards = nullptr;
    TThumbnailGrid* imgList = nullptr;
    QCheckBox* chkShowStartup = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void done(int result) override;

private:
    void showGroup();
    void pick(int index);
    void saveWindow();

    // The named sets: their preview pictures, packs and codes.
    TCardsNamesList mNames;
    // The set in use: its group and its name in that group.
    std::string mCurrentGroup;
    std::string mCurrentName;
    bool mDoesNotFit = false;
};

// The chooser's size the first time it is shown on a screen that high: the room of its grid follows the
// screen, the tree and the bars come around it.
QSize fnCardSetChooserFirstSize(int screenHeight);

// Shows the card-set chooser modally; when a card lies outside the table afterwards, the game's own card
// size is offered to be reset.
void fnShowCardSetChooser(QWidget* owner);
