/*
 * The constructor lists the names of games that have an entry in the card-size file, and the reset
 * button clears those entries together after a question. The dialog neither loads cards nor
 * repaints the table. It only raises mAllReset, which the caller reads after exec() to decide
 * whether to apply a new size.
 */
#include "ui/card_size_list_dialog.h"

#include "foundation/ini_file.h"
#include "model/main_game.h"
#include "platform/message_box.h"
#include "rendering/card_size_file.h"
#include "ui/dialog_frame.h"
#include "ui/help_key.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace {

constexpr int kCardSizeHelpTopic = 2005;

} // namespace

TfrmChooseCardsSize2::TfrmChooseCardsSize2(QWidget* owner)
    : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmChooseCardsSize2"));
    setWindowTitle(QStringLiteral("Customize Card Size"));
    auto* group = new QGroupBox(QStringLiteral(" Games with customized card sizes "), this);
    lsbGames = new QListWidget(group);
    lsbGames->setObjectName(QStringLiteral("lsbGames"));
    btnResetAll = new QPushButton(QStringLiteral("Reset all games to default size"), group);
    btnResetAll->setObjectName(QStringLiteral("btnResetAll"));
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(lsbGames);
    groupLayout->addWidget(btnResetAll);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    connect(btnResetAll, &QPushButton::clicked, this, [this] { btnResetAllClick(); });
    // Closing this way leaves mAllReset false, so the caller sees that nothing was reset.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    fnSetFixedDialogFrame(this, 270, 326);

    // A game the catalogue does not offer (a damaged file) has no name to list; "Reset all" still clears it.
    for (int id : fnGamesWithOwnCardSize(C_TIni(fnCardSizeFilePath()))) {
        // Without a game object no id can be turned into a name, and the list stays empty.
        const std::string name = gMainGame ? gMainGame->GameNameById(id) : std::string();
        if (!name.empty())
            lsbGames->addItem(QString::fromStdString(name));
    }
    // Must follow the filling of the list, since it counts the names shown.
    btnResetAll->setEnabled(lsbGames->count() > 0);
    fnBindHelpTopic(this, kCardSizeHelpTopic);
    ApplyAdvancedFormStyle();
}

void TfrmChooseCardsSize2::btnResetAllClick()
{
    // Any answer but Yes leaves the file untouched and the dialog open.
    if (fnShowMessageBox({TMessageKind::Information, "", "Reset all games to default card size?",
            TMessageButtons::YesNo})
        != TMessageResult::Yes)
        return;
    C_TIni file(fnCardSizeFilePath());
    fnClearAllGameCardSizes(file);
    // Set before accept(), so the answer is ready when exec() returns.
    mAllReset = true;
    accept();
}
