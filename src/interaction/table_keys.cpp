/*
 * Maps keys to table commands through one ordered list of rows and runs the handlers that the
 * window has installed. fnTableKeyDown looks up the row, asks for availability where the row
 * demands it, then runs the handler; fnTableKeyPress deals separately with Space and Enter. Both
 * decline keys while a card is held or autoplay is running. fnTableKeyCommand is the bare lookup,
 * without side effects, so the event router can ask about a key before it is delivered.
 */
#include "interaction/table_keys.h"

#include "interaction/shown_moves.h"
#include "model/main_game.h"
#include "model/undo_snapshots.h"
#include "play/commands/table.h"
#include "play/moves/autoplay.h"

#include <Qt>

// The handlers start empty, so until they are installed a bound key is still taken but runs
// nothing.
TTableKeyCommands gTableKeyCommands;

namespace {

// Which modifiers a row asks for: Ctrl and Shift held, Ctrl held, Ctrl not held, or any.
enum class TModifiers { CtrlShift, Ctrl, NoCtrl, Any };

// One binding. NeedsEnabled makes key down ask commandEnabled first; without it the command runs
// whatever its state.
struct TKeyRow {
    int Key;
    TModifiers Modifiers;
    TTableCommand Command;
    bool NeedsEnabled;
};

// In the order they are compared; the first row that matches ends the search. Ctrl+F2 comes before every
// other Ctrl row, and the keys that move nothing on the table are taken so they do nothing else.
constexpr TKeyRow kKeyRows[] = {
    {Qt::Key_F2, TModifiers::NoCtrl, TTableCommand::NewGame, false},
    {Qt::Key_F2, TModifiers::Ctrl, TTableCommand::RestartGame, true},
    {Qt::Key_F, TModifiers::CtrlShift, TTableCommand::RandomFavourites, false},
    {Qt::Key_A, TModifiers::CtrlShift, TTableCommand::RandomAll, false},
    {Qt::Key_F12, TModifiers::CtrlShift, TTableCommand::Save, true},
    {Qt::Key_Z, TModifiers::Ctrl, TTableCommand::Undo, true},
    {Qt::Key_Y, TModifiers::Ctrl, TTableCommand::Redo, true},
    {Qt::Key_P, TModifiers::Ctrl, TTableCommand::Pause, false},
    {Qt::Key_Q, TModifiers::Ctrl, TTableCommand::QuitGame, false},
    {Qt::Key_F7, TModifiers::Any, TTableCommand::Autoplay, true},
    {Qt::Key_F11, TModifiers::Any, TTableCommand::None, false},
    {Qt::Key_F4, TModifiers::Any, TTableCommand::Statistics, false},
    {Qt::Key_F9, TModifiers::Any, TTableCommand::None, false},
    {Qt::Key_F5, TModifiers::Any, TTableCommand::GameInformation, false},
    {Qt::Key_U, TModifiers::Ctrl, TTableCommand::Options, false},
    {Qt::Key_F8, TModifiers::Any, TTableCommand::CardCounter, false},
    {Qt::Key_F1, TModifiers::Any, TTableCommand::Rules, false},
    {Qt::Key_Left, TModifiers::Any, TTableCommand::None, false},
    {Qt::Key_Right, TModifiers::Any, TTableCommand::None, false},
    {Qt::Key_Up, TModifiers::Any, TTableCommand::None, false},
    {Qt::Key_Down, TModifiers::Any, TTableCommand::None, false},
    {Qt::Key_Home, TModifiers::Any, TTableCommand::None, false},
    {Qt::Key_End, TModifiers::Any, TTableCommand::None, false},
    {Qt::Key_PageUp, TModifiers::Any, TTableCommand::None, false},
    {Qt::Key_PageDown, TModifiers::Any, TTableCommand::None, false},
};

// Modifiers that a row does not name are ignored: Ctrl+Shift+Z still matches the Ctrl row for
// undo, and Alt is never looked at. Ctrl+A without Shift matches no row, so the table does not
// take it.
bool modifiersMatch(TModifiers wanted, TTableShift shift)
{
    switch (wanted) {
    case TModifiers::CtrlShift:
        return shift.Ctrl && shift.Shift;
    case TModifiers::Ctrl:
        return shift.Ctrl;
    case TModifiers::NoCtrl:
        return !shift.Ctrl;
    case TModifiers::Any:
        return true;
    }
    return false;
}

int slot(TTableCommand command)
{
    // The enumerator is the index into the handler arrays, whose size is Count, so Count has to
    // stay the last enumerator.
    return static_cast<int>(command);
}

// The command's availability: the window's test when it installed one, else the engine's command states.
bool commandEnabled(TTableCommand command)
{
    // An installed test decides alone; the engine's states below are read only when there is none.
    if (const auto& test = gTableKeyCommands.Enabled[slot(command)])
        return test();
    switch (command) {
    case TTableCommand::Undo:
    case TTableCommand::Redo:
        return gCommandStates.UndoRedoEnabled;
    case TTableCommand::Save:
        return gCommandStates.SaveEnabled;
    case TTableCommand::Autoplay:
        return gAutoplaySwitch.Enabled;
    default:
        return true;
    }
}

void run(TTableCommand command)
{
    if (const auto& handler = gTableKeyCommands.Run[slot(command)])
        handler();
}

bool tableBusy()
{
    // During a drag or an autoplay run a command such as undo would change the piles under a move
    // still in progress.
    return (gMainGame && gMainGame->HeldCard != 0) || fnAutoplayIsRunning();
}

} // namespace

bool fnTableKeyCommand(int key, TTableShift shift, TTableCommand& command, bool& needsEnabled)
{
    // The first match wins, so a broader row placed above a narrower one for the same key would
    // hide it.
    for (const TKeyRow& row : kKeyRows) {
        if (row.Key == key && modifiersMatch(row.Modifiers, shift)) {
            command = row.Command;
            needsEnabled = row.NeedsEnabled;
            return true;
        }
    }
    return false;
}

std::string fnTableKeyShortcutText(TTableCommand command)
{
    // These texts are written out apart from kKeyRows, so a changed binding has to be changed here
    // as well.
    switch (command) {
    case TTableCommand::NewGame:
        return "F2";
    case TTableCommand::RestartGame:
        return "Ctrl+F2";
    case TTableCommand::RandomFavourites:
        return "Ctrl+Shift+F";
    case TTableCommand::RandomAll:
        return "Ctrl+Shift+A";
    case TTableCommand::Save:
        return "Ctrl+Shift+F12";
    case TTableCommand::Undo:
        return "Ctrl+Z";
    case TTableCommand::Redo:
        return "Ctrl+Y";
    case TTableCommand::Pause:
        return "Ctrl+P";
    case TTableCommand::QuitGame:
        return "Ctrl+Q";
    case TTableCommand::Autoplay:
        return "F7";
    case TTableCommand::Statistics:
        return "F4";
    case TTableCommand::GameInformation:
        return "F5";
    case TTableCommand::Options:
        return "Ctrl+U";
    case TTableCommand::CardCounter:
        return "F8";
    case TTableCommand::Rules:
        return "F1";
    default:
        return "";
    }
}

bool fnTableKeyDown(int key, TTableShift shift)
{
    if (tableBusy())
        return false;
    TTableCommand command = TTableCommand::None;
    bool needsEnabled = false;
    if (!fnTableKeyCommand(key, shift, command, needsEnabled))
        return false;
    // The key counts as taken although nothing runs, which keeps it from being handled elsewhere.
    if (command == TTableCommand::None || (needsEnabled && !commandEnabled(command)))
        return true;
    // The switch is flipped before the handler runs, so the handler finds the new position. A
    // disabled autoplay has already returned above and leaves the switch as it was.
    if (command == TTableCommand::Autoplay)
        gAutoplaySwitch.Down = !gAutoplaySwitch.Down;
    run(command);
    return true;
}

bool fnTableKeyPress(int key)
{
    if (tableBusy())
        return false;
    // Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter, so both
    // are tested.
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // The demonstration is stopped before the stock is clicked, so the deal from Space is made as
    // the player's own.
    fnStopDemo(true);
    if (key == Qt::Key_Space && gMainGame && gMainGame->Table)
        gMainGame->Table->ClickStock();
    return true;
}
