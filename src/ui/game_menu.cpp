/*
 * Carries out the menu commands that open a saved file or start a game picked in the chooser.
 */
#include "ui/game_menu.h"

#include "foundation/settings_store.h"
#include "interaction/saved_games.h"
#include "play/session/game_start.h"
#include "ui/game_chooser.h"

#include <string>

void C_TMenu::OpenSavedGame()
{
    fnOpenGameFile(kOpenChosenFile, 0, "");
}

void C_TMenu::ChooseGame()
{
    // Read before the chooser opens, so that this same player is stored again afterwards and
    // starts the picked game.
    const std::string player = fnGetSetting(TSettingsStore::PlayerName);
    const TGameChooserResult choice = fnShowGameChooser();
    if (!choice.Cancelled) {
        fnSetSetting(TSettingsStore::PlayerName, player);
        if (choice.GamePicked)
            fnSelectGame(choice.GameId, choice.GameName, player, TGameNumberMode::Draw, false);
    }
    fnFocusMainWindow();
}
