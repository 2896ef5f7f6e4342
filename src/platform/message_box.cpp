#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <cstdio>

namespace {

QMessageBox::Icon iconOf(TMessageKind kind)
{
    switch (kind) {
    case TMessageKind::Information:
        return QMessageBox::Information;
    case TMessageKind::Warning:
        return QMessageBox::Warning;
    case TMessageKind::Error:
        return QMessageBox::Critical;
    case TMessageKind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::Information;
}

QMessageBox::StandardButtons buttonsOf(TMessageButtons buttons)
{
    switch (buttons) {
    case TMessageButtons::Ok:
        return QMessageBox::Ok;
    case TMessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case TMessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case TMessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

TMessageResult showQMessageBox(const TMessageRequest& request)
{
    // Without a widget application (a console tool) there is nothing to show a box on: the text
    // goes to the error stream and the box counts as dismissed.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        std::fprintf(stderr, "%s\n", fnMessageDisplayText(request.Text).toLocal8Bit().constData());
        return fnDismissedMessageResult(request.Buttons);
    }
    QMessageBox box(iconOf(request.Kind),
        request.Caption.empty() ? QApplication::applicationDisplayName()
                                : QString::fromLatin1(request.Caption.c_str()),
        fnMessageDisplayText(request.Text), buttonsOf(request.Buttons), QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return TMessageResult::Ok;
    case QMessageBox::Yes:
        return TMessageResult::Yes;
    case QMessageBox::No:
        return TMessageResult::No;
    case QMessageBox::Cancel:
        return TMessageResult::Cancel;
    default:
        return fnDismissedMessageResult(request.Buttons);
    }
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

TMessageResult fnShowMessageBox(const TMessageRequest& request)
{
    // A copy, so that a presenter may replace itself while it runs.
    const TMessagePresenter presenter = currentPresenter();
    if (presenter) {
        return presenter(request);
    }
    return showQMessageBox(request);
}

void fnMessageBeep(int soundType)
{
    static_cast<void>(soundType);
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        QApplication::beep();
    }
}

TScopedMessageRecorder::TScopedMessageRecorder(TMessageResult answer)
    : mPrevious(currentPresenter())
{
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
    return TMessageResult::Cancel;
}
