/*
 * Works out the resource names of the command pictures, loads them into the image lists of the
 * main bars and hands each button and menu command its icon. A button picture is found by its
 * position: fnCommandIconNames lays a list out as enabled, disabled, extras, and
 * fnCommandIconIndex counts through the same stem tables, so the two have to change together.
 * LoadCommandIcons refills the button lists and then walks the buttons. The menu list is filled
 * apart from them, from names the caller supplies, and is searched by name prefix instead of by
 * position.
 */
#include "ui/command_icons.h"

#include "foundation/files.h"
#include "foundation/program_state.h"
#include "model/main_game.h"
#include "rendering/card_sets.h"
#include "ui/command_actions.h"

#include <QAction>
#include <QToolBar>

namespace {

// The stems of each list, enabled pictures first, then the disabled ones, then the list's own extras.
struct TListStems {
    std::vector<const char*> Enabled;
    // Each of these stems also stands in Enabled. Their pictures take up positions of their own
    // between the enabled ones and the extras.
    std::vector<const char*> Disabled;
    std::vector<const char*> Extras;
};

// The tables are built on first use and live until the program ends, so the returned reference
// stays valid. The order of the stems fixes the positions in the loaded lists.
const TListStems& stemsOf(TCommandImageList list)
{
    static const TListStems small
        = {{"NEW_", "OPEN_", "RESTART_", "SAVE_", "UNDO_", "REDO_", "AUTOPLAY_", "STAT_", "RULES_", "EXIT_"},
            {"RESTART_", "SAVE_", "UNDO_", "REDO_", "AUTOPLAY_"}, {}};
    static const TListStems medium
        = {{"NEW_", "OPEN_", "RESTART_", "UNDO_", "REDO_", "AUTOPLAY_", "STATS_", "HELP_", "EXIT_"},
            {"RESTART_", "UNDO_", "REDO_", "AUTOPLAY_"},
            {"BTN_NEW_", "BTN_EDIT_", "BTN_CUSTOM_ITEM_", "BTN_DELETE_", "BTN_OPTIONS_", "BTN_SIZE_",
                "BTN_FAVORITES_", "BTN_ALL_GAMES_", "BTN_SELECTED_", "BTN_GROUPS_", "BTN_MORE_",
                "BTN_CUSTOM_IMAGE_"}};
    static const TListStems large = {
        {"NEW_", "OPEN_", "RESTART_", "UNDO_", "REDO_", "AUTOPLAY_", "STATS_", "HELP_", "EXIT_"},
        {"RESTART_", "UNDO_", "REDO_", "AUTOPLAY_"},
        {"ABOUT_", "NEWSLETTER_", "FAVORITES_ADD_", "FAVORITES_ORGANIZE_", "FAVORITES_MY_", "HISCORES_",
            "LOGS_", "PUBLISH_", "RULES_", "HELP_CONTENT_", "COMMENTS_", "CARD_COUNTER_", "OPTIONS_",
            "PLAYERS_", "FULL_SCREEN_", "RULES_WIZARD_", "SELECT_CARD_SET_", "SELECT_CARD_BACK_",
            "SELECT_BACKGROUND_", "RULES_WIZARD_", "MULTI_PLAYER_", "SERIES_", "GAME_DEMO_", "ON_THE_WEB_",
            "SHOW_LEGAL_MOVE_", "QUICK_SELECT_", "RANDOM_GAME_", "MY_PICTURES_", "FIX_RIBBON_TABS_",
            "COLOR_SCHEME_BLACK_", "COLOR_SCHEME_BLUE_", "COLOR_SCHEME_SILVER_", "SWITCH_TOOLBARS_",
            "OTHER_OPTIONS_", "SHOW_FLOATING_TOOLBAR_", "ORVELLA_", "DOWNLOAD_", "INFO_",
            // The ribbon's buttons for the game-file and bookmark commands.
            "SAVE_", "BOOKMARK_", "BOOKMARK_GO_", "OPEN_SAVED_"}};
    switch (list) {
    case TCommandImageList::Small:
        return small;
    case TCommandImageList::Medium:
        return medium;
    case TCommandImageList::Large:
        return large;
    }
    return large;
}

// Adds to missing without resetting it, so one counter can run over several lists.
std::vector<QIcon> loadList(
    TCommandImageList list, const std::string& code, const std::string& suffix, int& missing)
{
    std::vector<QIcon> icons;
    for (const std::string& name : fnCommandIconNames(list, code, suffix)) {
        QIcon icon = fnLoadIconResource(fnGetIconModule(), name);
        if (icon.isNull())
            ++missing;
        icons.push_back(icon);
    }
    return icons;
}

// Turns the -1 of an unknown stem, or a position beyond a list that is not filled yet, into an
// empty icon instead of reading outside the vector.
QIcon entry(const std::vector<QIcon>& icons, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < icons.size()
        ? icons[static_cast<std::size_t>(index)]
        : QIcon();
}

} // namespace

// With code "001" and suffix "xp" the small list begins with NEW_001_xp_16X16 and, after its ten
// enabled names, goes on with RESTART_001_xp_16X16_DISABLED.
std::vector<std::string> fnCommandIconNames(
    TCommandImageList list, const std::string& code, const std::string& suffix)
{
    const TListStems& stems = stemsOf(list);
    std::string enabled;
    std::string disabled;
    std::string extra;
    switch (list) {
    case TCommandImageList::Small:
        enabled = code + "_" + suffix + "_16X16";
        disabled = enabled + "_DISABLED";
        break;
    case TCommandImageList::Medium:
        enabled = code + "_" + suffix + "_24x24";
        // The disabled medium pictures exist only in the 256-colour set.
        disabled = code + "_256_24x24_DISABLED";
        // The extras spell the size with a capital X, unlike the enabled names above. The names go
        // to the loader just as they are built here, so keep both spellings.
        extra = code + "_" + suffix + "_24X24";
        break;
    case TCommandImageList::Large:
        // The large pictures exist only in the XP set, whatever the system.
        enabled = code + "_XP_32x32";
        disabled = enabled + "_DISABLED";
        extra = enabled;
        break;
    }
    std::vector<std::string> names;
    for (const char* stem : stems.Enabled)
        names.push_back(stem + enabled);
    for (const char* stem : stems.Disabled)
        names.push_back(stem + disabled);
    for (const char* stem : stems.Extras)
        names.push_back(stem + extra);
    return names;
}

// Compares whole stems, final underscore included: the small list knows STAT_ but not STATS_. For
// an extra the disabled block is added to the count, so BTN_NEW_ in the medium list is 9 enabled +
// 4 disabled + 0 = 13.
int fnCommandIconIndex(TCommandImageList list, const std::string& stem)
{
    const TListStems& stems = stemsOf(list);
    int index = 0;
    for (const char* name : stems.Enabled) {
        if (stem == name)
            return index;
        ++index;
    }
    index += static_cast<int>(stems.Disabled.size());
    for (const char* name : stems.Extras) {
        if (stem == name)
            return index;
        ++index;
    }
    return -1;
}

// Without a game, or with a game that names no icon set, the set "001" is used.
void fnLoadCommandIcons(TCommandImageLists& lists)
{
    const std::string code
        = gMainGame != nullptr && !gMainGame->IconSetCode.empty() ? gMainGame->IconSetCode : "001";
    const std::string suffix = fnIconSetSuffix();
    // Reset once here, because the three loads below add up their missing icons in it.
    lists.Missing = 0;
    lists.Small = loadList(TCommandImageList::Small, code, suffix, lists.Missing);
    // One image serves both restore pictures. Each pixmap is replaced only when its own load
    // succeeds, so after a failed load it keeps what it held.
    QImage restore;
    if (fnLoadModuleBitmap(restore, "TB_RESTORE_AFTER_F11_SMALL"))
        lists.RestoreSmall = QPixmap::fromImage(restore);
    lists.Medium = loadList(TCommandImageList::Medium, code, suffix, lists.Missing);
    lists.Large = loadList(TCommandImageList::Large, code, suffix, lists.Missing);
    if (fnLoadModuleBitmap(restore, "TB_RESTORE_AFTER_F11_LARGE"))
        lists.RestoreLarge = QPixmap::fromImage(restore);
}

void LoadCommandIcons()
{
    TMainCommandBars* bars = gMainCommandBars;
    if (bars == nullptr)
        return;
    TCommandImageLists& lists = bars->Images;
    fnLoadCommandIcons(lists);
    // The "Standard" bar takes the medium list at 24 pixels; every other large button the large list.
    const bool mediumStandard = bars->Bars[1] != nullptr && bars->Bars[1]->iconSize().width() == 24;
    // The start of the control name picks the list: rfind with position 0 tests for a prefix.
    // Names with none of the prefixes, such as those of the ribbon buttons, take the large list.
    for (TCommandButton* button : bars->Buttons()) {
        const std::string& name = button->ControlName();
        const std::string& stem = button->IconStem();
        QIcon icon;
        if (name.rfind("dxTBSmall_", 0) == 0 || name.rfind("QAT_", 0) == 0)
            icon = entry(lists.Small, fnCommandIconIndex(TCommandImageList::Small, stem));
        else if (name.rfind("dxTBLarge_", 0) == 0 || name.rfind("dbTBLarge_", 0) == 0) {
            const TCommandImageList list
                = mediumStandard ? TCommandImageList::Medium : TCommandImageList::Large;
            // Vector and index must come from the same list. Position 13 is BTN_NEW_ in the medium
            // list but ABOUT_ in the large one.
            icon = entry(mediumStandard ? lists.Medium : lists.Large, fnCommandIconIndex(list, stem));
        } else
            icon = entry(lists.Large, fnCommandIconIndex(TCommandImageList::Large, stem));
        // Set even when the icon is empty, so a button does not keep the picture of an earlier
        // icon set.
        button->setIcon(icon);
    }
}

void fnLoadMenuImageList(const std::vector<std::string>& names)
{
    TMainCommandBars* bars = gMainCommandBars;
    if (bars == nullptr)
        return;
    TCommandImageLists& lists = bars->Images;
    // Menu and MenuNames run in parallel: entry i of one belongs to entry i of the other.
    lists.MenuNames = names;
    lists.Menu.clear();
    for (const std::string& name : names)
        lists.Menu.push_back(fnLoadIconResource(fnGetIconModule(), name));
    // A command's pictures are the list's entries of its stem and the icon set: the plain one, and the
    // one named "_DISABLED" where the list has it.
    const std::string code
        = gMainGame != nullptr && !gMainGame->IconSetCode.empty() ? gMainGame->IconSetCode : "001";
    // Pairs each command with its picture stem. The two need not resemble each other, as
    // mnuSnapshotPosition with BOOKMARK_ shows.
    const std::pair<const char*, const char*> menuStems[] = {{"mnuNew", "NEW_"}, {"mnuOpen", "OPEN_"},
        {"mnuRestartGame", "RESTART_"}, {"mnuSave", "SAVE_"}, {"mnuExit", "EXIT_"}, {"mnuUndo", "UNDO_"},
        {"mnuRedo", "REDO_"}, {"mnuSnapshotPosition", "BOOKMARK_"}, {"mnuPause", "PAUSE_"},
        {"mnuAutoPlay", "AUTOPLAY_"}, {"mnuGameStatistics", "STAT_"}, {"mnuCustomize", "CUSTOMIZE_"},
        {"mnuCardCounter", "CARDCOUNTER_"}, {"mnuRules", "RULES_"}, {"mnuUpgradeInfo", "HISCORES_"},
        {"mnuNewsletter", "NEWSLETTER_"}};
    for (const auto& [command, stem] : menuStems) {
        QAction* action = bars->Action(command);
        if (action == nullptr)
            continue;
        QIcon icon;
        // For mnuUndo and set "001" this is UNDO_001, which matches names of that start whatever
        // size or suffix follows.
        const std::string prefix = stem + code;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i].rfind(prefix, 0) != 0 || lists.Menu[i].isNull())
                continue;
            const bool disabled = names[i].find("_DISABLED") != std::string::npos;
            // The first plain match becomes the normal picture and later plain ones are passed
            // over. A disabled picture also makes the icon non-null, so names has to list the
            // plain picture ahead of its disabled one.
            if (disabled || icon.isNull())
                icon.addPixmap(lists.Menu[i].pixmap(16, 16), disabled ? QIcon::Disabled : QIcon::Normal);
        }
        action->setIcon(icon);
    }
}
