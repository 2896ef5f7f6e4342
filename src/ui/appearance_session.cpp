/*
 * Holds the shared groundwork of the appearance choosers: a scope object that quiets the table,
 * access to their stored preferences, colour conversion and the look of their trees. The scope
 * object must outlive its dialog, because its destructor gives back the highlight flag that its
 * constructor saved. The free functions keep no state of their own and work on the settings, the
 * globals gMainGame and gApplicationConfig, or the tree handed to them.
 */
#include "ui/appearance_session.h"

#include "foundation/app_config.h"
#include "foundation/files.h"
#include "foundation/graphics_packs.h"
#include "foundation/program_state.h"
#include "interaction/shown_moves.h"
#include "model/main_game.h"
#include "play/commands/table.h"
#include "ui/small_controls.h"

#include <QHeaderView>
#include <QTreeWidget>

TAppearanceSession::TAppearanceSession()
{
    if (gMainGame) {
        mSavedHighlight = gMainGame->HighlightEnabled;
        gMainGame->HighlightEnabled = 0;
    }
    fnStopDemo(false);
}

TAppearanceSession::~TAppearanceSession()
{
    if (gMainGame)
        gMainGame->HighlightEnabled = mSavedHighlight;
}

std::string fnAppearancePreference(std::string_view key)
{
    return fnSettingsFile().ReadString("Preference", key, "");
}

void fnSetAppearancePreference(std::string_view key, std::string_view value)
{
    fnSettingsFile().WriteString("Preference", key, value);
}

bool fnRandomChoiceRefuses(SettingField randomSwitch, const std::string& message)
{
    if (fnGetSetting(randomSwitch) != "Y")
        return false;
    fnShowInfoMessage(message);
    return true;
}

void fnClearTableHighlights()
{
    if (gMainGame && gMainGame->Table && gMainGame->Table->HighLightCards)
        gMainGame->Table->HighLightCards->ClearHighlights();
}

bool fnGraphicsPacksInstalled()
{
    return gApplicationConfig && gApplicationConfig->GraphicsPack
        && gApplicationConfig->GraphicsPack->IsInstalled();
}

QColor fnColourFromSetting(int value)
{
    // The system colour of button faces is the only system colour a background setting holds.
    constexpr int kButtonFace = -16777201;
    // The sign is tested first, since taking bytes from a negative number would give an unrelated
    // colour; a negative value other than the button face shows as black.
    if (value < 0)
        return value == kButtonFace ? QColor(0xF0, 0xF0, 0xF0) : QColor(Qt::black);
    // The lowest byte is red: 16711680 is 0xFF0000, so red and green come out as 0 and blue as
    // 255.
    return {value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF};
}

int fnColourSetting(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

void fnDressChooserTree(
    QTreeWidget& tree, std::function<bool(const QTreeWidgetItem*)> isGroup, bool scrollLongTexts)
{
    tree.setHeaderHidden(true);
    tree.setUniformRowHeights(true);
    tree.setStyleSheet(QStringLiteral("QTreeView::item { height: 18px; }"));
    if (scrollLongTexts) {
        tree.header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        tree.header()->setStretchLastSection(false);
        // The texts no longer ask for room: the tree keeps the width its dialog leaves it.
        tree.setSizePolicy(QSizePolicy::Ignored, tree.sizePolicy().verticalPolicy());
    }
    auto* folders = new C_TImageList(QSize(16, 16), &tree);
    for (const char* name : {"TREE1", "TREE2"})
        folders->Add(fnLoadBitmapResource(fnGetSoundModule(), name), true);
    // isGroup is copied into the lambda because the connection below goes on using it after this
    // function has returned.
    auto glyph = [folders, isGroup](QTreeWidgetItem* node, bool open) {
        if (node != nullptr && isGroup(node))
            node->setIcon(0, folders->Image(open ? 1 : 0));
    };
    // The signal reports later changes only, so the folders for the present selection are set here
    // once.
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        glyph(*it, *it == tree.currentItem());
    QObject::connect(&tree, &QTreeWidget::currentItemChanged, &tree,
        [glyph](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
            glyph(previous, false);
            glyph(current, true);
        });
}
