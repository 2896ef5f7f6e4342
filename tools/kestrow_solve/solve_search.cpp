#include "solve_search.h"

#include "solve_score.h"
#include "solve_table.h"

#include "foundation/program_state.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/undo_snapshots.h"
#include "play/moves/tableau_fill.h"
#include "play/session/headless_game.h"
#include "rules/won_test.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <queue>
#include <unordered_set>
#include <utility>

namespace {

// A position of the search: the packed table, the pass through the stock, and how the search came there.
struct TNode {
    std::string State;
    std::int16_t StockPass = 0;
    int Parent = -1;
    TPlayMove Move;
};

struct TQueued {
    int Score = 0;
    int Depth = 0;
    int Node = 0;
    bool operator<(const TQueued& other) const
    {
        // The best score first; among equals the longer line (the search dives rather than widens), then
        // the older position.
        if (Score != other.Score)
            return Score < other.Score;
        if (Depth != other.Depth)
            return Depth < other.Depth;
        return Node > other.Node;
    }
};

// The positions waiting to be expanded. Best-first takes the best of all; the dive takes the best child of
// the position expanded last and goes back to the next best only when a line has nothing new left; the
// beam expands a whole generation and keeps only the best positions of the next one.
class TFrontier {
public:
    TFrontier(bool dive, int beamWidth)
        : mDive(dive)
        , mBeamWidth(beamWidth)
    {
    }

    bool empty()
    {
        if (mBeamWidth > 0) {
            if (mStack.empty())
                nextGeneration();
            return mStack.empty();
        }
        return mDive ? mStack.empty() : mQueue.empty();
    }

    TQueued pop()
    {
        if (mBeamWidth <= 0 && !mDive) {
            const TQueued top = mQueue.top();
            mQueue.pop();
            return top;
        }
        const TQueued top = mStack.back();
        mStack.pop_back();
        return top;
    }

    // The positions a beam left out since the last call: they will never be expanded.
    std::vector<int> takeDropped() { return std::exchange(mDropped, {}); }

    // Adds the children of one position.
    void push(std::vector<TQueued> children)
    {
        if (mBeamWidth > 0) {
            mNext.insert(mNext.end(), children.begin(), children.end());
            return;
        }
        if (!mDive) {
            for (const TQueued& child : children)
                mQueue.push(child);
            return;
        }
        // The best child is taken first, so it goes on top of the stack.
        std::stable_sort(children.begin(), children.end(),
            [](const TQueued& a, const TQueued& b) { return a.Score < b.Score; });
        mStack.insert(mStack.end(), children.begin(), children.end());
    }

private:
    // The best positions of the next generation become the ones to expand, the best on top.
    void nextGeneration()
    {
        std::stable_sort(
            mNext.begin(), mNext.end(), [](const TQueued& a, const TQueued& b) { return a.Score > b.Score; });
        for (std::size_t i = static_cast<std::size_t>(mBeamWidth); i < mNext.size(); ++i)
            mDropped.push_back(mNext[i].Node);
        if (mNext.size() > static_cast<std::size_t>(mBeamWidth))
            mNext.resize(static_cast<std::size_t>(mBeamWidth));
        mStack.assign(mNext.rbegin(), mNext.rend());
        mNext.clear();
    }

    bool mDive = false;
    int mBeamWidth = 0;
    std::priority_queue<TQueued> mQueue;
    std::vector<TQueued> mStack;
    std::vector<TQueued> mNext;
    std::vector<int> mDropped;
};

// A game without foundations clears its cards to the discard pile: they are its cards home.
int cardsHome()
{
    if (fnFoundationPilesInPlay() == 0)
        return fnPileCardCount(gMazzoPiles.line(kThirdStockLine));
    int cards = 0;
    for (int i = 0; i < fnFoundationPilesInPlay(); ++i)
        cards += fnPileCardCount(gDestPiles.line(i));
    return cards;
}

std::int16_t stockPass()
{
    return gMainGame ? gMainGame->StockPass : 0;
}

void setStockPass(std::int16_t pass)
{
    if (gMainGame)
        gMainGame->StockPass = pass;
}

bool wonNow()
{
    return fnGetFlag(kFlagGameWon) || fnIsGameWon();
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::vector<TPlayMove> lineTo(const std::vector<TNode>& nodes, int node)
{
    std::vector<TPlayMove> line;
    for (int at = node; at > 0; at = nodes[static_cast<std::size_t>(at)].Parent)
        line.push_back(nodes[static_cast<std::size_t>(at)].Move);
    return {line.rbegin(), line.rend()};
}

} // namespace

TSolveResult fnSolveCurrentDeal(const TSolveBudget& budget)
{
    TSolveResult result;
    const auto start = std::chrono::steady_clock::now();
    const std::string startTable = fnPackSolveTable();
    const std::int16_t startPass = stockPass();
    fnSetFlag(kFlagGameInProgress, true);
    fnSetFlag(kFlagGameWon, false);
    fnSetPlayAutoplay(false);
    fnClearUndoRedo();
    // The search has no one to watch the cards turn: no pauses.
    const bool pauses = gAutomaticPauses;
    gAutomaticPauses = false;

    std::vector<TNode> nodes;
    std::unordered_set<std::uint64_t> seen;
    TFrontier frontier(budget.Dive, budget.BeamWidth);
    nodes.push_back({startTable, startPass, -1, {}});
    seen.insert(fnSolveStateKey(startTable, startPass));
    frontier.push({{fnSolveTableScore(), 0, 0}});
    // The table as it stands now, so that going back to a position rewrites only the lines that differ.
    std::string tableNow = startTable;

    result.StopReason = "no moves left";
    std::vector<TQueued> children;
    int bestNode = 0;
    while (!frontier.empty() && !result.Won) {
        if (result.Expanded >= budget.MaxExpanded) {
            result.StopReason = "budget";
            break;
        }
        if (static_cast<long>(nodes.size()) >= budget.MaxPositions) {
            result.StopReason = "memory";
            break;
        }
        if ((result.Expanded & 255) == 0 && secondsSince(start) > budget.MaxSeconds) {
            result.StopReason = "time";
            break;
        }
        // The tables of positions that will never be expanded are let go.
        for (const int dropped : frontier.takeDropped())
            nodes[static_cast<std::size_t>(dropped)].State = std::string();
        const TQueued current = frontier.pop();
        ++result.Expanded;
        // An expanded position is never expanded again: only its move and parent are kept, for the line.
        const std::string parentState = std::move(nodes[static_cast<std::size_t>(current.Node)].State);
        nodes[static_cast<std::size_t>(current.Node)].State = std::string();
        const std::int16_t parentPass = nodes[static_cast<std::size_t>(current.Node)].StockPass;
        fnRestoreSolveTable(parentState, tableNow);
        tableNow = parentState;
        setStockPass(parentPass);
        children.clear();
        for (const TPlayMove& move : fnSolveMoves()) {
            fnSetFlag(kFlagGameInProgress, true);
            fnSetFlag(kFlagGameWon, false);
            const bool changed = fnApplyPlayMove(move);
            fnClearUndoRedo();
            if (!changed)
                continue;
            std::string state = fnPackSolveTable();
            const std::int16_t pass = stockPass();
            if (seen.insert(fnSolveStateKey(state, pass)).second) {
                const bool won = wonNow();
                const int score = won ? 0 : fnSolveTableScore();
                nodes.push_back({state, pass, current.Node, move});
                const int node = static_cast<int>(nodes.size()) - 1;
                if (const int home = cardsHome(); home > result.MostCardsHome) {
                    result.MostCardsHome = home;
                    bestNode = node;
                }
                if (won) {
                    tableNow = state;
                    result.Won = true;
                    result.Line = lineTo(nodes, node);
                    result.StopReason.clear();
                    break;
                }
                if (budget.MaxDepth <= 0 || current.Depth + 1 < budget.MaxDepth)
                    children.push_back({score, current.Depth + 1, node});
            }
            fnRestoreSolveTable(parentState, state);
            setStockPass(parentPass);
        }
        if (!result.Won) {
            tableNow = parentState;
            frontier.push(children);
        }
    }
    result.Positions = static_cast<long>(nodes.size());
    if (!result.Won)
        result.BestLine = lineTo(nodes, bestNode);
    fnRestoreSolveTable(startTable, tableNow);
    setStockPass(startPass);
    fnSetFlag(kFlagGameWon, false);
    fnClearUndoRedo();
    gAutomaticPauses = pauses;
    return result;
}

bool fnReplayWinningLine(
    int id, const std::string& number, const std::vector<TPlayMove>& line, std::string& problem)
{
    if (!fnDealGameHeadless(id, number, problem))
        return false;
    fnLayOutHeadlessTable();
    fnSetFlag(kFlagGameInProgress, true);
    fnSetFlag(kFlagGameWon, false);
    fnSetPlayAutoplay(false);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!fnApplyPlayMove(line[i])) {
            problem = "move " + std::to_string(i + 1) + " (" + fnPlayMoveText(line[i]) + ") is refused";
            return false;
        }
    }
    if (!wonNow()) {
        problem = "the game is not won after the last move";
        return false;
    }
    return true;
}
