// kestrow-sweep: random walks through every game of the catalogue (or the games named), for many game
// numbers each, checking the deck (every card once, on a pile the game has) and undo and redo after
// every action.
//   kestrow-sweep [--dir PROGRAM_FOLDER] [--game ID]... [--numbers N] [--actions N] [--seed N]
// Defaults: every game, 100 numbers, 300 actions, seed 1. The same seed walks the same way. Prints one
// line per game and every fault; the exit status is 0 when no fault was found, 1 otherwise or when the
// catalogue cannot be read, 2 for a command line that cannot be read.

#include "random_walk.h"

#include "interaction/table_mouse.h"
#include "model/catalogue.h"
#include "model/main_game.h"
#include "platform/message_box.h"
#include "play/commands/play_moves.h"
#include "play/moves/tableau_fill.h"
#include "play/session/headless_session.h"

#include <QCoreApplication>

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kExitFault = 1;
constexpr int kExitUsage = 2;

const char* const kUsage
    = "usage: kestrow-sweep [--dir PROGRAM_FOLDER] [--game ID]... [--numbers N] [--actions N] [--seed N]\n";

struct TSweepOptions {
    std::string ProgramFolder;
    std::vector<int> Games;
    int Numbers = 100;
    int Actions = 300;
    unsigned long long Seed = 1;
};

template <class T> bool readNumber(const std::string& text, T& value)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end && value >= 0;
}

bool parseOptions(const std::vector<std::string>& arguments, TSweepOptions& options, std::string& error)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (i + 1 >= arguments.size()) {
            error = option + " needs a value";
            return false;
        }
        const std::string& value = arguments[++i];
        bool read = true;
        if (option == "--dir") {
            options.ProgramFolder = value;
        } else if (option == "--game") {
            int id = 0;
            read = readNumber(value, id);
            options.Games.push_back(id);
        } else if (option == "--numbers") {
            read = readNumber(value, options.Numbers);
        } else if (option == "--actions") {
            read = readNumber(value, options.Actions);
        } else if (option == "--seed") {
            read = readNumber(value, options.Seed);
        } else {
            error = "unknown option " + option;
            return false;
        }
        if (!read) {
            error = option + " takes a whole number from 0, not \"" + value + "\"";
            return false;
        }
    }
    return true;
}

std::vector<int> catalogueIds()
{
    std::vector<int> ids;
    for (const std::string& row : *gMainGame->CatalogueRows) {
        if (const int id = fnCatalogueRowId(row); id >= 0)
            ids.push_back(id);
    }
    return ids;
}

int sweep(const TSweepOptions& options)
{
    THeadlessSession session;
    std::string reason;
    if (!session.Open(options.ProgramFolder, reason)) {
        std::fprintf(stderr, "kestrow-sweep: %s\n", reason.c_str());
        return kExitFault;
    }
    // Boxes the games show (no more redeals, a game over) are answered as a player would close them.
    const TScopedMessageRecorder messages;
    fnSetPlayAutoplay(false);
    gAutomaticPauses = false;
    // The clicks of the games played by clicking cards take the path of the window's mouse.
    fnInstallTableMouseHooks();

    const std::vector<int> ids = options.Games.empty() ? catalogueIds() : options.Games;
    TWalkTally total;
    int faults = 0;
    for (const int id : ids) {
        // Each game walks from its own seed, so that a game's walk does not change when others are added.
        std::mt19937_64 random(options.Seed * 1000003ULL + static_cast<unsigned long long>(id));
        TWalkTally tally;
        for (int n = 0; n < options.Numbers; ++n) {
            const std::string number = fnRandomGameNumber(random);
            if (const auto fault = fnWalkDeal(id, number, options.Actions, random, tally)) {
                ++faults;
                std::printf("FAULT game %d number %s action %d: %s\n", fault->GameId, fault->Number.c_str(),
                    fault->Action, fault->What.c_str());
            }
        }
        std::printf(
            "%d\t%s\tdeals %ld moves %ld undos %ld redos %ld won %ld ended %ld stuck %ld empty steps %ld\n",
            id, gMainGame->GameNameById(id).c_str(), tally.Deals, tally.Moves, tally.Undos, tally.Redos,
            tally.Won, tally.Ended, tally.Stuck, tally.EmptySteps);
        std::fflush(stdout);
        total.Deals += tally.Deals;
        total.Moves += tally.Moves;
        total.Undos += tally.Undos;
        total.Redos += tally.Redos;
        total.Won += tally.Won;
        total.Ended += tally.Ended;
        total.Stuck += tally.Stuck;
        total.EmptySteps += tally.EmptySteps;
    }
    std::printf("games %zu deals %ld moves %ld undos %ld redos %ld won %ld ended %ld stuck %ld empty steps "
                "%ld faults %d\n",
        ids.size(), total.Deals, total.Moves, total.Undos, total.Redos, total.Won, total.Ended, total.Stuck,
        total.EmptySteps, faults);
    // A walk that never moved a card checked nothing: the move list or the catalogue is broken.
    if (total.Moves == 0 && options.Actions > 0 && total.Deals > 0) {
        std::printf("FAULT no move was accepted in any deal\n");
        ++faults;
    }
    return faults == 0 ? 0 : kExitFault;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const QCoreApplication application(argc, argv);
    TSweepOptions options;
    std::string error;
    if (!parseOptions(arguments, options, error)) {
        std::fprintf(stderr, "kestrow-sweep: %s\n%s", error.c_str(), kUsage);
        return kExitUsage;
    }
    return sweep(options);
}
