/*
 * Lets the user clear stored results, either everything at once or one kind of value. The first
 * dialog shows an explanation page for the current choice, and the number of that page also
 * decides what OK does. Clearing everything or the series asks for a confirmation, while the other
 * kinds open a second dialog for the player and the game, whose answers become the scope handed to
 * the clearing function. The first dialog closes as accepted only after the clearing has run
 * without a file error. Both dialogs are shown through one replaceable presenter.
 */
#include "ui/clear_values_dialog.h"

#include "foundation/app_config.h"
#include "foundation/files.h"
#include "foundation/raw_ini.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/catalogue.h"
#include "model/main_game.h"
#include "model/stat_clearing.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <array>
#include <memory>

namespace {

// While this is empty, dialogs run with their own exec; otherwise the function decides how they
// are shown and what result they give.
TClearValuesPresenter gClearValuesPresenter;

int present(QDialog& dialog)
{
    return gClearValuesPresenter ? gClearValuesPresenter(dialog) : dialog.exec();
}

constexpr const char* kAllPlayers = "[All players]";
constexpr const char* kAllGames = "[All games]";
constexpr const char* kChooseWhose = "By pressing OK you can select the Player(s) and the game(s) to delete.";
constexpr const char* kOthersSaved = "All the other Statistics values will be saved.";

// One explanation page: its lines, and a bold "Note" with its line when there is one.
struct TChoicePage {
    const char* Name;
    std::array<const char*, 3> Lines;
    const char* Note;
};

// Page 0 belongs to "All values", and pages 1 to 4 follow the entries of cboSelect in the same
// order. ShowChoicePage and the switch in clearChosenValues both rely on this, so a page can't be
// moved or inserted without changing them too.
const std::array<TChoicePage, 5> kChoicePages {{
    {"AllValues",
        {"This will clear all values (Statistics, Hi-Scores, Log, Series) for all players and all games.",
            nullptr, nullptr},
        "Your Overall Scores will also be cleared."},
    {"Statistics", {"This clear Statistics values only.", kChooseWhose, nullptr}, nullptr},
    {"HiScore", {"This clear Hi-Scores values only.", kChooseWhose, nullptr},
        "Your Overall Score will be calculate again."},
    {"Log",
        {"This clear Log records only.", kOthersSaved,
            "By pressing OK you can select the parameters for the delete."},
        nullptr},
    {"Series", {"This clear Series values only.", kOthersSaved, "Press OK to continue."}, nullptr},
}};

QWidget* choicePage(const TChoicePage& choice)
{
    // Created without a parent; the stacked widget takes ownership when the constructor adds the
    // page to it.
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(choice.Name));
    auto* layout = new QVBoxLayout(page);
    for (const char* line : choice.Lines) {
        // Pages with fewer than three lines fill the array up with null pointers.
        if (line == nullptr)
            continue;
        auto* label = new QLabel(QString::fromLatin1(line), page);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    if (choice.Note != nullptr) {
        auto* note = new QLabel(QStringLiteral("Note"), page);
        QFont bold = note->font();
        bold.setBold(true);
        note->setFont(bold);
        auto* text = new QLabel(QString::fromLatin1(choice.Note), page);
        text->setWordWrap(true);
        layout->addWidget(note);
        layout->addWidget(text);
    }
    layout->addStretch();
    return page;
}

// Only an explicit Yes counts; any other result of the message box is a refusal.
bool confirmed(const std::string& text)
{
    return fnShowMessageBox({TMessageKind::Confirmation, "", text, TMessageButtons::YesNo})
        == TMessageResult::Yes;
}

// The combo texts were themselves made from Latin-1 strings, so the way back loses no characters
// and the names match the stored ones.
std::string latin1(const QString& text)
{
    return text.toLatin1().toStdString();
}

} // namespace

TfrmClearValues::TfrmClearValues(QWidget* owner)
    : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmClearValues"));
    setWindowTitle(QStringLiteral("Clear values"));
    auto* choice = new QGroupBox(QStringLiteral("Clear values "), this);
    rbAll = new QRadioButton(QStringLiteral("&All values (Statistics, Hi-Scores, Log, Series)"), choice);
    rbAll->setObjectName(QStringLiteral("rbAll"));
    rbAll->setChecked(true);
    rbSelect = new QRadioButton(QStringLiteral("&Select values"), choice);
    rbSelect->setObjectName(QStringLiteral("rbSelect"));
    cboSelect = new QComboBox(choice);
    cboSelect->setObjectName(QStringLiteral("cboSelect"));
    cboSelect->addItems({QStringLiteral("Statistics values only"), QStringLiteral("Hi-Scores values only"),
        QStringLiteral("Log values only"), QStringLiteral("Series values only")});
    cboSelect->setCurrentIndex(0);
    auto* choiceLayout = new QGridLayout(choice);
    choiceLayout->addWidget(rbAll, 0, 0, 1, 2);
    choiceLayout->addWidget(rbSelect, 1, 0);
    choiceLayout->addWidget(cboSelect, 1, 1);
    choiceLayout->setColumnStretch(1, 1);

    auto* description = new QGroupBox(QStringLiteral("Description "), this);
    nbkClearValues = new QStackedWidget(description);
    nbkClearValues->setObjectName(QStringLiteral("nbkClearValues"));
    for (const TChoicePage& page : kChoicePages)
        nbkClearValues->addWidget(choicePage(page));
    auto* descriptionLayout = new QVBoxLayout(description);
    descriptionLayout->addWidget(nbkClearValues);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btncancel = new QPushButton(QStringLiteral("Cancel"), this);
    btncancel->setObjectName(QStringLiteral("btncancel"));
    // As Cancel is the default button, Enter does not lead to clearing unless OK has the focus.
    btncancel->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btncancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choice);
    layout->addWidget(description, 1);
    layout->addLayout(buttons);
    resize(420, 330);

    // One radio button is enough to watch: both share a parent and exclude each other, so choosing
    // rbSelect also toggles rbAll.
    connect(rbAll, &QRadioButton::toggled, this, [this] { ShowChoicePage(); });
    connect(cboSelect, &QComboBox::currentIndexChanged, this, [this] { ShowChoicePage(); });
    connect(btncancel, &QPushButton::clicked, this, &QDialog::reject);
    // OK is not tied to accept, because clearChosenValues may have to leave the dialog open after
    // a refusal or an error.
    connect(btnOK, &QPushButton::clicked, this, [this] { clearChosenValues(); });
    // The initial states were set before the signals were connected, so the matching page and the
    // disabled combo box have to be set up by hand once.
    ShowChoicePage();
    ApplyAdvancedFormStyle();
}

void TfrmClearValues::ShowChoicePage()
{
    const bool all = rbAll->isChecked();
    // The combo index counts from 0 and page 0 is taken, hence the 1 added: "Log values only" has
    // index 2 and shows page 3, the log page.
    nbkClearValues->setCurrentIndex(all ? 0 : cboSelect->currentIndex() + 1);
    cboSelect->setEnabled(!all);
}

// Works in two stages: everything that can still be called off comes first, and nothing is cleared
// until all questions are answered. Each early return leaves the dialog open, so the user can
// choose differently or cancel.
void TfrmClearValues::clearChosenValues()
{
    const int page = nbkClearValues->currentIndex();
    // Declared outside the branches because the selection dialog is gone by the time the scope is
    // used. Its default is passed on unchanged for all players and all games; pages 0 and 4 do not
    // use it.
    TClearScope scope;
    if (page == 0) {
        if (!confirmed("All values (Statistics, Hi-Scores, Log, Series) of all players and all games will be "
                       "cleared.\r\rDo you want to continue?"))
            return;
    } else if (page == 4) {
        if (!confirmed("All Series values will be cleared.\r\rDo you want to continue?"))
            return;
    } else {
        TfrmClearSelection selection(this);
        if (present(selection) != QDialog::Accepted)
            return;
        // Only the first entries mean everybody and every game; no choice at all clears nothing.
        const int player = selection.cboPlayers->currentIndex();
        const int game = selection.cboGames->currentIndex();
        if (player < 0 || game < 0 || gMainGame == nullptr)
            return;
        if (player > 0)
            scope.Player = latin1(selection.cboPlayers->currentText());
        if (game > 0) {
            scope.GameName = latin1(selection.cboGames->currentText());
            scope.GameId = gMainGame->GameIdByName(scope.GameName);
            // A name the catalogue cannot resolve ends the command here, before anything is
            // cleared, instead of passing on a negative id.
            if (scope.GameId < 0)
                return;
        }
    }
    try {
        // Override cursors are stacked, so this one needs exactly one restore on each way out:
        // after the switch when the clearing succeeds, in the handler when a file cannot be
        // opened.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        switch (page) {
        case 0:
            fnClearAllValues();
            break;
        case 1:
            fnClearStatisticsValues(scope);
            break;
        case 2:
            fnClearHiScoreValues(scope);
            break;
        case 3:
            fnClearLogValues(scope);
            break;
        default:
            fnClearSeriesValues();
            break;
        }
        QApplication::restoreOverrideCursor();
    } catch (const TFileOpenError& error) {
        // Restored before the message appears, so that the user does not answer it under the
        // hourglass. The dialog then stays open, since accept is skipped.
        QApplication::restoreOverrideCursor();
        fnShowInfoMessage(error.what());
        return;
    }
    accept();
}

// Offers the players and games with the current ones preselected. In both lists entry 0 stands for
// all, and clearChosenValues depends on that position, not on the text. It reads the combo boxes
// directly after the dialog has been accepted.
TfrmClearSelection::TfrmClearSelection(QWidget* owner)
    : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmClearSelection"));
    setWindowTitle(QStringLiteral("Clear values"));
    cboPlayers = new QComboBox(this);
    cboPlayers->setObjectName(QStringLiteral("cboPlayers"));
    cboGames = new QComboBox(this);
    cboGames->setObjectName(QStringLiteral("cboGames"));
    cboGames->setMaxVisibleItems(18);

    StringList players;
    if (gApplicationConfig != nullptr)
        gApplicationConfig->GetPlayerNames(players);
    cboPlayers->addItem(QString::fromLatin1(kAllPlayers));
    for (const std::string& name : players.lines())
        cboPlayers->addItem(QString::fromLatin1(name));
    const int player = cboPlayers->findText(QString::fromLatin1(fnGetSetting(TSettingsStore::PlayerName)));
    // findText gives -1 when the stored player is not in the list; the lower bound of 0 then
    // selects "[All players]".
    cboPlayers->setCurrentIndex(std::max(player, 0));

    StringList games;
    // This stays -1 if there is no gMainGame to fill the list, and the dialog then offers "[All
    // games]" alone.
    int selected = -1;
    int currentGame = -1;
    fnTryStrToInt(fnTrimLeft(fnGetSetting(TSettingsStore::GameId)), currentGame);
    if (gMainGame != nullptr)
        gMainGame->FillGameComboBox(games, selected, currentGame);
    cboGames->addItem(QString::fromLatin1(kAllGames));
    for (const std::string& name : games.lines())
        cboGames->addItem(QString::fromLatin1(fnTrimRight(name)));
    // The added 1 makes up for the "[All games]" entry in front: position 4 in the filled list is
    // entry 5 here, and -1, meaning no current game, becomes entry 0.
    cboGames->setCurrentIndex(selected + 1);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Player:"), this), 0, 0);
    fields->addWidget(cboPlayers, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Game:"), this), 1, 0);
    fields->addWidget(cboGames, 1, 1);
    fields->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Select the player and the game whose values are cleared."), this));
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setMinimumWidth(380);
    ApplyAdvancedFormStyle();
}

// Applies to the main dialog and to the selection dialog opened from it, so a presenter must be
// able to handle both. Passing an empty function brings back the normal modal showing.
void fnSetClearValuesPresenter(TClearValuesPresenter presenter)
{
    gClearValuesPresenter = std::move(presenter);
}

void fnShowClearValuesDialog(QWidget* owner)
{
    // The hourglass covers only the building of the dialog and is taken off before the showing,
    // which would otherwise run under it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto dialog = std::make_unique<TfrmClearValues>(owner);
    QApplication::restoreOverrideCursor();
    // The result is not needed, as the clearing has already been done inside the dialog; the
    // unique_ptr destroys the dialog on return even when it has an owner.
    present(*dialog);
}
