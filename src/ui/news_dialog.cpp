#include "ui/news_dialog.h"

#include "foundation/app_config.h"
#include "foundation/ini_file.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kPreference = "Preference";

TNewsPresenter gNewsPresenter;

} // namespace

TfrmNews::TfrmNews(QWidget* owner)
    : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmNews"));
    setWindowTitle(QStringLiteral("Free Newsletter"));
    auto* lblDesc1
        = new QLabel(QStringLiteral("If you'd like to be informed of Kestrow Card Games updates and "
                                    "new releases via E-Mail, please sign up for the Kestrow Card "
                                    "Games Newsletter."),
            this);
    lblDesc1->setObjectName(QStringLiteral("lblDesc1"));
    lblDesc1->setWordWrap(true);
    chkNotDisplay = new QCheckBox(QStringLiteral("Don't show this message box again"), this);
    chkNotDisplay->setObjectName(QStringLiteral("chkNotDisplay"));
    btnSend = new QPushButton(QStringLiteral("OK"), this);
    btnSend->setObjectName(QStringLiteral("btnSend"));
    btnSend->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnSend, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSend);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblDesc1);
    layout->addWidget(chkNotDisplay);
    layout->addLayout(buttons);
    setFixedSize(389, 164);
    ApplyAdvancedFormStyle();
}

void fnSetNewsPresenter(TNewsPresenter presenter)
{
    gNewsPresenter = std::move(presenter);
}

void fnShowNewsletter(QWidget* owner)
{
    TfrmNews dialog(owner);
    dialog.chkNotDisplay->setHidden(true);
    if (gNewsPresenter)
        gNewsPresenter(dialog);
    else
        dialog.exec();
}

bool fnNewsletterPromptAtStart(QWidget* owner)
{
    C_TIni file = fnSettingsFile();
    if (fnGetRunCount() <= 4 || file.ReadString(kPreference, "News_Question", "Y") == "N")
        return false;
    TfrmNews dialog(owner);
    dialog.chkNotDisplay->setHidden(file.ReadString(kPreference, "News_First_Display", "Y") == "Y");
    if (gNewsPresenter)
        gNewsPresenter(dialog);
    else
        dialog.exec();
    // A hidden box cannot have been ticked by the player.
    if (!dialog.chkNotDisplay->isHidden() && dialog.chkNotDisplay->isChecked())
        file.WriteString(kPreference, "News_Question", "N");
    file.WriteString(kPreference, "News_First_Display", "N");
    return true;
}
