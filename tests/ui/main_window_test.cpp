#include "engine/game_start.h"
#include "engine/main_game.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "platform/message_box.h"
#include "ui/chooser_form.h"
#include "ui/input_filter.h"
#include "ui/main_window.h"
#include "ui/program_entry.h"
#include "ui/table_widget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

// Lets the event loop run for that many milliseconds.
void fnWait(int ms)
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
        // The steps start once the main window is on screen (the start-up pumps events before that).
        QTimer poll;
        bool started = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (started || frmMain == nullptr || !frmMain->isVisible())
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

} // namespace

TEST_F(ProgramRun, FirstStartOpensTheChooserAndClosesCleanly)
{
    bool chooserSeen = false;
    bool windowShown = false;
    const int status = run([&] {
        QDialog* chooser = waitForModal();
        chooserSeen = chooser != nullptr && chooser->objectName() == QStringLiteral("frmOpenGame");
        windowShown = frmMain != nullptr && frmMain->isVisible();
        if (chooser)
            chooser->reject();
        QTimer::singleShot(0, [] {
            if (frmMain)
                frmMain->close();
        });
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(chooserSeen);
    EXPECT_TRUE(windowShown);
    EXPECT_EQ(frmMain, nullptr);
    EXPECT_EQ(gMainGame, nullptr);
}

TEST_F(ProgramRun, ADealtGameIsSavedAtCloseAndResumedAtTheNextStart)
{
    QImage shot;
    bool inProgress = false;
    int status = run([&] {
        if (QDialog* chooser = waitForModal())
            chooser->reject();
        fnSelectGame(0, "Klondike", fnGetSetting(TSettingsStore::PlayerName), 2, true);
        inProgress = fnGetFlag(kFlagGameInProgress);
        // One clock tick completes the relayout for the window's final size.
        fnWait(1200);
        shot = frmMain->grab().toImage();
        frmMain->close();
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(inProgress);
    ASSERT_FALSE(shot.isNull());
    shot.save(QCoreApplication::applicationDirPath() + QStringLiteral("/main_window_klondike.png"));

    bool resumed = false;
    bool chooserShown = false;
    status = run([&] {
        fnWait(200);
        chooserShown = QApplication::activeModalWidget() != nullptr;
        resumed = fnGetFlag(kFlagGameInProgress);
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
        QTimer::singleShot(0, [] {
            if (frmMain)
                frmMain->close();
        });
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(resumed);
    EXPECT_FALSE(chooserShown);
}

TEST_F(ProgramRun, ACloseDuringBlockedInputWaitsForTheSequenceToEnd)
{
    bool stayedOpen = false;
    const int status = run([&] {
        if (QDialog* chooser = waitForModal())
            chooser->reject();
        fnBlockInput();
        frmMain->close();
        fnWait(20);
        stayedOpen = frmMain != nullptr && frmMain->isVisible() && frmMain->ClosePending();
        fnRestoreSavedOnMessage();
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(frmMain, nullptr);
}
