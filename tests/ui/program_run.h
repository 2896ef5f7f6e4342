#pragma once

#include "program_home.h"

#include "foundation/files.h"
#include "foundation/program_state.h"
#include "platform/message_box.h"
#include "ui/main_window.h"
#include "ui/program_entry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

// Lets the event loop run for that many milliseconds.
inline void fnWait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The whole program run inside the test process, with its data in a temporary home. `whileRunning` is
// called once the message loop runs; it must end by closing the main window.
class ProgramRun : public ProgramHome {
protected:
    int run(const std::function<void()>& whileRunning)
    {
        // The steps start once the main window is on screen and its first activation has begun (the
        // start-up pumps events before that, and the activation may open the chooser).
        QTimer poll;
        bool started = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (started || frmMain == nullptr || !frmMain->isVisible()
                || fnGetFlag(kFlagFirstActivationPending))
                return;
            started = true;
            poll.stop();
            whileRunning();
        });
        poll.start(10);
        return fnRunProgram();
    }

    // Waits until a modal dialog is up and gives it (nullptr after the time-out).
    static QDialog* waitForModal()
    {
        for (int i = 0; i < 200; ++i) {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                return dialog;
            fnWait(25);
        }
        return nullptr;
    }
};
