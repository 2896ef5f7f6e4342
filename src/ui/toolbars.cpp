/*
 * Builds the four classic tool bars, and finds and applies the size of the standard one.
 * fnBuildClassicToolbars fills slots 1 to 4 of the shared bars object; fnSizeStandardToolbar then
 * works on slot 1 and does nothing while that is empty. The size comes from the settings file,
 * where -1 stands for automatic.
 */
#include "ui/toolbars.h"

#include "foundation/app_config.h"
#include "ui/command_actions.h"

#include <QLabel>
#include <QMainWindow>
#include <QToolBar>

namespace {

QToolBar* makeBar(TMainCommandBars& bars, const char* name, const char* caption,
    std::initializer_list<const char*> controls, Qt::ToolButtonStyle style)
{
    auto* bar = new QToolBar(QString::fromLatin1(caption), bars.Window());
    bar->setObjectName(QString::fromLatin1(name));
    // The player can neither move nor close the bars: they stay where they are.
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setAllowedAreas(Qt::TopToolBarArea);
    // Together with the context menu policy below, this keeps the main window's own tool bar menu
    // from hiding a bar.
    bar->toggleViewAction()->setEnabled(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    for (const char* control : controls) {
        TCommandButton* button = bars.MakeButton(control, bar);
        // Qt does not apply a bar's button style to tool buttons added as widgets, so each button
        // gets it directly.
        button->setToolButtonStyle(style);
        bar->addWidget(button);
    }
    return bar;
}

} // namespace

void fnBuildClassicToolbars(TMainCommandBars& bars)
{
    bars.Bars[1] = makeBar(bars, "dxBarManager1Bar2", "Standard",
        {"dxTBLarge_New", "dbTBLarge_Open", "dxTBLarge_Undo", "dxTBLarge_Redo", "dxTBLarge_Autoplay",
            "dxTBLarge_Rules", "dxTBLarge_Exit"},
        Qt::ToolButtonTextBesideIcon);
    bars.Bars[2] = makeBar(bars, "dxBarManager1Bar3", "Time and Score", {}, Qt::ToolButtonTextOnly);
    // Label 0 is the score and label 1 the time, the reverse of the order in the array's name.
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(QString::fromLatin1(i == 0 ? "Score: 0" : "Time: 0:00:00"), bars.Bars[2]);
        label->setObjectName(QString::fromLatin1(i == 0 ? "dxTBScore" : "dxTBTime"));
        label->setContentsMargins(6, 0, 6, 0);
        bars.Bars[2]->addWidget(label);
        bars.TimeScoreLabels[i] = label;
    }
    bars.Bars[3] = makeBar(bars, "dxBarManager1Bar4", "Standard Small",
        {"dxTBSmall_New", "dxTBSmall_Open", "dxTBSmall_Restart", "dxTBSmall_Save", "dxTBSmall_Undo",
            "dxTBSmall_Redo", "dxTBSmall_Autoplay", "dxTBSmall_Statistics", "dxTBSmall_Rules",
            "dxTBSmall_Exit"},
        Qt::ToolButtonIconOnly);
    bars.Bars[3]->setIconSize(QSize(16, 16));
    bars.Bars[4] = makeBar(bars, "Bar_Floating_Toolbar", "Main Commands",
        {"dxTBFloatingLarge_New", "dxTBFloatingLarge_Open", "dxTBFloatingLarge_Undo",
            "dxTBFloatingLarge_Redo", "dxTBFloatingLarge_Autoplay", "dxTBFloatingLarge_Rules"},
        Qt::ToolButtonIconOnly);
    for (QAction* action : bars.Bars[4]->actions())
        if (QWidget* widget = bars.Bars[4]->widgetForAction(action))
            widget->setFixedSize(45, 45);
    // The bars are docked in slot order and all left hidden, so showing one is a separate step.
    for (int i = 1; i <= 3; ++i) {
        bars.Window()->addToolBar(Qt::TopToolBarArea, bars.Bars[i]);
        bars.Bars[i]->hide();
    }
    // The floating bar is made but never shown.
    bars.Bars[4]->setParent(bars.Window(), Qt::Tool);
    bars.Bars[4]->hide();
}

int fnReadToolbarSizePreference()
{
    C_TIni file = fnSettingsFile();
    // Read before the key is deleted. It only supplies the default below, so a stored ToolBar_Size
    // of 1 wins even over "N".
    const std::string large = file.ReadString(kBarsSection, "ToolBar_Large", "");
    file.DeleteKey(kBarsSection, "ToolBar_Large");
    return file.ReadInteger(kBarsSection, "ToolBar_Size", large == "N" ? 0 : -1);
}

int fnToolbarSize()
{
    const int stored = fnReadToolbarSizePreference();
    // Automatic: the large toolbar, as on every system this program runs on.
    return stored != -1 ? stored : 2;
}

void fnSizeStandardToolbar(TMainCommandBars& bars, int toolbarSize)
{
    QToolBar* bar = bars.Bars[1];
    if (bar == nullptr)
        return;
    // Only 2 selects the large measures; any other value, including the 0 that "N" can lead to,
    // gets 24 and 35.
    const int icon = toolbarSize == 2 ? 32 : 24;
    const int height = toolbarSize == 2 ? 43 : 35;
    bar->setIconSize(QSize(icon, icon));
    // Only the height is fixed, which leaves the widths free to follow the captions.
    for (QAction* action : bar->actions())
        if (QWidget* widget = bar->widgetForAction(action))
            widget->setFixedHeight(height);
}
