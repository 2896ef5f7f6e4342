#include "random_walk.h"

#include "engine/deal_order.h"
#include "engine/deal_types.h"
#include "engine/game_rules.h"
#include "engine/headless_game.h"
#include "engine/memory_games.h"
#include "engine/pile_model.h"
#include "engine/play_moves.h"
#include "engine/undo_snapshots.h"
#include "foundation/program_state.h"
#include "interaction/undo_redo.h"
#include "platform/string_list.h"
#include "rules/won_test.h"

#include <algorithm>
#include <vector>

namespace {

using TTable = std::vector<std::string>;

TTable tableNow()
{
    StringList lines;
    fnSnapshotTable(lines);
    return lines.lines();
}

int jokersInDeck()
{
    return gGameRules[Rule::JokersEnabled] != 0 ? gGameRules[Rule::JokerCount] : 0;
}

int cardsOnTable()
{
    // The sequence game's record on reserve 1 names cards of the tableau.
    TTable table = tableNow();
    if (fnReserveOneIsRecord())
        table[kSequenceRecordLine].clear();
    int cards = 0;
    for (const std::string& line : table) {
        for (std::size_t at = 0; at + 4 <= line.size(); at += 4)
            cards += line.compare(at, 3, "000") != 0 ? 1 : 0;
    }
    return cards;
}

// The cards the game is played with: the whole deck, or what the deal kept of it.
int cardsInPlay()
{
    if (!fnDealTypeTakesCardsOut(gGameRules[Rule::DealType]))
        return fnStrippedDeckSize(gGameRules[Rule::CardCount], gGameRules[Rule::StrippedDeckMode]) + jokersInDeck();
    return cardsOnTable();
}

// Every card in play lies on the table, none twice; empty when so, else what is wrong.
std::string deckFault(int inPlay)
{
    std::string problem;
    if (!fnCheckDeckInvariant(gGameRules[Rule::CardCount], jokersInDeck(), &problem))
        return problem;
    if (const int cards = cardsOnTable(); cards != inPlay)
        return std::to_string(cards) + " cards on the table of " + std::to_string(inPlay) + " in play";
    return {};
}

// The walk's own record of the tables of the steps taken: Tables[Step] is the table now; the tables
// after Step are those a redo gives back.
struct THistory {
    std::vector<TTable> Tables;
    std::size_t Step = 0;
};

enum class TAction { Move, Undo, Redo };

TAction drawAction(std::mt19937_64& random, bool undoAllowed)
{
    if (!undoAllowed)
        return TAction::Move;
    // Mostly moves, so that the walk gets deep into the game; undo and redo often enough to be tried at
    // every depth.
    const int roll = std::uniform_int_distribution<int>(0, 9)(random);
    return roll < 7 ? TAction::Move : roll < 9 ? TAction::Undo : TAction::Redo;
}

// Tries the legal moves in random order until the rules accept one. Its text, or empty when none was
// accepted.
std::string playRandomMove(std::mt19937_64& random)
{
    std::vector<TPlayMove> moves = fnListPlayMoves();
    std::shuffle(moves.begin(), moves.end(), random);
    for (const TPlayMove& move : moves) {
        if (fnApplyPlayMove(move))
            return fnPlayMoveText(move);
    }
    return {};
}

} // namespace

std::string fnRandomGameNumber(std::mt19937_64& random)
{
    std::string number;
    for (int i = 0; i < kGameNumberDigits; ++i)
        number += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random));
    return number;
}

std::optional<TWalkFault> fnWalkDeal(int id, const std::string& number, int actions, std::mt19937_64& random,
    TWalkTally& tally)
{
    TWalkFault fault {id, number, 0, {}};
    auto failed = [&](const std::string& what) {
        fault.What = what;
        return std::optional<TWalkFault>(fault);
    };
    std::string reason;
    if (!fnDealGameHeadless(id, number, reason))
        return failed("the deal fails: " + reason);
    ++tally.Deals;
    fnLayOutHeadlessTable();
    fnSetFlag(kFlagGameInProgress, true);
    fnSetFlag(kFlagGameWon, false);
    fnSetFlag(kFlagGameEnded, false);
    const int inPlay = cardsInPlay();
    if (const std::string problem = deckFault(inPlay); !problem.empty())
        return failed("the deal: " + problem);

    const bool undoAllowed = gGameRules[Rule::NoSaveNoUndo] != 1;
    THistory history {{tableNow()}, 0};
    for (fault.Action = 1; fault.Action <= actions; ++fault.Action) {
        std::string what;
        switch (drawAction(random, undoAllowed)) {
        case TAction::Move: {
            what = playRandomMove(random);
            if (what.empty()) {
                ++tally.Stuck;
                return std::nullopt;
            }
            ++tally.Moves;
            // An operator pick that meets no target changes no card and leaves no step to undo.
            if (tableNow() == history.Tables[history.Step])
                break;
            history.Tables.resize(history.Step + 1);
            history.Tables.push_back(tableNow());
            ++history.Step;
            break;
        }
        case TAction::Undo:
            if (history.Step == 0)
                continue;
            what = "undo";
            fnUndoRedo(true);
            ++tally.Undos;
            --history.Step;
            if (tableNow() != history.Tables[history.Step])
                return failed("undo does not give back the table before the step\n" + fnDumpTable());
            break;
        case TAction::Redo:
            if (history.Step + 1 >= history.Tables.size())
                continue;
            what = "redo";
            fnUndoRedo(false);
            ++tally.Redos;
            ++history.Step;
            if (tableNow() != history.Tables[history.Step])
                return failed("redo does not give back the table after the step\n" + fnDumpTable());
            break;
        }
        if (const std::string problem = deckFault(inPlay); !problem.empty())
            return failed(what + ": " + problem + "\n" + fnDumpTable());
        if (fnGetFlag(kFlagGameWon) || fnIsGameWon()) {
            ++tally.Won;
            return std::nullopt;
        }
        // A game over (ended, or declared lost) takes no more moves and no undo: the walk ends with it.
        if (fnGetFlag(kFlagGameEnded) || !fnGetFlag(kFlagGameInProgress)) {
            ++tally.Ended;
            return std::nullopt;
        }
    }
    return std::nullopt;
}
