#pragma once

#include "ui/form_base.h"

#include <functional>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;
class C_TLabel_Link;

// The newsletter prompt: a short invitation to the program's newsletter with a "Don't show this message
// box again" check box that the opener shows or hides and reads afterwards.
class TfrmNews : public C_TAdvancedForm {
public:
    explicit TfrmNews(QWidget* owner = nullptr);

    QCheckBox* chkNotDisplay = nullptr;
    QPushButton* btnSend = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    // OK: the prompt steps aside for the sign-up form, then closes.
    void btnSendClick();
};

// The newsletter sign-up: the player's name and e-mail address, sent by preparing a message in the
// player's mail program to the newsletter address. An address that does not look valid keeps the form
// open for correction; an empty name is allowed.
class TfrmNews2 : public C_TAdvancedForm {
public:
    explicit TfrmNews2(QWidget* owner = nullptr);

    QLineEdit* edtName = nullptr;
    QLineEdit* edtEmail = nullptr;
    C_TLabel_Link* lblWWW = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    // The newsletter's mail address.
    std::string NewsletterAddress;
    // How long the form stays after handing the message to the mail program, so that the player sees
    // the mail program come up before the form goes.
    int CloseDelayMs = 5000;

    void btnOKClick();
};

// The subject part of the sign-up message: "?subject=Subscribe Orvella Newsletter - ", then
// " Name: " + name + " - " when the name (trailing blanks removed) is not empty, then " Email: " + the
// address less its trailing blanks.
std::string fnNewsletterSubject(const std::string& name, const std::string& email);

// How the prompt is shown: modally by default. Tests answer the prompt in place of the player; an empty
// presenter puts the modal showing back.
using TNewsPresenter = std::function<void(TfrmNews&)>;
void fnSetNewsPresenter(TNewsPresenter presenter);

// The prompt of the program's first activation. It comes when the program has been started more than 4
// times and [Preference] News_Question is not "N"; its check box is hidden while News_First_Display is
// "Y", so the first prompt ever shown cannot be silenced. Afterwards a ticked box stores
// News_Question = "N", and News_First_Display becomes "N". True when the prompt was shown.
bool fnNewsletterPromptAtStart(QWidget* owner);

// The newsletter dialog of the Help commands: the same dialog with its check box hidden, shown modally
// through the same presenter.
void fnShowNewsletter(QWidget* owner);
