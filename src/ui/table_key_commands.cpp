#include "ui/table_key_commands.h"

#include "ui/command_actions.h"
#include "ui/commands.h"

#include <QAction>

namespace {

struct TKeyAction {
    TTableCommand Command;
    const char* Action;
};

constexpr TKeyAction kKeyActions[] = {
    {TTableCommand::NewGame, "mnuNew"},
    {TTableCommand::RestartGame, "mnuRestartGame"},
    {TTableCommand::RandomFavourites, "mnuRandomFavorites"},
    {TTableCommand::RandomAll, "mnuRandomAll"},
    {TTableCommand::Save, "mnuSave"},
    {TTableCommand::Undo, "mnuUndo"},
    {TTableCommand::Redo, "mnuRedo"},
    {TTableCommand::Pause, "mnuPause"},
    {TTableCommand::QuitGame, "mnuQuitGame"},
    {TTableCommand::Autoplay, "mnuAutoPlay"},
    {TTableCommand::Statistics, "mnuGameStatistics"},
    {TTableCommand::GameInformation, "mnuPopGameInformation"},
    {TTableCommand::Options, "mnuCustomize"},
    {TTableCommand::CardCounter, "mnuCardCounter"},
    {TTableCommand::Rules, "mnuRules"},
};

} // namespace

const char* fnTableKeyAction(TTableCommand command)
{
    for (const TKeyAction& entry : kKeyActions)
        if (entry.Command == command)
            return entry.Action;
    return "";
}

void fnInstallTableKeyCommands()
{
    gTableKeyCommands = {};
    for (const TKeyAction& entry : kKeyActions) {
        const auto slot = static_cast<std::size_t>(entry.Command);
        const std::string name = entry.Action;
        // The Autoplay key turns the switch over before its command runs; triggering the checkable action
        // turns the action over the same way, so its state is not synchronised between the two steps.
        gTableKeyCommands.Run[slot] = [name] {
            if (QAction* action = fnCommandAction(name))
                action->trigger();
        };
        // The actions follow the engine's command states on a timer; a key pressed right after a move
        // must find them up to date.
        gTableKeyCommands.Enabled[slot] = [name] {
            if (gMainCommandBars != nullptr)
                gMainCommandBars->SyncCommandStates();
            const QAction* action = fnCommandAction(name);
            return action != nullptr && action->isEnabled();
        };
    }
}
