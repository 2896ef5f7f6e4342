/*
 * Turns message requests and advice requests into modal forms and hands the player's answer back
 * to the caller. fnInstallMessageBoxes registers a presenter for each kind; a presenter builds its
 * form on the stack, runs it and reads the answer before the form is destroyed. The two forms
 * treat dismissal differently: a standard box turns Escape or its close box into the answer of its
 * escape button, while an advice box ignores both and waits for a button.
 */
#include "ui/message_boxes.h"

#include "play/session/form_updates.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QStyle::StandardPixmap iconOf(TMessageKind kind)
{
    switch (kind) {
    case TMessageKind::Information:
        return QStyle::SP_MessageBoxInformation;
    case TMessageKind::Warning:
        return QStyle::SP_MessageBoxWarning;
    case TMessageKind::Error:
        return QStyle::SP_MessageBoxCritical;
    case TMessageKind::Confirmation:
        return QStyle::SP_MessageBoxQuestion;
    }
    // Reached only by a value outside the four kinds, which then gets the information picture.
    return QStyle::SP_MessageBoxInformation;
}

// Caption points to a string literal, so entries can be copied freely and nothing has to be
// released.
struct ButtonText {
    TMessageResult Result;
    const char* Caption;
};

// The order counts twice: buttons appear from left to right in it, and the first becomes the
// default. The list must not be empty, because the constructor calls front() on it; an unknown
// value therefore still gives OK.
std::vector<ButtonText> buttonsOf(TMessageButtons buttons)
{
    switch (buttons) {
    case TMessageButtons::Ok:
        return {{TMessageResult::Ok, "OK"}};
    case TMessageButtons::OkCancel:
        return {{TMessageResult::Ok, "OK"}, {TMessageResult::Cancel, "Cancel"}};
    case TMessageButtons::YesNo:
        return {{TMessageResult::Yes, "&Yes"}, {TMessageResult::No, "&No"}};
    case TMessageButtons::YesNoCancel:
        return {
            {TMessageResult::Yes, "&Yes"}, {TMessageResult::No, "&No"}, {TMessageResult::Cancel, "Cancel"}};
    }
    return {{TMessageResult::Ok, "OK"}};
}

// The parent must not be null, since its style supplies the icon.
QLabel* pictureLabel(QStyle::StandardPixmap icon, QWidget* parent)
{
    auto* picture = new QLabel(parent);
    picture->setPixmap(parent->style()->standardIcon(icon).pixmap(32, 32));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    return picture;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The standard boxes

TfrmMessageBox::TfrmMessageBox(const TMessageRequest& request, QWidget* owner)
    : C_TAdvancedForm(owner)
    , mResult(fnDismissedMessageResult(request.Buttons))
{
    // mResult already holds the answer for a dismissed box, so Result() has a meaning before any
    // button is pressed.
    setObjectName(QStringLiteral("frmMessageBox"));
    setWindowTitle(request.Caption.empty() ? QApplication::applicationDisplayName()
                                           : QString::fromLatin1(request.Caption.c_str()));
    // A box has a caption and a close box only: the window system is told so, or it adds its
    // minimize and maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);

    auto* top = new QHBoxLayout;
    top->addWidget(pictureLabel(iconOf(request.Kind), this));
    mText = new QLabel(fnMessageDisplayText(request.Text), this);
    mText->setObjectName(QStringLiteral("lblMessage"));
    // Plain text keeps characters such as "<" in a message from being read as markup.
    mText->setTextFormat(Qt::PlainText);
    mText->setWordWrap(true);
    mText->setMinimumWidth(240);
    mText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    top->addWidget(mText, 1);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    const std::vector<ButtonText> buttons = buttonsOf(request.Buttons);
    for (const ButtonText& entry : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(entry.Caption), this);
        // The answer travels with the button as an integer property; Button() and reject() read it
        // back from there.
        button->setProperty("messageResult", static_cast<int>(entry.Result));
        button->setMinimumWidth(80);
        // The list of entries dies with the constructor, so the click handler captures a copy of
        // the answer. It stores it before accept(), which ends exec().
        const TMessageResult result = entry.Result;
        connect(button, &QPushButton::clicked, this, [this, result] {
            mResult = result;
            accept();
        });
        row->addWidget(button);
    }
    // The first button is the default (Enter); Escape answers Cancel, else No, else OK: the answer of a
    // box closed without a button.
    mDefault = Button(buttons.front().Result);
    mDefault->setDefault(true);
    // For a Yes/No request this is the No button, while Yes is the default. It stays null if no
    // button carries the dismissed answer, and reject() then leaves mResult alone.
    mEscape = Button(fnDismissedMessageResult(request.Buttons));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(row);
    // The form takes the size its contents ask for and cannot be resized by hand, so a longer
    // message makes a larger box.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ApplyAdvancedFormStyle();
}

// Searches the child buttons by their stored answer and gives null when the request has no such
// button. A push button added without the property would read as 0, so each new one needs it.
QPushButton* TfrmMessageBox::Button(TMessageResult result) const
{
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->property("messageResult").toInt() == static_cast<int>(result)) {
            return button;
        }
    }
    return nullptr;
}

// Both Escape and the close box arrive here. The answer is set before the base call because that
// call ends exec().
void TfrmMessageBox::reject()
{
    if (mEscape != nullptr) {
        mResult = static_cast<TMessageResult>(mEscape->property("messageResult").toInt());
    }
    QDialog::reject();
}

void fnInstallMessageBoxes()
{
    // The active window becomes the owner; when there is none, the box is shown without an owner.
    setMessagePresenter([](const TMessageRequest& request) {
        TfrmMessageBox box(request, QApplication::activeWindow());
        box.exec();
        return box.Result();
    });
    fnSetAdvicePresenter(&fnPresentAdviceForm);
}

// ---------------------------------------------------------------------------------------------
// The advice boxes

TfrmMsgAdvice::TfrmMsgAdvice(const TAdviceRequest& request, QWidget* owner)
    : C_TAdvancedForm(owner)
{
    // Form 3 is the question and form 1 the plain layout; any other number gives the information
    // box with a picture.
    const bool question = request.Form == 3;
    const bool withPicture = request.Form != 1;
    setObjectName(question
            ? QStringLiteral("frmMsgAdviceOKCancel")
            : (withPicture ? QStringLiteral("frmMsgAdvice2") : QStringLiteral("frmMsgAdvice")));
    // Only the question uses the caption of the request; the information boxes ignore it.
    setWindowTitle(question && !request.Caption.empty() ? QString::fromLatin1(request.Caption.c_str())
                                                        : QStringLiteral("Information"));
    // A dialog border without the close box: only the buttons close the box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    lblMessage = new QLabel(fnMessageDisplayText(request.Text), this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    chkNotDisplay = new QCheckBox(QStringLiteral("&Don't show this message box again"), this);
    chkNotDisplay->setObjectName(QStringLiteral("chkNotDisplay"));
    btnOK = new QPushButton(question ? QStringLiteral("Yes") : QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // In a dialog push buttons are auto-default, so Enter would press one. With that off, Enter
    // passes on to keyPressEvent, which swallows it; Space still presses the focused button.
    btnOK->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        mAdviceResult = true;
        accept();
    });
    if (question) {
        btnCancel = new QPushButton(QStringLiteral("No"), this);
        btnCancel->setObjectName(QStringLiteral("btnCancel"));
        btnCancel->setAutoDefault(false);
        // The base version is called by name because the override of reject() does nothing, and
        // the No button would otherwise leave the box open. mAdviceResult keeps its initial false.
        connect(btnCancel, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    }

    auto* layout = new QVBoxLayout(this);
    if (!withPicture) {
        // The first layout: the message, a blue rule, the check box and OK in the middle.
        lblMessage->setFixedSize(350, 87);
        layout->addWidget(lblMessage);
        auto* rule = new QFrame(this);
        rule->setFixedHeight(1);
        rule->setStyleSheet(QStringLiteral("background-color: rgb(0, 128, 192);"));
        layout->addWidget(rule);
        layout->addWidget(chkNotDisplay);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        btnOK->setFixedSize(80, 22);
        row->addWidget(btnOK);
        row->addStretch(1);
        layout->addLayout(row);
    } else {
        // The picture strip on the left, the message beside it; the check box and the buttons below.
        auto* top = new QHBoxLayout;
        auto* picture
            = pictureLabel(question ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxInformation, this);
        picture->setFixedWidth(44);
        top->addWidget(picture);
        if (question && request.LayoutMode == 2) {
            // The message takes the height it needs, at its designed width; the box grows with it.
            lblMessage->setFixedWidth(265);
            // The 74 is a lower limit here, equal to the fixed height of the other mode, so a
            // short message gives the same box in both.
            lblMessage->setMinimumHeight(74);
        } else {
            lblMessage->setFixedSize(question ? QSize(265, 74) : QSize(231, 64));
        }
        top->addWidget(lblMessage, 1);
        layout->addLayout(top);
        layout->addWidget(chkNotDisplay);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        btnOK->setFixedSize(question ? QSize(59, 22) : QSize(78, 22));
        row->addWidget(btnOK);
        // btnCancel is created for the question only and is null in the information box.
        if (btnCancel != nullptr) {
            btnCancel->setFixedSize(59, 22);
            row->addWidget(btnCancel);
        }
        row->addStretch(1);
        layout->addLayout(row);
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ApplyAdvancedFormStyle();
}

// Without a cancel button Escape closes nothing; the box waits for a button.
void TfrmMsgAdvice::reject() { }

// Accepting the event stops these keys here, before the base class can act on them; all other keys
// take the normal path.
void TfrmMsgAdvice::keyPressEvent(QKeyEvent* event)
{
    // Neither Enter nor Escape stands for a button here.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    C_TAdvancedForm::keyPressEvent(event);
}

// The tick is reported whichever button was pressed: No with the box ticked gives Yes = false and
// DontShowAgain = true. The answer is copied out before the local form goes away.
TAdviceAnswer fnPresentAdviceForm(const TAdviceRequest& request)
{
    TfrmMsgAdvice box(request, QApplication::activeWindow());
    box.exec();
    TAdviceAnswer answer;
    answer.Yes = box.AdviceResult();
    answer.DontShowAgain = box.chkNotDisplay->isChecked();
    box.hide();
    fnUpdateMainForm();
    return answer;
}
