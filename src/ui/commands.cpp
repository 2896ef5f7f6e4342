/*
 * Builds and frees the command bars of the main window and holds the handlers that its commands
 * run. fnBuildMainCommands publishes the bars in gMainCommandBars and installs hooks through which
 * the engine reaches the actions and the ribbon; fnFreeMainCommands takes the hooks out before it
 * deletes anything. The handlers mostly pass straight on to the game, a dialog or a web page after
 * a check or two. The Autoplay state lives in two places, the check state of the mnuAutoPlay
 * action and gAutoplaySwitch.Down: mnuAutoPlayClick copies the first into the second, and the
 * handler for engine changes copies the other way before it runs the command.
 */
#include "ui/commands.h"

#include "foundation/app_config.h"
#include "foundation/files.h"
#include "foundation/help_links.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "foundation/text_routines.h"
#include "interaction/bookmarks.h"
#include "interaction/quit_game.h"
#include "interaction/random_game.h"
#include "interaction/saved_games.h"
#include "interaction/shown_moves.h"
#include "interaction/undo_redo.h"
#include "model/catalogue.h"
#include "model/main_game.h"
#include "play/moves/autoplay.h"
#include "play/moves/tableau_fill.h"
#include "play/session/form_updates.h"
#include "play/session/game_end.h"
#include "play/session/game_setup.h"
#include "play/session/game_start.h"
#include "play/session/startup.h"
#include "ui/about_dialog.h"
#include "ui/background_chooser.h"
#include "ui/card_back_chooser.h"
#include "ui/card_set_chooser.h"
#include "ui/command_actions.h"
#include "ui/dialog_presenter.h"
#include "ui/game_information_dialog.h"
#include "ui/game_menu.h"
#include "ui/high_score_dialog.h"
#include "ui/hourglass.h"
#include "ui/log_statistics_dialog.h"
#include "ui/main_window.h"
#include "ui/menus.h"
#include "ui/news_dialog.h"
#include "ui/options_dialog.h"
#include "ui/players_statistics_dialog.h"
#include "ui/ribbon.h"
#include "ui/ribbon_bars.h"
#include "ui/ribbon_tabs.h"
#include "ui/statistics_dialog.h"
#include "ui/table_overlays.h"
#include "ui/toolbars.h"
#include "ui/upgrade_dialog.h"
#include "ui/window_skin.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The statistics commands do nothing but say so while statistics are switched off.
bool statisticsDisabled()
{
    // Without a game the statistics count as enabled, and the calling command goes on.
    if (gMainGame == nullptr || gMainGame->Disable_Statistics != 1)
        return false;
    fnShowInfoMessage(kStatisticsDisabledText);
    return true;
}

// A web page opens in the desktop's browser; when none starts, the player is told where to find it.
void openPage(const std::string& site, const std::string& page)
{
    // Site and page are joined with nothing between them, so the site must carry the final slash.
    // An empty page gives the site's front page.
    if (!fnOpenLink("HTTP", site + page))
        fnShowInfoMessage(fnPageNotOpenedText(fnBuildLink("HTTP", site + page)));
}

// Goes through QWidget::close, so the window gets its close event and may refuse it. Code after
// this call cannot assume that the window is gone.
void closeMainWindow()
{
    if (gMainCommandBars != nullptr)
        gMainCommandBars->Window()->close();
}

// Without the action the switch answers for itself, so assigning the result to
// gAutoplaySwitch.Down then changes nothing.
bool autoplayDown()
{
    const QAction* action = fnCommandAction("mnuAutoPlay");
    return action != nullptr ? action->isChecked() : gAutoplaySwitch.Down;
}

// The setting is text. Trailing blanks are cut off before parsing, and text that is no number
// gives -1, whatever the failed parse left in id.
int storedGameId()
{
    int id = -1;
    if (!fnTryStrToInt(fnTrimRight(fnGetSetting(TSettingsStore::GameId)), id))
        id = -1;
    return id;
}

// The hooks capture nothing and look the bars or the action up at each call, so they cope with
// bars that are not there. A hook added here needs its counterpart in removeEngineHooks.
void installEngineHooks()
{
    gStartUpHooks.SetRibbonMode = [] {
        if (C_TRibbonBars* bars = fnRibbonBars())
            bars->SetRibbonMode(bars->IsRibbonPreferred(), fnToolbarSize());
    };
    gStartUpHooks.ApplySkin = fnApplySkin;
    gStartUpHooks.RibbonVisible = [] {
        // isHidden asks about the ribbon's own state, so a ribbon that is shown inside a window
        // not yet on screen counts as visible. isVisible would say no there.
        return gMainCommandBars != nullptr && gMainCommandBars->Ribbon != nullptr
            && !gMainCommandBars->Ribbon->isHidden();
    };
    gStartUpHooks.RibbonColorScheme = [] {
        const C_TRibbonBars* bars = fnRibbonBars();
        return bars != nullptr ? bars->ColorScheme() : std::string();
    };
    gStartUpHooks.TurnAutoplayOn = [] {
        // The check state has to be set first, because mnuAutoPlayClick reads it. Setting it from
        // code does not emit QAction's triggered signal, so the command is called explicitly
        // afterwards.
        if (QAction* action = fnCommandAction("mnuAutoPlay"))
            action->setChecked(true);
        mnuAutoPlayClick();
    };
    gGameStartHooks.RunAutoplayCommand = mnuAutoPlayClick;
    gGameStartHooks.EnableNewAndRules = [](bool enable) {
        for (const char* name : {"mnuNew", "mnuRules"})
            if (QAction* action = fnCommandAction(name))
                action->setEnabled(enable);
    };
    gGameStartHooks.NewButtonEnabled = [] {
        const QAction* action = fnCommandAction("mnuNew");
        // A missing action counts as enabled.
        return action == nullptr || action->isEnabled();
    };
    gGameStartHooks.CheckFloatingToolbar = [] {
        if (C_TRibbonBars* bars = fnRibbonBars())
            bars->CheckFloatingToolbar();
    };
    gGameSetupHooks.PlaceScoreTimePanel = [] {
        if (C_TRibbonBars* bars = fnRibbonBars())
            bars->PlaceScoreTimePanel();
    };
    // The engine changed the switch (a game's stored choice): the buttons follow, then the command runs.
    fnSetAutoplayClickHandler([] {
        if (QAction* action = fnCommandAction("mnuAutoPlay"))
            action->setChecked(gAutoplaySwitch.Down);
        mnuAutoPlayClick();
    });
}

// Clears each hook that installEngineHooks set, so the engine no longer calls into bars that are
// about to be deleted.
void removeEngineHooks()
{
    gStartUpHooks.SetRibbonMode = nullptr;
    gStartUpHooks.ApplySkin = nullptr;
    gStartUpHooks.RibbonVisible = nullptr;
    gStartUpHooks.RibbonColorScheme = nullptr;
    gStartUpHooks.TurnAutoplayOn = nullptr;
    gGameStartHooks.RunAutoplayCommand = nullptr;
    gGameStartHooks.EnableNewAndRules = nullptr;
    gGameStartHooks.NewButtonEnabled = nullptr;
    gGameStartHooks.CheckFloatingToolbar = nullptr;
    gGameSetupHooks.PlaceScoreTimePanel = nullptr;
    fnSetAutoplayClickHandler(nullptr);
}

} // namespace

TMainCommandBars* fnBuildMainCommands(QMainWindow& window)
{
    // Bars of an earlier call go first, since the global pointer and the hooks can serve one set
    // at a time.
    fnFreeMainCommands();
    auto* bars = new TMainCommandBars(window);
    // Set before the builders run, so a lookup through fnCommandAction already reaches the new
    // bars.
    gMainCommandBars = bars;

    bars->TopArea = new QWidget(&window);
    bars->TopArea->setObjectName(QStringLiteral("TopArea"));
    auto* layout = new QVBoxLayout(bars->TopArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The menu bar joins the layout before the ribbon and so lies above it.
    fnBuildMenuBar(*bars);
    layout->addWidget(bars->MenuBar);
    fnBuildRibbon(*bars);
    layout->addWidget(bars->Ribbon);
    // The main window has one place for a menu widget and takes ownership of what is put there.
    // The top area therefore holds both the menu bar and the ribbon.
    window.setMenuWidget(bars->TopArea);
    fnBuildClassicToolbars(*bars);
    fnBuildRandomGamePopup(*bars);
    // Every bar starts hidden; the interface mode set at start-up shows the ones it wants.
    bars->MenuBar->hide();

    installEngineHooks();
    // Gives the actions their first states at once instead of leaving that to the event loop.
    bars->SyncCommandStates();
    return bars;
}

void fnFreeMainCommands()
{
    if (gMainCommandBars == nullptr)
        return;
    removeEngineHooks();
    QMainWindow* window = gMainCommandBars->Window();
    TMainCommandBars* bars = gMainCommandBars;
    // Cleared before the deletions, so a lookup made while the widgets are being destroyed finds
    // no bars. The local pointer carries the object to the end of the function.
    gMainCommandBars = nullptr;
    // Entries that were not built are null, and deleting null does nothing.
    for (QToolBar* bar : bars->Bars)
        delete bar;
    // The actions are found through the bars object, so they have to go before it does.
    for (const TCommandInfo& info : fnCommandTable())
        delete bars->Action(info.Name);
    delete bars->RandomGamePopup;
    // The window has owned the top area since setMenuWidget, so it is taken off here and not
    // deleted directly.
    window->setMenuWidget(nullptr);
    delete bars;
}

QAction* fnCommandAction(const std::string& name)
{
    return gMainCommandBars != nullptr ? gMainCommandBars->Action(name) : nullptr;
}

std::string fnPageNotOpenedText(const std::string& address)
{
    // The carriage returns are the message's line breaks and put the address on a line of its own.
    return "No web browser could be started to show the page.\r\rTo see it, open this address in your web "
           "browser:\r"
        + address;
}

// The order matters: the player may refuse to leave the running game, and a true result from
// fnEndGame also stops the command, both before anything of the new game begins.
void mnuNewClick()
{
    if (!fnConfirmQuitGame(""))
        return;
    if (fnEndGame())
        return;
    {
        // The inner block destroys the hourglass object before the new game starts.
        THourglass hourglass;
        fnPlaySoundNoStop("New", fnGetSetting(TSettingsStore::SoundsNewGame) == "Y");
    }
    fnStartGame({});
}

void mnuOpenClick()
{
    if (gMainGame != nullptr && gMainGame->Menu)
        gMainGame->Menu->ChooseGame();
}

void mnuUndoClick()
{
    fnUndoRedo(true);
}

// Undo and redo share one engine routine; the flag picks the direction.
void mnuRedoClick()
{
    fnUndoRedo(false);
}

void dxTB_AutoplayClick()
{
    // mnuAutoPlayClick acts on the check state it finds and does not flip it, so the flip has to
    // come first.
    if (QAction* action = fnCommandAction("mnuAutoPlay"))
        action->setChecked(!action->isChecked());
    mnuAutoPlayClick();
}

void mnuAutoPlayClick()
{
    if (gMainGame == nullptr) {
        gAutoplaySwitch.Down = autoplayDown();
        return;
    }
    TMainGame& game = *gMainGame;
    // Highlighting is switched off while the command runs and put back on the last line. A return
    // added in between would leave it off.
    const std::uint8_t highlight = game.HighlightEnabled;
    game.HighlightEnabled = 0;
    // A running demo is stopped before Autoplay can play moves of its own.
    if (game.TutorMode != 0)
        fnStopDemo(true);
    // The one shared action is every Autoplay button, so its check state is all the mirroring needed.
    gAutoplaySwitch.Down = autoplayDown();
    if (gAutoplaySwitch.Down && fnGetFlag(kFlagGameInProgress)) {
        // Each run that returns true is followed by filling the empty tableaus, which can open up
        // further moves, so the run is tried again until it returns false.
        while (fnAutoplayRun())
            fnFillEmptyTableaus();
    }
    // Reached for both positions of the switch, so turning Autoplay off is stored as well.
    fnSaveAutoplayGameSetting(storedGameId());
    game.HighlightEnabled = highlight;
}

void mnuRulesClick()
{
    // Game number and name come from the settings and not from gMainGame, so the command does not
    // depend on a game object.
    fnShowGameHelp(storedGameId(), fnTrimRight(fnGetSetting(TSettingsStore::GameName)));
}

void mnuExitClick()
{
    closeMainWindow();
}

void mnuSaveClick()
{
    fnSaveGame(1);
}

void mnuRestartGameClick()
{
    if (fnGetFlag(kFlagGameInProgress))
        fnOpenGameFile(2, 0, "");
}

void mnuGameStatisticsClick()
{
    if (!statisticsDisabled())
        fnShowStatistics(fnMainForm(), "");
}

void mnuCustomizeClick()
{
    fnShowOptionsAndApplySkin();
}

void mnuAboutClick()
{
    fnShowAbout(fnMainForm());
}

void mnuNewsletterClick()
{
    // The parent is the window active at the moment, not the main form. Qt returns null when no
    // window of the program is active.
    fnShowNewsletter(QApplication::activeWindow());
}

void mnuSelectCardsClick()
{
    fnShowCardSetChooser(fnMainForm());
}

void mnuSelectCardBackClick()
{
    fnShowCardBackChooser(fnMainForm());
}

void mnuSelectBackgroundClick()
{
    fnShowBackgroundChooser(fnMainForm());
}

void mnuRandomAllClick()
{
    fnStartRandomGame(kRandomFromAllGames);
}

void mnuRandomFavoritesClick()
{
    fnStartRandomGame(kRandomFromFavorites);
}

void mnuRandom_FromGameTypeClick(int tag)
{
    // One number carries every kind of choice: a game type is passed negated, so tag 3 goes in as
    // -3.
    fnStartRandomGame(-tag);
}

void mnuShowPilesInfoClick()
{
    fnShowPilesInfo();
}

void mnuShowHiddenCardsClick()
{
    fnShowHiddenCards(true);
}

void dxRibbonButtonOrvellaInfoClick()
{
    fnShowUpgradeInfo(fnMainForm());
}

void mnuUpgrade_SolitairesClick()
{
    openPage(kPaidFamilySite, "features/solitaires.htm");
}

void mnuUpgrade_CardSetsClick()
{
    openPage(kPaidFamilySite, "features/card_sets.htm");
}

void mnuUpgrade_CardBacksClick()
{
    openPage(kPaidFamilySite, "features/card_backs.htm");
}

void mnuUpgrade_BackgroundsClick()
{
    openPage(kPaidFamilySite, "features/backgrounds.htm");
}

void dxRibbonButtonOrvellaDownloadClick()
{
    openPage(kPaidFamilySite, "download.htm");
}

void dxRibbonButtonWebsiteClick()
{
    openPage(kFreeSolitaireSite, "");
}

void mnuFullScreenClick()
{
    // Toggles from the state the window itself reports, so no second flag has to be kept in step.
    if (frmMain != nullptr)
        frmMain->SetFullScreen(!frmMain->FullScreen().m_bFullscreen);
}

void mnuQuitGameClick()
{
    if (fnConfirmQuitGame(""))
        fnQuitGame();
}

void mnuPopGameInformationClick()
{
    if (statisticsDisabled())
        return;
    // The dialog lives on the stack and is destroyed when the handler ends, so nothing may keep a
    // pointer to it.
    TfrmAboutGame view(fnMainForm());
    fnPresentDialog(view);
}

void mnuPlayersStatisticsClick()
{
    if (statisticsDisabled())
        return;
    // Without a configuration the list stays empty and the dialog still opens.
    StringList players;
    if (gApplicationConfig != nullptr)
        gApplicationConfig->GetPlayerNames(players);
    TfrmStatisOperat view(fnMainForm(), players.lines(), fnGetSetting(TSettingsStore::GameName));
    fnPresentDialog(view);
}

void mnuLogStatisticsClick()
{
    if (!statisticsDisabled())
        fnShowLogStatistics(fnMainForm(), "", "");
}

void mnuUpgradeInfoClick()
{
    if (!statisticsDisabled())
        fnShowHiScores(fnMainForm(), false, 0, "", -1);
}

void mnuSnapshotPositionClick()
{
    fnInsertBookmark();
}

void mnuUndoToSnapshotClick()
{
    fnGoToBookmark();
}

void mnuHoldAndExitClick()
{
    closeMainWindow();
}

void mnuOpenSavedGameClick()
{
    if (gMainGame != nullptr && gMainGame->Menu)
        gMainGame->Menu->OpenSavedGame();
}

void mnuUpdateClick()
{
    openPage(kFreeSolitaireSite, "download.htm");
}

void mnuProductNewsClick()
{
    openPage(kFreeSolitaireSite, "whatsnew.htm");
}

void mnuSeeChampionsClick()
{
    openPage(kPaidFamilySite, "overallscore/champion.htm");
}

void mnuOrvellaHomePageClick()
{
    openPage(kMakerHomePage, "");
}

void mnuDemoClick()
{
    fnRunDemo();
}

void mnuCardCounterClick()
{
    fnUpdateMainForm();
}

void mnuPauseClick() { }

void mnuContentsClick()
{
    // Opens the index page by its address, so there is no context number to pass. AppHelp takes
    // the other way, with the help file and a context number.
    fnHtmlHelp(nullptr, fnHelpIndexAddress(), HH_DISPLAY_TOPIC, 0);
}

void Usinghelp1Click()
{
    // Help on help has no page in the program's help window.
}

void Customize1Click()
{
    mnuCustomizeClick();
}

void AppHelp(int context)
{
    fnHtmlHelp(QApplication::activeWindow(), fnHelpFilePath(), HH_HELP_CONTEXT, context);
}
