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
// Every generation keeps the `BeamWidth` best new tables (20000 when 0); tables seen before are not
// searched again. The budget's positions expanded, seconds, positions kept and depth bound the search.
template <class Model>
TSolveResult fnCompactBeamSearch(
    const Model& model, const typename Model::Table& first, const TSolveBudget& budget)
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
    const auto begin = std::chrono::steady_clock::now();
    const std::size_t width = budget.BeamWidth > 0 ? static_cast<std::size_t>(budget.BeamWidth) : 20000;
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
