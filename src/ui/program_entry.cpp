#include "ui/program_entry.h"

#include "foundation/files.h"
#include "foundation/kept_ini_files.h"
#include "foundation/program_state.h"
#include "foundation/sounds.h"
#include "model/main_game.h"
#include "platform/window/window_platform.h"
#include "play/session/startup.h"
#include "ui/form_base.h"
#include "ui/game_chooser.h"
#include "ui/input_filter.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"
#include "ui/termination_signals.h"
#include "ui/window_parts.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include <memory>

namespace {

constexpr int kSplashWidth = 443;
constexpr int kSplashHeight = 240;

} // namespace

TfrmSplashForm::TfrmSplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplashForm"));
    setFixedSize(kSplashWidth, kSplashHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TfrmSplashForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient felt(0, 0, 0, kSplashHeight);
    felt.setColorAt(0, QColor(0, 110, 50));
    felt.setColorAt(1, QColor(0, 60, 25));
    painter.fillRect(rect(), felt);
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(34);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRect(32, 40, kSplashWidth - 64, 80), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Kestrow Card Games"));
    QFont version(QStringLiteral("Arial"));
    version.setPixelSize(12);
    version.setBold(true);
    painter.setFont(version);
    painter.drawText(QRect(32, 164, 100, 20), Qt::AlignLeft, QStringLiteral("Version 5.0"));
    QFont small(QStringLiteral("Arial"));
    small.setPixelSize(9);
    painter.setFont(small);
    painter.drawText(QRect(32, 194, kSplashWidth - 64, 14), Qt::AlignLeft,
        QStringLiteral("Copyright (c) Halvorn. All rights reserved."));
    painter.drawText(QRect(32, 212, kSplashWidth - 64, 14), Qt::AlignLeft,
        QStringLiteral("This program is protected by law; see the About box for details."));
}

int fnRunProgram()
{
    fnInitFontSubstitution();
    fnInstallWindowPlatform();
    fnInstallMessageBoxes();
    fnInstallInputFilter();
    fnInstallWindowParts();
    // The start-up reads and changes the settings at many steps; they go to disk together once the
    // window is up.
    auto startUpSettings = std::make_unique<TIniBatch>();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!fnInitGlobals()) {
        QApplication::restoreOverrideCursor();
        return 1;
    }
    // No display name of its own: the window system would add it to every caption, which names the
    // program already.
    QApplication::setApplicationName(QStringLiteral("Kestrow Card Games"));

    // The program's own icon on every window and in the task bar.
    QApplication::setWindowIcon(fnLoadIconResource(fnGetSoundModule(), "ICON_ORVELLA"));
    auto splash = std::make_unique<TfrmSplashForm>();
    splash->show();
    splash->repaint();
    fnLoadSoundsEnabled();
    QApplication::processEvents();

    int status = 0;
    {
        auto window = std::make_unique<TfrmMain>();
        if (!fnStartUp()) {
            QApplication::restoreOverrideCursor();
            window.reset();
            fnFreeGlobals();
            return 1;
        }
        gSavedOnMessage = fnInputFilterMode();
        fnRestoreMainWindowState();
        // Every later activation of the application goes to the main window too (the first one runs as
        // soon as the window is on screen).
        TfrmMain* mainWindow = window.get();
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, mainWindow,
            [mainWindow](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    mainWindow->m_AppActivate();
            });
        splash->hide();
        splash.reset();
        QApplication::restoreOverrideCursor();
        window->show();
        fnInstallTerminationSignals();
        startUpSettings.reset();
        status = QApplication::exec();
        fnFreeGameChooser();
    }
    fnFreeGlobals();
    return status;
}
