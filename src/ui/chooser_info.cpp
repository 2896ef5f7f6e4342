// The game chooser's information panel and the commands on the selected game (rules and statistics).

#include "foundation/files.h"
#include "foundation/text_routines.h"
#include "model/catalogue.h"
#include "model/main_game.h"
#include "platform/one_based.h"
#include "play/session/game_start.h"
#include "ui/chooser_form.h"
#include "ui/commands.h"
#include "ui/game_info_panel.h"
#include "ui/statistics_dialog.h"
#include "ui/wait_cursor.h"

#include <QApplication>

namespace {

// Trimming both ends lets a blank-padded field convert; a blank or malformed one gives the
// fallback, whatever the failed conversion left in the local value.
int readInt(const std::string& text, int fallback)
{
    int value = fallback;
    return fnTryStrToInt(fnTrimRight(fnTrimLeft(text)), value) ? value : fallback;
}

} // namespace

void TfrmOpenGame::ShowGameInfo(bool hourglass)
{
    if (!isVisible())
        return;
    TWaitCursor wait(hourglass);
    const TSelection selection = GetSelection();
    const bool game = selection.Id >= 0;
    btnOK->setEnabled(game);
    mnuRules->setEnabled(game);
    mnuStatistics->setEnabled(game);
    if (!game) {
        // A group keeps the last game's name and values; only the preview goes back to the bare table.
        pnlPreview->ClearPreview();
        ShowGameName();
        return;
    }
    // Kept in a member so that selecting a group later, which returns above, can still show this
    // name.
    StoredGameName = selection.Text;
    ShowGameName();

    int baseGame = selection.Id;
    int customRedeals = -1;
    const bool customized = selection.Id >= kFirstCustomGameId;
    if (customized) {
        // The list can still be empty here, for instance when the groups view has not filled it
        // yet, and without entries the lookup below could not find the base game.
        if (CustomizedGameList.empty())
            RefreshCustomizedGames(Tree(ViewGroups));
        baseGame = 0;
        // An entry holds the customized id in columns 1 to 4, the base game in 5 to 8 and the
        // redeals in 9 to 11: "8003  17  2" gives base game 17 and 2 redeals for id 8003. Without
        // a match the values and preview are those of game 0, and the redeals stay -1.
        for (const std::string& entry : CustomizedGameList) {
            if (readInt(Copy(entry, 1, 4), -1) == selection.Id) {
                baseGame = readInt(Copy(entry, 5, 4), 0);
                customRedeals = readInt(Copy(entry, 9, 3), -1);
                break;
            }
        }
    }
    std::array<int, 9> values {};
    fnReadGameParameters(baseGame, fnGameInfoRows(), values);
    const TGameInfoValues info = fnGameInfoValuesFrom(values);
    pnlPreview->ShowValues(info, fnGameInfoTexts(info, customized, customRedeals), customized);
    ShowPreview(baseGame);
}

void TfrmOpenGame::ShowGameName()
{
    pnlPreview->ShowGameName(StoredGameName);
}

void TfrmOpenGame::ShowPreview(int gameId)
{
    pnlPreview->DrawPreview(gameId);
}

void TfrmOpenGame::tbRulesClick()
{
    const TSelection selection = GetSelection();
    if (selection.Id < 0)
        fnShowInfoMessage("Select a game");
    else
        fnShowGameHelp(selection.Id, selection.Text);
    FocusVisibleTree();
}

void TfrmOpenGame::tbStatisticsClick()
{
    if (gMainGame && gMainGame->Disable_Statistics == 1) {
        fnShowInfoMessage(kStatisticsDisabledText);
        return;
    }
    const TSelection selection = GetSelection();
    // Paints the chooser at once instead of waiting for the event loop, before the statistics are
    // opened.
    repaint();
    const std::string name = selection.Id >= 0 && gMainGame ? gMainGame->GameNameById(selection.Id) : "";
    fnShowStatistics(this, name);
    FocusVisibleTree();
}
