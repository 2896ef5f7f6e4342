/*
 * Keeps one game chooser window behind free functions, so callers need not know whether it exists.
 * fnShowGameChooser creates it on demand, clears its marks, runs it modally and copies the choice
 * into a result; the refresh, update and size calls act on an existing window or do nothing.
 */
#include "ui/game_chooser.h"

#include "ui/chooser_form.h"
#include "ui/form_base.h"

void fnCreateGameChooser()
{
    if (frmOpenGame)
        return;
    frmOpenGame = std::make_unique<TfrmOpenGame>(fnMainForm());
    // Made when first shown, after the main window's first activation: the size it had comes with it.
    frmOpenGame->RestoreWindowSize();
}

void fnFreeGameChooser()
{
    frmOpenGame.reset();
}

TGameChooserResult fnShowGameChooser()
{
    fnCreateGameChooser();
    // The window outlives each showing, so marks left from the last one would be reported again.
    frmOpenGame->GameChosen = false;
    frmOpenGame->SavedGameOpened = false;
    frmOpenGame->exec();
    TGameChooserResult result;
    // Only GameChosen is looked at, so a saved game opened from the chooser counts as cancelled
    // while that mark stays false.
    result.Cancelled = !frmOpenGame->GameChosen;
    result.GamePicked = frmOpenGame->GameChosen;
    if (result.GamePicked) {
        result.GameId = frmOpenGame->ChosenGameId;
        result.GameName = frmOpenGame->ChosenGameName;
    }
    return result;
}

void fnFocusMainWindow()
{
    if (QWidget* main = fnMainForm()) {
        main->activateWindow();
        main->setFocus();
    }
}

void fnChooserRefreshAllGameIcons()
{
    if (frmOpenGame)
        frmOpenGame->RefreshAllGameIcons();
}

bool fnChooserRefreshGameIcon(int gameId)
{
    return frmOpenGame && frmOpenGame->RefreshGameIcon(gameId);
}

void fnChooserRefreshWonList()
{
    if (frmOpenGame)
        frmOpenGame->RefreshWonList();
}

void fnChooserUpdateWonListForGame(int gameId, const std::string& gameName, int oldState, int newState)
{
    if (frmOpenGame)
        frmOpenGame->UpdateWonListForGame(gameId, gameName, oldState, newState);
}

void fnChooserRestoreWindowSize()
{
    if (frmOpenGame)
        frmOpenGame->RestoreWindowSize();
}

void fnChooserSaveWindowSize()
{
    if (frmOpenGame)
        frmOpenGame->SaveWindowSize();
}
