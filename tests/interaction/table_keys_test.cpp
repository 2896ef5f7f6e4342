/*
 * Presses keys through fnTableKeyDown and checks both what it returns and which command ran. The
 * fixture fills the global gTableKeyCommands with handlers that record their own command, so a
 * case can tell the right command from a wrong one or from two at once. Two further tests work
 * outside the fixture: one looks at the autoplay switch from inside its handler, the other turns
 * shortcut text back into a key and looks that key up. The command table, the switch and gMainGame
 * are globals, so whoever sets them also resets them.
 */
#include "interaction/table_keys.h"

#include "model/main_game.h"
#include "model/undo_snapshots.h"
#include "play/moves/autoplay.h"

#include <gtest/gtest.h>

#include <Qt>

#include <vector>

namespace {

// One key press and its expected result. Name becomes the suffix of the test's name, so it must be
// unique in the suite and made of letters, digits or underscores.
struct TKeyCase {
    const char* Name;
    int Key;
    TTableShift Shift;
    // The command that runs; None when the table takes the key and runs nothing; Count when the table does
    // not take the key at all.
    TTableCommand Runs;
    // The availability of every command while the key is pressed.
    bool Available = true;
};

constexpr TTableShift kNone {};
// The values are positional, Shift first and Ctrl second: {false, true, false} is Ctrl alone.
constexpr TTableShift kCtrl {false, true, false};
constexpr TTableShift kCtrlShift {true, true, false};
constexpr TTableShift kShift {true, false, false};

class TableKeys : public ::testing::TestWithParam<TKeyCase> {
protected:
    void SetUp() override
    {
        gMainGame = std::make_unique<TMainGame>();
        for (int i = 0; i < static_cast<int>(TTableCommand::Count); ++i) {
            // Each handler keeps its own copy of i, so it records the index it was installed under
            // even after the loop has moved on.
            gTableKeyCommands.Run[static_cast<std::size_t>(i)]
                = [this, i] { mRan.push_back(static_cast<TTableCommand>(i)); };
            // Reads mAvailable when asked, not when installed, which lets a test body change it
            // after SetUp has run.
            gTableKeyCommands.Enabled[static_cast<std::size_t>(i)] = [this] { return mAvailable; };
        }
        gAutoplaySwitch = {};
    }
    void TearDown() override
    {
        // The stored handlers hold a pointer to this fixture, so they must be gone before it is
        // destroyed.
        gTableKeyCommands = {};
        gAutoplaySwitch = {};
        gMainGame.reset();
    }

    std::vector<TTableCommand> mRan;
    bool mAvailable = true;
};

TEST_P(TableKeys, EachKeyRunsItsOneCommandWhenAvailable)
{
    const TKeyCase& c = GetParam();
    mAvailable = c.Available;
    const bool taken = fnTableKeyDown(c.Key, c.Shift);
    // Taking a key and running a command are separate results: F7 while disabled returns true with
    // nothing recorded, Ctrl+F returns false.
    EXPECT_EQ(taken, c.Runs != TTableCommand::Count);
    if (c.Runs == TTableCommand::Count || c.Runs == TTableCommand::None)
        EXPECT_TRUE(mRan.empty());
    else
        EXPECT_EQ(mRan, std::vector<TTableCommand> {c.Runs});

    // While a card is held the keyboard does nothing.
    mRan.clear();
    gMainGame->HeldCard = 5;
    // With a card held even a key of the table is not taken, unlike a disabled command, whose key
    // is.
    EXPECT_FALSE(fnTableKeyDown(c.Key, c.Shift));
    EXPECT_TRUE(mRan.empty());
}

constexpr TTableCommand kNothing = TTableCommand::None;
constexpr TTableCommand kNotTaken = TTableCommand::Count;

// Rows with Available false expect kNothing, not kNotTaken, because the key still belongs to the
// table when its command cannot run. Ctrl+F11, F9 and PageDown expect the same with everything
// available.
INSTANTIATE_TEST_SUITE_P(KeyTable, TableKeys,
    ::testing::Values(TKeyCase {"F2", Qt::Key_F2, kNone, TTableCommand::NewGame},
        TKeyCase {"ShiftF2", Qt::Key_F2, kShift, TTableCommand::NewGame},
        TKeyCase {"CtrlF2", Qt::Key_F2, kCtrl, TTableCommand::RestartGame},
        TKeyCase {"CtrlF2Disabled", Qt::Key_F2, kCtrl, kNothing, false},
        TKeyCase {"CtrlShiftF", Qt::Key_F, kCtrlShift, TTableCommand::RandomFavourites},
        TKeyCase {"CtrlF", Qt::Key_F, kCtrl, kNotTaken},
        TKeyCase {"CtrlShiftA", Qt::Key_A, kCtrlShift, TTableCommand::RandomAll},
        TKeyCase {"CtrlShiftF12", Qt::Key_F12, kCtrlShift, TTableCommand::Save},
        TKeyCase {"CtrlShiftF12Disabled", Qt::Key_F12, kCtrlShift, kNothing, false},
        TKeyCase {"CtrlF12IsTheWindows", Qt::Key_F12, kCtrl, kNotTaken},
        TKeyCase {"CtrlZ", Qt::Key_Z, kCtrl, TTableCommand::Undo},
        TKeyCase {"CtrlZDisabled", Qt::Key_Z, kCtrl, kNothing, false},
        TKeyCase {"CtrlY", Qt::Key_Y, kCtrl, TTableCommand::Redo},
        TKeyCase {"Z", Qt::Key_Z, kNone, kNotTaken},
        TKeyCase {"CtrlP", Qt::Key_P, kCtrl, TTableCommand::Pause},
        TKeyCase {"CtrlQ", Qt::Key_Q, kCtrl, TTableCommand::QuitGame},
        TKeyCase {"F7", Qt::Key_F7, kNone, TTableCommand::Autoplay},
        TKeyCase {"F7Disabled", Qt::Key_F7, kNone, kNothing, false},
        TKeyCase {"CtrlF11", Qt::Key_F11, kCtrl, kNothing},
        TKeyCase {"F4", Qt::Key_F4, kNone, TTableCommand::Statistics},
        TKeyCase {"F9", Qt::Key_F9, kNone, kNothing},
        TKeyCase {"F5", Qt::Key_F5, kNone, TTableCommand::GameInformation},
        TKeyCase {"CtrlU", Qt::Key_U, kCtrl, TTableCommand::Options},
        TKeyCase {"F8", Qt::Key_F8, kNone, TTableCommand::CardCounter},
        TKeyCase {"CtrlF1", Qt::Key_F1, kCtrl, TTableCommand::Rules},
        TKeyCase {"PageDown", Qt::Key_PageDown, kNone, kNothing},
        TKeyCase {"Escape", Qt::Key_Escape, kNone, kNotTaken}),
    [](const ::testing::TestParamInfo<TKeyCase>& param) { return std::string(param.param.Name); });

TEST(TableKeysAutoplay, F7FlipsTheAutoplaySwitchBeforeItsHandlerRuns)
{
    gMainGame = std::make_unique<TMainGame>();
    std::vector<bool> seen;
    // Stores the switch as the handler sees it. A flip made after the handler would give false,
    // true instead of true, false.
    gTableKeyCommands.Run[static_cast<std::size_t>(TTableCommand::Autoplay)]
        = [&seen] { seen.push_back(gAutoplaySwitch.Down); };
    gAutoplaySwitch = {};
    fnTableKeyDown(Qt::Key_F7, kNone);
    fnTableKeyDown(Qt::Key_F7, kNone);
    EXPECT_EQ(seen, (std::vector<bool> {true, false}));
    // A disabled switch must neither flip nor reach the handler: the list stays at two entries and
    // Down stays false from the second press.
    gAutoplaySwitch.Enabled = false;
    fnTableKeyDown(Qt::Key_F7, kNone);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(gAutoplaySwitch.Down);
    // The handler refers to the local list, so it is removed before the list goes out of scope.
    gTableKeyCommands = {};
    gAutoplaySwitch = {};
    gMainGame.reset();
}

TEST(TableKeysShortcuts, EveryCommandShowsTheKeyThatRunsIt)
{
    // Stops before None, so a command added ahead of None needs a shortcut text that this parser
    // can read.
    for (int i = 0; i < static_cast<int>(TTableCommand::None); ++i) {
        const auto command = static_cast<TTableCommand>(i);
        const std::string text = fnTableKeyShortcutText(command);
        ASSERT_FALSE(text.empty()) << i;
        TTableShift shift;
        shift.Ctrl = text.find("Ctrl+") != std::string::npos;
        shift.Shift = text.find("Shift+") != std::string::npos;
        // Takes what follows the last plus sign: "Ctrl+Shift+F12" gives "F12", and "F4", without a
        // plus, is kept whole.
        const std::string keyName
            = text.substr(text.rfind('+') == std::string::npos ? 0 : text.rfind('+') + 1);
        // A single character is a capital letter counted from A, so "F" is the letter key. Longer
        // names are function keys: "F12" gives 12, and Key_F1 + 12 - 1 is Key_F12. Both rely on Qt
        // numbering these keys in sequence.
        const int key = keyName.size() == 1 ? Qt::Key_A + (keyName[0] - 'A')
                                            : Qt::Key_F1 + std::stoi(keyName.substr(1)) - 1;
        TTableCommand found = TTableCommand::Count;
        bool needsEnabled = false;
        ASSERT_TRUE(fnTableKeyCommand(key, shift, found, needsEnabled)) << text;
        EXPECT_EQ(found, command) << text;
    }
}

} // namespace
