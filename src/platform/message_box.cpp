/*
 * Routes each message request to the first presenter that is set: the current one, then the
 * window's, then the error stream. The slots are function-local statics, empty until something is
 * installed, and no lock guards them. A recorder takes over the current slot for its lifetime and
 * puts the earlier presenter back.
 */
#include "platform/message_box.h"

#include <QString>

#include <cstdio>
#include <utility>

namespace {

TMessagePresenter& windowPresenter()
{
    static TMessagePresenter presenter;
    return presenter;
}

std::function<void()>& windowBeep()
{
    static std::function<void()> beep;
    return beep;
}

TMessagePresenter& currentPresenter()
{
    static TMessagePresenter presenter;
    return presenter;
}

} // namespace

void setMessagePresenter(TMessagePresenter presenter)
{
    currentPresenter() = std::move(presenter);
}

void fnSetWindowMessageBoxes(TMessagePresenter presenter, std::function<void()> beep)
{
    windowPresenter() = std::move(presenter);
    windowBeep() = std::move(beep);
}

TMessageResult fnShowMessageBox(const TMessageRequest& request)
{
    // A copy, so that a presenter may replace itself while it runs.
    const TMessagePresenter presenter = currentPresenter();
    if (presenter)
        return presenter(request);
    const TMessagePresenter window = windowPresenter();
    return window ? window(request) : fnReportMessageOnErrorStream(request);
}

void fnMessageBeep(int soundType)
{
    static_cast<void>(soundType);
    if (windowBeep())
        windowBeep()();
}

TScopedMessageRecorder::TScopedMessageRecorder(TMessageResult answer)
    : mPrevious(currentPresenter())
{
    // The lambda holds this recorder's address, so the recorder must outlive its stay in the slot.
    // Nested recorders must end in reverse order, or the slot gets back a presenter whose recorder
    // is gone.
    currentPresenter() = [this, answer](const TMessageRequest& request) {
        mMessages.push_back(request);
        return answer;
    };
}

TScopedMessageRecorder::~TScopedMessageRecorder()
{
    currentPresenter() = std::move(mPrevious);
}

std::vector<std::string> TScopedMessageRecorder::Texts() const
{
    std::vector<std::string> texts;
    texts.reserve(mMessages.size());
    for (const TMessageRequest& request : mMessages) {
        texts.push_back(request.Text);
    }
    return texts;
}

QString fnMessageDisplayText(const std::string& text)
{
    QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    // CR LF goes first: replacing single CRs before it would turn "a\r\nb" into two line breaks
    // instead of one.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

TMessageResult fnDismissedMessageResult(TMessageButtons buttons)
{
    switch (buttons) {
    case TMessageButtons::Ok:
        return TMessageResult::Ok;
    case TMessageButtons::YesNo:
        return TMessageResult::No;
    case TMessageButtons::OkCancel:
    case TMessageButtons::YesNoCancel:
        return TMessageResult::Cancel;
    }
    // Reached only by a value outside the enumeration, since the switch covers all four button
    // sets.
    return TMessageResult::Cancel;
}

TMessageResult fnReportMessageOnErrorStream(const TMessageRequest& request)
{
    std::fprintf(stderr, "%s\n", fnMessageDisplayText(request.Text).toLocal8Bit().constData());
    return fnDismissedMessageResult(request.Buttons);
}
