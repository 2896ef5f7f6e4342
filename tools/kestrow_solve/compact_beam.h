#pragma once

#include "solve_search.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <unordered_set>
#include <utility>
#include <vector>

// The beam search of the fast searches that play on a compact copy of the table. A model describes one
// kind of game on its copy:
//   using Table, Move;
//   void List(const Table&, std::vector<Move>&) const;       the moves worth trying
//   void Apply(Table&, const Move&) const;
//   std::uint64_t Key(const Table&) const;                   equal tables, equal keys
//   int Judge(const Table&) const;                           higher is better
//   int CardsHome(const Table&) const;
//   bool Won(const Table&) const;
//   TPlayMove Play(const Table& before, const Move&) const;  the move in the headless driver's words
// Every generation keeps the `width` best new tables; tables seen before are not searched again. The
// budget's positions expanded, seconds, positions kept and depth bound the search; `begin` is when the
// seconds started.
template <class Model>
TSolveResult fnCompactBeamRun(const Model& model, const typename Model::Table& first,
    const TSolveBudget& budget, std::size_t width, std::chrono::steady_clock::time_point begin)
{
    using Table = typename Model::Table;
    using Move = typename Model::Move;
    struct TNode {
        int Parent = -1;
        Move Step;
    };
    struct TCandidate {
        Table Position;
        int Score = 0;
        int Parent = 0;
        Move Step;
    };

    TSolveResult result;
    std::vector<TNode> nodes {{-1, {}}};
    std::vector<std::pair<Table, int>> generation {{first, 0}};
    std::unordered_set<std::uint64_t> seen {model.Key(first)};
    std::vector<TCandidate> candidates;
    std::vector<Move> moves;
    int wonNode = -1;
    result.MostCardsHome = model.CardsHome(first);
    result.StopReason = "no moves left";
    for (int depth = 0; wonNode < 0 && !generation.empty(); ++depth) {
        if ((budget.MaxDepth > 0 && depth >= budget.MaxDepth) || result.Expanded >= budget.MaxExpanded) {
            result.StopReason = "budget";
            break;
        }
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count()
            > budget.MaxSeconds) {
            result.StopReason = "time";
            break;
        }
        candidates.clear();
        for (const auto& [table, node] : generation) {
            ++result.Expanded;
            model.List(table, moves);
            for (const Move& move : moves) {
                Table next = table;
                model.Apply(next, move);
                if (!seen.insert(model.Key(next)).second)
                    continue;
                result.MostCardsHome = std::max(result.MostCardsHome, model.CardsHome(next));
                if (model.Won(next)) {
                    nodes.push_back({node, move});
                    wonNode = static_cast<int>(nodes.size()) - 1;
                    break;
                }
                const int score = model.Judge(next);
                candidates.push_back({std::move(next), score, node, move});
            }
            if (wonNode >= 0)
                break;
        }
        if (wonNode >= 0)
            break;
        if (candidates.size() > width) {
            std::nth_element(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(width),
                candidates.end(), [](const TCandidate& a, const TCandidate& b) { return a.Score > b.Score; });
            candidates.resize(width);
        }
        generation.clear();
        for (TCandidate& candidate : candidates) {
            nodes.push_back({candidate.Parent, candidate.Step});
            generation.emplace_back(std::move(candidate.Position), static_cast<int>(nodes.size()) - 1);
        }
        result.Positions = static_cast<long>(nodes.size());
        if (static_cast<long>(nodes.size()) >= budget.MaxPositions) {
            result.StopReason = "memory";
            break;
        }
    }
    result.Positions = static_cast<long>(nodes.size());
    if (wonNode < 0)
        return result;
    std::vector<Move> path;
    for (int at = wonNode; at > 0; at = nodes[static_cast<std::size_t>(at)].Parent)
        path.push_back(nodes[static_cast<std::size_t>(at)].Step);
    std::reverse(path.begin(), path.end());
    Table table = first;
    for (const Move& move : path) {
        result.Line.push_back(model.Play(table, move));
        model.Apply(table, move);
    }
    result.Won = true;
    result.StopReason.clear();
    return result;
}

// The beam of `BeamWidth`, or with 0 beams ever wider, each four times the last, until one wins or the
// budget is spent: a narrow beam goes deep fast and wins the easy deals in little time, where a wide one
// keeps the lines a narrow one loses. The beams share the budget.
template <class Model>
TSolveResult fnCompactBeamSearch(
    const Model& model, const typename Model::Table& first, const TSolveBudget& budget)
{
    const auto begin = std::chrono::steady_clock::now();
    if (budget.BeamWidth > 0)
        return fnCompactBeamRun(model, first, budget, static_cast<std::size_t>(budget.BeamWidth), begin);
    constexpr std::size_t kFirstWidth = 100;
    constexpr std::size_t kWidest = 1000000;
    TSolveBudget left = budget;
    TSolveResult total;
    for (std::size_t width = kFirstWidth; width <= kWidest; width *= 4) {
        TSolveResult run = fnCompactBeamRun(model, first, left, width, begin);
        run.Expanded += total.Expanded;
        run.MostCardsHome = std::max(run.MostCardsHome, total.MostCardsHome);
        total = std::move(run);
        left.MaxExpanded = budget.MaxExpanded - total.Expanded;
        if (total.Won || total.StopReason == "time" || total.StopReason == "memory" || left.MaxExpanded <= 0)
            break;
    }
    return total;
}
