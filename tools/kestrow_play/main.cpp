// kestrow-play: deals a game of the catalogue without a window and prints the table, the deal order, the
// snapshot lines of the table or the catalogue's games. The exit status is 0 on success, 1 when the
// catalogue, the game or its deal fails, and 2 for a command line that cannot be read.

#include "play_options.h"
#include "source_catalogue.h"

#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "interaction/table_mouse.h"
#include "model/cards_table.h"
#include "model/catalogue.h"
#include "model/deal_order.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/undo_snapshots.h"
#include "platform/message_box.h"
#include "platform/one_based.h"
#include "play/commands/play_moves.h"
#include "play/session/headless_game.h"
#include "play/session/headless_session.h"
#include "rules/won_test.h"

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// The engine's texts are Latin-1; the terminal speaks the local encoding.
std::string toLocal(const std::string& latin1)
{
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()))
        .toLocal8Bit()
        .toStdString();
}

std::string toLatin1(const std::string& local)
{
    return QString::fromLocal8Bit(local.data(), static_cast<qsizetype>(local.size()))
        .toLatin1()
        .toStdString();
}

void printOut(const std::string& latin1)
{
    std::fputs(toLocal(latin1).c_str(), stdout);
}

void printError(const std::string& latin1)
{
    std::fputs(("kestrow-play: " + toLocal(latin1) + "\n").c_str(), stderr);
}

// A message box of the engine, written as one line on the error stream.
std::string messageLine(std::string text)
{
    for (char& c : text) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return text;
}

// The run of one command line, with the program-wide objects it sets up and puts away again.
class TPlayRun {
public:
    TPlayRun()
    {
        setMessagePresenter([this](const TMessageRequest& request) {
            ++mMessagesShown;
            printError(messageLine(request.Text));
            return fnDismissedMessageResult(request.Buttons); // no one answers a box here
        });
        // A missing file ends the run through our own error path, after its message has been printed.
        setProgramEndHandler([](int) {});
    }

    ~TPlayRun()
    {
        setProgramEndHandler(nullptr);
        setMessagePresenter(nullptr);
    }

    TPlayRun(const TPlayRun&) = delete;
    TPlayRun& operator=(const TPlayRun&) = delete;

    int run(const TPlayOptions& options)
    {
        // Nothing the engine reads or writes in the data folder may touch the player's own files.
        std::string reason;
        // A source file of games is compiled into a catalogue of its own, which serves as the program
        // folder for this run.
        std::string folder = options.ProgramFolder;
        QTemporaryDir compiled;
        if (!options.SourceFile.empty()) {
            if (!compiled.isValid()) {
                printError("no temporary folder for the catalogue can be made");
                return kExitFailure;
            }
            folder = compiled.path().toStdString();
            if (!fnCompileSourceCatalogue(options.SourceFile, folder, reason)) {
                printError(reason);
                return kExitFailure;
            }
        }
        if (!mSession.Open(folder, reason)) {
            printError(reason);
            return kExitFailure;
        }

        int id = options.GameId;
        if (options.HasGameName) {
            id = gMainGame->GameIdByName(toLatin1(options.GameName));
            if (id < 0) {
                printError("no game of the catalogue is named \"" + toLatin1(options.GameName) + "\"");
                return kExitFailure;
            }
        }
        const bool hasGame = options.HasGameId || options.HasGameName;
        if (hasGame && gMainGame->GameNameById(id).empty()) {
            printError("game " + std::to_string(id) + " is not in the game catalogue");
            return kExitFailure;
        }

        switch (options.Output) {
        case TPlayOutput::List:
            printGameList();
            return 0;
        case TPlayOutput::Order:
            return printOrder(id, options.Number);
        case TPlayOutput::Play:
            return playMoves(id, options);
        case TPlayOutput::Table:
        case TPlayOutput::Snapshot:
            return printDeal(id, options.Number, options.Output == TPlayOutput::Snapshot);
        }
        return kExitFailure;
    }

private:
    // One line per game of the catalogue, in the catalogue's order: id, type and name, separated by tabs.
    static void printGameList()
    {
        for (const std::string& row : *gMainGame->CatalogueRows) {
            const int id = fnCatalogueRowId(row);
            if (id < 0)
                continue;
            printOut(std::to_string(id) + "\t" + std::to_string(gMainGame->GameTypeById(id)) + "\t"
                + gMainGame->GameNameById(id) + "\n");
        }
    }

    int printOrder(int id, const std::string& number)
    {
        std::string reason;
        if (!fnSetUpGameHeadless(id, number, reason))
            return failed(reason);
        TDealOrderList order;
        fnGameNumberCardsArray(order);
        if (mMessagesShown > 0)
            return failed("the deal order of game " + std::to_string(id) + " cannot be made");
        std::string line;
        for (const std::string& code : order)
            line += (line.empty() ? "" : " ") + code;
        printOut(line + "\n");
        return 0;
    }

    int printDeal(int id, const std::string& number, bool snapshot)
    {
        std::string reason;
        if (!fnDealGameHeadless(id, number, reason))
            return failed(reason);
        // A deal that had something to say (a deck the deal order cannot make, say) is no deal to show.
        if (mMessagesShown > 0)
            return failed("game " + std::to_string(id) + " cannot be dealt");
        if (snapshot) {
            StringList lines;
            fnSnapshotTable(lines);
            for (const std::string& line : lines)
                printOut(line + "\n");
        } else {
            printOut(fnDumpTable());
        }
        return 0;
    }

    // Deals the game, then applies the moves of standard input one by one and reports the outcome.
    int playMoves(int id, const TPlayOptions& options)
    {
        std::string reason;
        if (!fnDealGameHeadless(id, options.Number, reason))
            return failed(reason);
        if (mMessagesShown > 0)
            return failed("game " + std::to_string(id) + " cannot be dealt");
        fnLayOutHeadlessTable();
        // Clicks take the path of the window's mouse.
        fnInstallTableMouseHooks();
        fnSetFlag(kFlagGameInProgress, true);
        fnSetFlag(kFlagGameWon, false);
        fnSetPlayAutoplay(options.Autoplay);
        for (std::string line; std::getline(std::cin, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (fnTrimRight(line).empty())
                continue;
            TPlayMove move;
            std::string error;
            if (!fnParsePlayMove(toLatin1(line), move, error)) {
                printError("\"" + toLatin1(line) + "\": " + error);
                printOut("refused\n");
                continue;
            }
            printOut(fnApplyPlayMove(move) ? "ok\n" : "refused\n");
        }
        printOut(fnDumpTable());
        printOut("score: " + fnTrimLeft(fnTrimRight(fnGetSetting(TSettingsStore::Score))) + "\n");
        printOut("moves: " + std::to_string(fnGetIntValue(kIntMoves)) + "\n");
        // A win that ends the game inside its last move may leave the flag unset: the rules decide.
        printOut(std::string("won: ") + (fnGetFlag(kFlagGameWon) || fnIsGameWon() ? "yes" : "no") + "\n");
        return 0;
    }

    static int failed(const std::string& reason)
    {
        printError(reason);
        return kExitFailure;
    }

    THeadlessSession mSession;
    int mMessagesShown = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The application object gives the executable's folder; no window, no platform plugin.
    const QCoreApplication application(argc, argv);

    TPlayOptions options;
    std::string error;
    if (!fnParsePlayOptions(arguments, options, error)) {
        printError(error);
        std::fputs(fnPlayUsage().c_str(), stderr);
        return kExitUsage;
    }
    if (options.Help) {
        std::fputs(fnPlayUsage().c_str(), stdout);
        return 0;
    }
    TPlayRun run;
    return run.run(options);
}
