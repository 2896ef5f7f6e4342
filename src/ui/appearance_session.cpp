#include "ui/appearance_session.h"

#include "engine/main_game.h"
#include "engine/table.h"
#include "foundation/app_config.h"
#include "foundation/files.h"
#include "foundation/graphics_packs.h"
#include "interaction/shown_moves.h"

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
    if (value < 0)
        return value == kButtonFace ? QColor(0xF0, 0xF0, 0xF0) : QColor(Qt::black);
    return {value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF};
}

int fnColourSetting(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}
