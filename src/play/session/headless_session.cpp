/*
 * Runs the engine without a window on top of whatever program state exists. The guard copies the
 * program-wide state when it is made and writes it back when it goes; Open then fills that state
 * afresh and makes the game object, so it has to run before anything is dealt. When the session
 * goes it frees its game object first, then its members go in reverse order: the temporary folder,
 * and last the guard, which restores the old state.
 */
#include "play/session/headless_session.h"

#include "foundation/files.h"
#include "model/cards_table.h"
#include "model/catalogue.h"
#include "model/main_game.h"
#include "model/undo_snapshots.h"
#include "play/moves/tableau_fill.h"
#include "play/session/play_hooks.h"

#include <cstddef>
#include <utility>

namespace {

// The same list serves saving and restoring, which pair live and saved lists by index.
std::array<TPileList*, 4> tablePiles()
{
    return {&gMazzoPiles, &gDestPiles, &gFilaPiles, &gAppoggPiles};
}

std::array<TPileList*, 4> savedPiles()
{
    return {&gSavedMazzoPiles, &gSavedDestPiles, &gSavedFilaPiles, &gSavedAppoggPiles};
}

std::array<StringList*, 8> undoRedo()
{
    return {&gUndoMazzoPiles, &gUndoDestPiles, &gUndoFilaPiles, &gUndoAppoggPiles, &gRedoMazzoPiles,
        &gRedoDestPiles, &gRedoFilaPiles, &gRedoAppoggPiles};
}

// Expands the indexes 0 to N-1 into one initialiser list, so each element is copied straight from
// the object its pointer names.
template <class T, std::size_t N> std::array<T, N> copyOf(const std::array<T*, N>& sources)
{
    return [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<T, N> {*sources[I]...};
    }
    (std::make_index_sequence<N>());
}

template <class T, std::size_t N>
void putBack(const std::array<T*, N>& targets, const std::array<T, N>& saved)
{
    for (std::size_t i = 0; i < N; ++i)
        *targets[i] = saved[i];
}

} // namespace

// The game object cannot be copied, so it is moved; gMainGame is empty from here on until a new
// one is made.
TProgramStateGuard::TProgramStateGuard()
    : mProgramFolder(fnProgramFolderOverride())
    , mDataFolder(gDataFolder)
    , mSettings(gSettings)
    , mFlags(gFlags)
    , mTimes(gTimes)
    , mIntValues(gIntValues)
    , mGameRules(gGameRules)
    , mCardsTable(gCardsTable)
    , mPiles(copyOf(tablePiles()))
    , mSavedPiles(copyOf(savedPiles()))
    , mUndoRedo(copyOf(undoRedo()))
    , mAutomaticPauses(gAutomaticPauses)
    , mMainGame(std::move(gMainGame))
{
}

TProgramStateGuard::~TProgramStateGuard()
{
    // Comes first: the assignment frees the run's own game object while the rest of the run's
    // state still stands.
    gMainGame = std::move(mMainGame);
    fnSetProgramFolder(mProgramFolder);
    gDataFolder = mDataFolder;
    gSettings = mSettings;
    gFlags = mFlags;
    gTimes = mTimes;
    gIntValues = mIntValues;
    gGameRules = mGameRules;
    gCardsTable = mCardsTable;
    putBack(tablePiles(), mPiles);
    putBack(savedPiles(), mSavedPiles);
    putBack(undoRedo(), mUndoRedo);
    gAutomaticPauses = mAutomaticPauses;
}

THeadlessSession::THeadlessSession() = default;

THeadlessSession::~THeadlessSession()
{
    // The game object goes before the folder it may still write to.
    gMainGame.reset();
}

bool THeadlessSession::Open(const std::string& programFolder, std::string& reason)
{
    if (!mData.isValid()) {
        reason = "no temporary folder can be made for the data folder";
        return false;
    }
    gDataFolder = DataFolder();
    if (!programFolder.empty())
        fnSetProgramFolder(programFolder);
    fnInitSettings(true);
    gFlags.fill(false);
    gIntValues.fill(0);
    fnFillCardsTable(gCardsTable);
    gGameRules.Clear();
    fnClearPileLists();
    fnClearUndoRedo();
    // Needed before the game object is made, as it installs the makers of its parts.
    fnInstallPlayHooks();
    gMainGame = std::make_unique<TMainGame>();
    // A failure here leaves the state half set up; the guard still puts the old state back.
    if (!fnBuildCatalogueRows()) {
        reason = "the game catalogue " + fnProgramFolder() + kCatalogueFileName + " cannot be read";
        return false;
    }
    return true;
}

std::string THeadlessSession::DataFolder() const
{
    return mData.path().toStdString() + "/";
}
