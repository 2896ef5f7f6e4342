#pragma once

#include <string>

class QAction;
class QMainWindow;
class TMainCommandBars;

// The commands of the main window. Every command is one QAction, shared by the ribbon, the quick-access
// bar, the classic menus and toolbars; the handlers below are what the actions run. The handlers are
// thin: they check a condition or two, call the game commands or the engine, or open a dialog.

// Builds the commands and every bar that offers them (menu bar, toolbars, ribbon, score and time panel)
// onto the main window, installs the engine's window hooks of these bars and returns the bars object
// (also kept in gMainCommandBars). Called once by the main window when it is created; a second call
// replaces the first bars.
TMainCommandBars* fnBuildMainCommands(QMainWindow& window);
// Frees the bars and actions built by fnBuildMainCommands (the window closes).
void fnFreeMainCommands();

// The action of a command by its control name ("mnuNew", "mnuUndo", "dxRibbonButtonWebsite" ...);
// nullptr when the bars are not built or no command has that name.
QAction* fnCommandAction(const std::string& name);

// The message shown when no web browser starts for a page; it names the page's address.
std::string fnPageNotOpenedText(const std::string& address);

// The message of the statistics commands while statistics are switched off.
inline constexpr const char* kStatisticsDisabledText
    = "The Statistics are disabled. To enable the Statistics, "
      "change the value in the \"Options\" dialog box.";

// Commands bound to controls.
void mnuNewClick();
void mnuOpenClick();
void mnuUndoClick();
void mnuRedoClick();
// The Autoplay buttons of the bars: the shared check state is inverted, then mnuAutoPlayClick.
void dxTB_AutoplayClick();
// Runs the Autoplay command for the check state the buttons show.
void mnuAutoPlayClick();
void mnuRulesClick();
void mnuExitClick();
void mnuSaveClick();
void mnuRestartGameClick();
void mnuGameStatisticsClick();
void mnuCustomizeClick();
void mnuAboutClick();
void mnuNewsletterClick();
void mnuSelectCardsClick();
void mnuSelectCardBackClick();
void mnuSelectBackgroundClick();
void mnuRandomAllClick();
void mnuRandomFavoritesClick();
// A button of the "From game type" sub-menu: `tag` is its game type.
void mnuRandom_FromGameTypeClick(int tag);
void mnuShowPilesInfoClick();
void mnuShowHiddenCardsClick();
void dxRibbonButtonOrvellaInfoClick();
void mnuUpgrade_SolitairesClick();
void mnuUpgrade_CardSetsClick();
void mnuUpgrade_CardBacksClick();
void mnuUpgrade_BackgroundsClick();
void dxRibbonButtonOrvellaDownloadClick();
void dxRibbonButtonWebsiteClick();
// Switches full-screen mode on or off.
void mnuFullScreenClick();

// Commands that no control is bound to; the table's keys and other handlers call them.
void mnuQuitGameClick();
void mnuPopGameInformationClick();
void mnuPlayersStatisticsClick();
void mnuLogStatisticsClick();
void mnuUpgradeInfoClick();
void mnuSnapshotPositionClick();
void mnuUndoToSnapshotClick();
void mnuHoldAndExitClick();
void mnuOpenSavedGameClick();
void mnuUpdateClick();
void mnuProductNewsClick();
void mnuSeeChampionsClick();
void mnuOrvellaHomePageClick();
void mnuDemoClick();
void mnuCardCounterClick();
void mnuPauseClick();
void mnuContentsClick();
void Usinghelp1Click();
void Customize1Click();

// The help event of the application: the help file's page of the context number.
void AppHelp(int context);

// The web pages the link commands open; the host names are the program's own choice.
inline constexpr const char* kPaidFamilySite = "www.orvella-games.example/";
inline constexpr const char* kFreeSolitaireSite = "www.kestrow-solitaire.example/";
inline constexpr const char* kMakerHomePage = "www.halvorn.example/";
