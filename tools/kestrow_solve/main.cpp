// kestrow-solve: deals a game of the catalogue without a window and searches for a winning line. It prints
// the game id and the 13-digit game number on the first line, then the moves in the headless driver's
// syntax, one per line: the form of a recorded winning line. With --tries it goes on to the following
// game numbers until one is won. The exit status is 0 when a line was found (and replayed to a win), 1
// when none was found or the game cannot be dealt, and 2 for a command line that cannot be read.

#include "run_search.h"
#include "solve_search.h"
#include "waste_search.h"

#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "interaction/table_mouse.h"
#include "model/cards_table.h"
#include "model/catalogue.h"
#include "model/main_game.h"
#include "platform/message_box.h"
#include "play/session/headless_game.h"
#include "play/session/headless_session.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

const char* const kUsage = "usage: kestrow-solve [--dir PROGRAM_FOLDER] --game ID [--number N] [--tries K]\n"
                           "                     [--budget POSITIONS] [--seconds S] [--dive 0|1]\n"
                           "                     [--beam WIDTH] [--depth MOVES] [--runs 0|1] [--waste 0|1]\n"
                           "                     [--positions KEPT] [--stuck 0|1]\n"
                           "Searches game numbers N, N + 1 ... (K of them, 1 by default) for a winning line\n"
                           "and prints the first one found: the game id and number, then one move a line.\n"
                           "--runs 1 takes the fast beam of the games that build runs in suit and deal\n"
                           "the stock onto every tableau pile; --waste 1 the fast beam of the games that\n"
                           "turn the stock onto a waste and build up on foundations from the aces. Without\n"
                           "either, a game that one of them plays is searched by it (--runs 0 and --waste 0\n"
                           "keep it out), any other by the general search. Without --beam the fast beams\n"
                           "grow wider, run after run, until one wins.\n"
                           "--stuck 1 prints, when no number is won, the line of the number that came\n"
                           "nearest, to its position with the most cards home, marked \"stuck\".\n";

struct TSolveOptions {
    std::string ProgramFolder;
    int GameId = -1;
    long long Number = 1;
    int Tries = 1;
    TSolveBudget Budget;
    // The fast search of the games that build runs in suit and deal the stock onto the tableau, and the
    // one of the games that turn the stock onto a waste and build up from the aces: 1 always, 0 never,
    // -1 for a game it plays.
    int RunBuilding = -1;
    int Waste = -1;
    // Print the best line of a search without a win, for a game that is played until it is stuck.
    bool BestWhenStuck = false;
};

bool readNumber(const std::string& text, long long low, long long high, long long& value)
{
    if (text.empty() || text.size() > 13 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::stoll(text);
    return value >= low && value <= high;
}

bool parseOptions(const std::vector<std::string>& arguments, TSolveOptions& options, std::string& error)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (i + 1 >= arguments.size()) {
            error = "\"" + option + "\" needs a value";
            return false;
        }
        const std::string& text = arguments[++i];
        long long value = 0;
        bool good = true;
        if (option == "--dir")
            options.ProgramFolder = text;
        else if (option == "--game" && (good = readNumber(text, 0, 9999, value)))
            options.GameId = static_cast<int>(value);
        else if (option == "--number" && (good = readNumber(text, 0, 9999999999999LL, value)))
            options.Number = value;
        else if (option == "--tries" && (good = readNumber(text, 1, 100000, value)))
            options.Tries = static_cast<int>(value);
        else if (option == "--budget" && (good = readNumber(text, 1, 100000000, value)))
            options.Budget.MaxExpanded = static_cast<long>(value);
        else if (option == "--seconds" && (good = readNumber(text, 1, 86400, value)))
            options.Budget.MaxSeconds = static_cast<double>(value);
        else if (option == "--dive" && (good = readNumber(text, 0, 1, value)))
            options.Budget.Dive = value == 1;
        else if (option == "--depth" && (good = readNumber(text, 0, 100000, value)))
            options.Budget.MaxDepth = static_cast<int>(value);
        else if (option == "--runs" && (good = readNumber(text, 0, 1, value)))
            options.RunBuilding = static_cast<int>(value);
        else if (option == "--positions" && (good = readNumber(text, 1, 1000000000, value)))
            options.Budget.MaxPositions = static_cast<long>(value);
        else if (option == "--waste" && (good = readNumber(text, 0, 1, value)))
            options.Waste = static_cast<int>(value);
        else if (option == "--stuck" && (good = readNumber(text, 0, 1, value)))
            options.BestWhenStuck = value == 1;
        else if (option == "--beam" && (good = readNumber(text, 0, 10000000, value)))
            options.Budget.BeamWidth = static_cast<int>(value);
        else if (good) {
            error = "unknown option \"" + option + "\"";
            return false;
        }
        if (!good) {
            error = "\"" + text + "\" is no value for " + option;
            return false;
        }
    }
    if (options.GameId < 0) {
        error = "--game is needed";
        return false;
    }
    return true;
}

// The search the options ask for, or the first that plays the game on the table: a fast search says
// "unsupported" for another kind of game.
TSolveResult searchDeal(const TSolveOptions& options)
{
    if (options.RunBuilding == 1)
        return fnSolveRunBuildingDeal(options.Budget);
    if (options.Waste == 1)
        return fnSolveWasteDeal(options.Budget);
    if (options.Waste < 0) {
        TSolveResult result = fnSolveWasteDeal(options.Budget);
        if (result.StopReason != "unsupported")
            return result;
    }
    if (options.RunBuilding < 0) {
        TSolveResult result = fnSolveRunBuildingDeal(options.Budget);
        if (result.StopReason != "unsupported")
            return result;
    }
    return fnSolveCurrentDeal(options.Budget);
}

std::string numberText(long long number)
{
    return fnZeroPad(number, 13);
}

void printLine(int id, const std::string& number, const char* result, const std::vector<TPlayMove>& line)
{
    std::printf("%d %s%s\n", id, number.c_str(), result);
    for (const TPlayMove& move : line)
        std::printf("%s\n", fnPlayMoveText(move).c_str());
}

int solve(const TSolveOptions& options)
{
    // Statistics and saved state of the deals tried go to a folder of their own, never the player's.
    THeadlessSession session;
    std::string problem;
    if (!session.Open(options.ProgramFolder, problem)) {
        std::fprintf(stderr, "kestrow-solve: %s\n", problem.c_str());
        return kExitFailure;
    }
    // The number that came nearest to a win, and its result.
    std::string nearestNumber;
    TSolveResult nearest;
    for (int attempt = 0; attempt < options.Tries; ++attempt) {
        const std::string number = numberText(options.Number + attempt);
        std::string reason;
        if (!fnDealGameHeadless(options.GameId, number, reason)) {
            std::fprintf(stderr, "kestrow-solve: %s\n", reason.c_str());
            return kExitFailure;
        }
        fnLayOutHeadlessTable();
        const TSolveResult result = searchDeal(options);
        std::fprintf(stderr,
            "game %d number %s: %s after %ld positions expanded (%ld seen, at most %d cards home)\n",
            options.GameId, number.c_str(), result.Won ? "won" : result.StopReason.c_str(), result.Expanded,
            result.Positions, result.MostCardsHome);
        if (!result.Won) {
            if (nearestNumber.empty() || result.MostCardsHome > nearest.MostCardsHome) {
                nearestNumber = number;
                nearest = result;
            }
            continue;
        }
        if (!fnReplayWinningLine(options.GameId, number, result.Line, reason)) {
            std::fprintf(stderr, "kestrow-solve: the line found does not replay: %s\n", reason.c_str());
            continue;
        }
        printLine(options.GameId, number, "", result.Line);
        return 0;
    }
    if (options.BestWhenStuck && !nearestNumber.empty())
        printLine(options.GameId, nearestNumber, " stuck", nearest.BestLine);
    return kExitFailure;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const QCoreApplication application(argc, argv);
    // The drag image of every move tried is painted on no device here; its thousands of warnings would
    // bury the search's own lines.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtWarningMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    });
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    TSolveOptions options;
    std::string error;
    if (!parseOptions(arguments, options, error)) {
        std::fprintf(stderr, "kestrow-solve: %s\n", error.c_str());
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    setMessagePresenter(
        [](const TMessageRequest& request) { return fnDismissedMessageResult(request.Buttons); });
    setProgramEndHandler([](int) {});
    fnInstallTableMouseHooks();
    const int status = solve(options);
    setProgramEndHandler(nullptr);
    setMessagePresenter(nullptr);
    return status;
}
