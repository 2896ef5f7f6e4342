#pragma once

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
class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        const QString program
            = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath();
        ASSERT_TRUE(QDir(program).exists(QStringLiteral("GAMES.DAT")));
        fnSetProgramFolder(program.toStdString() + "/");
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"}) {
            saved.emplace_back(name, qgetenv(name));
            qputenv(name, (home.path() + QStringLiteral("/") + QString::fromLatin1(name)).toLocal8Bit());
        }
        qputenv("HOME", home.path().toLocal8Bit());
    }
    void TearDown() override
    {
        for (const auto& [name, value] : saved)
            qputenv(name, value);
        fnSetProgramFolder("");
        setMessagePresenter({});
    }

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

    QTemporaryDir home;
    std::vector<std::pair<const char*, QByteArray>> saved;
};
