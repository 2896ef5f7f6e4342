#pragma once

#include "ui/form_base.h"

#include <functional>

class QCheckBox;
class QPushButton;

// The newsletter prompt: a short invitation to the program's newsletter with a "Don't show this message
// box again" check box that the opener shows or hides and reads afterwards.
class TfrmNews : public C_TAdvancedForm {
public:
    explicit TfrmNews(QWidget* owner = nullptr);

    QCheckBox* chkNotDisplay = nullptr;
    QPushButton* btnSend = nullptr;
    QPushButton* btnCancel = nullptr;
};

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
