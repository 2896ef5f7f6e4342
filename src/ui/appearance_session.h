#pragma once

#include "foundation/settings_store.h"

#include <QColor>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QTreeWidget;
class QTreeWidgetItem;

// What every appearance chooser does around its work: no demonstration runs and the table shows no
// hover highlight while it is open, and its choices go to [Preference] of the settings file.
class TAppearanceSession {
public:
    TAppearanceSession();
    ~TAppearanceSession();
    TAppearanceSession(const TAppearanceSession&) = delete;
    TAppearanceSession& operator=(const TAppearanceSession&) = delete;

private:
    std::uint8_t mSavedHighlight = 0;
};

// A key of [Preference] in the settings file ("" when missing), and writing one.
std::string fnAppearancePreference(std::string_view key);
void fnSetAppearancePreference(std::string_view key, std::string_view value);

// While random choices of that switch are on, no single back or set is picked: true after telling the
// player so with the message.
bool fnRandomChoiceRefuses(SettingField randomSwitch, const std::string& message);

// Removes the table's highlights before the table is drawn with the new choice.
void fnClearTableHighlights();

// Both graphics packs are installed (their lists then keep their own order in the choosers).
bool fnGraphicsPacksInstalled();

// A colour as the settings keep it (0xBBGGRR, or a negative system colour) and back.
QColor fnColourFromSetting(int value);
int fnColourSetting(const QColor& colour);

// Dresses the tree of a chooser: no header, rows 18 pixels high, and a folder on every node that `isGroup`
// calls a group, drawn open while it is selected. With `scrollLongTexts` a text wider than the tree is
// reached by a horizontal scroll bar rather than cut short.
void fnDressChooserTree(
    QTreeWidget& tree, std::function<bool(const QTreeWidgetItem*)> isGroup, bool scrollLongTexts);
