#pragma once

#include "interaction/table_mouse.h"

#include <array>
#include <functional>
#include <string>

// The keyboard on the table. Key down maps function keys and Ctrl combinations to the main window's
// commands; key press turns Space into a click on the stock. This table is the one path of these keys while
// the table has the focus: the table claims them before any shortcut of the window's actions
// (table_events.h), so no key acts twice.

enum class TTableCommand {
    NewGame,
    RestartGame,
    RandomFavourites,
    RandomAll,
    Save,
    Undo,
    Redo,
    Pause,
    QuitGame,
    Autoplay,
    Statistics,
    GameInformation,
    Options,
    CardCounter,
    Rules,
    None, // a key the table takes and does nothing with
    Count
};

// The window's command handlers, and which of them are available now (the state of the classic toolbar's
// button). An empty handler does nothing; an empty availability test counts as available.
struct TTableKeyCommands {
    std::array<std::function<void()>, static_cast<int>(TTableCommand::Count)> Run;
    std::array<std::function<bool()>, static_cast<int>(TTableCommand::Count)> Enabled;
};
extern TTableKeyCommands gTableKeyCommands;

// Key codes are Qt's (Qt::Key values). The command a key with its modifiers maps to, and whether the row
// first asks the command's availability; false when the table does not take the key.
bool fnTableKeyCommand(int key, TTableShift shift, TTableCommand& command, bool& needsEnabled);

// The shortcut text of a command as the table binds it ("Ctrl+Z"); empty for none.
std::string fnTableKeyShortcutText(TTableCommand command);

// Key down: runs the command bound to the key. True when the table took the key (even when the command's
// button was disabled and nothing ran).
bool fnTableKeyDown(int key, TTableShift shift);

// Key press (a character): hides the pile panels; Space and Enter end the move demonstration; Space
// clicks the stock. True when the key was Space or Enter.
bool fnTableKeyPress(int key);
