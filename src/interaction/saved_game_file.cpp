/*
 * Moves a game between the running program, a TSavedGame record and the lines of a text file.
 * Writing captures the globals into a record and lays it out in fixed columns; reading inserts the
 * lines an older layout lacks, cuts the columns apart, sorts the rest into undo sections and then
 * widens the old undo steps. The writer's widths and the reader's column numbers describe one
 * layout and must change together. The applying functions put a record back into the globals;
 * fnApplyHistoryDerivedState reads the undo stack and log, so it belongs after fnApplySavedTable.
 */
#include "interaction/saved_game_file.h"

#include "foundation/card_codes.h"
#include "foundation/history_log.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/catalogue.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/reserve_mode.h"
#include "model/undo_snapshots.h"
#include "platform/file_lookup.h"
#include "platform/one_based.h"

#include <QFileInfo>
#include <QTime>

#include <algorithm>
#include <charconv>

namespace {

// The tableau start rank that stands for "the rank below foundation 1's start rank", resolved on loading.
constexpr int kRankBelowFirstFoundation = 91;

int settingNumber(SettingField field, int fallback)
{
    int value = fallback;
    // The fallback is named again for the failure case, so the result does not depend on what a
    // failed conversion leaves in `value`.
    return fnTryStrToInt(fnGetSetting(field), value) ? value : fallback;
}

// A decimal number of up to 18 digits (the background colour's column is 15 wide); 0 otherwise.
std::int64_t longNumber(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "000000000000255" gives 255, while a trailing space, an
    // empty text or a number too large for 64 bits gives 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The number in columns pos .. pos + count - 1 of the line; false when they do not read as one.
bool readColumns(std::string_view line, int pos, int count, int& value)
{
    return fnTryStrToInt(Copy(line, pos, count), value);
}

std::string trimmedColumns(std::string_view line, int pos, int count)
{
    return fnTrimRight(Copy(line, pos, count));
}

// One step of the upgrade chain: the version it brings a file up to, and what it does.
struct TUpgradeStep {
    const char* Version;
    bool Bookmark; // applied by the bookmark reader too
};

// The order must stay ascending, because the line numbers and group sizes of a step count on the
// steps before it having been applied.
constexpr std::array<TUpgradeStep, 6> kUpgradeSteps {{
    {"0301", false},
    {"0303", false},
    {"0520", true},
    {"0530", true},
    {"0920", false},
    {"1301", false},
}};

bool stepApplies(const TUpgradeStep& step, std::string_view version, TSavedGameUpgrades steps)
{
    if (steps == TSavedGameUpgrades::BookmarkSteps && !step.Bookmark)
        return false;
    // Four digits with leading zeros compare as text just as they do as numbers. For a "0520" file
    // the full reader applies 0530, 0920 and 1301, the bookmark reader only 0530.
    return std::string_view(step.Version) > version;
}

void insertEmptyLines(StringList& lines, int at, int count)
{
    // Inserting at the same index pushes the earlier blanks down, so the blanks end up at lines
    // `at` to `at + count - 1`.
    for (int k = 0; k < count; ++k)
        lines.insert(at, std::string());
}

// Adds `count` empty lines after every `every`-th line of the stack.
void regroup(StringList& stack, int every, int count)
{
    std::vector<std::string> result;
    result.reserve(stack.lines().size() + stack.lines().size() / static_cast<std::size_t>(every) * count);
    int n = 0;
    for (const std::string& line : stack) {
        result.push_back(line);
        // With every 8 and count 4, 16 lines become 24: each group of 8 is followed by 4 blanks.
        // An incomplete last group gets none, so the order of steps before it is not disturbed.
        if (++n % every == 0)
            result.insert(result.end(), static_cast<std::size_t>(count), std::string());
    }
    stack = StringList(std::move(result));
}

StringList* sectionOf(std::string_view line, TSavedGame& game, bool& isLog)
{
    isLog = false;
    // Only the beginning is compared, so a header line with trailing text still counts. Since the
    // log header returns no stack either, `isLog` is what tells it from an ordinary line.
    auto starts
        = [line](const char* header) { return line.substr(0, std::string_view(header).size()) == header; };
    if (starts(kUndoStockSection))
        return &game.UndoStock;
    if (starts(kUndoFoundationsSection))
        return &game.UndoFoundations;
    if (starts(kUndoPilesSection))
        return &game.UndoTableau;
    if (starts(kUndoReservesSection))
        return &game.UndoReserves;
    if (starts(kUndoLogSection)) {
        isLog = true;
        return nullptr;
    }
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Writing

TSavedGame fnCaptureSavedGame(int elapsedSeconds)
{
    TSavedGame game;
    // A missing or unreadable id becomes -1 here, unlike the other settings, whose fallback is 0.
    game.GameId = settingNumber(TSettingsStore::GameId, -1);
    game.BackgroundImage = fnGetSetting(TSettingsStore::BackgroundImage);
    game.BackgroundColor = longNumber(fnGetSetting(TSettingsStore::BackgroundColor));
    game.BackgroundDefault = fnGetSetting(TSettingsStore::BackgroundDef);
    game.CardSizeLetter = fnGetSetting(TSettingsStore::CardSizeLetter);
    game.CardSet = fnGetSetting(TSettingsStore::CardSet);
    game.CardBack = settingNumber(TSettingsStore::BackCard, 0);
    game.ElapsedSeconds = elapsedSeconds;
    game.ScoringType = fnZeroPad(settingNumber(TSettingsStore::ScoringType, 0), 2);
    game.Score = settingNumber(TSettingsStore::Score, 0);
    game.StockPass = gMainGame ? gMainGame->StockPass : 0;
    game.GameValue1 = gMainGame ? gMainGame->GameValue1 : 0;
    game.GameValue2 = gMainGame ? gMainGame->GameValue2 : 0;
    game.Moves = fnGetIntValue(kIntMoves);
    game.Undos = fnGetIntValue(kIntUndos);
    game.NewDealMark = gMainGame ? gMainGame->NumberDrawn : 0;
    game.Player = fnGetSetting(TSettingsStore::PlayerName);
    game.GameNumber = fnGetSetting(TSettingsStore::GameNumber);
    for (int i = 0; i < kFoundationPileCount; ++i)
        game.FoundationStartRanks[static_cast<std::size_t>(i)] = gGameRules[Rule::FoundationStartRank + i];
    StringList snapshot;
    fnSnapshotTable(snapshot);
    for (int i = 0; i < kTablePileCount; ++i)
        game.PileLines[static_cast<std::size_t>(i)] = snapshot.at(i);
    game.UndoStock = gUndoMazzoPiles;
    game.UndoFoundations = gUndoDestPiles;
    game.UndoTableau = gUndoFilaPiles;
    game.UndoReserves = gUndoAppoggPiles;
    game.UndoLog = fnHistoryGet(1);
    return game;
}

StringList fnSavedGameLines(const TSavedGame& game)
{
    StringList lines;
    // The fields fill columns 1 to 115 without separators. One width changed here shifts each
    // later field away from the column where fnParseSavedGame looks for it.
    std::string header = kSavedGameTag;
    header += fnZeroPad(game.GameId, 4);
    header += fnPadRight(game.BackgroundImage, 30);
    header += fnZeroPad(game.BackgroundColor, 15);
    header += fnPadRight(game.BackgroundDefault, 4);
    header += fnPadRight(game.CardSizeLetter, 1);
    header += fnPadRight(game.CardSet, 9);
    header += fnZeroPad(game.CardBack, 4);
    header += fnZeroPad(game.ElapsedSeconds, 6);
    header += fnPadRight(game.ScoringType, 2);
    // An unset score or stock pass is written as 0, so it comes back from the file as a set 0 and
    // no longer as unset.
    header += fnZeroPad(game.Score.value_or(0), 6);
    header += fnZeroPad(game.StockPass.value_or(0), 6);
    header += fnZeroPad(game.GameValue1, 4);
    header += fnZeroPad(game.GameValue2, 4);
    header += fnZeroPad(game.Moves, 5);
    header += fnZeroPad(game.Undos, 5);
    header += fnZeroPad(game.NewDealMark, 2);
    lines.append(std::move(header));

    // 50 + 15 + 1 columns put the first start rank at column 67, where the reader expects it;
    // sixteen ranks of two digits then end at column 98.
    std::string playerLine = fnPadRight(game.Player, 50) + fnPadRight(game.GameNumber, 15) + " ";
    for (const std::optional<int>& rank : game.FoundationStartRanks)
        playerLine += fnZeroPad(rank.value_or(0), 2);
    lines.append(std::move(playerLine));

    insertEmptyLines(lines, lines.count(), kSavedGameFirstPileLine - 2);
    for (const std::string& pile : game.PileLines)
        lines.append(pile);

    auto section = [&lines](const char* title, const StringList& stack) {
        lines.append(title);
        for (const std::string& line : stack)
            lines.append(line);
    };
    section(kUndoStockSection, game.UndoStock);
    section(kUndoFoundationsSection, game.UndoFoundations);
    section(kUndoPilesSection, game.UndoTableau);
    section(kUndoReservesSection, game.UndoReserves);
    lines.append(kUndoLogSection);
    lines.append(game.UndoLog);
    return lines;
}

bool fnWriteSavedGameFile(const std::string& path, int elapsedSeconds, std::string* error)
{
    const StringList lines = fnSavedGameLines(fnCaptureSavedGame(elapsedSeconds));
    QString reason;
    if (lines.saveToFile(fnResolvePath(path), &reason))
        return true;
    if (error)
        *error = reason.toStdString();
    return false;
}

// ---------------------------------------------------------------------------------------------
// Reading

void fnUpgradeSavedGameLines(StringList& lines, std::string_view version, TSavedGameUpgrades steps)
{
    for (const TUpgradeStep& step : kUpgradeSteps) {
        if (!stepApplies(step, version, steps))
            continue;
        const std::string_view v = step.Version;
        if (v == "0301") {
            // Eight zeros are four more start ranks of two digits, to go with the four foundation
            // lines added next.
            lines.set(1, lines.at(1) + "00000000");
            insertEmptyLines(lines, 23, 4);
            insertEmptyLines(lines, 47, 5);
        } else if (v == "0303") {
            insertEmptyLines(lines, 52, 2);
        } else if (v == "0520") {
            insertEmptyLines(lines, 67, 2);
        } else if (v == "0530") {
            insertEmptyLines(lines, 59, 12);
        } else if (v == "0920") {
            // The reserves start at 71 after step 0530, so 81 follows the tenth of them.
            insertEmptyLines(lines, 81, 2);
        } else if (v == "1301") {
            insertEmptyLines(lines, 83, 4);
        }
    }
}

void fnRegroupOldUndoStacks(TSavedGame& game, TSavedGameUpgrades steps)
{
    for (const TUpgradeStep& step : kUpgradeSteps) {
        // Uses the same test as the line upgrade, with the version the file itself carried, so the
        // undo steps grow by the same steps as the table.
        if (!stepApplies(step, game.Version, steps))
            continue;
        const std::string_view v = step.Version;
        if (v == "0301") {
            regroup(game.UndoFoundations, 8, 4);
            regroup(game.UndoTableau, 20, 5);
        } else if (v == "0303") {
            regroup(game.UndoTableau, 26, 2);
        } else if (v == "0520") {
            // Each group size is what the step before left: reserves go from 8 to 10 here, to 12
            // in 0920 and to 16 in 1301.
            regroup(game.UndoReserves, 8, 2);
        } else if (v == "0530") {
            regroup(game.UndoTableau, 28, 12);
        } else if (v == "0920") {
            regroup(game.UndoReserves, 10, 2);
        } else if (v == "1301") {
            // Files before this version keep 12 reserves per undo step; the table has 16 since, and
            // undo takes 16 lines per step.
            regroup(game.UndoReserves, 12, 4);
        }
    }
}

bool fnParseSavedGame(StringList lines, TSavedGame& game, TSavedGameUpgrades steps, std::string& problem)
{
    // A reused record would otherwise keep old values in fields that this file leaves unset.
    game = TSavedGame();
    constexpr int kMinimumLines = 50;
    if (lines.count() < kMinimumLines) {
        problem = "the file is too short";
        return false;
    }
    const std::string tag = Copy(lines.at(0), 1, 3);
    if (tag != "[S-" || CharAt(lines.at(0), 8) != ']') {
        problem = "the file is not a saved game";
        return false;
    }
    // Kept as read even after the lines are upgraded, because fnRegroupOldUndoStacks still needs
    // to know how old the undo steps are.
    game.Version = Copy(lines.at(0), 4, 4);
    fnUpgradeSavedGameLines(lines, game.Version, steps);
    if (lines.count() < kSavedGamePileBlockEnd) {
        problem = "the file is too short";
        return false;
    }

    // Taken after the upgrade, since inserting lines may move the strings and leave an earlier
    // reference dangling.
    const std::string& header = lines.at(0);
    if (!readColumns(header, 9, 4, game.GameId)) {
        problem = "the game id is not a number";
        return false;
    }
    game.BackgroundImage = trimmedColumns(header, 13, 30);
    int value = 0;
    game.BackgroundColor = longNumber(Copy(header, 43, 15));
    game.BackgroundDefault = trimmedColumns(header, 58, 4);
    game.CardSizeLetter = trimmedColumns(header, 62, 1);
    game.CardSet = trimmedColumns(header, 63, 9);
    game.CardBack = readColumns(header, 72, 4, value) ? value : 0;
    game.ScoringType = Copy(header, 82, 2);

    // Score, pass number and the two per-game values are read in this order; a field that fails keeps
    // the fields before it, leaves the ones after it unread and zeroes both per-game values.
    bool groupRead = false;
    if (readColumns(header, 84, 6, value)) {
        game.Score = value;
        if (readColumns(header, 90, 6, value)) {
            game.StockPass = value;
            groupRead
                = readColumns(header, 96, 4, game.GameValue1) && readColumns(header, 100, 4, game.GameValue2);
        }
    }
    if (!groupRead)
        game.GameValue1 = game.GameValue2 = 0;
    // The two counters stand or fall together: if either fails to read, both become 0.
    if (!readColumns(header, 104, 5, game.Moves) || !readColumns(header, 109, 5, game.Undos))
        game.Moves = game.Undos = 0;
    if (!readColumns(header, 114, 2, game.NewDealMark))
        game.NewDealMark = 0;
    if (!readColumns(header, 76, 6, game.ElapsedSeconds))
        game.ElapsedSeconds = 0;

    const std::string& playerLine = lines.at(1);
    game.Player = trimmedColumns(playerLine, 1, 30);
    game.GameNumber = trimmedColumns(playerLine, 51, 13);
    for (int i = 0; i < kFoundationPileCount; ++i) {
        int rank = 0;
        if (readColumns(playerLine, 67 + 2 * i, 2, rank))
            game.FoundationStartRanks[static_cast<std::size_t>(i)] = rank;
    }

    for (int i = 0; i < kTablePileCount; ++i) {
        const std::string& line = lines.at(kSavedGameFirstPileLine + i);
        // Integer division drops a broken last slot: 10 characters become 10 / 4 * 4 = 8. Undo
        // lines are not cut this way, so a broken one is left for the checks to refuse.
        game.PileLines[static_cast<std::size_t>(i)] = line.substr(0, line.size() / 4 * 4);
    }

    StringList* current = nullptr;
    bool inLog = false;
    // Runs over the whole file; until the first section header `current` is null and `inLog`
    // false, so header and pile lines fall through. A section that never appears leaves its stack
    // empty.
    for (const std::string& line : lines) {
        bool isLog = false;
        if (StringList* section = sectionOf(line, game, isLog); section || isLog) {
            current = section;
            inLog = isLog;
        } else if (inLog) {
            // The log is one line; blank lines after it (an editor's final line break) are no log.
            if (!line.empty())
                game.UndoLog = line;
        } else if (current) {
            // Blank lines are kept, because an empty pile is a blank line and each step is found
            // by counting lines.
            current->append(line);
        }
    }
    // Has to wait until the stacks are complete, as groups are counted from the first line of
    // each.
    fnRegroupOldUndoStacks(game, steps);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Applying

void fnApplySavedTable(const TSavedGame& game)
{
    // The lists stand in the order of kSavedGameStepLines, and `line` runs on across all four,
    // from 0 to 74. Another order would lay piles on the wrong list.
    const std::array<TPileList*, 4> lists {&gMazzoPiles, &gDestPiles, &gFilaPiles, &gAppoggPiles};
    int line = 0;
    for (std::size_t s = 0; s < lists.size(); ++s)
        for (int k = 0; k < kSavedGameStepLines[s]; ++k)
            fnRestorePileFromSnapshot(*lists[s], k, game.PileLines[static_cast<std::size_t>(line++)]);
    gUndoMazzoPiles = game.UndoStock;
    gUndoDestPiles = game.UndoFoundations;
    gUndoFilaPiles = game.UndoTableau;
    gUndoAppoggPiles = game.UndoReserves;
    fnHistorySet(1, game.UndoLog);
}

void fnApplySavedStartRanks(const TSavedGame& game)
{
    for (int i = 0; i < kFoundationPileCount; ++i)
        if (const auto& rank = game.FoundationStartRanks[static_cast<std::size_t>(i)])
            gGameRules.Set(Rule::FoundationStartRank + i, *rank);
    // Comes after the foundation ranks are set, because code 91 is resolved from foundation 1's
    // new rank. The result replaces the code, so a later change of that rank no longer reaches the
    // tableau pile.
    for (int j = 0; j < kTableauPileCount; ++j)
        if (gGameRules[Rule::TableauStartRank + j] == kRankBelowFirstFoundation)
            gGameRules.Set(Rule::TableauStartRank + j, fnPrevRank(gGameRules[Rule::FoundationStartRank]));
}

void fnApplyHistoryDerivedState(int gameId)
{
    if (!gMainGame)
        return;
    gMainGame->FirstMoveMark = gUndoMazzoPiles.empty() ? -1 : 1;
    fnSetIntValue(kIntStockDeals, fnHistoryCountCode(1, kHistoryStockDeal));
    // For these games the value is worked out from the log as 1 or 0 and replaces whatever
    // GameValue1 held before.
    if (gameId == GameId::LaBelleLucie || gameId == GameId::FourteensOnAGrid
        || gameId == GameId::CourtCardColumns)
        gMainGame->GameValue1 = fnHistoryCountCode(1, kHistoryModeFlag) > 0 ? 1 : 0;
    if (gameId == GameId::DiminishingReserves)
        fnRestoreReserveModeFromHistory(false);
}

double fnClockStartForElapsed(int elapsedSeconds)
{
    constexpr double kSecondsPerDay = 86400.0;
    const double now = QTime::currentTime().msecsSinceStartOfDay() / 1000.0 / kSecondsPerDay;
    // A duration that is negative or a whole day or more is dropped, and the clock then starts at
    // zero.
    if (elapsedSeconds < 0 || elapsedSeconds >= 86400)
        return now;
    // Times are fractions of a day: at 18:00 (0.75) a game of 3600 seconds started at 0.75 -
    // 0.0417 = 0.7083. Soon after midnight the result can be below 0; it is not wrapped.
    return now - elapsedSeconds / kSecondsPerDay;
}
