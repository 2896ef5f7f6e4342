#include "ui/termination_signals.h"

#include "ui/main_window.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <array>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array kSignals = {SIGTERM, SIGHUP, SIGINT};

// The handler may only write to a descriptor; the event loop reads the other end.
int gSignalPipe[2] = {-1, -1};

// The main window whose close a request has started; a second request during that close ends the
// program at once. It lapses with the window, so a later run in the same process starts afresh.
QPointer<QWidget> gClosingWindow;

void onSignal(int signal)
{
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(gSignalPipe[0], &byte, 1);
}

void endAtOnce(int signal)
{
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Every box and dialog is answered with Cancel, innermost first, so that the waits they hold end and
// the close can run.
void cancelOpenDialogs()
{
    for (int guard = 0; guard < 100; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

void closeOnRequest(int signal)
{
    if (frmMain == nullptr || gClosingWindow == frmMain) {
        endAtOnce(signal);
        return;
    }
    gClosingWindow = frmMain;
    cancelOpenDialogs();
    QTimer::singleShot(0, [] {
        if (frmMain != nullptr)
            frmMain->close();
    });
    // A step that was under way when the request came (the first activation resuming a game) may go on
    // after the window has closed: its box kept the closed window from being the last one, so the
    // program would not quit, and the dialog it opens next (the game chooser) would wait for nobody.
    // Once the window is closed, every box and dialog is cancelled as it comes and the program quits,
    // until the window itself goes at the end of the run.
    auto* afterClose = new QTimer(frmMain);
    QObject::connect(afterClose, &QTimer::timeout, [] {
        if (frmMain != nullptr && !frmMain->Closed())
            return;
        cancelOpenDialogs();
        QCoreApplication::quit();
    });
    afterClose->start(20);
}

} // namespace

void fnInstallTerminationSignals()
{
    if (gSignalPipe[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(gSignalPipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char byte = 0;
        if (::read(gSignalPipe[1], &byte, 1) == 1)
            closeOnRequest(static_cast<unsigned char>(byte));
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        sigaction(signal, &action, nullptr);
}
