#pragma once

#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "platform/string_list.h"

#include <QTemporaryDir>

#include <array>
#include <memory>
#include <string>

class TMainGame;

// Saves the program-wide state that a headless run or a test changes and puts it back when it goes: the
// program and data folders, the settings store, the flags, times and numbers of the program state, the
// rules record, the cards table, the pile lists with their saved copies and the undo and redo stacks,
// and the automatic pauses. The game object that exists when the guard is made is set aside and comes
// back; whatever game object exists when the guard goes is freed.
class TProgramStateGuard {
public:
    TProgramStateGuard();
    ~TProgramStateGuard();
    TProgramStateGuard(const TProgramStateGuard&) = delete;
    TProgramStateGuard& operator=(const TProgramStateGuard&) = delete;

private:
    std::string mProgramFolder;
    std::string mDataFolder;
    TSettingsStore mSettings;
    std::array<bool, kFlagCount> mFlags;
    std::array<TDateTime, kTimeCount> mTimes;
    std::array<std::int32_t, kIntCount> mIntValues;
    TGameRules mGameRules;
    StringList mCardsTable;
    std::array<TPileList, 4> mPiles;
    std::array<TPileList, 4> mSavedPiles;
    std::array<StringList, 8> mUndoRedo;
    bool mAutomaticPauses;
    std::unique_ptr<TMainGame> mMainGame;
};

// The one headless set-up of the tools and the tests: the catalogue of a program folder, a data folder
// of its own in a temporary folder (nothing touches the player's files), fresh settings and program
// state, the cards table filled, an empty rules record, empty piles and history, and a game object
// holding the catalogue rows. Everything it changes is put back when it goes.
class THeadlessSession {
public:
    THeadlessSession();
    ~THeadlessSession();
    THeadlessSession(const THeadlessSession&) = delete;
    THeadlessSession& operator=(const THeadlessSession&) = delete;

    // Sets up over the program folder given (empty keeps the one in use). False, with `reason` saying
    // why, when no temporary folder can be made or the catalogue cannot be read.
    bool Open(const std::string& programFolder, std::string& reason);

    // The data folder, with its trailing "/".
    std::string DataFolder() const;
    const QTemporaryDir& DataDir() const { return mData; }

private:
    TProgramStateGuard mGuard;
    QTemporaryDir mData;
};
