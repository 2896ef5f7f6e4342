#include "bench_table.h"

#include "foundation/program_state.h"
#include "model/main_game.h"
#include "rendering/cards.h"
#include "rendering/pile_drawing.h"
#include "rendering/table_erase.h"
#include "rendering/winning_animation_player.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

// The processor time the animations take against the time they last. Each runs at its own pace (the
// winning animation by a timer at the screen's rate, the deal frame by frame at the normal animation
// speed), so the wall time is the animation's length and the CPU column is what it cost.

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

void BM_WinningAnimationFiveSeconds(benchmark::State& state, const std::string& name)
{
    for (auto _ : state)
        fnPlayWinningAnimation(name, 5);
}

void BM_AnimatedDeal(benchmark::State& state)
{
    for (auto _ : state) {
        bool outside = false;
        fnEraseTable(DrawSurface::BackBuffer);
        fnRedrawTable(DrawSurface::BackBuffer, true, true, outside);
        benchmark::DoNotOptimize(outside);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Klondike at size X, the normal animation speed.
    if (!fnSetUpBenchTable(0, "X", kWidth, kHeight)) {
        std::fprintf(stderr, "The program folder lacks the catalogue, the art or the card set.\n");
        return 1;
    }
    for (const char* name : {"Festoons", "Circles", "Lines", "Open order", "Left to right", "Up to down"})
        benchmark::RegisterBenchmark(
            (std::string("BM_WinningAnimationFiveSeconds/") + name).c_str(), BM_WinningAnimationFiveSeconds, name)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_AnimatedDeal", BM_AnimatedDeal)
        ->Iterations(3)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gMainGame.reset();
    return 0;
}
