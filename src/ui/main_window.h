#pragma once

#include "rendering/surfaces.h"
#include "ui/form_base.h"
#include "ui/full_screen.h"

#include <QTimer>

#include <functional>

class QScrollBar;
class QFrame;
class QShortcut;
class QToolButton;
class TTableWidget;
class TStatusBarWidget;

// The main window. The card table is not a control of its own: the table widget covers the whole client
// area and shows the window surface, the status bar and the table's scroll bar sit over it. The table
// widget routes its own mouse, wheel and key events to the table handlers. The window keeps the table
// laid out when its size changes (the relayout completes once the resize's events are handled), runs the one-second
// clock and installs the engine's window steps (the hook structs of the engine) while it exists.
class TfrmMain : public C_TAdvancedFormMain {
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;
    TfrmMain(const TfrmMain&) = delete;
    TfrmMain& operator=(const TfrmMain&) = delete;

    // The client area (window coordinates of the table) and its controls.
    QWidget* ClientArea() const { return mClient; }
    TTableWidget* Table() const { return mTable; }
    QScrollBar* TableScrollBar() const { return scrBarMain; }
    TStatusBarWidget* StatusBar() const { return sbStatusBar; }
    QTimer* ClockTimer() { return &Timer1; }

    // Every activation of the application. The first one does the last part of the start-up: the
    // floating toolbar's place, the caption, the chooser's size, an old high-score file upgraded, the
    // newsletter prompt, and the game saved at the last exit resumed or the game chooser opened. Later
    // ones only refresh the active window while window skins are on.
    void m_AppActivate();

    // The tick's work: the clock, the pile hint (with `refreshHint`) and a pending relayout.
    void UpdateClock(bool refreshHint);
    // Starts the one-second timer when its tick has work and the window is not minimized, and stops it
    // otherwise.
    void SyncClockTimer();

    // Puts the status bar at the bottom of the client area over its full width.
    void LayoutStatusBar();

    // The open command: shows the game chooser and starts the game picked there.
    void mnuOpenClick();

    // Full-screen mode: the window covers the whole screen without its frame. The full-screen command
    // (F11), Esc and the restore picture at the table's top right corner bring the window back.
    const C_TFullScreen& FullScreen() const { return C_TFullScreen1; }
    void SetFullScreen(bool on);
    QToolButton* RestoreAfterFullScreenButton() const { return tbRestoreAfterFS_Large; }

    // The close request refused while a sequence runs is carried out when it ends.
    bool ClosePending() const { return mClosePending; }
    // True once the window has closed (the game saved); the program is on its way out.
    bool Closed() const { return mClosed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormResize();
    void InstallEngineHooks();
    void RemoveEngineHooks();
    bool FormCloseQuery();
    void FormClose();
    void SaveWindowState();
    void PublishMetrics();
    void MirrorScrollBar();
    // The back buffer and the background image at the client size.
    void SizeTableBuffers(TNewPixels newPixels);
    // The table of the start-up sized and painted, before the window's first painting.
    void PaintFirstTable();
    void FirstActivation();
    static void CarryOutPendingClose();

    QWidget* mClient = nullptr;
    TTableWidget* mTable = nullptr;
    QScrollBar* scrBarMain = nullptr;
    QFrame* coolBarStatusBar = nullptr;
    TStatusBarWidget* sbStatusBar = nullptr;
    QWidget* pnlCribbage = nullptr;
    QWidget* pnlCribbage2 = nullptr;
    QTimer Timer1;
    // Fires once the events of a resize have been handled, for the second half of its relayout.
    QTimer mRelayoutTimer;
    C_TFullScreen C_TFullScreen1;
    QToolButton* tbRestoreAfterFS_Large = nullptr;
    QShortcut* mLeaveFullScreen = nullptr;
    bool mClosePending = false;
    bool mClosed = false;
    bool mFirstActivationArmed = false;
    bool mFirstActivationQueued = false;
    // A window opening maximized waits for the size the window system gives it before its table is sized
    // and painted: whatever is painted at the size before is never seen.
    bool mTableAwaitsSize = false;
    bool mScrollQuiet = false;
};

// The main window of the run, nullptr while there is none.
extern TfrmMain* frmMain;
