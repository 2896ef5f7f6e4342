#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "play/session/play_hooks.h"
#include "rules/move_rules.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A game in progress: the table as a dump and the rules parameters that differ from 0. Pile values are
// parameters 59 + f (start rank), 75 + f (direction) and 91 + f (build-rule code) for foundation f, and
// 139 + t, 179 + t, 219 + t and 259 + t (wrap mode) for tableau pile t.
struct TPosition {
    const char* Dump;
    std::vector<std::pair<int, int>> Parameters;
};

// Sets the value of one kind of pile for piles first..last.
void addRange(std::vector<std::pair<int, int>>& parameters, int base, int first, int last, int value)
{
    for (int i = first; i <= last; ++i)
        parameters.emplace_back(base + i, value);
}

// Positions of games of several families, so that the measure covers the generic rule in its suit
// conditions and directions, codes with rules of their own, empty and filled targets, waste modes and
// the foundation-row check.
std::vector<TPosition> positions()
{
    std::vector<TPosition> list;

    // One deck, seven piles: foundations up in suit from the ace, tableau down in alternating colours
    // with kings on empty piles.
    TPosition oneDeck {"Mazzo: 3C 9D QS 4H 7C 2S JD 5S\nMazzo_Vis: 8S TD 6H\nDest1: AH 2H 3H\nDest2: AC 2C\n"
                       "Fila1: 5D\nFila2: 9S 8D 7C\nFila3: kc qh JS\nFila5: 6d 4C KH QC JH TS 9H\n"
                       "Fila6: 8C 3D\nFila7: as 7D 6S 5H 4S 3S\nAppogg1: TC\n",
        {{385, 3}, {386, 4}, {387, 7}, {388, 1}, {390, 52}}};
    addRange(oneDeck.Parameters, 59, 0, 3, 1);
    addRange(oneDeck.Parameters, 75, 0, 3, 1);
    addRange(oneDeck.Parameters, 139, 0, 6, 13);
    addRange(oneDeck.Parameters, 219, 0, 6, 3);
    list.push_back(std::move(oneDeck));

    // Two decks, ten piles: runs of one suit go to the foundations whole, any card builds one down.
    TPosition twoDecks {
        "Mazzo: 3C 9D QS 4H 7C 2S JD 5S 8H 2D KS 6C\nDest1: KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS\n"
        "Fila1: 5D 4C\nFila2: qd 9S 8D 7C 6H\nFila3: kc qh JS\nFila4: 2H\nFila5: 6d 4C KH QC JH TS\n"
        "Fila6: 8C 3D\nFila7: as 7D 6S 5H 4S\nFila9: TH 9C 8C\nFila10: JC TD 9D\n",
        {{385, 3}, {386, 8}, {387, 10}, {390, 104}, {7, 1}}};
    addRange(twoDecks.Parameters, 59, 0, 7, 82);
    addRange(twoDecks.Parameters, 139, 0, 9, -1);
    addRange(twoDecks.Parameters, 219, 0, 9, 2);
    list.push_back(std::move(twoDecks));

    // Foundations either way in suit with a wrap, a foundation row of four different suits, the waste
    // holding tableau cards off the foundations, tableau in one colour group with a wrap past the base.
    TPosition wrapping {"Mazzo: 3C 9D QS 4H\nMazzo_Vis: 7C 2S JD\nDest1: 7H 8H\nDest2: 7C\nDest5: 7S 6S\n"
                        "Fila1: 5D 4H 3D\nFila2: 9S 8C\nFila4: KH QD JH\nFila5: 6C 5S AS\nFila6: 8D\n"
                        "Fila8: TC\nAppogg1: 2H\nAppogg2: QC\n",
        {{385, 3}, {386, 8}, {387, 8}, {388, 2}, {390, 104}, {37, 1}, {53, 1}}};
    addRange(wrapping.Parameters, 59, 0, 7, 7);
    addRange(wrapping.Parameters, 75, 0, 7, 2);
    addRange(wrapping.Parameters, 91, 0, 7, 11);
    addRange(wrapping.Parameters, 139, 0, 7, -1);
    addRange(wrapping.Parameters, 179, 0, 7, 2);
    addRange(wrapping.Parameters, 219, 0, 7, 1);
    addRange(wrapping.Parameters, 259, 0, 7, 1);
    list.push_back(std::move(wrapping));

    // Codes judged by where the card comes from and empty piles filled by source.
    TPosition sources {"Mazzo: 3C 9D QS 4H 7C\nMazzo_Vis: 8S TD\nDest1: AH\nDest2: AC 2C 3C\n"
                       "Fila1: 5D\nFila2: 9S 8D 7C\nFila4: KH QC\nFila5: 6d 4C 3H\nFila6: JD\n"
                       "Appogg1: TC\nAppogg2: 2S\nAppogg3: 9H\n",
        {{385, 3}, {386, 4}, {387, 8}, {388, 4}, {390, 52}}};
    addRange(sources.Parameters, 59, 0, 3, 1);
    addRange(sources.Parameters, 75, 0, 3, 1);
    const int sourceCodes[] = {17, 19, 33, 54, 56, 7, 27, 63};
    const int sourceStarts[] = {96, 87, 88, 86, -1, 13, 92, 93};
    for (int t = 0; t < 8; ++t) {
        sources.Parameters.emplace_back(219 + t, sourceCodes[t]);
        sources.Parameters.emplace_back(139 + t, sourceStarts[t]);
    }
    list.push_back(std::move(sources));

    // Rank steps of two, three and four, either way at any start, and foundation sequences.
    TPosition steps {
        "Mazzo: 3C 9D QS\nMazzo_Vis: 4H\nDest1: AH 3H 5H\nDest2: 2C 4C\nDest3: KS QS\nDest4: 3D 6D\n"
        "Fila1: 5D 7S\nFila2: 9S 8D\nFila3: JS\nFila4: 2H 4D 6C\nFila6: 8C 3S\nFila7: TD\n"
        "Fila8: QD KC\nAppogg1: TC\n",
        {{385, 3}, {386, 8}, {387, 8}, {388, 1}, {390, 52}}};
    const int foundationCodes[] = {25, 61, 41, 46, 47, 58, 5, 62};
    const int tableauCodes[] = {14, 15, 16, 28, 60, 20, 24, 0};
    for (int i = 0; i < 8; ++i) {
        steps.Parameters.emplace_back(91 + i, foundationCodes[i]);
        steps.Parameters.emplace_back(75 + i, i % 3);
        steps.Parameters.emplace_back(59 + i, i < 4 ? 1 : 13);
        steps.Parameters.emplace_back(219 + i, tableauCodes[i]);
        steps.Parameters.emplace_back(179 + i, i % 3);
        steps.Parameters.emplace_back(139 + i, i % 2 == 0 ? -1 : 0);
    }
    list.push_back(std::move(steps));
    return list;
}

// One call as the drop tests, the hints and the deal ask it.
struct TQuery {
    int Target;
    int Moving;
    int StartRank;
    int SecondStartRank;
    int Direction;
    int Code;
    bool IsFoundation;
    bool WrapFlag;
    int PileIndex;
};

int topCard(const std::string& line)
{
    return line.size() < 3 ? -1 : fnPileSlotCode(line, fnPileSlotCount(line) - 1);
}

// The candidate moves of the current table: every card a player can pick up (the waste top, the tableau
// and reserve tops) onto every foundation and tableau pile in play. An empty target is asked both as the
// player's moves pass it (-1) and as the deal passes it (0).
std::vector<TQuery> candidateMoves()
{
    std::vector<int> movable;
    const int waste = topCard(gMazzoPiles.line(kWasteLine));
    if (waste > 0)
        movable.push_back(waste);
    for (const TPileList* list : {&gFilaPiles, &gAppoggPiles}) {
        for (const std::string& line : list->lines()) {
            if (topCard(line) > 0)
                movable.push_back(topCard(line));
        }
    }

    std::vector<TQuery> queries;
    const auto ask = [&](int target, int startRank, int second, int direction, int code, bool foundation,
                         bool wrap, int pile) {
        for (const int moving : movable) {
            const std::vector<int> targets
                = target > 0 ? std::vector<int> {target} : std::vector<int> {-1, 0};
            for (const int t : targets)
                queries.push_back({t, moving, startRank, second, direction, code, foundation, wrap, pile});
        }
    };
    for (int f = 0; f < gGameRules[Rule::FoundationCount]; ++f) {
        const int startRank = gGameRules[Rule::FoundationStartRank + f];
        ask(topCard(gDestPiles.line(f)), startRank, startRank, gGameRules[Rule::FoundationDirection + f],
            gGameRules[Rule::FoundationBuildCode + f], true, true, f);
    }
    for (int t = 0; t < gGameRules[Rule::TableauCount]; ++t) {
        ask(topCard(gFilaPiles.line(t)), gGameRules[Rule::TableauStartRank + t],
            gGameRules[Rule::FoundationStartRank], gGameRules[Rule::TableauDirection + t],
            gGameRules[Rule::TableauBuildCode + t], false, gGameRules[Rule::TableauWrapMode + t] > 0, t);
    }
    return queries;
}

// A position ready to be swapped in: its piles, its rules record and its questions.
struct TLoadedPosition {
    TPileList Mazzo {kStockPileCount};
    TPileList Dest {kFoundationPileCount};
    TPileList Fila {kTableauPileCount};
    TPileList Appogg {kReservePileCount};
    TGameRules Rules;
    std::vector<TQuery> Queries;

    void swapWithTable()
    {
        std::swap(Mazzo, gMazzoPiles);
        std::swap(Dest, gDestPiles);
        std::swap(Fila, gFilaPiles);
        std::swap(Appogg, gAppoggPiles);
        std::swap(Rules, gGameRules);
    }
};

std::vector<TLoadedPosition> loadPositions()
{
    std::vector<TLoadedPosition> loaded;
    for (const TPosition& position : positions()) {
        gGameRules.Clear();
        for (const auto& [n, v] : position.Parameters)
            gGameRules.Set(n, v);
        std::string error;
        if (!fnLoadTableDump(position.Dump, &error)) {
            std::fprintf(stderr, "position does not load: %s\n", error.c_str());
            std::exit(1);
        }
        TLoadedPosition item;
        item.Queries = candidateMoves();
        item.swapWithTable();
        loaded.push_back(std::move(item));
    }
    return loaded;
}

// The average cost of one fnCanPlaceCard call over the candidate moves of every position; the counter
// "per_call" gives the time of one call.
void canPlaceCardMixedWorkload(benchmark::State& state)
{
    fnInstallPlayHooks();
    gMainGame = std::make_unique<TMainGame>();
    gMainGame->StockPass = 1;
    fnFillCardsTable(gCardsTable);
    std::vector<TLoadedPosition> loaded = loadPositions();
    std::size_t calls = 0;
    std::size_t accepted = 0;
    for (const TLoadedPosition& position : loaded)
        calls += position.Queries.size();

    for (auto _ : state) {
        for (TLoadedPosition& position : loaded) {
            position.swapWithTable();
            for (const TQuery& q : position.Queries) {
                const bool result = fnCanPlaceCard(q.Target, q.Moving, q.StartRank, q.SecondStartRank,
                    q.Direction, q.Code, q.IsFoundation, q.WrapFlag, q.PileIndex);
                accepted += result ? 1 : 0;
                benchmark::DoNotOptimize(result);
            }
            position.swapWithTable();
        }
    }
    benchmark::DoNotOptimize(accepted);
    state.counters["calls"] = static_cast<double>(calls);
    state.counters["accepted"] = static_cast<double>(accepted) / static_cast<double>(state.iterations());
    state.counters["per_call"] = benchmark::Counter(static_cast<double>(calls),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(static_cast<std::int64_t>(calls) * state.iterations());

    fnClearPileLists();
    gGameRules.Clear();
    gMainGame.reset();
}
BENCHMARK(canPlaceCardMixedWorkload)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
