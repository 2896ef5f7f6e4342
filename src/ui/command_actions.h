#pragma once

#include "ui/command_icons.h"
#include "ui/window_skin.h"

#include <QObject>
#include <QPointer>
#include <QToolButton>

#include <map>
#include <string>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;
class TRibbonWidget;
class TScoreTimePanel;

// One command of the main window: the control name and caption of its menu item, its shortcut, hint and
// help context, whether it is a check command, and its handler.
struct TCommandInfo {
    const char* Name;
    const char* Caption;
    const char* ShortCut;
    const char* Hint;
    int HelpContext;
    bool Checkable;
    void (*Handler)();
};

// Every command, in menu order. The ribbon-only commands are named after their ribbon button.
const std::vector<TCommandInfo>& fnCommandTable();

// A button of a bar (ribbon, toolbar or quick-access bar) that offers a command: the button's own
// caption, hint and large picture stem (empty for none), and its command's name.
struct TCommandControl {
    const char* Control;
    const char* Command;
    const char* Caption;
    const char* Hint;
    const char* IconStem;
};
// The controls of the bars by control name (every ribbon, toolbar and floating button).
const std::vector<TCommandControl>& fnCommandControls();
const TCommandControl* fnFindCommandControl(const std::string& control);

// A bar button that shows one command with its own caption and hint. A click triggers the command's
// action; the button follows the action's enabled and checked states.
class TCommandButton : public QToolButton {
public:
    TCommandButton(QAction* action, const TCommandControl& control, QWidget* parent);
    QAction* Command() const { return mAction; }
    const std::string& ControlName() const { return mControl; }
    const std::string& IconStem() const { return mIconStem; }

private:
    void followAction();
    QAction* mAction;
    std::string mControl;
    std::string mIconStem;
};

// Everything fnBuildMainCommands puts on the main window: the actions, the classic bars, the ribbon
// and its score and time panel, the image lists and the buttons by control name.
class TMainCommandBars : public QObject {
public:
    explicit TMainCommandBars(QMainWindow& window);
    ~TMainCommandBars() override;

    QMainWindow* Window() const { return mWindow; }
    QAction* Action(const std::string& name) const;
    TCommandButton* Button(const std::string& control) const;
    // Every button made for a command, in the order made.
    const std::vector<TCommandButton*>& Buttons() const { return mButtons; }
    // Makes a button for a control of fnCommandControls (nullptr for an unknown control).
    TCommandButton* MakeButton(const std::string& control, QWidget* parent);

    // Brings the actions in step with the engine's command states, the Autoplay switch and the score
    // and time captions. It runs each time the event loop has handled its events and is about to wait
    // (the engine changes these states only while handling an event), so an idle program never wakes
    // for it; tests call it directly.
    void SyncCommandStates();

    // The area above the table: the menu bar and the ribbon, one of them shown.
    QWidget* TopArea = nullptr;
    // Bars by index: 0 the menu bar, 1 "Standard", 2 "Time and Score", 3 "Standard Small", 4 the
    // floating "Main Commands".
    QMenuBar* MenuBar = nullptr;
    QToolBar* Bars[5] = {};
    QAction* BarMenuBar = nullptr;
    TRibbonWidget* Ribbon = nullptr;
    TScoreTimePanel* ScorePanel = nullptr;
    // The random-game popup menu that no control opens, and its "From game type" sub-menu.
    QMenu* RandomGamePopup = nullptr;
    QMenu* RandomGameTypeMenu = nullptr;
    // The captions of the "Time and Score" bar.
    QWidget* TimeScoreLabels[2] = {};
    // The look of the bars (window_skin.h) and the colour a new bar takes; invalid for the bars' own.
    int ManagerStyle = kBarManagerOffice2003;
    QColor DefaultBarColour;
    TCommandImageLists Images;

private:
    QMainWindow* mWindow;
    std::map<std::string, QAction*> mActions;
    std::vector<TCommandButton*> mButtons;
    std::map<std::string, TCommandButton*> mButtonsByName;
    int mSeenChanges = -1;
};

extern TMainCommandBars* gMainCommandBars;
