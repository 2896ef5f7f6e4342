#pragma once

// The one door every message box of the program goes through. The routines of the program
// (`fnShowInfoMessage`, `fnRequireFile` and the rest, declared in foundation/files.h) build a
// request and hand it to the current presenter. The default presenter is the window's, a modal
// QMessageBox, which the window program installs (platform/window/); without it (a console tool) the
// text goes to the error stream and the box counts as dismissed. Tests and headless tools install their
// own presenter, which records the request and answers at once instead of blocking.

#include <QString>

#include <functional>
#include <string>
#include <vector>

// The kind decides the icon of the box.
enum class TMessageKind { Information, Warning, Error, Confirmation };

// The sets of buttons a box can offer.
enum class TMessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

// The button the player pressed. Closing a box without a button counts as Cancel, or as No in a
// box without a Cancel button, or as Ok in a box that has only Ok.
enum class TMessageResult { Ok, Cancel, Yes, No };

struct TMessageRequest {
    TMessageKind Kind = TMessageKind::Information;
    // An empty caption shows the application's name.
    std::string Caption;
    // Single-byte (Latin-1) text; CR, LF and CR LF all end a line.
    std::string Text;
    TMessageButtons Buttons = TMessageButtons::Ok;
};

using TMessagePresenter = std::function<TMessageResult(const TMessageRequest&)>;

// Installs a presenter; an empty function brings the default back.
void setMessagePresenter(TMessagePresenter presenter);

// Installs the window's boxes as the default presenter, and the system's alert sound.
void fnSetWindowMessageBoxes(TMessagePresenter presenter, std::function<void()> beep);

// Shows one box through the current presenter and gives the button pressed.
TMessageResult fnShowMessageBox(const TMessageRequest& request);

// The answer of a box closed without pressing a button (and of a box nobody can answer).
TMessageResult fnDismissedMessageResult(TMessageButtons buttons);

// Where a box goes without a window: its text to the error stream; it counts as dismissed.
TMessageResult fnReportMessageOnErrorStream(const TMessageRequest& request);

// A box's single-byte text as shown on screen: Latin-1, with CR LF and CR line ends as line breaks.
QString fnMessageDisplayText(const std::string& text);

// The system's alert sound. The type is accepted for the callers' sake; there is one sound here.
void fnMessageBeep(int soundType);

// Records every box shown while it lives and answers each with a fixed button; the presenter that
// was installed before comes back when it goes. Meant for tests and headless tools.
class TScopedMessageRecorder {
public:
    explicit TScopedMessageRecorder(TMessageResult answer = TMessageResult::Ok);
    ~TScopedMessageRecorder();
    TScopedMessageRecorder(const TScopedMessageRecorder&) = delete;
    TScopedMessageRecorder& operator=(const TScopedMessageRecorder&) = delete;

    const std::vector<TMessageRequest>& Messages() const { return mMessages; }
    // The texts of the boxes shown, in order.
    std::vector<std::string> Texts() const;
    void Clear() { mMessages.clear(); }

private:
    TMessagePresenter mPrevious;
    std::vector<TMessageRequest> mMessages;
};
