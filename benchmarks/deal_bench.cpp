#include "model/cards_table.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/deal_order.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "play/deal/initial_deal.h"
#include "play/session/play_hooks.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// The rules of a two-deck game shaped like the ten-pile builders of the catalogue: 104 cards, ten
// tableau piles of 6, 6, 6, 6, 5, 5, 5, 5, 5, 5 cards with the top card up, 50 cards face down on the
// stock and eight foundations that take completed runs.
void useTwoDeckRules()
{
    gGameRules.Clear();
    gGameRules.Set(Rule::CardCount, 104);
    gGameRules.Set(Rule::GameId, 13);
    gGameRules.Set(Rule::StockGroupCount, 1);
    gGameRules.Set(Rule::FoundationCount, 8);
    gGameRules.Set(Rule::TableauCount, 10);
    gGameRules.Set(Rule::StockInitialCards, 50);
    gGameRules.Set(Rule::StockFaceDown, 1);
    for (int q = 0; q < 8; ++q)
        gGameRules.Set(Rule::FoundationStartRank + q, 82);
    const std::array<int, 10> counts = {6, 6, 6, 6, 5, 5, 5, 5, 5, 5};
    for (int q = 0; q < 10; ++q) {
        gGameRules.Set(Rule::TableauDealCount + q, counts[static_cast<std::size_t>(q)]);
        gGameRules.Set(Rule::TableauFaceMode + q, 1);
        gGameRules.Set(Rule::TableauStartRank + q, -1);
    }
}

// Game numbers spread over the whole range, so that the measure is not one order's path.
std::array<std::string, 64> gameNumbers()
{
    std::array<std::string, 64> numbers;
    std::uint64_t value = 1234567890123;
    for (std::string& number : numbers) {
        number = fnZeroPad(static_cast<std::int64_t>(value % 10000000000000), 13);
        value = value * 6364136223846793005ULL + 1442695040888963407ULL;
    }
    return numbers;
}

struct TDealFixture {
    TDealFixture()
    {
        fnInstallPlayHooks();
        gMainGame = std::make_unique<TMainGame>();
        fnInitSettings(true);
        fnSetSetting(TSettingsStore::Score, "0");
        fnFillCardsTable(gCardsTable);
        useTwoDeckRules();
    }
    ~TDealFixture()
    {
        fnClearPileLists();
        gGameRules.Clear();
        gMainGame.reset();
    }
    TDealFixture(const TDealFixture&) = delete;
    TDealFixture& operator=(const TDealFixture&) = delete;
};

void dealOrderOf104Cards(benchmark::State& state)
{
    const TDealFixture fixture;
    const auto numbers = gameNumbers();
    std::size_t next = 0;
    TDealOrderList order;
    for (auto _ : state) {
        fnSetSetting(TSettingsStore::GameNumber, numbers[next++ % numbers.size()]);
        fnGameNumberCardsArray(order);
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(dealOrderOf104Cards)->Unit(benchmark::kMicrosecond);

// What a new deal costs the engine: the table emptied, the deal order made and every card handed out.
void dealOrderAndInitialDealOf104Cards(benchmark::State& state)
{
    const TDealFixture fixture;
    const auto numbers = gameNumbers();
    std::size_t next = 0;
    for (auto _ : state) {
        fnSetSetting(TSettingsStore::GameNumber, numbers[next++ % numbers.size()]);
        fnClearPileLists();
        fnDealCards();
        benchmark::DoNotOptimize(gFilaPiles.line(0).data());
    }
}
BENCHMARK(dealOrderAndInitialDealOf104Cards)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
