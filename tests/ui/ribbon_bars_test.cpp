/*
 * Checks which of the ribbon, the classic toolbars and the score panel show in each mode, and how
 * the player's choices pass to and from the preferences. The fixture builds the commands anew on
 * its own window for each test; a test then drives the bar manager or triggers a command action
 * and reads the result from the widgets in gMainCommandBars or from the settings. The settings
 * outlive a mode change, so several tests set a mode twice to see what is remembered. The last
 * test covers the table cursors, which need none of the bars.
 */
#include "ui/ribbon_bars.h"

#include "chooser_fixture.h"
#include "play/session/startup.h"
#include "ui/command_actions.h"
#include "ui/commands.h"
#include "ui/cursors.h"
#include "ui/ribbon.h"
#include "ui/score_panel.h"
#include "ui/toolbars.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace {

// The commands built on a bare main window, with the installed resource modules loaded.
class RibbonBars : public ChooserFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first and the commands come last, so both resource modules are
        // loaded and the icon module is handed over by the time the commands are built.
        ChooserFixture::SetUp();
        mIcons = fnLoadLibrary("QEL2.RGF");
        gGraphicsModule = fnLoadLibrary("QEL.RGF");
        fnSetIconModule(mIcons);
        fnBuildMainCommands(mWindow);
        mWindow.resize(900, 600);
        mWindow.setCentralWidget(new QLabel(QStringLiteral("table")));
    }

    void TearDown() override
    {
        // The commands are freed while their window and both modules still exist; mWindow is a
        // member and is destroyed only after TearDown.
        fnFreeMainCommands();
        fnFreeLibrary(mIcons);
        fnFreeLibrary(gGraphicsModule);
        // Unlike mIcons, which goes with the fixture object, this handle is global and would carry
        // the number of a freed module into the next test.
        gGraphicsModule = 0;
        fnSetIconModule(0);
        ChooserFixture::TearDown();
    }

    static bool shown(int bar)
    {
        // Number 0 is the menu bar, the others index Bars. isHidden tells whether the widget
        // itself was hidden, so it works in tests that never show the window; isVisible would be
        // false for every bar there.
        return bar == 0 ? !gMainCommandBars->MenuBar->isHidden() : !gMainCommandBars->Bars[bar]->isHidden();
    }

    static C_TRibbonBars& manager() { return *gMainGame->RibbonBars; }

    QMainWindow mWindow;
    TModuleHandle mIcons = 0;
    TScopedMessageRecorder mMessages;
};

TEST_F(RibbonBars, ModeTableGivesTheVisibleBars)
{
    // The rows run in order on one window, so each also tests the change from the row before. In
    // classic mode size 2 gives 32-pixel icons and size 1 gives 24, while 0 and -1 swap the
    // standard bar for the small one. A StandardIcon of 0 means the icon size is not compared.
    const struct {
        bool Ribbon;
        int Size;
        bool Menu, Standard, TimeScore, Small, RibbonShown;
        int StandardIcon;
        int BarStyle;
    } cases[] = {
        {true, 2, false, false, false, false, true, 0, 3},
        {false, 2, true, true, true, false, false, 32, 2},
        {false, 1, true, true, true, false, false, 24, 2},
        {false, 0, true, false, true, true, false, 0, 2},
        {false, -1, true, false, true, true, false, 0, 2},
        // Back to the ribbon from the classic bars hides them all again.
        {true, 0, false, false, false, false, true, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ribbon " << c.Ribbon << " size " << c.Size);
        manager().SetRibbonMode(c.Ribbon, c.Size);
        EXPECT_EQ(shown(0), c.Menu);
        EXPECT_EQ(shown(1), c.Standard);
        EXPECT_EQ(shown(2), c.TimeScore);
        EXPECT_EQ(shown(3), c.Small);
        EXPECT_FALSE(shown(4)); // the floating bar never shows
        EXPECT_EQ(!gMainCommandBars->Ribbon->isHidden(), c.RibbonShown);
        EXPECT_EQ(manager().CurrentBarStyle(), c.BarStyle);
        if (c.StandardIcon != 0) {
            EXPECT_EQ(gMainCommandBars->Bars[1]->iconSize().width(), c.StandardIcon);
        }
        // The score panel shows in ribbon mode only.
        EXPECT_EQ(gMainCommandBars->ScorePanel->isHidden(), !c.Ribbon);
    }
}

TEST_F(RibbonBars, ClassicModePutsTheToolbarBeforeTimeAndScore)
{
    manager().SetRibbonMode(false, 2);
    // Toolbars get their places from the window's layout, so the window is shown and its events
    // handled before positions are read. Equal y with a smaller x means the same row, further
    // left.
    mWindow.show();
    QCoreApplication::processEvents();
    EXPECT_LT(gMainCommandBars->Bars[1]->x(), gMainCommandBars->Bars[2]->x());
    EXPECT_EQ(gMainCommandBars->Bars[1]->y(), gMainCommandBars->Bars[2]->y());
}

TEST_F(RibbonBars, FirstRunIsTheMinimizedBlackRibbonAndPreferencesRoundTrip)
{
    // Nothing has been stored yet, so this is the answer for a first run; the AutoPlay key written
    // further down turns it round.
    ASSERT_TRUE(manager().IsRibbonPreferred());
    manager().SetRibbonMode(true, 2);
    EXPECT_EQ(gMainCommandBars->Ribbon->ColorSchemeName(), "Black");
    EXPECT_FALSE(gMainCommandBars->Ribbon->ShowTabGroups());
    EXPECT_FALSE(fnCommandAction("dxRibbonButtonShowRibbonTabs")->isChecked());
    EXPECT_TRUE(fnCommandAction("dxRibbonButtonColorBlack")->isChecked());

    // A player who has played (an AutoPlay key) and never chose keeps the classic bars.
    settings().WriteString("Preference", "AutoPlay", "Y");
    EXPECT_FALSE(manager().IsRibbonPreferred());

    // Triggering the actions takes the same path as a player's click, and the check marks must
    // follow: of the three colours just Silver may stay checked.
    fnCommandAction("dxRibbonButtonColorSilver")->trigger();
    fnCommandAction("dxRibbonButtonShowRibbonTabs")->trigger();
    EXPECT_TRUE(gMainCommandBars->Ribbon->ShowTabGroups());
    for (const char* name :
        {"dxRibbonButtonColorBlack", "dxRibbonButtonColorBlue", "dxRibbonButtonColorSilver"})
        EXPECT_EQ(fnCommandAction(name)->isChecked(), std::string(name).find("Silver") != std::string::npos)
            << name;
    manager().SaveRibbonPreferences();
    // The empty default makes a key that was not saved fail the comparison.
    EXPECT_EQ(settings().ReadString("Preference", "Rib_ToolBar", ""), "Y");
    EXPECT_EQ(settings().ReadString("Preference", "Rib_ShowTabs", ""), "Y");
    EXPECT_EQ(settings().ReadString("Preference", "Rib_ColorScheme", ""), "Silver");
}

TEST_F(RibbonBars, SchemesSetTheBarGradientsAndRecolourThePanel)
{
    manager().SetRibbonMode(true, 2);
    const QColor before = gMainCommandBars->ScorePanel->palette().color(QPalette::Window);
    dxRibbonButtonColorBlueClick();
    EXPECT_EQ(manager().Gradients().DockStart, QColor(0xC9, 0xD9, 0xED));
    EXPECT_EQ(manager().Gradients().DockEnd, QColor(0xE3, 0xF4, 0xFF));
    EXPECT_EQ(manager().Gradients().ToolbarStart, QColor(0xD2, 0xD6, 0xDA));
    const QColor blue = gMainCommandBars->ScorePanel->palette().color(QPalette::Window);
    EXPECT_NE(blue, before);
    // Comparing with the ribbon's own skin, not a fixed colour, proves that panel and ribbon
    // changed together.
    EXPECT_EQ(blue, gMainCommandBars->Ribbon->SkinColor(kSkinPartPanel));
    EXPECT_EQ(gMainCommandBars->ScorePanel->lblRibbonScore->palette().color(QPalette::WindowText),
        gMainCommandBars->Ribbon->SkinColor(kSkinPartText));
    // An unknown name keeps the gradients; the empty name gives the library's own.
    manager().SetColorScheme("Purple");
    EXPECT_EQ(manager().Gradients().DockStart, QColor(0xC9, 0xD9, 0xED));
    manager().SetColorScheme("");
    EXPECT_EQ(manager().Gradients().DockStart, fnLibraryBarGradients().DockStart);
}

TEST_F(RibbonBars, HidingTheScorePanelLastsAndClassicModeNeverShowsIt)
{
    manager().SetRibbonMode(true, 2);
    EXPECT_FALSE(gMainCommandBars->ScorePanel->isHidden());
    // The menu item both hides the panel and stores the choice at once, without a call to
    // SaveRibbonPreferences. Setting the ribbon mode again must then respect the stored N.
    gMainCommandBars->ScorePanel->mnuRibbonShowScoreTimeMoves->trigger();
    EXPECT_TRUE(gMainCommandBars->ScorePanel->isHidden());
    EXPECT_EQ(settings().ReadString("Preference", "Rib_ScoreTime", ""), "N");
    manager().SetRibbonMode(true, 2);
    EXPECT_TRUE(gMainCommandBars->ScorePanel->isHidden());
    // The panel is allowed again first, so that its absence afterwards is due to classic mode and
    // not to the earlier choice.
    manager().SetScoreTimeShown(true);
    settings().WriteString("Preference", "Rib_ToolBar", "N");
    manager().SetRibbonMode(false, 2);
    EXPECT_TRUE(gMainCommandBars->ScorePanel->isHidden());
}

TEST_F(RibbonBars, ToolbarSizePreference)
{
    // ToolBar_Size wins over ToolBar_Large: N with size 2 gives 2. With ToolBar_Large alone, N
    // gives 0 and Y gives 2; with neither key the size is 2.
    const struct {
        const char* Large;
        const char* Size;
        int Expected;
    } cases[]
        = {{nullptr, nullptr, 2}, {"N", nullptr, 0}, {"Y", nullptr, 2}, {nullptr, "1", 1}, {"N", "2", 2}};
    for (const auto& c : cases) {
        C_TIni file = settings();
        // A size left by an earlier row would win over this row's ToolBar_Large.
        file.DeleteKey("Preference", "ToolBar_Size");
        if (c.Large != nullptr)
            file.WriteString("Preference", "ToolBar_Large", c.Large);
        if (c.Size != nullptr)
            file.WriteString("Preference", "ToolBar_Size", c.Size);
        EXPECT_EQ(fnToolbarSize(), c.Expected) << (c.Large ? c.Large : "-") << (c.Size ? c.Size : "-");
        // Reading the size also removes ToolBar_Large, so the default comes back even in the rows
        // that wrote the key. The later rows rely on this, as they do not delete it themselves.
        EXPECT_EQ(settings().ReadString("Preference", "ToolBar_Large", "gone"), "gone");
    }
}

TEST_F(RibbonBars, FloatingBarPlaceIsCentredWhenMissingOrOffScreen)
{
    QToolBar* floating = gMainCommandBars->Bars[4];
    // No place is stored yet, so the bar is centred; that position is the reference for the
    // off-screen case.
    manager().LoadFloatingToolbarPosition();
    EXPECT_GE(floating->width(), 374);
    const QPoint centred = floating->pos();
    {
        C_TIni file(gDataFolder + kFloatingBarFile);
        // A left edge of 100000 lies off the screen, and although the top of 40 would fit, the
        // whole place is given up for the centred one.
        file.WriteInteger(kFloatingBarSection, "FloatLeft", 100000);
        file.WriteInteger(kFloatingBarSection, "FloatTop", 40);
    }
    manager().LoadFloatingToolbarPosition();
    EXPECT_EQ(floating->pos(), centred);
    {
        C_TIni file(gDataFolder + kFloatingBarFile);
        // Just the left edge is rewritten; the top of 40 is still in the file from the block
        // before, which gives (30, 40).
        file.WriteInteger(kFloatingBarSection, "FloatLeft", 30);
    }
    manager().LoadFloatingToolbarPosition();
    EXPECT_EQ(floating->pos(), QPoint(30, 40));
    // Asking for the floating bar is refused: the call returns false and the bar stays hidden,
    // even with a valid place.
    EXPECT_FALSE(manager().SetFloatingToolbarVisible(true));
    EXPECT_TRUE(floating->isHidden());
}

TEST_F(RibbonBars, ScreenshotsOfEachSchemeAndTheClassicBars)
{
    mWindow.show();
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    // Saving an image does not create folders, so the path is made first; mkpath also succeeds
    // when it already exists.
    QDir().mkpath(folder);
    for (const char* scheme : {"Black", "Blue", "Silver"}) {
        // Scheme and tabs are put into the stored preferences before the mode is set, instead of
        // being passed to the manager directly.
        settings().WriteString("Preference", "Rib_ColorScheme", scheme);
        settings().WriteString("Preference", "Rib_ShowTabs", "Y");
        manager().SetRibbonMode(true, 2);
        QCoreApplication::processEvents();
        const QImage shot = mWindow.grab().toImage();
        EXPECT_FALSE(shot.isNull());
        // The point lies two pixels in from the right edge, near the top. It is given in window
        // coordinates, which match the image's at a device pixel ratio of 1.
        EXPECT_EQ(
            shot.pixelColor(mWindow.width() - 2, 3), gMainCommandBars->Ribbon->SkinColor(kSkinPartPanel))
            << scheme;
        shot.save(folder + QStringLiteral("/ribbon_%1.png").arg(QLatin1String(scheme)));
    }
    manager().SetRibbonMode(false, 2);
    QCoreApplication::processEvents();
    mWindow.grab().toImage().save(folder + QStringLiteral("/classic.png"));
    // Checked last, after the three schemes and the classic bars have all been drawn.
    EXPECT_EQ(gMainCommandBars->Images.Missing, 0);
}

TEST_F(RibbonBars, TableCursorsComeWithTheirHotSpots)
{
    EXPECT_EQ(fnLoadScreenCursors(), 12);
    EXPECT_EQ(fnCursorResourceName(13), "CUR_RIGHT_HAND2A");
    EXPECT_EQ(fnCursorResourceName(24), "CUR_LEFT_HAND1B");
    // A number without a cursor gives an empty name here, and the plain arrow when the cursor
    // itself is asked for, as with 99 below.
    EXPECT_EQ(fnCursorResourceName(30), "");
    EXPECT_EQ(fnScreenCursor(kHandCursor).shape(), Qt::PointingHandCursor);
    EXPECT_EQ(fnScreenCursor(99).shape(), Qt::ArrowCursor);
    const QCursor right = fnScreenCursor(12);
    const QCursor left = fnScreenCursor(14);
    // Without a bitmap there is no pixmap width to mirror against, so the test stops here. In an
    // image 32 wide, a right-hand hot spot at x 5 would need 32 - 1 - 5 = 26 on the left hand.
    ASSERT_EQ(right.shape(), Qt::BitmapCursor);
    // The left hand is the right hand mirrored, hot spot included.
    EXPECT_EQ(left.hotSpot().x(), right.pixmap().width() - 1 - right.hotSpot().x());
    QCursor damaged;
    // The length is passed because the data starts with a zero byte, at which a plain string would
    // end. Data that stops after six bytes must be refused with false.
    EXPECT_FALSE(fnDecodeCursorFile(QByteArray("\0\0\2\0\1\0", 6), damaged));
}

} // namespace
