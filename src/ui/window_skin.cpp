/*
 * Switches the window skin on or off and keeps the bars' colours in step with it. fnApplySkin
 * settles TMainGame.Use_Skins first, then loads or clears SkinData1, hands its style sheet to the
 * application and has the bars coloured. fnApplyBarColours reads Use_Skins and the manager's look,
 * so both must be up to date before it runs. An invalid QColor stands throughout for a bar that
 * keeps its inherited colour.
 */
#include "ui/window_skin.h"

#include "foundation/app_config.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/text_routines.h"
#include "foundation/window_skins.h"
#include "model/main_game.h"
#include "play/session/form_updates.h"
#include "rendering/status_drawing.h"
#include "ui/command_actions.h"
#include "ui/ribbon_bars.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace {

// Passes over the first slot of Bars and drops null entries, the menu bar included, so callers can
// use each pointer unchecked.
std::vector<QWidget*> barsOf(const TMainCommandBars& bars)
{
    std::vector<QWidget*> list {bars.MenuBar};
    list.insert(list.end(), std::begin(bars.Bars) + 1, std::end(bars.Bars));
    std::erase(list, nullptr);
    return list;
}

void setBarColour(QWidget* bar, const QColor& colour)
{
    if (!colour.isValid()) {
        // A palette that sets nothing gives the bar back the one it inherits.
        bar->setPalette(QPalette());
        bar->setAutoFillBackground(false);
        return;
    }
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    bar->setPalette(palette);
    // Without the automatic fill a child widget need not paint its Window colour at all.
    bar->setAutoFillBackground(true);
}

void showApplicationIcon(const char* name)
{
    QApplication::setWindowIcon(fnLoadIconResource(fnGetSoundModule(), name));
}

// The skin component dresses the application in its style sheet while it is active.
void showSkinComponent()
{
    const QString sheet = SkinData1.Active ? SkinData1.Skin.StyleSheet : QString();
    // Setting a style sheet restyles every widget, so an unchanged one is not set again.
    if (qApp->styleSheet() != sheet)
        qApp->setStyleSheet(sheet);
}

bool ribbonPreferred()
{
    const C_TRibbonBars* manager = fnRibbonBars();
    return manager != nullptr && manager->IsRibbonPreferred();
}

} // namespace

QColor fnBarColour(const QWidget* bar)
{
    // The palette gives a colour even where none was set, so the brush flag decides.
    if (!bar->palette().isBrushSet(QPalette::Active, QPalette::Window))
        return {};
    return bar->palette().color(QPalette::Window);
}

void fnApplyBarColours(TMainCommandBars& bars)
{
    const std::vector<QWidget*> list = barsOf(bars);
    if (gMainGame != nullptr && gMainGame->Use_Skins != 0) {
        for (QWidget* bar : list)
            setBarColour(bar, fnSkinFaceColour());
        bars.DefaultBarColour = list.empty() ? fnSkinFaceColour() : fnBarColour(list.front());
        // This look outlasts the skin until fnSetBarManagerStyle picks another, as fnApplySkin
        // does when it turns the skin off.
        bars.ManagerStyle = kBarManagerEnhanced;
    } else if (bars.ManagerStyle == kBarManagerEnhanced) {
        bars.DefaultBarColour = QGuiApplication::palette().color(QPalette::Button);
        for (QWidget* bar : list)
            setBarColour(bar, bars.DefaultBarColour);
    } else if (bars.ManagerStyle == kBarManagerXP || bars.ManagerStyle == kBarManagerOffice2003) {
        bars.DefaultBarColour = QColor();
        for (QWidget* bar : list)
            setBarColour(bar, QColor());
    }
    for (QWidget* bar : list)
        bar->update();
}

void fnSetBarManagerStyle(int toolbarStyle)
{
    if (gMainCommandBars == nullptr)
        return;
    // While skins are in use this choice does not last: fnApplyBarColours puts the enhanced look
    // back.
    gMainCommandBars->ManagerStyle = toolbarStyle == 2 ? kBarManagerXP
        : toolbarStyle == 1                            ? kBarManagerEnhanced
                                                       : kBarManagerOffice2003;
    fnApplyBarColours(*gMainCommandBars);
}

void fnApplySkin(bool use, const std::string& skinName)
{
    if (gMainGame == nullptr)
        return;
    TMainGame& game = *gMainGame;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QWidget* window = gMainCommandBars != nullptr ? gMainCommandBars->Window() : nullptr;
    if (window != nullptr)
        window->setUpdatesEnabled(false);

    const bool preferRibbon = ribbonPreferred();
    const bool on = use && !preferRibbon;
    // Must be set before the bars are coloured, or fnSetBarManagerStyle below would still take the
    // skin branch.
    game.Use_Skins = on ? 1 : 0;
    if (on && !fnTrimLeft(skinName).empty()) {
        game.ApplyingSkin = 1;
        showApplicationIcon("ICON_ORVELLA_16X16_256_SKINS");
        fnLoadSkin(skinName);
    } else {
        SkinData1 = {};
        // With the ribbon preferred the style is 0, the Office 2003 look, whatever the settings
        // hold.
        fnSetBarManagerStyle(
            preferRibbon ? 0 : fnSettingsFile().ReadInteger("Settings", "Toolbar_style", fnWindowsFamily()));
        // ApplyingSkin remembers that the skin icon is showing, so the plain icon is put back once
        // and not at every call without a skin.
        if (game.ApplyingSkin == 1) {
            game.ApplyingSkin = 0;
            showApplicationIcon("ICON_ORVELLA");
        }
    }
    showSkinComponent();

    if (gMainCommandBars != nullptr)
        fnApplyBarColours(*gMainCommandBars);
    // Pending events are handled while the window's updates are still off, so the intermediate
    // states are not drawn.
    QCoreApplication::processEvents();
    fnUpdateMainForm();
    if (window != nullptr)
        window->setUpdatesEnabled(true);
    // Override cursors stack, so a return added after the hourglass is set must restore it too.
    QApplication::restoreOverrideCursor();
}
