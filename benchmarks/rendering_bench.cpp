#include "model/cards_table.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "play/session/play_hooks.h"
#include "play/session/startup.h"
#include "rendering/card_images.h"
#include "rendering/cards.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The default set "012" at size Z with a four-suit deck, the built art module of the program folder,
// and a data folder and cache folder of the run's own.
class DefaultSet {
public:
    DefaultSet()
    {
        qputenv("XDG_CACHE_HOME", mCache.path().toLocal8Bit());
        gDataFolder = mData.path().toStdString() + "/";
        fnResetSettings();
        fnSetSetting(TSettingsStore::CardSet, "012");
        fnSetSetting(TSettingsStore::CardSizeLetter, "Z");
        fnSetSetting(TSettingsStore::BackCard, "034");
        for (SettingField field :
            {TSettingsStore::HasCustomizedCardsSet, TSettingsStore::HasAdditionalCardsSet,
                TSettingsStore::HasCustomizedDeck, TSettingsStore::HasAdditionalDeck})
            fnSetSetting(field, "N");
        gGameRules.Clear();
        gGameRules.Values[Rule::SuitCount] = 4;
        fnFillCardsTable(gCardsTable);
        gGraphicsModule = fnLoadLibrary("QEL.RGF");
        fnInstallPlayHooks();
        gMainGame = std::make_unique<TMainGame>();
    }
    ~DefaultSet()
    {
        gMainGame.reset();
        fnFreeLibrary(gGraphicsModule);
        gGraphicsModule = 0;
    }
    DefaultSet(const DefaultSet&) = delete;
    DefaultSet& operator=(const DefaultSet&) = delete;

    bool ready() const { return gGraphicsModule != 0; }
    C_TCards& cards() { return *gMainGame->Cards; }

    void deleteStrip()
    {
        std::string name;
        if (cards().Cache.GetCacheFileName(name))
            fnDeleteFileQuiet(name);
    }

private:
    QTemporaryDir mData;
    QTemporaryDir mCache;
};

// The default set made from its JPEG sheet: decode, resample to size Z, cut, compose the indexes, joker,
// corner images and back.
void BM_LoadDefaultSetFromSheet(benchmark::State& state)
{
    DefaultSet set;
    if (!set.ready()) {
        state.SkipWithError("QEL.RGF is not in the program folder");
        return;
    }
    for (auto _ : state) {
        set.deleteStrip();
        benchmark::DoNotOptimize(set.cards().Load.LoadCardSet());
    }
}
BENCHMARK(BM_LoadDefaultSetFromSheet)->Unit(benchmark::kMillisecond);

// The default set read back from its strip in the card-image cache (with the corner images and back).
void BM_LoadDefaultSetFromCache(benchmark::State& state)
{
    DefaultSet set;
    if (!set.ready()) {
        state.SkipWithError("QEL.RGF is not in the program folder");
        return;
    }
    set.cards().Load.LoadCardSet();
    set.cards().Cache.SaveCache();
    for (auto _ : state)
        benchmark::DoNotOptimize(set.cards().Load.LoadCardSet());
}
BENCHMARK(BM_LoadDefaultSetFromCache)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
