/*
 * Turns two constant tables, one of commands and one of the controls that offer them, into live Qt
 * objects. TMainCommandBars makes one QAction per command on the main window and ties it to its
 * handler; MakeButton looks a control up by name and builds a button that follows the action of
 * that control's command. Because buttons for the same command share one action, enabling or
 * checking the action reaches them together. Just before the event loop goes idle,
 * SyncCommandStates copies the program's global command states and the score and time texts into
 * the actions and labels. The actions must exist before a button is made, which the constructor
 * ensures.
 */
#include "ui/command_actions.h"

#include "model/score_caption.h"
#include "model/undo_snapshots.h"
#include "play/moves/autoplay.h"
#include "rendering/status_bar.h"
#include "ui/commands.h"
#include "ui/ribbon_bars.h"
#include "ui/score_panel.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QLabel>
#include <QMainWindow>

// Null until code outside the class sets it: the constructor does not register the new object
// here, while the destructor takes it back out.
TMainCommandBars* gMainCommandBars = nullptr;

namespace {

// Stands in for a handler in the command table. The action's connection calls the handler without
// a null test, so an entry with nothing to do still needs a function to call.
void noAction() { }

} // namespace

// Each entry gives name, caption, shortcut, hint, help context, checkable flag and handler, in
// that order. The name is the key in mActions and what a control's Command refers to, so it must
// be unique: a second entry of the same name would still get an action and a shortcut, but lookups
// would find just the later one.
const std::vector<TCommandInfo>& fnCommandTable()
{
    // Built on the first call and kept until the program ends, so references to its entries stay
    // valid. Two entries must not share a shortcut: Qt treats a key sequence that matches two
    // enabled actions of one window as ambiguous and triggers neither.
    static const std::vector<TCommandInfo> table = {
        {"mnuNew", "New game", "F2", "Start a new game", 4014, false, mnuNewClick},
        {"mnuOpen", "Select a solitare...", "Ctrl+F12", "Select a new solitaire to play", 4015, false,
            mnuOpenClick},
        {"mnuExit", "Exit", "", "Exit the game", 4004, false, mnuExitClick},
        {"mnuUndo", "Undo", "Ctrl+Z", "Undo the previous move", 4005, false, mnuUndoClick},
        {"mnuRedo", "Redo", "Ctrl+Y", "Redo the previously undone moves", 4006, false, mnuRedoClick},
        {"mnuAutoPlay", "Autoplay", "F7", "Automatically move cards that can be played to the foundations",
            4007, true, mnuAutoPlayClick},
        {"mnuSelectCards", "Select Card Set", "", "Select Card Set", 0, false, mnuSelectCardsClick},
        {"mnuSelectCardBack", "Select Card Back", "", "Select Card Back", 0, false, mnuSelectCardBackClick},
        {"mnuSelectBackground", "Select Background", "", "Select Background", 0, false,
            mnuSelectBackgroundClick},
        {"mnuCustomize", "Options", "Ctrl+O", "Change program settings", 1019, false, mnuCustomizeClick},
        {"dxRibbonButtonOrvellaInfo", "Upgrade to Orvella", "", "Upgrade to Orvella", 0, false,
            dxRibbonButtonOrvellaInfoClick},
        {"mnuUpgrade_Solitaires", "Solitaires List", "", "Solitaires List", 0, false,
            mnuUpgrade_SolitairesClick},
        {"mnuUpgrade_CardSets", "Card Sets", "", "Card Sets", 0, false, mnuUpgrade_CardSetsClick},
        {"mnuUpgrade_CardBacks", "Card Backs", "", "Card Backs", 0, false, mnuUpgrade_CardBacksClick},
        {"mnuUpgrade_Backgrounds", "Backgrounds", "", "Backgrounds", 0, false, mnuUpgrade_BackgroundsClick},
        {"dxRibbonButtonOrvellaDownload", "Download Orvella", "", "Download Orvella", 0, false,
            dxRibbonButtonOrvellaDownloadClick},
        {"mnuRules", "Help", "F1", "Display the rules of the game", 4013, false, mnuRulesClick},
        {"mnuNewsletter", "Free Newsletter...", "", "Instructions to sign-up for free newsletter", 4017,
            false, mnuNewsletterClick},
        {"dxRibbonButtonWebsite", "Website", "", "Kestrow Solitaire Website", 0, false,
            dxRibbonButtonWebsiteClick},
        {"mnuAbout", "About Kestrow Card Games...", "",
            "Display program information, version number, and copyright", 2005, false, mnuAboutClick},
        {"mnuSave", "Save game...", "Ctrl+Shift+F12", "Save the game in progress to a file", 0, false,
            mnuSaveClick},
        {"mnuRestartGame", "Restart game", "Ctrl+F2", "Restart game", 0, false, mnuRestartGameClick},
        {"mnuOpenSavedGame", "Open saved game...", "", "Open a game saved to a file", 0, false,
            mnuOpenSavedGameClick},
        {"mnuSnapshotPosition", "Set bookmark", "", "Mark the position on the table to come back to it", 0,
            false, mnuSnapshotPositionClick},
        {"mnuUndoToSnapshot", "Go to bookmark", "", "Go back to the position of the bookmark", 0, false,
            mnuUndoToSnapshotClick},
        {"mnuFullScreen", "Full screen", "F11", "Show the game on the whole screen (F11 or Esc to leave)", 0,
            true, mnuFullScreenClick},
        {"mnuGameStatistics", "Statistics", "F4", "Statistics", 0, false, mnuGameStatisticsClick},
        {"mnuPopGameInformation", "Game information", "F5", "Information about the current game", 0, false,
            mnuPopGameInformationClick},
        {"mnuUpgradeInfo", "High scores", "", "The best scores of the current game", 0, false,
            mnuUpgradeInfoClick},
        {"mnuLogStatistics", "Log", "", "The log of the games played", 0, false, mnuLogStatisticsClick},
        {"mnuRandomAll", "From all games", "Ctrl+Shift+A", "Randomly select a game to play from all games", 0,
            false, mnuRandomAllClick},
        {"mnuRandomFavorites", "From favorite games", "Ctrl+Shift+F",
            "Randomly select a game to play from your list of favorites", 0, false, mnuRandomFavoritesClick},
        {"mnuShowPilesInfo", "Show piles' info", "", "Show information about card piles", 1205, false,
            mnuShowPilesInfoClick},
        {"mnuShowHiddenCards", "Show hidden cards", "", "Show the hidden cards in the piles", 1206, false,
            mnuShowHiddenCardsClick},
        {"dxRibbonButtonColorBlue", "Blue", "", "Apply blue color scheme", 0, true,
            dxRibbonButtonColorBlueClick},
        {"dxRibbonButtonColorBlack", "Black", "", "Apply black color scheme", 0, true,
            dxRibbonButtonColorBlackClick},
        {"dxRibbonButtonColorSilver", "Silver", "", "Apply silver color scheme", 0, true,
            dxRibbonButtonColorSilverClick},
        {"dxRibbonButtonShowRibbonTabs", "Ribbon maximized", "", "Always keep the Ribbon maximized", 0, true,
            dxRibbonButtonShowRibbonTabsClick},
        // Commands that no bar offers; the table's keys reach them.
        {"mnuQuitGame", "Quit game", "", "Quit the game in progress", 0, false, mnuQuitGameClick},
        {"mnuCardCounter", "Card counter", "", "Card counter", 0, false, mnuCardCounterClick},
        {"mnuPause", "Pause", "", "Pause", 0, false, mnuPauseClick},
        // The "My Pictures" items have no handler: the group that offers them is hidden.
        {"dxRibbonButtonAddGraphics", "My Pictures", "", "My Pictures", 0, false, noAction},
    };
    return table;
}

// Each entry gives control name, command name, caption, hint and icon stem. Several controls may
// name one command with their own wording and icon: mnuUndo is offered by five of them, and
// mnuRules uses the stem HELP_ on one toolbar and RULES_ on another. An empty command name, as for
// dxRibbonButtonRandomGame, gives a button without an action.
const std::vector<TCommandControl>& fnCommandControls()
{
    // A command name here must match a name in fnCommandTable exactly, capitals included. A
    // misspelt one is not reported: the lookup gives null and the button is built as if it had no
    // command.
    static const std::vector<TCommandControl> controls = {
        // The ribbon.
        {"dxRibbonButtonNew", "mnuNew", "New Game", "Start a new game", "NEW_"},
        {"dxRibbonButtonOpen", "mnuOpen", "Select a Solitaire", "Select a new solitaire to play", "OPEN_"},
        {"dxRibbonButtonRandomGame", "", "Random Game", "Play a game chosen at random", "RANDOM_GAME_"},
        {"dxRibbonButtonRestart", "mnuRestartGame", "Restart Game", "Restart game", "RESTART_"},
        {"dxRibbonButtonSave", "mnuSave", "Save Game", "Save the game in progress to a file", "SAVE_"},
        {"dxRibbonButtonOpenSaved", "mnuOpenSavedGame", "Open Saved Game", "Open a game saved to a file",
            "OPEN_SAVED_"},
        {"dxRibbonButtonBookmark", "mnuSnapshotPosition", "Set Bookmark",
            "Mark the position on the table to come back to it", "BOOKMARK_"},
        {"dxRibbonButtonGoToBookmark", "mnuUndoToSnapshot", "Go to Bookmark",
            "Go back to the position of the bookmark", "BOOKMARK_GO_"},
        {"dxRibbonButtonUndo", "mnuUndo", "Undo Move", "Undo the last move", "UNDO_"},
        {"dxRibbonButtonRedo", "mnuRedo", "Redo Move", "Redo the previously undone move", "REDO_"},
        {"dxRibbonButtonAutoplay", "mnuAutoPlay", "Autoplay",
            "Automatically move cards that can be played to the foundations", "AUTOPLAY_"},
        {"dxRibbonButtonCardSet", "mnuSelectCards", "Select Card Set", "Select a card set",
            "SELECT_CARD_SET_"},
        {"dxRibbonButtonCardBack", "mnuSelectCardBack", "Select Card Back", "Select a card back",
            "SELECT_CARD_BACK_"},
        {"dxRibbonButtonBackground", "mnuSelectBackground", "Select Background", "Select a background",
            "SELECT_BACKGROUND_"},
        {"dxRibbonButtonAddGraphics", "dxRibbonButtonAddGraphics", "My Pictures", "My Pictures",
            "MY_PICTURES_"},
        {"dxRibbonButtonColorBlue", "dxRibbonButtonColorBlue", "Blue", "Apply blue color scheme",
            "COLOR_SCHEME_BLUE_"},
        {"dxRibbonButtonColorBlack", "dxRibbonButtonColorBlack", "Black", "Apply black color scheme",
            "COLOR_SCHEME_BLACK_"},
        {"dxRibbonButtonColorSilver", "dxRibbonButtonColorSilver", "Silver", "Apply silver color scheme",
            "COLOR_SCHEME_SILVER_"},
        {"dxRibbonButtonShowRibbonTabs", "dxRibbonButtonShowRibbonTabs", "Ribbon maximized",
            "Always keep the Ribbon maximized", "FIX_RIBBON_TABS_"},
        {"dxRibbonButtonFullScreen", "mnuFullScreen", "Full Screen",
            "Show the game on the whole screen (F11 or Esc to leave)", "FULL_SCREEN_"},
        {"dxRibbonButtonOptions", "mnuCustomize", "Options", "Change the program settings", "OPTIONS_"},
        {"dxRibbonButtonStatistics", "mnuGameStatistics", "Statistics", "Statistics", "STATS_"},
        {"dxRibbonButtonGameInformation", "mnuPopGameInformation", "Game Information",
            "Information about the current game", "INFO_"},
        {"dxRibbonButtonHiScores", "mnuUpgradeInfo", "High Scores", "The best scores of the current game",
            "HISCORES_"},
        {"dxRibbonButtonLog", "mnuLogStatistics", "Log", "The log of the games played", "LOGS_"},
        {"dxRibbonButtonOrvellaInfo", "dxRibbonButtonOrvellaInfo", "Upgrade to Orvella", "Upgrade to Orvella",
            "ORVELLA_"},
        {"dxBarSubItem1", "", "Orvella Info", "Information about Orvella", "INFO_"},
        {"dxRibbonButtonOrvellaDownload", "dxRibbonButtonOrvellaDownload", "Download Orvella",
            "Download Orvella", "DOWNLOAD_"},
        {"dxRibbonButtonRules", "mnuRules", "Kestrow Solitaire Help",
            "Display the rules of the current solitaire", "RULES_"},
        {"dxRibbonButtonNewsletter", "mnuNewsletter", "Free Newsletter",
            "Instructions to sign up for free newsletter", "NEWSLETTER_"},
        {"dxRibbonButtonWebsite", "dxRibbonButtonWebsite", "Website", "Kestrow Solitaire Website",
            "ON_THE_WEB_"},
        {"dxRibbonButtonAbout", "mnuAbout", "About",
            "Display program information, version number, and copyright", "ABOUT_"},
        // The quick-access bar.
        {"QAT_New", "mnuNew", "New game", "Start a new game", "NEW_"},
        {"QAT_Open", "mnuOpen", "Select a solitaire", "Select a new solitaire to play", "OPEN_"},
        {"QAT_Undo", "mnuUndo", "Undo", "Undo the previous move", "UNDO_"},
        {"QAT_Redo", "mnuRedo", "Redo", "Redo the previously undone moves", "REDO_"},
        {"QAT_Autoplay", "mnuAutoPlay", "Autoplay",
            "Automatically move cards that can be played to the foundations", "AUTOPLAY_"},
        {"QAT_Rules", "mnuRules", "Help", "Display the rules of the game", "RULES_"},
        // The "Standard" toolbar.
        {"dxTBLarge_New", "mnuNew", "New", "New game", "NEW_"},
        {"dbTBLarge_Open", "mnuOpen", "Select", "Select a solitaire", "OPEN_"},
        {"dxTBLarge_Undo", "mnuUndo", "Undo", "Undo move", "UNDO_"},
        {"dxTBLarge_Redo", "mnuRedo", "Redo", "Redo move", "REDO_"},
        {"dxTBLarge_Autoplay", "mnuAutoPlay", "Auto", "Autoplay", "AUTOPLAY_"},
        {"dxTBLarge_Rules", "mnuRules", "Rules", "Game rules", "HELP_"},
        {"dxTBLarge_Exit", "mnuExit", "Exit", "Exit", "EXIT_"},
        // The "Standard Small" toolbar.
        {"dxTBSmall_New", "mnuNew", "New", "New game", "NEW_"},
        {"dxTBSmall_Open", "mnuOpen", "Open", "Open a game", "OPEN_"},
        {"dxTBSmall_Restart", "mnuRestartGame", "Restart", "Restart game", "RESTART_"},
        {"dxTBSmall_Save", "mnuSave", "Save", "Save", "SAVE_"},
        {"dxTBSmall_Undo", "mnuUndo", "Undo", "Undo move", "UNDO_"},
        {"dxTBSmall_Redo", "mnuRedo", "Redo", "Redo move", "REDO_"},
        {"dxTBSmall_Autoplay", "mnuAutoPlay", "Auto", "Autoplay", "AUTOPLAY_"},
        {"dxTBSmall_Statistics", "mnuGameStatistics", "Stats", "Statistics", "STAT_"},
        {"dxTBSmall_Rules", "mnuRules", "Rules", "Game rules", "RULES_"},
        {"dxTBSmall_Exit", "mnuExit", "Exit", "Exit", "EXIT_"},
        // The floating "Main Commands" bar.
        {"dxTBFloatingLarge_New", "mnuNew", "New", "Start a new game", "NEW_"},
        {"dxTBFloatingLarge_Open", "mnuOpen", "Select", "Select a new game to play", "OPEN_"},
        {"dxTBFloatingLarge_Undo", "mnuUndo", "Undo", "Undo the last move", "UNDO_"},
        {"dxTBFloatingLarge_Redo", "mnuRedo", "Redo", "Redo the previously undone move", "REDO_"},
        {"dxTBFloatingLarge_Autoplay", "mnuAutoPlay", "Auto",
            "Automatically move cards that can be played to the foundations", "AUTOPLAY_"},
        {"dxTBFloatingLarge_Rules", "mnuRules", "Rules", "Get the rules of the game", "HELP_"},
    };
    return controls;
}

// Compares the text of the names one entry after another, so the first of two equal names wins.
// The pointer leads into the static table and stays valid; the caller does not own it. An unknown
// name gives null.
const TCommandControl* fnFindCommandControl(const std::string& control)
{
    for (const TCommandControl& entry : fnCommandControls())
        if (control == entry.Control)
            return &entry;
    return nullptr;
}

// The caption and hint come from the control, not from the action, so a toolbar can say "Auto"
// where the ribbon says "Autoplay". The icon stem is just stored; no icon is set here.
TCommandButton::TCommandButton(QAction* action, const TCommandControl& control, QWidget* parent)
    : QToolButton(parent)
    , mAction(action)
    , mControl(control.Control)
    , mIconStem(control.IconStem)
{
    setObjectName(QString::fromLatin1(control.Control));
    setText(QString::fromLatin1(control.Caption));
    setToolTip(QString::fromLatin1(control.Hint));
    setAutoRaise(true);
    // A control without a command stays enabled and gets no click connection here. Leaving now
    // also keeps followAction, which uses mAction without a test, from running for such a button.
    if (mAction == nullptr)
        return;
    // Copied once. followAction does not look at the action's checkable flag again, so that flag
    // has to be settled before the button is made.
    setCheckable(mAction->isCheckable());
    // A click runs the command once; the command decides the checked state, which the button then shows.
    connect(this, &QToolButton::clicked, this, [this] {
        // Qt has already flipped a checkable button when clicked arrives. Putting it back to the
        // action's state first leaves the flip to trigger(), which toggles a checkable action
        // itself before its handler runs. With the action off, a click turns the button on, this
        // line turns it off again, and trigger() turns the action on.
        setChecked(mAction->isChecked());
        mAction->trigger();
        // Shows the state the command ended with, which may differ from the one the click asked
        // for if the handler changed the action back.
        followAction();
    });
    // Covers changes that do not come from this button, such as a shortcut, another button of the
    // same command or SyncCommandStates. The button is the context object, so Qt drops the
    // connection when the button is destroyed.
    connect(mAction, &QAction::changed, this, [this] { followAction(); });
    // The changed signal tells of later changes only. A button made while its action is already
    // disabled or checked needs this first copy.
    followAction();
}

// Copies the enabled and checked states from the action to the button, never the other way.
// setChecked does not emit clicked, so following the action cannot run the command again. Requires
// a non-null mAction.
void TCommandButton::followAction()
{
    setEnabled(mAction->isEnabled());
    if (isCheckable())
        setChecked(mAction->isChecked());
}

// The window is the Qt parent of this object and of the actions, so they are deleted with it. The
// application object must already exist, since the event dispatcher is used below.
TMainCommandBars::TMainCommandBars(QMainWindow& window)
    : QObject(&window)
    , mWindow(&window)
{
    for (const TCommandInfo& info : fnCommandTable()) {
        auto* action = new QAction(QString::fromLatin1(info.Caption), &window);
        action->setObjectName(QString::fromLatin1(info.Name));
        action->setStatusTip(QString::fromLatin1(info.Hint));
        action->setToolTip(QString::fromLatin1(info.Hint));
        // Must be set for a checkable command before its buttons are made, because they copy the
        // flag in their constructor.
        action->setCheckable(info.Checkable);
        action->setProperty("HelpContext", info.HelpContext);
        // A command without a shortcut has an empty string here, not a null pointer, since the
        // first character is read without a test.
        if (info.ShortCut[0] != '\0') {
            action->setShortcut(QKeySequence(QString::fromLatin1(info.ShortCut)));
            // The shortcut works whichever bars are shown.
            action->setShortcutContext(Qt::WindowShortcut);
            // Qt delivers an action's shortcut only if the action belongs to a widget; being a
            // child object of the window is not enough. Without this line F2 would depend on some
            // bar having added the action.
            window.addAction(action);
        }
        void (*handler)() = info.Handler;
        // The checked state that triggered carries is dropped, as handlers take no argument. A
        // disabled action does not emit the signal from its shortcut or from trigger(), so
        // disabling it is enough to keep the handler from running that way.
        connect(action, &QAction::triggered, this, [handler] { handler(); });
        mActions[info.Name] = action;
    }
    // aboutToBlock comes when the pending events are handled and the loop is about to wait. A run
    // of changes within one event is thus shown once, with its final values, and code that changes
    // the global states need not know about the bars. It comes very often, so the slot must stay
    // cheap.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
        [this] { SyncCommandStates(); });
}

TMainCommandBars::~TMainCommandBars()
{
    // Clears the global only if it still points to this object, so that destroying an older
    // instance does not unhook a newer one.
    if (gMainCommandBars == this)
        gMainCommandBars = nullptr;
}

// Gives null for an unknown name, the empty name included. MakeButton relies on that for controls
// that have no command.
QAction* TMainCommandBars::Action(const std::string& name) const
{
    const auto found = mActions.find(name);
    return found == mActions.end() ? nullptr : found->second;
}

// Finds only buttons already made by MakeButton; a control that is in the table but has no button
// yet gives null.
TCommandButton* TMainCommandBars::Button(const std::string& control) const
{
    const auto found = mButtonsByName.find(control);
    return found == mButtonsByName.end() ? nullptr : found->second;
}

// Gives null for a control that is not in the table, and then records nothing. Example: "QAT_Undo"
// finds the entry with command mnuUndo, and the button gets the same action as
// "dxRibbonButtonUndo". The given parent owns the button in the usual Qt way.
TCommandButton* TMainCommandBars::MakeButton(const std::string& control, QWidget* parent)
{
    const TCommandControl* entry = fnFindCommandControl(control);
    if (entry == nullptr)
        return nullptr;
    auto* button = new TCommandButton(Action(entry->Command), *entry, parent);
    mButtons.push_back(button);
    // Making the same control a second time replaces the entry here while mButtons keeps both, so
    // Button() answers with the newer one.
    mButtonsByName[control] = button;
    return button;
}

void TMainCommandBars::SyncCommandStates()
{
    // The enabled states are copied only when the counter has moved since the last pass. Code that
    // changes a field of gCommandStates must therefore change Changes too, or the actions keep
    // their old state. The test is for a difference, not for a larger value.
    if (mSeenChanges != gCommandStates.Changes) {
        mSeenChanges = gCommandStates.Changes;
        // Undo and redo share one flag, so they are enabled and disabled together, whether or not
        // there is a move in the one direction or the other.
        for (const char* name : {"mnuUndo", "mnuRedo"})
            if (QAction* action = Action(name))
                action->setEnabled(gCommandStates.UndoRedoEnabled);
        if (QAction* action = Action("mnuAutoPlay"))
            action->setEnabled(gCommandStates.AutoplayEnabled);
        if (QAction* action = Action("mnuSave"))
            action->setEnabled(gCommandStates.SaveEnabled);
    }
    // Stands outside the counter test because the switch is a separate global, so its state is
    // compared on each pass. setChecked does not emit triggered: the action and its buttons take
    // on the switch's state without running the autoplay command again.
    if (QAction* autoplay = Action("mnuAutoPlay");
        autoplay != nullptr && autoplay->isChecked() != gAutoplaySwitch.Down)
        autoplay->setChecked(gAutoplaySwitch.Down);
    // An empty caption means no score text has been set yet, and a zero score is shown instead of
    // a blank; the time below is treated the same way.
    const QString score = QString::fromLatin1(gScoreCaption.empty() ? "Score: 0" : gScoreCaption.c_str());
    const QString time
        = QString::fromLatin1(gCaptionTexts.Time.empty() ? "Time: 0:00:00" : gCaptionTexts.Time.c_str());
    // The panel and the labels are independent outputs for the same two texts; whichever is absent
    // is passed over.
    if (ScorePanel != nullptr)
        ScorePanel->SetTexts(score, time);
    // Index 0 is the score and index 1 the time, the reverse of the order in the array's name.
    // qobject_cast gives null for a null pointer or for an object that is not a QLabel, so an
    // unfilled place is skipped.
    if (auto* label = qobject_cast<QLabel*>(TimeScoreLabels[0]))
        label->setText(score);
    if (auto* label = qobject_cast<QLabel*>(TimeScoreLabels[1]))
        label->setText(time);
}
