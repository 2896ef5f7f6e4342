/*
 * Builds a playable table without a window by filling the program's global state in stages:
 * folders and settings first, then the art module and main game, then a headless deal, and last
 * the card images, surfaces, layout and background. A failed load ends the set-up at once with
 * false, leaving the globals set so far as they are. On success the state outlives the call, and
 * the benchmarks draw from it directly.
 */
#include "bench_table.h"

#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "layouts/layout_input.h"
#include "model/cards_table.h"
#include "model/catalogue.h"
#include "model/main_game.h"
#include "platform/message_box.h"
#include "play/session/background.h"
#include "play/session/game_setup.h"
#include "play/session/headless_game.h"
#include "play/session/play_hooks.h"
#include "play/session/startup.h"
#include "rendering/cards.h"
#include "rendering/surfaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <string>

bool fnSetUpBenchTable(int gameId, const char* sizeLetter, int width, int height)
{
    const QString program
        = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath();
    fnSetProgramFolder(program.toStdString() + "/");
    // Static because QTemporaryDir deletes its folder when destroyed, while gDataFolder goes on
    // naming it after this function returns.
    static QTemporaryDir data;
    gDataFolder = data.path().toStdString() + "/";
    // Answers every message with Ok, so no box waits for a user during an unattended run.
    setMessagePresenter([](const TMessageRequest&) { return TMessageResult::Ok; });
    fnResetSettings();
    fnSetSetting(TSettingsStore::CardSet, "012");
    fnSetSetting(TSettingsStore::CardSizeLetter, sizeLetter);
    fnSetSetting(TSettingsStore::BackCard, "034");
    fnFillCardsTable(gCardsTable);
    gGraphicsModule = fnLoadLibrary("QEL.RGF");
    fnInstallPlayHooks();
    gMainGame = std::make_unique<TMainGame>();
    std::string reason;
    // Short-circuit order matters: the deal is tried only once the module is loaded and the
    // catalogue rows are built.
    if (gGraphicsModule == 0 || !fnBuildCatalogueRows() || !fnDealGameHeadless(gameId, "1234567", reason))
        return false;
    gMainGame->Cards->ApplyCardSize();
    if (!gMainGame->Cards->Load.LoadCardSet())
        return false;
    // Captures by value, since the hook stays installed after the parameters are gone. Client,
    // form and screen get equal sizes, so 1280 x 800 leaves no room for borders.
    gGameSetupHooks.MeasureWindow = [width, height] {
        TLayoutWindow window;
        window.ClientWidth = window.FormWidth = window.ScreenWidth = width;
        window.ClientHeight = window.FormHeight = window.ScreenHeight = height;
        return window;
    };
    fnResizeWindowSurface(width, height);
    fnSetTableBufferSize(width, height);
    fnRecalcTableLayout();
    C_TBackground background;
    background.PaintBackground(gBackgroundBitmap, 0, "", false, 0, 0);
    fnSetFlag(kFlagGameInProgress, true);
    return true;
}
