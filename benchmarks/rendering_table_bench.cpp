#include "bench_table.h"

#include "foundation/bitmap_filters.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "layouts/layout_input.h"
#include "model/cards_table.h"
#include "model/catalogue.h"
#include "model/drag_state.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/undo_snapshots.h"
#include "platform/message_box.h"
#include "play/moves/move_executor.h"
#include "play/session/background.h"
#include "play/session/game_setup.h"
#include "play/session/headless_game.h"
#include "play/session/startup.h"
#include "rendering/card_drawing.h"
#include "rendering/card_images.h"
#include "rendering/cards.h"
#include "rendering/drag_frame.h"
#include "rendering/pile_drawing.h"
#include "rendering/surfaces.h"
#include "rendering/table_erase.h"
#include "rendering/table_renderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

void BM_FullRedrawTwoDecks(benchmark::State& state)
{
    for (auto _ : state) {
        bool outside = false;
        fnEraseTable(DrawSurface::BackBuffer);
        fnRedrawTable(DrawSurface::BackBuffer, false, true, outside);
        fnFlipBackBuffer();
        benchmark::DoNotOptimize(outside);
    }
}

// One step of a dragged card with its shadow, 13 pixels further on each step.
void dragSteps(benchmark::State& state, bool shadow, int mode)
{
    fnSetSetting(178, 1, shadow ? " " : "N");
    gDragHeight = gCardHeight;
    gDragBitmap = QImage(gCardWidth, gCardHeight, kBitmap24Format);
    fnDrawLooseCardFace(1, 0, 0, gDragBitmap, TLooseCorners::BackBuffer);
    fnSetDragRects(300, 400, 300 + gCardWidth, 400 + gCardHeight);
    int x = 300;
    for (auto _ : state) {
        x = x > 1500 ? 300 : x + 13;
        benchmark::DoNotOptimize(fnDrawDragFrame(x, 400 + x / 7, false, mode, 0, TPileKind::Tableau, 0));
    }
}

void BM_DragFrameStep(benchmark::State& state)
{
    dragSteps(state, true, 1);
}

void BM_AnimationFrame(benchmark::State& state)
{
    dragSteps(state, false, 2);
}

// A card moved from one tableau pile to the next and taken back: the move executor's whole work (the undo
// step stored first, the drawing, the follow-ups) and the undo that restores the table from that step.
void BM_MoveAndUndo(benchmark::State& state)
{
    for (auto _ : state) {
        const std::string& from = gFilaPiles.line(0);
        const int card = std::stoi(from.substr(from.size() - 3));
        if (!fnMoveToPile(card, "Fila2") || !fnPopSnapshotStep(1)) {
            state.SkipWithError("The card did not move, or the move was not taken back.");
            break;
        }
    }
}

// The snapshot of the whole table that every move stores for undo.
void BM_UndoSnapshot(benchmark::State& state)
{
    StringList snapshot;
    for (auto _ : state) {
        fnSnapshotTable(snapshot);
        benchmark::DoNotOptimize(snapshot.count());
    }
}

// A partial table render: one tableau pile with its cards drawn again, as after a move onto it.
void BM_PileRedraw(benchmark::State& state)
{
    for (auto _ : state)
        fnRedrawPileCards("Fila1", DrawSurface::BackBuffer);
}

BENCHMARK(BM_FullRedrawTwoDecks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragFrameStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimationFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveAndUndo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PileRedraw)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (!fnSetUpBenchTable(13, "Z", kWidth, kHeight)) {
        std::fprintf(stderr, "The program folder lacks the catalogue, the art or the card set.\n");
        return 1;
    }
    gMainGame->Cards->Speed.SetSpeedLevel(-31);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gMainGame.reset();
    return 0;
}
