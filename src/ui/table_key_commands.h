#pragma once

#include "interaction/table_keys.h"

// The table's key table runs the window's commands: each command of the table is the one QAction of that
// command (command_actions.h), so a key does exactly what the ribbon, menus and toolbars do, and a key
// whose command is unavailable finds its action disabled.

// The name of the action a key-table command triggers; empty for TTableCommand::None.
const char* fnTableKeyAction(TTableCommand command);

// Installs the actions as the key table's handlers and availability tests (gTableKeyCommands); the main
// window calls it when it is created.
void fnInstallTableKeyCommands();
