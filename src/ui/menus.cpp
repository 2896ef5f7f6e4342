/*
 * Builds the classic menu bar and the random-game popup from actions that the command bars object
 * hands out by name, and stores both on that object. fnBuildMenuBar should come first:
 * fnBuildRandomGamePopup looks for the finished File menu by its object name and simply leaves
 * that step out when there is no menu bar. The popup is one menu shown in several places, so its
 * entries are built once, and glyphs that arrive through a callback are matched back to them by
 * object name.
 */
#include "ui/menus.h"

#include "interaction/random_game.h"
#include "ui/command_actions.h"
#include "ui/commands.h"
#include "ui/ribbon_tabs.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace {

// The menu belongs to the menu bar. Its object name is more than a label: the popup builder finds
// "mnuFile" again through it.
QMenu* addMenu(
    TMainCommandBars& bars, const char* name, const char* caption, std::initializer_list<const char*> items)
{
    QMenu* menu = bars.MenuBar->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    // A null item is a separator.
    for (const char* item : items) {
        if (item == nullptr)
            menu->addSeparator();
        else
            menu->addAction(bars.Action(item));
    }
    return menu;
}

} // namespace

void fnBuildMenuBar(TMainCommandBars& bars)
{
    bars.MenuBar = new QMenuBar(bars.Window());
    bars.MenuBar->setObjectName(QStringLiteral("dxBarManager1Bar1"));
    addMenu(bars, "mnuFile", "&File",
        {"mnuNew", "mnuOpen", nullptr, "mnuRestartGame", "mnuOpenSavedGame", "mnuSave", nullptr, "mnuExit"});
    addMenu(bars, "mnuGame", "&Game",
        {"mnuUndo", "mnuRedo", nullptr, "mnuSnapshotPosition", "mnuUndoToSnapshot", nullptr, "mnuAutoPlay"});
    addMenu(bars, "mnuView", "&View", {"mnuFullScreen"});
    // The list ends in a null item so that the separator already stands there when the submenu and
    // "mnuCustomize" are appended below.
    QMenu* tools = addMenu(bars, "mnuTools", "&Tools",
        {"mnuGameStatistics", "mnuPopGameInformation", "mnuUpgradeInfo", "mnuLogStatistics", nullptr});
    QMenu* appearance = tools->addMenu(QStringLiteral("Change Appearance"));
    appearance->setObjectName(QStringLiteral("mnuChangeAppearance"));
    for (const char* item : {"mnuSelectCards", "mnuSelectCardBack", "mnuSelectBackground"})
        appearance->addAction(bars.Action(item));
    tools->addAction(bars.Action("mnuCustomize"));
    // Built in three steps because the item list can hold only actions and separators, while a
    // submenu belongs between these two commands.
    QMenu* upgrade = addMenu(bars, "mnuUpgrade2", "&Upgrade", {"dxRibbonButtonOrvellaInfo"});
    upgrade->addMenu(fnBuildOrvellaInfoMenu(bars, upgrade));
    upgrade->addAction(bars.Action("dxRibbonButtonOrvellaDownload"));
    addMenu(bars, "mnuHelp", "&Help", {"mnuRules", "mnuNewsletter", "dxRibbonButtonWebsite", "mnuAbout"});
}

void fnBuildRandomGamePopup(TMainCommandBars& bars)
{
    // No control opens this menu; its shortcut items work through the window.
    bars.RandomGamePopup = new QMenu();
    bars.RandomGamePopup->setObjectName(QStringLiteral("dxBarPopupMenuRandomGame"));
    bars.RandomGamePopup->addAction(bars.Action("mnuRandomAll"));
    bars.RandomGamePopup->addAction(bars.Action("mnuRandomFavorites"));
    bars.RandomGameTypeMenu = bars.RandomGamePopup->addMenu(QStringLiteral("From game type"));
    bars.RandomGameTypeMenu->setObjectName(QStringLiteral("mnuRandomGameType"));
    for (const TRandomGameTypeItem& item : kRandomGameTypeItems) {
        QAction* action = bars.RandomGameTypeMenu->addAction(QString::fromLatin1(item.Caption));
        action->setObjectName(QString::fromLatin1(item.ItemName));
        // The handler keeps its own copy of the number, and with bars as context the connection
        // ends when bars is destroyed.
        const int tag = item.Tag;
        QObject::connect(action, &QAction::triggered, &bars, [tag] { mnuRandom_FromGameTypeClick(tag); });
    }
    // The File menu and the ribbon's "Random Game" button offer the menu too.
    if (auto* file = bars.MenuBar != nullptr ? bars.MenuBar->findChild<QMenu*>(QStringLiteral("mnuFile")) : nullptr) {
        // It goes under the two commands that start a game, before the separator that follows them.
        const QList<QAction*> items = file->actions();
        // File starts with New, Open, separator, Restart, so restart is 3 and items[2], the
        // separator, is what the popup goes before. When the action is not found (-1) or comes
        // first (0), the null position makes insertMenu append at the end.
        const qsizetype restart = items.indexOf(bars.Action("mnuRestartGame"));
        file->insertMenu(restart > 0 ? items[restart - 1] : nullptr, bars.RandomGamePopup)
            ->setText(QStringLiteral("Random game"));
    }
    if (TCommandButton* button = bars.Button("dxRibbonButtonRandomGame")) {
        button->setMenu(bars.RandomGamePopup);
        button->setPopupMode(QToolButton::InstantPopup);
    }
    // The tag leads to the table entry, and the entry's name to the action; a tag without an entry
    // changes nothing. The callback holds bars by reference, so bars must be alive whenever it
    // runs.
    fnLoadRandomGameTypeGlyphs([&bars](int tag, const QImage& glyph) {
        for (QAction* action : bars.RandomGameTypeMenu->actions())
            for (const TRandomGameTypeItem& item : kRandomGameTypeItems)
                if (item.Tag == tag && action->objectName() == QLatin1String(item.ItemName))
                    action->setIcon(QIcon(QPixmap::fromImage(glyph)));
    });
}
