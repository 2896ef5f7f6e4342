#include "ui/main_window.h"

#include "foundation/app_config.h"
#include "foundation/ini_file.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "foundation/stat_files.h"
#include "interaction/quit_game.h"
#include "interaction/saved_games.h"
#include "interaction/shown_moves.h"
#include "interaction/table_mouse.h"
#include "model/auto_save.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/window_metrics.h"
#include "platform/message_box.h"
#include "play/commands/table.h"
#include "play/deal/redeal.h"
#include "play/moves/autoplay.h"
#include "play/session/background.h"
#include "play/session/game_end.h"
#include "play/session/game_setup.h"
#include "play/session/game_start.h"
#include "play/session/scroll_bar.h"
#include "play/session/startup.h"
#include "rendering/cards.h"
#include "rendering/hit_tests.h"
#include "rendering/status_bar.h"
#include "rendering/surfaces.h"
#include "ui/calculation_controls.h"
#include "ui/card_size_choice.h"
#include "ui/clock_timer.h"
#include "ui/command_actions.h"
#include "ui/command_icons.h"
#include "ui/commands.h"
#include "ui/cribbage_panels.h"
#include "ui/cursors.h"
#include "ui/fonts.h"
#include "ui/game_chooser.h"
#include "ui/input_filter.h"
#include "ui/memory_end_dialog.h"
#include "ui/news_dialog.h"
#include "ui/ribbon_bars.h"
#include "ui/small_controls.h"
#include "ui/status_bars.h"
#include "ui/table_key_commands.h"
#include "ui/table_widget.h"
#include "ui/win_display.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

#include <cstdlib>

TfrmMain* frmMain = nullptr;

namespace {

constexpr const char* kPreference = "Preference";

void fnStatusChanged()
{
    if (frmMain && frmMain->StatusBar())
        frmMain->StatusBar()->RepaintChangedPanels();
}

// Whether the pointer at a point of the table widget is over the table: the engine's screen test with
// the point on the screen, the window's outer rectangle and the height of its client area.
bool fnTablePointOverTable(int x, int y)
{
    if (!frmMain)
        return true;
    const QPoint at = frmMain->Table()->mapToGlobal(QPoint(x, y));
    const QRect frame = frmMain->frameGeometry();
    const int clientTop = frmMain->Table()->mapToGlobal(QPoint(0, 0)).y();
    return fnIsCursorOverTable(at.x(), at.y(), frame.left(), frame.top(), frame.width(), frame.height(),
        frame.top() + frame.height() - clientTop, fnTableAreaTop());
}

QSize fnScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(kHeadlessClientWidth, kHeadlessClientHeight);
}

} // namespace

TfrmMain::TfrmMain(QWidget* parent)
    : C_TAdvancedFormMain(parent)
{
    frmMain = this;
    fnSetMainForm(this);
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Kestrow Card Games"));
    setFont(fnDesignFont());

    mClient = new QWidget(this);
    mClient->setObjectName(QStringLiteral("clientArea"));
    setCentralWidget(mClient);
    mTable = new TTableWidget(mClient);
    mTable->setObjectName(QStringLiteral("imgSfondo"));
    mTable->setMouseTracking(true);
    mTable->setFocusPolicy(Qt::StrongFocus);
    // The table's keys work whenever the window has the focus, also after a dialog handed it back to the
    // window itself.
    setFocusProxy(mTable);

    scrBarMain = new QScrollBar(Qt::Vertical, mClient);
    scrBarMain->setObjectName(QStringLiteral("scrBarMain"));
    scrBarMain->setSingleStep(C_TScrollBar::SmallChange);
    scrBarMain->setPageStep(C_TScrollBar::LargeChange);
    scrBarMain->hide();
    connect(scrBarMain, &QScrollBar::valueChanged, this, [this](int value) {
        if (mScrollQuiet || !gMainGame || !gMainGame->ScrollBar)
            return;
        gMainGame->ScrollBar->SetPosition(value);
    });

    coolBarStatusBar = new QFrame(mClient);
    coolBarStatusBar->setObjectName(QStringLiteral("coolBarStatusBar"));
    auto* statusLayout = new QHBoxLayout(coolBarStatusBar);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    sbStatusBar = new TStatusBarWidget(coolBarStatusBar);
    statusLayout->addWidget(sbStatusBar);

    pnlCribbage = new C_TPanel(mClient);
    pnlCribbage->setObjectName(QStringLiteral("pnlCribbage"));
    pnlCribbage->hide();
    pnlCribbage2 = new C_TPanel(mClient);
    pnlCribbage2->setObjectName(QStringLiteral("pnlCribbage2"));
    pnlCribbage2->hide();
    fnBuildCribbagePanels(pnlCribbage, pnlCribbage2, mTable);
    fnBuildCalculationControls(mClient, mTable);

    // The way back from full-screen mode: a picture at the table's top right corner, and Esc.
    C_TFullScreen1.m_Form = this;
    tbRestoreAfterFS_Large = new QToolButton(mClient);
    tbRestoreAfterFS_Large->setObjectName(QStringLiteral("tbRestoreAfterFS_Large"));
    tbRestoreAfterFS_Large->setToolTip(QStringLiteral("Restore"));
    tbRestoreAfterFS_Large->setCursor(Qt::PointingHandCursor);
    tbRestoreAfterFS_Large->setAutoRaise(true);
    tbRestoreAfterFS_Large->setIconSize(QSize(32, 32));
    tbRestoreAfterFS_Large->hide();
    connect(tbRestoreAfterFS_Large, &QToolButton::clicked, this, [] { imgRestoreAfterFSClick(); });
    mLeaveFullScreen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    mLeaveFullScreen->setEnabled(false);
    connect(mLeaveFullScreen, &QShortcut::activated, this, [this] { SetFullScreen(false); });

    mClient->installEventFilter(this);
    mTable->installEventFilter(this);

    // The one-second tick runs only while it has work, so an idle window without a running clock never
    // wakes: whether it has is checked each time the event loop is about to wait.
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { UpdateClock(true); });
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
        [this] { SyncClockTimer(); });
    // A zero timer runs after the events already queued: the resizes of one drag of the window frame
    // give one relayout, and the grown table is drawn before the next frame.
    mRelayoutTimer.setSingleShot(true);
    mRelayoutTimer.setInterval(0);
    connect(&mRelayoutTimer, &QTimer::timeout, this, [] { fnCompletePendingRelayout(); });

    InstallEngineHooks();
    // The bars install hooks of their own (the ribbon's visibility among them) over the defaults above.
    fnBuildMainCommands(*this);
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    Timer1.stop();
    mRelayoutTimer.stop();
    fnFreeMainCommands();
    RemoveEngineHooks();
    fnSetMainForm(nullptr);
    frmMain = nullptr;
}

void TfrmMain::FormCreate()
{
    QToolBar* floatingBar = gMainCommandBars ? gMainCommandBars->Bars[4] : nullptr;
    if (floatingBar)
        floatingBar->hide();
    if (gMainGame)
        gMainGame->RelayoutPending = 0;
    // The floating toolbar is found by its name where its place is stored.
    if (!floatingBar || floatingBar->objectName().toLower() != QStringLiteral("bar_floating_toolbar"))
        fnShowInfoMessage("Error BFT01");
    fnShowTime("0:00:00");
}

void TfrmMain::InstallEngineHooks()
{
    fnInstallInputFilter();
    fnSetInputRestoredHandler(&TfrmMain::CarryOutPendingClose);
    fnSetStatusChangedHandler(&fnStatusChanged);
    fnSetCursorOverTableSource(&fnTablePointOverTable);
    fnInstallTableMouseHooks();
    fnInstallTableKeyCommands();

    gGameStartHooks.SetCaption
        = [this](const std::string& caption) { setWindowTitle(QString::fromLatin1(caption.c_str())); };
    gGameStartHooks.HideCribbagePanel = [this] { pnlCribbage->hide(); };
    gGameStartHooks.ShowHourglass = [] { QApplication::setOverrideCursor(Qt::WaitCursor); };
    gGameStartHooks.RestoreCursor = [] {
        if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    };
    gGameStartHooks.BlockInput = &fnBlockInput;
    gGameStartHooks.RestoreInput = &fnRestoreSavedOnMessage;
    gGameStartHooks.RefreshChooserWonList = &fnChooserRefreshWonList;
    gGameStartHooks.HideScrollBar = [this] { scrBarMain->hide(); };
    gGameStartHooks.ScrollTableToTop = [] { fnSetTableScrollQuietly(0); };
    gGameStartHooks.AutoSelectCardSize = [] { fnAutoSelectCardSizeForWindow(); };
    gGameStartHooks.OfferResetCustomCardSize = [] { fnOfferResetCustomCardSizeForWindow(); };
    // Another game's file name would be offered for this game's position.
    gGameStartHooks.ForgetSaveFileName = [] { fnSetSaveDialogFileName(""); };
    gGameStartHooks.ClearShownMoves = [] { fnClearShownMoves(true); };
    gRedealHooks.BlockInput = &fnBlockInput;
    gRedealHooks.RestoreInput = &fnRestoreSavedOnMessage;

    gGameSetupHooks.ScreenWidth = [] { return fnScreenSize().width(); };
    gGameSetupHooks.IsScalableCardSet = &fnChosenCardSetScalable;
    gGameSetupHooks.EnableCustomize = [] {
        if (QAction* options = fnCommandAction("mnuCustomize"))
            options->setEnabled(true);
    };
    gGameSetupHooks.LayoutStatusBar = [this] { LayoutStatusBar(); };
    gGameSetupHooks.PlaceScrollBar = [] {
        if (gMainGame && gMainGame->ScrollBar)
            gMainGame->ScrollBar->PlaceScrollBar();
    };
    gGameSetupHooks.ReloadCards = [] {
        if (gMainGame && gMainGame->Cards)
            gMainGame->Cards->Load.ReloadCards(false);
    };
    gGameSetupHooks.PaintBackground = [] {
        if (gMainGame && gMainGame->Background)
            gMainGame->Background->Paint(gBackBuffer);
    };
    gGameSetupHooks.RefreshMainForm = [this] { UpdateClock(false); };
    gGameSetupHooks.ClientWidth = [this] { return mClient->width(); };
    gGameSetupHooks.ClientHeight = [this] { return mClient->height(); };
    gGameSetupHooks.MeasureWindow = [this] {
        PublishMetrics();
        TLayoutWindow window;
        window.ClientWidth = mClient->width();
        window.ClientHeight = mClient->height();
        window.FormWidth = frameGeometry().width();
        window.FormHeight = frameGeometry().height();
        window.ScrollBarVisible = scrBarMain->isVisible();
        window.ScrollBarWidth = scrBarMain->sizeHint().width();
        window.ScrollPosition = fnTableScrollPosition();
        window.StatusBarShown = coolBarStatusBar->isVisible();
        window.StatusBarTop = coolBarStatusBar->y();
        window.StatusBarHeight = coolBarStatusBar->isVisible() ? coolBarStatusBar->height() : 0;
        window.TableAreaTop = fnTableAreaTop();
        const QSize screen = fnScreenSize();
        window.ScreenWidth = screen.width();
        window.ScreenHeight = screen.height();
        return window;
    };

    gStartUpHooks.RibbonVisible = [] { return false; };
    gStartUpHooks.LoadMenuIcons = &fnLoadMenuImageList;
    gStartUpHooks.SetCursor = [this](int id) {
        fnLoadScreenCursors();
        mTable->setCursor(fnTableCursor(id, false));
    };
    gTableMouseHooks.SetTableCursor = [this](bool grabbing) {
        mTable->setCursor(fnTableCursor(std::atoi(fnGetSetting(TSettingsStore::CursorId).c_str()), grabbing));
    };
    // The clock waits while the table is put back after a shown move.
    gDemoHooks.PauseClock = [](bool paused) {
        if (frmMain == nullptr)
            return;
        if (paused)
            frmMain->ClockTimer()->stop();
        else
            frmMain->SyncClockTimer();
    };
    gStartUpHooks.ScreenWidth = [] { return fnScreenSize().width(); };
    gStartUpHooks.ScreenHeight = [] { return fnScreenSize().height(); };
    // The screens around the one the window opens on.
    gStartUpHooks.ScreensArea = [this] {
        const QScreen* screen = this->screen();
        const QRect area = screen ? screen->availableVirtualGeometry() : QRect(QPoint(0, 0), fnScreenSize());
        return TRect {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
    };
    gStartUpHooks.MoveWindow = [this](int left, int top) { move(left, top); };
    gStartUpHooks.SetOuterSize = [this](int width, int height) { resize(width, height); };
    gStartUpHooks.SetClientSize = [this](int width, int height) {
        resize(width + (this->width() - mClient->width()), height + (this->height() - mClient->height()));
    };
    gStartUpHooks.FullScreen = [this] { SetFullScreen(true); };
    gStartUpHooks.SetMaximized = [this](bool maximized) {
        if (maximized)
            setWindowState(windowState() | Qt::WindowMaximized);
    };

    fnSetGameEndHooks({.OpenChooser = [this] { mnuOpenClick(); },
        .CloseMainWindow = [this] { close(); },
        .RefreshGameIcon = [](int id) { fnChooserRefreshGameIcon(id); },
        .ShowMemoryGameEnd = [this](bool won) { fnShowMemoryEndDialog(this, won); },
        .PlayWinningAnimation = [this] { fnShowWinDisplay(*mTable); }});

    gQuitGameHooks.HideCribbagePanels = [this] {
        pnlCribbage->hide();
        pnlCribbage2->hide();
    };
    gQuitGameHooks.OpenChooser = [this] { mnuOpenClick(); };
    gQuitGameHooks.LayoutStatusBar = [this] { LayoutStatusBar(); };
    gQuitGameHooks.SetScrollBarQuietly = [this](int position) {
        mScrollQuiet = true;
        scrBarMain->setValue(position);
        mScrollQuiet = false;
    };

    gClockHooks.ResizeTableBuffers = [this] {
        SizeTableBuffers(TNewPixels::Black);
        fnResizeTableBuffers();
    };
    gClockHooks.LayoutStatusBar = [this] { LayoutStatusBar(); };
    gClockHooks.ScheduleRelayout = [this] {
        if (!mRelayoutTimer.isActive())
            mRelayoutTimer.start();
    };
    gClockHooks.PlaceScoreTimePanel = [] {
        if (C_TRibbonBars* bars = fnRibbonBars())
            bars->PlaceScoreTimePanel();
    };
    // Without a game (the start-up before one is resumed or chosen) there is nothing to size: a size
    // chosen for the empty table would load a card set that the first game's own choice replaces.
    gClockHooks.AutoSelectCardSize = [] {
        if (gGameRules[Rule::CardCount] != 0)
            fnAutoSelectCardSizeForWindow();
    };
    gClockHooks.UpdateScrollBar
        = [] { return gMainGame && gMainGame->ScrollBar && gMainGame->ScrollBar->UpdateScrollBar(); };
    // The background is painted for the new size even without a game, so that the next game is dealt
    // onto a painted table.
    gClockHooks.RepaintTable = [] { fnRepaintTable(true); };

    if (gMainGame && gMainGame->ScrollBar)
        gMainGame->ScrollBar->OnChanged = [this] { MirrorScrollBar(); };
}

void TfrmMain::RemoveEngineHooks()
{
    gGameStartHooks = {};
    gRedealHooks = {};
    gGameSetupHooks = {};
    gStartUpHooks = {};
    gQuitGameHooks = {};
    gClockHooks = {};
    gTableCompanionHooks = {};
    gTableMouseHooks = {};
    gDemoHooks = {};
    gTableKeyCommands = {};
    fnSetGameEndHooks({});
    fnSetStatusChangedHandler(nullptr);
    fnSetCursorOverTableSource(nullptr);
    fnSetInputRestoredHandler(nullptr);
    if (gMainGame && gMainGame->ScrollBar)
        gMainGame->ScrollBar->OnChanged = {};
}

void TfrmMain::PublishMetrics()
{
    // The table widget starts at the top of the client area, below every bar of the window.
    gWindowMetrics.RibbonVisible = false;
    gWindowMetrics.RibbonHeight = 0;
    gWindowMetrics.TopDockHeight = 0;
    gWindowMetrics.FloatingBarVisible = false;
    gWindowMetrics.FloatingBarDockedTop = false;
    gWindowMetrics.PixelsPerInch = std::max(96, logicalDpiY());
    gWindowMetrics.Width = frameGeometry().width();
    if (gMainGame && gMainGame->StatusBar) {
        C_TStatusBar::TMetrics metrics;
        metrics.ClassicVisible = coolBarStatusBar->isVisible();
        metrics.ClassicTop = coolBarStatusBar->y();
        metrics.ClassicHeight = coolBarStatusBar->height();
        metrics.ClientHeight = mClient->height();
        gMainGame->StatusBar->SetMetrics(metrics);
    }
}

void TfrmMain::MirrorScrollBar()
{
    if (!gMainGame || !gMainGame->ScrollBar)
        return;
    const C_TScrollBar& bar = *gMainGame->ScrollBar;
    mScrollQuiet = true;
    scrBarMain->setRange(0, std::max(0, bar.Maximum));
    scrBarMain->setValue(bar.Position);
    scrBarMain->setGeometry(bar.Left, bar.Top, bar.Width, bar.Height);
    scrBarMain->setVisible(bar.Visible);
    mScrollQuiet = false;
}

void TfrmMain::SizeTableBuffers(TNewPixels newPixels)
{
    // The table images cover the table area rather than the screen: a window smaller than the screen
    // never shows the rest, and every page of them is touched at the start. They follow the window when
    // it is resized.
    fnSetTableBufferSize(mClient->width(), mClient->height(), newPixels);
}

void TfrmMain::LayoutStatusBar()
{
    const int height = std::max(kStatusBarMinHeight, sbStatusBar->sizeHint().height());
    coolBarStatusBar->setGeometry(0, mClient->height() - height, mClient->width(), height);
    coolBarStatusBar->raise();
    PublishMetrics();
}

void TfrmMain::SetFullScreen(bool on)
{
    C_TFullScreen1.Setm_bFullscreen(on);
    mLeaveFullScreen->setEnabled(on);
    if (gMainCommandBars != nullptr)
        tbRestoreAfterFS_Large->setIcon(QIcon(gMainCommandBars->Images.RestoreLarge));
    tbRestoreAfterFS_Large->setVisible(on);
    tbRestoreAfterFS_Large->raise();
    if (QAction* command = fnCommandAction("mnuFullScreen"))
        command->setChecked(on);
}

void TfrmMain::FormResize()
{
    mTable->setGeometry(0, 0, mClient->width(), mClient->height());
    // The table images grow with the window at once, also before the first activation lays the table
    // out again, so that nothing drawn meanwhile falls outside them. The resizes before the window is
    // shown leave them alone: the show or the window system's first size sizes them.
    const bool shown = !fnGetFlag(kFlagFirstActivationPending) || mFirstActivationArmed;
    if (shown && !mTableAwaitsSize
        && (gBackBuffer.width() < mClient->width() || gBackBuffer.height() < mClient->height()))
        fnSetTableBufferSize(std::max(gBackBuffer.width(), mClient->width()),
            std::max(gBackBuffer.height(), mClient->height()));
    tbRestoreAfterFS_Large->adjustSize();
    tbRestoreAfterFS_Large->move(mClient->width() - tbRestoreAfterFS_Large->width() - 2, 2);
    fnNoteWindowResize();
    LayoutStatusBar();
    if (mTableAwaitsSize) {
        mTableAwaitsSize = false;
        PaintFirstTable();
    }
}

void TfrmMain::PaintFirstTable()
{
    // The repaint covers the table images whole at once, so they are not cleared first.
    SizeTableBuffers(TNewPixels::Unset);
    mTable->FitWindowSurface();
    fnRepaintTable(true);
    // No game is set up yet, so the table just painted is all the relayout the resizes of the start-up
    // left pending would paint again at the first activation; a later resize asks for it anew.
    if (gMainGame)
        gMainGame->RelayoutPending = 0;
}

void TfrmMain::UpdateClock(bool refreshHint)
{
    fnClockTick(refreshHint);
}

void TfrmMain::SyncClockTimer()
{
    const bool needed = !isMinimized() && fnClockTickHasWork();
    if (needed && !Timer1.isActive())
        Timer1.start();
    else if (!needed && Timer1.isActive())
        Timer1.stop();
}

void TfrmMain::mnuOpenClick()
{
    const TGameChooserResult result = fnShowGameChooser();
    if (result.Cancelled || !result.GamePicked)
        return;
    fnSelectGame(result.GameId, result.GameName, fnGetSetting(TSettingsStore::PlayerName),
        TGameNumberMode::Draw, true);
}

void TfrmMain::showEvent(QShowEvent* event)
{
    C_TAdvancedFormMain::showEvent(event);
    if (fnGetFlag(kFlagFirstActivationPending)) {
        // The resizes of the start-up left the table images alone; the first game needs them sized. A
        // window opening maximized gets its size from the window system right after this (before its
        // first painting): its table is sized and painted then, once.
        if (isMaximized())
            mTableAwaitsSize = true;
        else
            PaintFirstTable();
        mFirstActivationArmed = true;
    }
}

void TfrmMain::changeEvent(QEvent* event)
{
    C_TAdvancedFormMain::changeEvent(event);
    // The clock stood still while the window was minimized: it is right again at once.
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        fnShowClockTime();
}

void TfrmMain::m_AppActivate()
{
    const bool skinsOn = gMainGame && gMainGame->Use_Skins == 1;
    if (!fnGetFlag(kFlagFirstActivationPending)) {
        if (skinsOn) {
            if (QWidget* active = QApplication::activeWindow())
                active->update();
        }
        return;
    }
    // An activation that comes before the window was painted leaves the work to the first painting.
    if (mFirstActivationQueued)
        FirstActivation();
}

void TfrmMain::FirstActivation()
{
    // A window system that kept the size of a window opening maximized sent no resize.
    if (mTableAwaitsSize) {
        mTableAwaitsSize = false;
        PaintFirstTable();
    }
    fnSetFlag(kFlagFirstActivationPending, false);
    fnScaleRibbonStatusPanels();
    C_TRibbonBars* bars = fnRibbonBars();
    if (bars)
        bars->LoadFloatingToolbarPosition();
    fnUpdateCaption();
    if (gMainGame && gMainGame->Use_Skins == 1) {
        update();
        if (bars)
            bars->ApplyColorScheme();
    }
    if (bars)
        bars->PlaceScoreTimePanel();
    // A resize of the start-up waited for the window to be up; it is laid out now, before the table is
    // first shown with a game.
    fnCompletePendingRelayout();
    repaint();
    fnChooserRestoreWindowSize();
    fnScaleStatusPanels();
    fnUpgradeScoreFile();
    fnMediaNotifyHook();
    if (fnNewsletterPromptAtStart(this))
        repaint();
    if (!fnResumeAutoSavedGame())
        mnuOpenClick();
    mTable->setFocus();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mClient && event->type() == QEvent::Resize) {
        FormResize();
        return false;
    }
    if (watched == mTable) {
        // The first activation needs the window on screen: it runs once the table has been painted for
        // the first time, so that whatever it draws (a resumed game) reaches the screen at once.
        if (event->type() == QEvent::Paint && mFirstActivationArmed && !mFirstActivationQueued) {
            mFirstActivationQueued = true;
            QTimer::singleShot(0, this, [this] { m_AppActivate(); });
        }
    }
    return C_TAdvancedFormMain::eventFilter(watched, event);
}

void TfrmMain::CarryOutPendingClose()
{
    if (frmMain && frmMain->mClosePending) {
        frmMain->mClosePending = false;
        QTimer::singleShot(0, frmMain, [] {
            if (frmMain)
                frmMain->close();
        });
    }
}

void TfrmMain::SaveWindowState()
{
    C_TIni file = fnSettingsFile();
    // In full-screen mode the window's own state and bounds are those it goes back to.
    const bool fullScreen = C_TFullScreen1.m_bFullscreen;
    if (fullScreen ? C_TFullScreen1.SavedState().testFlag(Qt::WindowMaximized) : isMaximized()) {
        file.WriteString(kPreference, "MainWindowState_Maximized", "Y");
    } else if (fullScreen) {
        file.WriteString(kPreference, "MainWindowState_Maximized", "N");
    } else {
        file.WriteString(kPreference, "MainWindowState_Maximized", "N");
        const QRect frame = frameGeometry();
        file.WriteInteger(kPreference, "MainWindowState_Left", frame.left());
        file.WriteInteger(kPreference, "MainWindowState_Top", frame.top());
        file.WriteInteger(kPreference, "MainWindowState_Width", frame.width());
        file.WriteInteger(kPreference, "MainWindowState_Height", frame.height());
        file.WriteInteger(kPreference, "MainWindowState_ClientWidth", mClient->width());
        file.WriteInteger(kPreference, "MainWindowState_ClientHeight", mClient->height());
    }
    file.WriteString(kPreference, "Full_Screen", fullScreen ? "Y" : "N");
}

bool TfrmMain::FormCloseQuery()
{
    if (!gMainGame)
        return true;
    TMainGame& game = *gMainGame;
    std::string confirmQuit = "N";
    std::string confirmSave = "N";
    int saveType = 1;
    {
        C_TIni file = fnSettingsFile();
        confirmQuit = file.ReadString(kPreference, "ConfirmQuit", "N");
        confirmSave = file.ReadString(kPreference, "ConfirmSaveAndExit", "N");
        saveType = file.ReadInteger(kPreference, "ConfirmSaveAndExitType", 1);
    }
    SaveWindowState();
    if (fnGetFlag(kFlagEndDisplayShowing)) {
        CancelOverlay();
        fnRestoreSavedOnMessage();
        game.Closing = 0;
        return false;
    }
    const bool restart = gApplicationConfig && gApplicationConfig->RestartRequested;
    bool goAhead = confirmQuit == "N" || restart;
    if (!goAhead) {
        TMessageRequest request;
        request.Kind = TMessageKind::Confirmation;
        request.Text = "Exit Kestrow Card Games 2010?";
        request.Buttons = TMessageButtons::OkCancel;
        goAhead = fnShowMessageBox(request) == TMessageResult::Ok;
    }
    if (!goAhead) {
        game.Closing = 0;
        return false;
    }
    if (fnGetFlag(kFlagGameInProgress) && confirmSave == "N" && saveType == 1 && !fnAutoSaveGame()) {
        game.Closing = 0;
        return false;
    }
    game.Closing = 1;
    if (gTableCompanionHooks.StopDemo)
        gTableCompanionHooks.StopDemo(true);
    game.HighlightEnabled = 0;
    return true;
}

void TfrmMain::FormClose()
{
    fnEndGame();
    fnDeleteBookmarkFile();
    fnChooserSaveWindowSize();
    if (C_TRibbonBars* bars = fnRibbonBars())
        bars->SaveRibbonPreferences();
    hide();
    fnStopSounds();
    if (gMainGame) {
        C_TIni file = fnSettingsFile();
        if (gMainGame->AutoPlay_All_Games == 1) {
            const QAction* autoplay = fnCommandAction("mnuAutoPlay");
            file.WriteString(kPreference, "AutoPlay",
                (autoplay != nullptr ? autoplay->isChecked() : gAutoplaySwitch.Down) ? "Y" : "N");
        }
        file.WriteInteger("Settings", "Random_Game_Type", gMainGame->Random_Game_Type);
        gMainGame->SaveRecentGames();
    }
    mClient->removeEventFilter(this);
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    if (mClosed) {
        event->accept();
        return;
    }
    // A window closed while minimized has shown no tick for a while; what the game keeps of its time is
    // read from the clock.
    fnShowClockTime();
    // A close asked for while a sequence runs waits for its end (the sequence runs inside a handler
    // that must not find the window gone).
    if (fnInputBlocked()) {
        mClosePending = true;
        event->ignore();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    mClosed = true;
    event->accept();
}
