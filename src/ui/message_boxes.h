#pragma once

#include "model/advice.h"
#include "platform/message_box.h"
#include "ui/form_base.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <string>

// The program's own message dialogs.
//
// The standard boxes of the program (fnShowInfoMessage and the other requests of
// platform/message_box.h) are shown by TfrmMessageBox once fnInstallMessageBoxes has made it the
// presenter: the caption, the text, the buttons of the request, a default button (the first) and an
// escape button (Cancel, else No, else OK).
//
// The three advice boxes show a message the player may silence for good with the check box
// "&Don't show this message box again": an information box with OK (TfrmMsgAdvice), a second one with a
// picture (TfrmMsgAdvice2) and a question box whose buttons read "Yes" and "No" (TfrmMsgAdviceOKCancel).
// They only show the text and report what the player did; the openers decide whether to show them and
// store the choice to silence them. They have no close box, no default and no escape button: only a
// button closes them.

// ---------------------------------------------------------------------------------------------
// The standard boxes.

class TfrmMessageBox : public C_TAdvancedForm {
public:
    explicit TfrmMessageBox(const TMessageRequest& request, QWidget* owner = nullptr);
    // The answer of the button pressed (the escape button's answer when the box was closed otherwise).
    TMessageResult Result() const { return mResult; }
    QPushButton* Button(TMessageResult result) const;
    QPushButton* DefaultButton() const { return mDefault; }
    QPushButton* EscapeButton() const { return mEscape; }
    QLabel* MessageLabel() const { return mText; }

protected:
    void reject() override;

private:
    TMessageResult mResult;
    QLabel* mText = nullptr;
    QPushButton* mDefault = nullptr;
    QPushButton* mEscape = nullptr;
};

// Makes TfrmMessageBox the presenter of the program's boxes and fnPresentAdviceForm that of the advice
// openers (the entry point calls it once a widget application exists). Tests keep their recording
// presenters instead.
void fnInstallMessageBoxes();

// ---------------------------------------------------------------------------------------------
// The advice boxes.

// The requests and answers are those of the openers (engine/advice.h): form 1 TfrmMsgAdvice, 2
// TfrmMsgAdvice2, 3 the question box; layout mode 2 of the question box lets the message take the
// height it needs and grows the box.

// The one advice box of a request.
class TfrmMsgAdvice : public C_TAdvancedForm {
public:
    explicit TfrmMsgAdvice(const TAdviceRequest& request, QWidget* owner = nullptr);
    bool AdviceResult() const { return mAdviceResult; }
    QLabel* lblMessage = nullptr;
    QCheckBox* chkNotDisplay = nullptr;
    QPushButton* btnOK = nullptr;
    // Only in the question box.
    QPushButton* btnCancel = nullptr;

protected:
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool mAdviceResult = false;
};

// Shows the advice box of the request modally, owned by the main window, and gives what the player
// did. fnInstallMessageBoxes makes it the openers' presenter.
TAdviceAnswer fnPresentAdviceForm(const TAdviceRequest& request);
