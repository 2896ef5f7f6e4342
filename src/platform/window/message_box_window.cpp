/*
 * Shows message requests as Qt message boxes. fnInstallWindowMessageBoxes registers
 * showQMessageBox together with a beep function. Each request then has its kind and buttons
 * translated to Qt values, and the button that ends the modal box is translated back to a
 * TMessageResult.
 */
#include "platform/window/window_platform.h"

#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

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
    // Only a value outside the four named kinds gets here.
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
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return fnReportMessageOnErrorStream(request);
    // An empty caption falls back to the application's display name; otherwise each caption byte
    // becomes one Latin-1 character.
    QMessageBox box(iconOf(request.Kind),
        request.Caption.empty() ? QApplication::applicationDisplayName()
                                : QString::fromLatin1(request.Caption.c_str()),
        fnMessageDisplayText(request.Text), buttonsOf(request.Buttons), QApplication::activeWindow());
    // Qt's default format guesses, so a text holding something like <b> could be shown as markup.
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
    // For any other value the answer depends on which buttons were offered.
    default:
        return fnDismissedMessageResult(request.Buttons);
    }
}

} // namespace

void fnInstallWindowMessageBoxes()
{
    fnSetWindowMessageBoxes(showQMessageBox, [] {
        // Tested at each beep, not at installation, so the application object may be created
        // later.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
            QApplication::beep();
    });
}
