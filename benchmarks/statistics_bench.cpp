/*
 * Times how long the statistics, log, chart, high-score and game information dialogs take to build
 * and fill. main starts Qt without a screen, has setUpFiles write one consistent set of player
 * files into a temporary folder, and only then runs the registered benchmarks, so generating the
 * data is never timed. The benchmarks get no data folder passed to them: gDataFolder, gMainGame
 * and the settings are process-wide state that must be in place before the first dialog is built.
 */
#include "model/catalogue.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/scramblers.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/high_score_rows.h"
#include "model/main_game.h"
#include "platform/message_box.h"
#include "play/session/play_hooks.h"
#include "ui/game_information_dialog.h"
#include "ui/high_score_dialog.h"
#include "ui/log_statistics_dialog.h"
#include "ui/progression_chart.h"
#include "ui/progression_zoom_dialog.h"
#include "ui/statistics_dialog.h"
#include "ui/statistics_totals_dialog.h"

#include "support/game_log_lines.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// The statistics views opened over the files of a player with 100 000 finished games: the game log,
// the progression file, the statistics file and the high-score tables.

namespace {

// Counts go into six-digit columns of Stat.dat, so a game's wins or losses must stay below
// 1000000.
constexpr int kGames = 100000;
const std::string kPlayer = "Ann";

// The name is joined straight onto gDataFolder, which must therefore already be set and end in a
// slash. An existing file is replaced.
void writeFile(const std::string& name, const QByteArray& bytes)
{
    QFile file(QString::fromStdString(gDataFolder + name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The player's 100 000 games spread over the catalogue and over twelve years, two in three won.
bool setUpFiles()
{
    const QString program
        = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath();
    fnSetProgramFolder(program.toStdString() + "/");
    // Static, so the folder outlives this function and is still there while the benchmarks run.
    static QTemporaryDir data;
    gDataFolder = data.path().toStdString() + "/";
    // Answers every message at once, so no box can wait for a click in the middle of a run.
    setMessagePresenter([](const TMessageRequest&) { return TMessageResult::Ok; });
    // The reset comes first, or it would wipe the three settings made below.
    fnResetSettings();
    fnSetSetting(TSettingsStore::PlayerName, kPlayer);
    fnSetSetting(TSettingsStore::GameId, "0000");
    fnSetSetting(TSettingsStore::ScoringType, "01");
    fnInstallPlayHooks();
    gMainGame = std::make_unique<TMainGame>();
    if (!fnBuildCatalogueRows())
        return false;
    std::vector<int> ids;
    // The id is the three characters from offset 4 of a row; stoi throws if they do not start with
    // a number.
    for (const std::string& row : *gMainGame->CatalogueRows)
        ids.push_back(std::stoi(row.substr(4, 3)));

    QByteArray log;
    QByteArray progression;
    // Wins and losses for each catalogue row, counted while the log is made so that Stat.dat
    // agrees with it.
    std::vector<std::pair<long long, long long>> results(ids.size());
    for (int i = 0; i < kGames; ++i) {
        // Steps of 7 mix the games in the log: rows 0, 7, 14 and so on, wrapping at the end of the
        // catalogue.
        const std::size_t game = static_cast<std::size_t>(i * 7) % ids.size();
        const bool won = i % 3 != 2;
        // Multiplying before dividing keeps the fraction: game 50000 gives 2013 + 6 = 2019, and
        // its month is 1 + 71 % 12 = 12.
        const int year = 2013 + i * 12 / kGames;
        const int month = 1 + i / 700 % 12;
        TLogLineFields line;
        line.Date = fnZeroPad(year, 4) + fnZeroPad(month, 2) + "15";
        line.GameId = ids[game];
        line.Game = gMainGame->GameNameById(ids[game]);
        line.Player = kPlayer;
        line.Won = won;
        line.Number = fnZeroPad(1000000 + i, 13);
        log.append((fnGameLogLine(line) + "\r\n").c_str());
        // Records follow each other without a line break. The win flag has no digits of its own;
        // it is passed as the offset for encoding year and month, such as 1912 for December 2019.
        progression.append((fnEncodeDigitPairs(fnZeroPad(ids[game], 4))
            + fnEncodeDigitPairsOffset(won, fnZeroPad(year % 100, 2) + fnZeroPad(month, 2)))
                               .c_str());
        ++(won ? results[game].first : results[game].second);
    }
    writeFile("stat_log.dat", log);
    writeFile("Stat_prg_" + kPlayer + ".dat", progression);

    QByteArray stats("[Version]\r\nVersion=0300\r\n");
    QByteArray scores("[Version]\r\nVersion=0300\r\n");
    const std::vector<std::string> keys = fnHiScoreKeys("01");
    for (std::size_t g = 0; g < ids.size(); ++g) {
        const auto [won, lost] = results[g];
        // With 200 wins and 100 losses the line starts Ann=000200 000100, and its first
        // twelve-digit column is 200 * 50, 000000010000.
        stats.append(("[" + fnZeroPad(ids[g], 4) + "]\r\n" + kPlayer + "=" + fnZeroPad(won, 6) + " "
            + fnZeroPad(lost, 6) + " 000005 000002 000001 000000 " + fnZeroPad(won * 50, 12)
            + " 000000000000\r\n")
                         .c_str());
        scores.append(("[" + fnZeroPad(ids[g], 4) + "]\r\n").c_str());
        // Scores fall by 10 per rank: 000900, 000890, 000880. The cast keeps the subtraction
        // signed.
        for (std::size_t rank = 0; rank < keys.size(); ++rank)
            scores.append((keys[rank] + "=" + fnZeroPad(900 - static_cast<int>(rank) * 10, 6)
                + " 000125 20240315          " + fnPadRight(kPlayer, 30) + " 0000000001234   Won \r\n")
                              .c_str());
    }
    writeFile("Stat.dat", stats);
    writeFile("Stat_scr.dat", scores);
    return true;
}

// The statistics dialog with its game page, then its total page and its list of games.
void BM_StatisticsDialog(benchmark::State& state)
{
    for (auto _ : state) {
        TfrmStatistics dialog;
        dialog.ShowGameSummary();
        dialog.ShowTotalSummary();
        dialog.FillGamesGrid();
    }
}

// The log of played games: its newest records (the default) or every record.
void BM_LogDialog(benchmark::State& state)
{
    for (auto _ : state) {
        TfrmStatisLog dialog(nullptr, "", "");
        // Signals stay blocked so that changing the index cannot set off a load of its own beside
        // the explicit LoadLog call.
        dialog.cboBrowse->blockSignals(true);
        dialog.cboBrowse->setCurrentIndex(static_cast<int>(state.range(0)));
        dialog.cboBrowse->blockSignals(false);
        dialog.LoadLog();
    }
}

// The progression of all games shown large: the opener's fill and the fill of many points.
void BM_ProgressionZoom(benchmark::State& state)
{
    for (auto _ : state) {
        TfrmStatisProgression dialog;
        dialog.GraphProgressionGame->Fill(true, true, "", kPlayer);
        dialog.GraphProgressionGame->Fill(false, true, "", kPlayer);
    }
}

void BM_HighScores(benchmark::State& state)
{
    for (auto _ : state) {
        TfrmHiScore dialog;
        dialog.show();
    }
}

void BM_GameInformation(benchmark::State& state)
{
    for (auto _ : state)
        TfrmAboutGame dialog;
}

void BM_CatalogueTotals(benchmark::State& state)
{
    // Built outside the loop, so its construction is not timed.
    TTestedPairs pairs;
    for (auto _ : state)
        TfrmStatTotals dialog(nullptr, TfrmStatTotals::TKind::Average, kPlayer, pairs);
}

BENCHMARK(BM_StatisticsDialog)->Unit(benchmark::kMillisecond);
// Each Arg is a separate run, and LogDialog takes it as the index of cboBrowse.
BENCHMARK(BM_LogDialog)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgressionZoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HighScores)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameInformation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueTotals)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform while the application is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Needs the application object, because the program folder is found from applicationDirPath.
    if (!setUpFiles()) {
        std::fprintf(stderr, "The program folder lacks the catalogue.\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Frees the game while the application still exists, rather than during static destruction.
    gMainGame.reset();
    return 0;
}
