/*
 * Switches the main window between the ribbon and the classic menu and toolbars, and keeps the
 * player's choices in the settings file. SetRibbonMode drives the switch: it shows or hides the
 * ribbon first, because later helpers ask ribbonVisible(), and then sets the bars, colours and
 * score panel. The ribbon holds the scheme name and the tab group state; gradients, buttons and
 * stored settings are brought into line with it. The click functions at the end pass the player's
 * choices to the ribbon and to the manager that fnRibbonBars returns.
 */
#include "ui/ribbon_bars.h"

#include "foundation/app_config.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "interaction/quit_game.h"
#include "interaction/shown_moves.h"
#include "model/main_game.h"
#include "play/session/form_updates.h"
#include "play/session/game_setup.h"
#include "play/session/startup.h"
#include "rendering/status_bar.h"
#include "ui/command_actions.h"
#include "ui/command_icons.h"
#include "ui/ribbon.h"
#include "ui/score_panel.h"
#include "ui/toolbars.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QToolBar>

namespace {

// Colours given as Windows values $BBGGRR.
QColor bgr(unsigned value)
{
    // The lowest byte is red: 0xC5BBB4 gives red 0xB4, green 0xBB and blue 0xC5.
    return QColor(static_cast<int>(value & 0xff), static_cast<int>((value >> 8) & 0xff),
        static_cast<int>((value >> 16) & 0xff));
}

TMainCommandBars* built()
{
    return gMainCommandBars;
}

// Asks for the ribbon's own hidden flag, so the answer does not depend on the main window being on
// screen. Missing bars or a missing ribbon count as not visible.
bool ribbonVisible()
{
    TMainCommandBars* bars = built();
    return bars != nullptr && bars->Ribbon != nullptr && !bars->Ribbon->isHidden();
}

// Tells the ribbon's minimized state even while the ribbon itself is hidden, which lets
// SaveRibbonPreferences keep it in classic mode.
bool tabGroupsShown()
{
    TMainCommandBars* bars = built();
    return bars != nullptr && bars->Ribbon != nullptr && bars->Ribbon->ShowTabGroups();
}

// Index 0 means the menu bar and the higher ones the toolbars in Bars; showBar uses the same
// numbering.
bool barShown(int index)
{
    TMainCommandBars* bars = built();
    if (bars == nullptr)
        return false;
    if (index == 0)
        return !bars->MenuBar->isHidden();
    return bars->Bars[index] != nullptr && !bars->Bars[index]->isHidden();
}

void showBar(int index, bool shown)
{
    TMainCommandBars* bars = built();
    if (bars == nullptr)
        return;
    QWidget* bar = index == 0 ? static_cast<QWidget*>(bars->MenuBar) : bars->Bars[index];
    if (bar != nullptr)
        bar->setVisible(shown);
}

std::string readPreference(const char* key, const std::string& fallback)
{
    return fnSettingsFile().ReadString(kBarsSection, key, fallback);
}

void writePreference(const char* key, const std::string& value)
{
    C_TIni file = fnSettingsFile();
    file.WriteString(kBarsSection, key, value);
}

// The ribbon takes the name first, because ApplyColorScheme and SyncColorSchemeButtons both read
// it back from there.
void setScheme(const std::string& scheme)
{
    if (TMainCommandBars* bars = built(); bars != nullptr && bars->Ribbon != nullptr)
        bars->Ribbon->SetColorSchemeName(scheme);
    if (C_TRibbonBars* manager = fnRibbonBars()) {
        manager->ApplyColorScheme();
        manager->SyncColorSchemeButtons();
    }
}

} // namespace

TBarGradients fnLibraryBarGradients()
{
    return {QColor(0xf0, 0xf0, 0xf0), QColor(0xf0, 0xf0, 0xf0), QColor(0xfa, 0xfa, 0xfa),
        QColor(0xe4, 0xe4, 0xe4), QColor(0xa0, 0xa0, 0xa0), QColor(0x00, 0x00, 0x00)};
}

// An empty name restores the library's gradients, as the classic bars use them. An unknown name
// leaves the dock and toolbar gradients as they were. The two floating colours come from the
// ribbon's current scheme rather than from the argument, so the ribbon must be given the name
// before this call.
void C_TRibbonBars_Base::SetColorScheme(const std::string& scheme)
{
    mColorScheme = scheme;
    if (scheme.empty()) {
        mGradients = fnLibraryBarGradients();
        return;
    }
    if (scheme == "Black")
        mGradients.DockStart = bgr(0xC5BBB4), mGradients.DockEnd = bgr(0xF1F0E7);
    else if (scheme == "Blue")
        mGradients.DockStart = bgr(0xEDD9C9), mGradients.DockEnd = bgr(0xFFF4E3);
    else if (scheme == "Silver")
        mGradients.DockStart = bgr(0xE7DBD5), mGradients.DockEnd = bgr(0xFBFAF0);
    if (scheme == "Black" || scheme == "Blue" || scheme == "Silver") {
        mGradients.ToolbarStart = bgr(0xDAD6D2);
        mGradients.ToolbarEnd = bgr(0xF1F0E7);
    }
    if (TMainCommandBars* bars = built(); bars != nullptr && bars->Ribbon != nullptr) {
        mGradients.FloatingBorder = bars->Ribbon->SkinColor(kSkinPartPanel);
        mGradients.FloatingCaptionText = bars->Ribbon->SkinColor(kSkinPartText);
    }
}

void C_TRibbonBars_Base::ApplySchemeSkin() { }

bool C_TRibbonBars_Base::UseLargeButtons() const
{
    // The program runs in configuration mode 1, which uses the small buttons.
    return false;
}

// Also serves as the default for "Rib_ShowTabs": with UseLargeButtons false and nothing stored,
// SetRibbonMode reads "N" and starts with the ribbon minimized.
std::string C_TRibbonBars_Base::GetLargeButtonsYN() const
{
    return UseLargeButtons() ? "Y" : "N";
}

void C_TRibbonBars_Base::SaveRibbonFloating(bool floating)
{
    writePreference("Rib_Floating", floating ? "Y" : "N");
}

// Without a stored choice the default is the reverse of the tab groups: shown groups give false, a
// minimized ribbon gives true. A stored value overrides this.
bool C_TRibbonBars_Base::LoadRibbonFloating(bool tabGroups) const
{
    return readPreference("Rib_Floating", tabGroups ? "N" : "Y") == "Y";
}

void C_TRibbonBars_Base::DeleteOldToolbarSettings()
{
    C_TIni file = fnSettingsFile();
    file.DeleteKey(kBarsSection, "ToolBar_Size");
    file.DeleteKey(kBarsSection, "ToolBar_Flat");
    file.DeleteKey("Settings", "Toolbar_style");
}

C_TRibbonBars::C_TRibbonBars() = default;
C_TRibbonBars::~C_TRibbonBars() = default;

// Painting of the window is off until the bars, icons and panel are settled, so the steps between
// don't show; the main form and the status bar are laid out after it is on again. A toolbarSize of
// 1 or 2 matters only for the classic bars.
void C_TRibbonBars::SetRibbonMode(bool ribbonOn, int toolbarSize)
{
    TMainCommandBars* bars = built();
    QWidget* window = bars != nullptr ? bars->Window() : nullptr;
    if (window != nullptr)
        window->setUpdatesEnabled(false);
    if (bars != nullptr && bars->Ribbon != nullptr) {
        // Read before setVisible changes it: only a ribbon that was hidden and now appears needs
        // the relayout.
        const bool wasVisible = ribbonVisible();
        bars->Ribbon->setVisible(ribbonOn);
        if (ribbonOn && !wasVisible)
            RelayoutAfterModeChange();
    }
    if (ribbonOn) {
        // Hides the menu bar and toolbars 1 to 3, which the ribbon replaces. Bar 4, the floating
        // one, is handled separately below.
        for (int i = 0; i <= 3; ++i)
            showBar(i, false);
        const bool showTabs = readPreference("Rib_ShowTabs", GetLargeButtonsYN()) == "Y";
        const std::string scheme = readPreference("Rib_ColorScheme", "Black");
        // Must precede SetColorScheme, which takes the floating colours from the ribbon, and
        // SyncColorSchemeButtons, which compares with the ribbon's scheme name.
        if (bars != nullptr && bars->Ribbon != nullptr)
            bars->Ribbon->SetColorSchemeName(scheme);
        SetColorScheme(scheme);
        SyncColorSchemeButtons();
        ApplySchemeSkin();
        if (bars != nullptr && bars->Ribbon != nullptr)
            bars->Ribbon->SetShowTabGroups(showTabs);
        if (bars != nullptr)
            if (QAction* maximized = bars->Action("dxRibbonButtonShowRibbonTabs"))
                maximized->setChecked(showTabs);
        // The stored position is applied only while this flag is set; later switches leave the
        // floating bar's geometry alone.
        if (fnGetFlag(kFlagFirstActivationPending)) {
            LoadFloatingToolbarPosition();
            SetFloatingToolbarVisible(false);
        } else
            ApplyFloatingToolbarRule(showTabs);
    } else {
        // The default arrangement is used only when no position file exists. The ribbon is already
        // hidden here; otherwise ShowDefaultClassicBars would return without doing anything.
        if (!fnFileExists(gDataFolder + kFloatingBarFile))
            ShowDefaultClassicBars();
        SetColorScheme("");
        SetFloatingToolbarVisible(false);
        ApplySchemeSkin();
        // With all four hidden, as ribbon mode leaves them, the window would have no menu or
        // toolbar, so the menu bar and bars 1 and 2 are brought back.
        if (!barShown(0) && !barShown(1) && !barShown(2) && !barShown(3)) {
            for (int i = 0; i <= 2; ++i)
                showBar(i, true);
            ShowDefaultClassicBars();
        }
        // Bars 1 and 3 exclude each other: size 1 or 2 shows bar 1 in that size, and another
        // value, such as 0, shows bar 3 instead.
        if (toolbarSize == 1 || toolbarSize == 2) {
            showBar(1, true);
            showBar(3, false);
            if (bars != nullptr)
                fnSizeStandardToolbar(*bars, toolbarSize);
        } else {
            showBar(1, false);
            showBar(3, true);
        }
    }
    if (bars != nullptr && bars->TopArea != nullptr)
        bars->TopArea->adjustSize();
    if (bars != nullptr)
        LoadCommandIcons();
    // Needed in both modes, since it also takes the score panel away when the ribbon is hidden.
    StyleScoreTimePanel();
    if (window != nullptr)
        window->setUpdatesEnabled(true);
    fnUpdateMainForm();
    fnLayoutStatusBar();
}

// A missing "AutoPlay" key reads back as the fallback "123" and marks a first run, which prefers
// the ribbon. Settings that hold "AutoPlay" but no "Rib_ToolBar" keep the classic bars; a stored
// "Rib_ToolBar" decides in both cases.
bool C_TRibbonBars::IsRibbonPreferred() const
{
    const bool firstRun = readPreference("AutoPlay", "123") == "123";
    return readPreference("Rib_ToolBar", firstRun ? "Y" : "N") == "Y";
}

void C_TRibbonBars::SaveRibbonPreferences()
{
    writePreference("Rib_ToolBar", ribbonVisible() ? "Y" : "N");
    writePreference("Rib_ShowTabs", tabGroupsShown() ? "Y" : "N");
    TMainCommandBars* bars = built();
    // The ribbon's name is used before mColorScheme because classic mode sets mColorScheme to an
    // empty string, while the ribbon still holds the player's scheme.
    writePreference("Rib_ColorScheme",
        bars != nullptr && bars->Ribbon != nullptr ? bars->Ribbon->ColorSchemeName() : mColorScheme);
}

void C_TRibbonBars::ApplyColorScheme()
{
    StyleScoreTimePanel();
    TMainCommandBars* bars = built();
    SetColorScheme(
        bars != nullptr && bars->Ribbon != nullptr ? bars->Ribbon->ColorSchemeName() : mColorScheme);
    ApplySchemeSkin();
}

void C_TRibbonBars::SyncColorSchemeButtons()
{
    TMainCommandBars* bars = built();
    if (bars == nullptr || bars->Ribbon == nullptr)
        return;
    const std::string scheme = bars->Ribbon->ColorSchemeName();
    // The match is by the action's text, so the three texts must stay exactly equal to the scheme
    // names.
    for (const char* name :
        {"dxRibbonButtonColorBlack", "dxRibbonButtonColorBlue", "dxRibbonButtonColorSilver"})
        if (QAction* action = bars->Action(name))
            action->setChecked(action->text().toStdString() == scheme);
}

int C_TRibbonBars::CurrentBarStyle() const
{
    return ribbonVisible() ? 3 : 2;
}

// The result tells whether a shown bar was hidden by this call; the main form is updated either
// way.
bool C_TRibbonBars::SetFloatingToolbarVisible(bool)
{
    // The floating toolbar is never shown, whatever is wanted; a shown one is hidden.
    bool changed = false;
    if (TMainCommandBars* bars = built();
        bars != nullptr && bars->Bars[4] != nullptr && !bars->Bars[4]->isHidden()) {
        bars->Bars[4]->hide();
        changed = true;
    }
    fnUpdateMainForm();
    return changed;
}

void C_TRibbonBars::ApplyFloatingToolbarRule(bool tabGroups)
{
    SetFloatingToolbarVisible(LoadRibbonFloating(tabGroups));
}

void C_TRibbonBars::SaveFloatingToolbarChoice(bool choice)
{
    SaveRibbonFloating(choice);
    SetFloatingToolbarVisible(choice);
}

void C_TRibbonBars::CheckFloatingToolbar()
{
    if (!fnGetFlag(kFlagGameInProgress) || !ribbonVisible() || barShown(4))
        return;
    if (LoadRibbonFloating(tabGroupsShown()) && SetFloatingToolbarVisible(true) && gMainGame != nullptr)
        gMainGame->ProcessPaintMessages();
}

// Applies the stored geometry of the floating bar, or computes a place when none is usable. The
// value -999 stands for a missing entry.
void C_TRibbonBars::LoadFloatingToolbarPosition()
{
    TMainCommandBars* bars = built();
    if (bars == nullptr || bars->Bars[4] == nullptr)
        return;
    QToolBar* bar = bars->Bars[4];
    C_TIni file(gDataFolder + kFloatingBarFile);
    int left = file.ReadInteger(kFloatingBarSection, "FloatLeft", -999);
    int top = file.ReadInteger(kFloatingBarSection, "FloatTop", -999);
    int width = file.ReadInteger(kFloatingBarSection, "FloatClientWidth", -999);
    const int height = file.ReadInteger(kFloatingBarSection, "FloatClientHeight", bar->sizeHint().height());
    if (width == -999)
        width = std::max(bar->sizeHint().width(), 374);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen != nullptr ? screen->size() : QSize(1024, 768);
    // One bad coordinate discards both. On a screen 1920 wide a left of 1915 is still accepted and
    // 1916 is not, so at least a strip of the bar stays within reach.
    if (left == -999 || top == -999 || left > screenSize.width() - 5 || top > screenSize.height() - 5) {
        const int clientWidth = bars->Window()->centralWidget() != nullptr
            ? bars->Window()->centralWidget()->width()
            : bars->Window()->width();
        const int statusTop = gMainGame != nullptr && gMainGame->StatusBar ? gMainGame->StatusBar->GetTop()
                                                                           : bars->Window()->height();
        // Centres the bar with a shift of 8 pixels to the right, 50 above the status bar: a client
        // width of 1000 and a bar of 374 give (1000 - 374 + 16) / 2 = 321; a status bar at 700 and
        // a height of 40 give a top of 610.
        left = (clientWidth - width + 16) / 2;
        top = statusTop - height - 50;
    }
    bar->setGeometry(left, top, width, height);
}

// Runs after the ribbon appeared or the player minimized or maximized it. With a game in progress
// and a TutorMode other than 0 the demo is stopped before the table is repainted; updateGeometry
// then makes the window's layout ask the ribbon for its size again.
void C_TRibbonBars::RelayoutAfterModeChange()
{
    if (fnGetFlag(kFlagGameInProgress) && gMainGame != nullptr && gMainGame->TutorMode != 0)
        fnStopDemo(false);
    fnRepaintTable(false);
    ApplyFloatingToolbarRule(tabGroupsShown());
    if (TMainCommandBars* bars = built()) {
        if (bars->Ribbon != nullptr)
            bars->Ribbon->updateGeometry();
        bars->Window()->update();
    }
}

void C_TRibbonBars::ShowDefaultClassicBars()
{
    TMainCommandBars* bars = built();
    if (bars == nullptr || ribbonVisible())
        return;
    QMainWindow* window = bars->Window();
    // The toolbar comes first in the top row and "Time and Score" after it, both on one line.
    const int toolbar = barShown(1) ? 1 : barShown(2) ? 3 : 0;
    if (toolbar == 0)
        return;
    for (int index : {toolbar, 2}) {
        QToolBar* bar = bars->Bars[index];
        // removeToolBar also hides the bar, so its state is noted first and restored once it is
        // back. addToolBar appends to the area, which makes the loop's order the order in the row.
        const bool shown = !bar->isHidden();
        window->removeToolBar(bar);
        window->addToolBar(Qt::TopToolBarArea, bar);
        bar->setVisible(shown);
    }
    // A line break left before bar 2 would push it to a second row.
    window->removeToolBarBreak(bars->Bars[2]);
}

bool C_TRibbonBars::IsScoreTimeShown() const
{
    return readPreference("Rib_ScoreTime", "Y") == "Y";
}

void C_TRibbonBars::SetScoreTimeShown(bool shown)
{
    writePreference("Rib_ScoreTime", shown ? "Y" : "N");
}

// SetCornerShown only passes on the wish: the ribbon still hides the corner when the window is too
// narrow for it beside the tabs.
void C_TRibbonBars::UpdateScoreTimePanel()
{
    TMainCommandBars* bars = built();
    if (bars == nullptr || bars->ScorePanel == nullptr || bars->Ribbon == nullptr)
        return;
    // The panel belongs to the ribbon: it shows only while the ribbon does.
    bars->Ribbon->SetCornerShown(ribbonVisible() && IsScoreTimeShown());
    bars->ScorePanel->repaint();
}

void C_TRibbonBars::PlaceScoreTimePanel()
{
    TMainCommandBars* bars = built();
    // ribbonVisible() must be tested first: it is false when the bars don't exist, which keeps
    // bars from being used as null.
    if (!ribbonVisible() || bars->ScorePanel == nullptr)
        return;
    // The panel sits at the right end of the tab row (the ribbon's corner); only its colour follows here.
    QPalette colours = bars->ScorePanel->palette();
    colours.setColor(QPalette::Window, bars->Ribbon->SkinColor(kSkinPartPanel));
    bars->ScorePanel->setPalette(colours);
}

// UpdateScoreTimePanel comes before the early return, so the corner is also dropped when the
// ribbon has just been hidden. Without a screen the resolution is taken as 96 dots per inch.
void C_TRibbonBars::StyleScoreTimePanel()
{
    UpdateScoreTimePanel();
    if (!ribbonVisible())
        return;
    TMainCommandBars* bars = built();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen != nullptr ? static_cast<int>(screen->logicalDotsPerInch()) : 96;
    bars->ScorePanel->Style(bars->Ribbon->SkinColor(kSkinPartPanel), bars->Ribbon->SkinColor(kSkinPartText),
        bars->Ribbon->Tabs()->font(), dpi);
}

C_TRibbonBars* fnRibbonBars()
{
    return gMainGame != nullptr ? gMainGame->RibbonBars.get() : nullptr;
}

void dxRibbonButtonColorBlackClick()
{
    setScheme("Black");
}

void dxRibbonButtonColorBlueClick()
{
    setScheme("Blue");
}

void dxRibbonButtonColorSilverClick()
{
    setScheme("Silver");
}

// Carries the button's tick over to the ribbon; a missing action counts as unticked and minimizes
// it. This path doesn't call the ribbon's minimized-by-click handler, and it stores nothing
// itself.
void dxRibbonButtonShowRibbonTabsClick()
{
    TMainCommandBars* bars = built();
    if (bars == nullptr || bars->Ribbon == nullptr)
        return;
    const QAction* maximized = bars->Action("dxRibbonButtonShowRibbonTabs");
    bars->Ribbon->SetShowTabGroups(maximized != nullptr && maximized->isChecked());
}

// Works the other way round from dxRibbonButtonShowRibbonTabsClick: the ribbon has already
// changed, so the button's tick follows it, the new state is stored and the window is laid out
// again.
void dxRibbonHideMinimizedByClick()
{
    TMainCommandBars* bars = built();
    if (bars == nullptr)
        return;
    if (QAction* maximized = bars->Action("dxRibbonButtonShowRibbonTabs"))
        maximized->setChecked(tabGroupsShown());
    if (C_TRibbonBars* manager = fnRibbonBars()) {
        manager->SaveRibbonPreferences();
        fnUpdateMainForm();
        manager->RelayoutAfterModeChange();
    }
}

void dxRibbonButtonSwitchOldToolbarClick()
{
    const TMessageResult answer = fnShowMessageBox({TMessageKind::Warning, "",
        "For the new interface to take effect, the program must be restarted.\rClick the OK button to "
        "restart "
        "the program.",
        TMessageButtons::OkCancel});
    TMainCommandBars* bars = built();
    if (answer != TMessageResult::Ok || bars == nullptr)
        return;
    // The window is hidden before the bars are rearranged, so the player doesn't see the switch.
    // From SetRibbonMode(false) on ribbonVisible() is false, and a later SaveRibbonPreferences
    // stores "Rib_ToolBar" as "N".
    bars->Window()->hide();
    if (C_TRibbonBars* manager = fnRibbonBars())
        manager->SetRibbonMode(false, fnToolbarSize());
    // Set before close(), so that whatever the closing sets off already finds the request.
    if (gApplicationConfig)
        gApplicationConfig->RestartRequested = true;
    bars->Window()->close();
}
