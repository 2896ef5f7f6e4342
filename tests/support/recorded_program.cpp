// kestrow-recorded PROGRAM_FOLDER
//
// The program as the player starts it, for tests that run it in a child process and watch what it says:
// the installation is read from PROGRAM_FOLDER (ending with "/"), and a player who goes ahead answers its
// boxes at once: every message box and advice box is written to the standard output as one line
// "box: <text>" and answered Yes where it asks, else closed. "ready" is written once the main window is
// up and its first activation has settled; from then on SIGTERM closes the program as the player's own
// close does.

#include "foundation/files.h"
#include "foundation/program_state.h"
#include "platform/home_folder.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"
#include "ui/program_entry.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

void printLine(const QString& line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

void printBox(const QLabel* text)
{
    QString shown = text != nullptr ? text->text() : QString();
    shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    printLine(QStringLiteral("box: ") + shown);
}

// Answers the box that is up, if one is; true when there was one.
bool answerBox(QWidget* modal)
{
    if (auto* box = dynamic_cast<TfrmMessageBox*>(modal)) {
        printBox(box->MessageLabel());
        QPushButton* yes = box->Button(TMessageResult::Yes);
        (yes != nullptr ? yes : box->EscapeButton())->click();
        return true;
    }
    if (auto* advice = dynamic_cast<TfrmMsgAdvice*>(modal)) {
        printBox(advice->lblMessage);
        advice->btnOK->click();
        return true;
    }
    // Another dialog of the start (the newsletter's offer) is closed; the game chooser is left to the
    // close.
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (dialog != nullptr && dialog->objectName() != QStringLiteral("frmOpenGame")) {
        printLine(QStringLiteral("dialog: ") + dialog->objectName());
        dialog->reject();
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    fnEnsureHomeFolder();
    QApplication app(argc, argv);
    if (argc > 1)
        fnSetProgramFolder(argv[1]);
    // The timer runs in the event loops of the boxes too, also of those the start-up shows.
    // The first activation pumps events on its way to its boxes, so the window counts as up once a
    // while has passed with it up and no box shown.
    constexpr int kSettledTicks = 30;
    QTimer poll;
    int settled = 0;
    QObject::connect(&poll, &QTimer::timeout, [&settled] {
        if (answerBox(QApplication::activeModalWidget())) {
            settled = 0;
            return;
        }
        if (frmMain == nullptr || !frmMain->isVisible() || fnGetFlag(kFlagFirstActivationPending))
            return;
        if (++settled == kSettledTicks)
            printLine(QStringLiteral("ready"));
    });
    poll.start(10);
    return fnRunProgram();
}
