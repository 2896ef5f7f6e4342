/*
 * Runs the newsletter invitation and the sign-up form behind it. Both entry points open the same
 * prompt, modally or through the installed presenter, but only the one for program start reads and
 * writes the settings that decide whether it appears. OK in the prompt opens the sign-up form
 * nested inside the prompt's own handler; a valid address there is turned into a mail link, with
 * the player's details in the subject, and passed on to be opened. Each form hides itself before
 * the next step and is accepted at the end.
 */
#include "ui/news_dialog.h"

#include "foundation/app_config.h"
#include "foundation/files.h"
#include "foundation/help_links.h"
#include "foundation/ini_file.h"
#include "foundation/stopwatch.h"
#include "foundation/text_routines.h"
#include "play/session/form_updates.h"
#include "ui/commands.h"
#include "ui/small_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kPreference = "Preference";
constexpr const char* kNewsletterAddress = "newsletter@kestrow-solitaire.example";

// The length is passed along, so the text is taken whole and not cut at a zero byte.
QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Shared by both ways of opening the prompt; while it is empty they run the form modally
// themselves.
TNewsPresenter gNewsPresenter;

constexpr QSize kProgramPictureSize {72, 72};

// The program's picture in the top-left corner of a newsletter form, beside its texts.
QHBoxLayout* besideProgramPicture(QWidget* form, QLayout* texts)
{
    auto* pictures = new C_TImageList(kProgramPictureSize, form);
    pictures->Add(QApplication::windowIcon().pixmap(kProgramPictureSize).toImage());
    auto* picture = new C_TIConDraw(form);
    picture->setObjectName(QStringLiteral("imgProgram"));
    picture->SetImages(pictures);
    picture->setFixedSize(kProgramPictureSize);
    // The row has no parent yet: the caller has to add it to a layout, which then takes it over
    // together with the texts.
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    return row;
}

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
    connect(btnSend, &QPushButton::clicked, this, [this] { btnSendClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSend);
    buttons->addWidget(btnCancel);
    auto* texts = new QVBoxLayout;
    texts->addWidget(lblDesc1);
    texts->addWidget(chkNotDisplay);
    texts->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(besideProgramPicture(this, texts), 1);
    layout->addLayout(buttons);
    setFixedSize(389, 164);
    ApplyAdvancedFormStyle();
}

// The prompt is hidden first, so the two forms are not on screen together. The inner block
// destroys the sign-up form before the prompt closes. Its result is not looked at: cancelling the
// sign-up still ends with the prompt accepted.
void TfrmNews::btnSendClick()
{
    hide();
    fnUpdateMainForm();
    {
        TfrmNews2 signUp(this);
        signUp.exec();
    }
    accept();
}

TfrmNews2::TfrmNews2(QWidget* owner)
    : C_TAdvancedForm(owner)
    , NewsletterAddress(kNewsletterAddress)
{
    setObjectName(QStringLiteral("frmNews2"));
    setWindowTitle(QStringLiteral("Free Newsletter"));
    edtName = new QLineEdit(this);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtEmail = new QLineEdit(this);
    edtEmail->setObjectName(QStringLiteral("edtEmail"));
    for (QLineEdit* edit : {edtName, edtEmail})
        edit->setFixedSize(170, 21);
    auto* required = new QLabel(QStringLiteral("(*) = Required"), this);
    QFont small = required->font();
    small.setPointSize(7);
    required->setFont(small);
    auto* web = new QLabel(
        QStringLiteral("You can also sign up for Kestrow Card Games Newsletter at this Web page: "), this);
    web->setWordWrap(true);
    lblWWW = new C_TLabel_Link(latin1(std::string(kFreeSolitaireSite)), this);
    lblWWW->setObjectName(QStringLiteral("lblWWW"));
    // The address opened is the text the label shows, so changing the label also changes where the
    // link leads.
    connect(lblWWW, &C_TLabel_Link::Clicked, this,
        [this] { fnOpenLink("HTTP", lblWWW->text().toLatin1().toStdString()); });
    btnOK = new QPushButton(QStringLiteral("Subscribe"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Your Name:"), edtName);
    fields->addRow(QStringLiteral("Your Email (*):"), edtEmail);
    fields->addRow(QString(), required);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* texts = new QVBoxLayout;
    texts->addLayout(fields);
    texts->addWidget(web);
    texts->addWidget(lblWWW);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(besideProgramPicture(this, texts), 1);
    layout->addLayout(buttons);
    setFixedSize(389, 192);
    ApplyAdvancedFormStyle();
}

void TfrmNews2::btnOKClick()
{
    const std::string email = edtEmail->text().toLatin1().toStdString();
    // A rejected address ends the handler before anything is hidden or sent; the form keeps what
    // was typed and puts the focus on the field to correct.
    if (!fnIsValidEmail(email)) {
        fnShowInfoMessage("Email address is not correct.");
        edtEmail->setFocus();
        return;
    }
    hide();
    fnUpdateMainForm();
    // A mail program that does not start is not the player's problem here: the web page is the other way.
    fnOpenLink(
        "EMAIL", NewsletterAddress + fnNewsletterSubject(edtName->text().toLatin1().toStdString(), email));
    {
        // The form is already hidden at this point, yet exec() returns only after this handler has
        // finished, so the pause also holds back the prompt behind it. The override cursor is a
        // stack, and each set needs its restore.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        fnWaitProcessMessages(CloseDelayMs);
        QApplication::restoreOverrideCursor();
    }
    accept();
}

// The pieces bring their own blanks, so joints show two: the name "Ann " gives "Newsletter -
// Name: Ann -  Email: " followed by the address. A name of blanks only is trimmed to nothing and
// drops its whole piece.
std::string fnNewsletterSubject(const std::string& name, const std::string& email)
{
    std::string subject = "?subject=Subscribe Orvella Newsletter - ";
    const std::string trimmedName = fnTrimRight(name);
    if (!trimmedName.empty())
        subject += " Name: " + trimmedName + " - ";
    return subject + " Email: " + fnTrimRight(email);
}

void fnSetNewsPresenter(TNewsPresenter presenter)
{
    gNewsPresenter = std::move(presenter);
}

void fnShowNewsletter(QWidget* owner)
{
    TfrmNews dialog(owner);
    // With the box hidden there is nothing to read afterwards, and this way of opening leaves the
    // stored preferences alone.
    dialog.chkNotDisplay->setHidden(true);
    if (gNewsPresenter)
        gNewsPresenter(dialog);
    else
        dialog.exec();
}

bool fnNewsletterPromptAtStart(QWidget* owner)
{
    C_TIni file = fnSettingsFile();
    // A run count of 4 still gives no prompt, 5 does. A missing News_Question reads as "Y" and so
    // allows it.
    if (fnGetRunCount() <= 4 || file.ReadString(kPreference, "News_Question", "Y") == "N")
        return false;
    TfrmNews dialog(owner);
    // On the first prompt the key is missing, reads "Y" and hides the box; on the second it is "N"
    // and the box can be ticked. The later test uses isHidden(), which reports this explicit
    // setting even after the dialog has closed, when isVisible() would be false in either case.
    dialog.chkNotDisplay->setHidden(file.ReadString(kPreference, "News_First_Display", "Y") == "Y");
    if (gNewsPresenter)
        gNewsPresenter(dialog);
    else
        dialog.exec();
    // A hidden box cannot have been ticked by the player.
    if (!dialog.chkNotDisplay->isHidden() && dialog.chkNotDisplay->isChecked())
        file.WriteString(kPreference, "News_Question", "N");
    // Written after every prompt, however it was answered, so the next one offers the check box.
    file.WriteString(kPreference, "News_First_Display", "N");
    return true;
}
