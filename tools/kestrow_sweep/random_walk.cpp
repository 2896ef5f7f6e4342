#include "random_walk.h"

#include "foundation/program_state.h"
#include "interaction/saved_game_file.h"
#include "interaction/undo_redo.h"
#include "model/deal_order.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/undo_snapshots.h"
#include "platform/string_list.h"
#include "play/commands/click_moves.h"
#include "play/commands/play_moves.h"
#include "play/deal/deal_types.h"
#include "play/session/headless_game.h"
#include "play/special/memory_games.h"
#include "rules/won_test.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr std::uint8_t kUndoStack = 1;
constexpr std::uint8_t kRedoStack = 0;

using TTable = std::vector<std::string>;

// The table as an undo gives it back: the games played by choosing cards list the choice in the first
// foundation's line while the cards stay where they lie, and an undo drops the choice.
TTable tableNow()
{
    StringList lines;
    fnSnapshotTable(lines);
    TTable table = lines.lines();
    if (fnFoundationOneIsSelection())
        table[kStockPileCount].clear();
    return table;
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
    if (!fnDealLeavesCardsOut(gGameRules[Rule::DealType], gGameRules[Rule::GameId]))
        return fnStrippedDeckSize(gGameRules[Rule::CardCount], gGameRules[Rule::StrippedDeckMode]) + jokersInDeck();
    return cardsOnTable();
}

// Every card in play lies on the table, none twice, each on a pile the game's rules count (a saved game
// of it opens only so); empty when so, else what is wrong.
std::string deckFault(int inPlay, const TSavedGameTable& piles)
{
    std::string problem;
    if (!fnCheckDeckInvariant(gGameRules[Rule::CardCount], jokersInDeck(), &problem))
        return problem;
    if (const int cards = cardsOnTable(); cards != inPlay)
        return std::to_string(cards) + " cards on the table of " + std::to_string(inPlay) + " in play";
    TSavedGame game;
    const TTable table = tableNow();
    std::copy_n(table.begin(), std::min(table.size(), game.PileLines.size()), game.PileLines.begin());
    if (fnReserveOneIsRecord())
        game.PileLines[kSequenceRecordLine].clear();
    if (!fnCheckSavedGamePiles(game, piles, false, problem))
        return problem;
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

// Tries the legal moves and the clicks in random order until the game accepts one. Its text, or empty
// when none was accepted.
std::string playRandomMove(std::mt19937_64& random)
{
    std::vector<TPlayMove> moves = fnListPlayMoves();
    for (TPlayMove& click : fnListClickMoves())
        moves.push_back(std::move(click));
    std::shuffle(moves.begin(), moves.end(), random);
    for (const TPlayMove& move : moves) {
        if (fnApplyPlayMove(move))
            return fnPlayMoveText(move);
    }
    return {};
}

bool gameWon()
{
    return fnGetFlag(kFlagGameWon) || fnIsGameWon();
}

// A game over (won, ended, or declared lost) takes no more moves and no undo: the walk ends with it.
bool gameOver()
{
    return gameWon() || fnGetFlag(kFlagGameEnded) || !fnGetFlag(kFlagGameInProgress);
}

} // namespace

std::string fnRandomGameNumber(std::mt19937_64& random)
{
    std::string number;
    for (int i = 0; i < kGameNumberDigits; ++i)
        number += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random));
    return number;
}

std::optional<TWalkFault> fnWalkDeal(
    int id, const std::string& number, int actions, std::mt19937_64& random, TWalkTally& tally)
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
    const TSavedGameTable piles = fnSavedGameTable(id);
    if (const std::string problem = deckFault(inPlay, piles); !problem.empty())
        return failed("the deal: " + problem);

    const bool undoAllowed = gGameRules[Rule::NoSaveNoUndo] != 1;
    THistory history {{tableNow()}, 0};
    for (fault.Action = 1; fault.Action <= actions; ++fault.Action) {
        std::string what;
        switch (drawAction(random, undoAllowed)) {
        case TAction::Move: {
            const int steps = fnSnapshotStepCount(kUndoStack);
            what = playRandomMove(random);
            if (what.empty()) {
                ++tally.Stuck;
                return std::nullopt;
            }
            ++tally.Moves;
            const bool changed = tableNow() != history.Tables[history.Step];
            const int added = fnSnapshotStepCount(kUndoStack) - steps;
            if (added == 0) {
                // A click that only chose a card, or an operator pick that meets no target, changes no card
                // and leaves no step to undo; a new choice may still have ended what a redo would give back.
                if (changed && !gameOver())
                    return failed(what + " changes the table but leaves no step to undo\n" + fnDumpTable());
                if (fnSnapshotStepCount(kRedoStack) == 0)
                    history.Tables.resize(history.Step + 1);
                break;
            }
            // A step that changed no card is the game's own to keep; an undo of it must still give back
            // the same table.
            if (!changed)
                ++tally.EmptySteps;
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
        if (const std::string problem = deckFault(inPlay, piles); !problem.empty())
            return failed(what + ": " + problem + "\n" + fnDumpTable());
        if (gameWon()) {
            ++tally.Won;
            return std::nullopt;
        }
        if (gameOver()) {
            ++tally.Ended;
            return std::nullopt;
        }
    }
    return std::nullopt;
}
