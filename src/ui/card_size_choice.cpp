#include "ui/card_size_choice.h"

#include "foundation/app_config.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "layouts/layout_input.h"
#include "model/advice.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/window_metrics.h"
#include "play/commands/table.h"
#include "play/session/game_setup.h"
#include "rendering/card_images.h"
#include "rendering/card_size_file.h"
#include "rendering/cards.h"
#include "rendering/rotated_piles.h"

#include <cstdlib>

namespace {

constexpr const char* kPreference = "Preference";
constexpr const char* kCardSizeKey = "Card_Size";

void storeLetter(char letter)
{
    fnSetSetting(TSettingsStore::CardSizeLetter, std::string(1, letter));
}

// The size the choice settled on becomes the preference the next start reads, so that the first game of
// the next run loads its cards once, at this size, instead of at a stale size followed by the chosen one.
// The file is written only when its letter differs.
void keepChosenLetter()
{
    const std::string letter = fnTrimRight(fnGetSetting(TSettingsStore::CardSizeLetter));
    if (letter.empty())
        return;
    C_TIni file = fnSettingsFile();
    if (file.ReadString(kPreference, kCardSizeKey, "") != letter)
        file.WriteString(kPreference, kCardSizeKey, letter);
}

// The window as a layout run of the current game measures it: without the status-bar preference the
// table reaches the bottom of the client area.
TLayoutWindow measuredWindow()
{
    TLayoutWindow window = fnMeasureMainWindow();
    if (!fnStatusBarPreferred()) {
        window.StatusBarShown = false;
        window.StatusBarHeight = 0;
    }
    window.TableAreaTop = fnTableAreaTop();
    return window;
}

} // namespace

TAutoCardSizeEnv fnCurrentAutoCardSizeEnv()
{
    TAutoCardSizeEnv env;
    if (!gMainGame || !gMainGame->Cards) {
        env.ProgramClosing = true;
        return env;
    }
    TMainGame& game = *gMainGame;
    env.ProgramClosing = game.Closing == 1;
    // The chosen set decides, as it will when its cards load: the first game of a run is sized before any
    // card of the set has been loaded.
    env.CardSetScalable = fnChosenCardSetScalable();
    env.FaceImageLoaded = !gCardBitmaps[0].isNull();
    env.CurrentLetter = fnTrimRight(fnGetSetting(TSettingsStore::CardSizeLetter));
    env.OwnSize = fnTrimRight(game.Cards->ReadGameCardSize());
    env.LargePrint = game.Cards->LargePrint;
    env.Rules = gGameRules;

    const TLayoutWindow window = measuredWindow();
    env.Window.FormWidth = window.FormWidth;
    env.Window.FormHeight = window.FormHeight;
    env.Window.ClientWidth = window.ClientWidth;
    env.Window.ClientHeight = window.ClientHeight;
    env.Window.StatusBarHeight = window.StatusBarShown ? window.StatusBarHeight : 0;
    env.Window.TableAreaTop = window.TableAreaTop;

    env.StoreLetter = &storeLetter;
    // A trial size is laid out on a copy of the current layout input, so a trial neither loads card
    // images nor moves the piles on the table.
    env.LayoutAt = [base = fnGatherLayoutInput(window), largePrint = env.LargePrint](char letter) {
        storeLetter(letter);
        return fnProbeLayout(base, letter, largePrint);
    };
    env.ClearRotationCache = &fnClearRotationCache;
    env.ReloadCards = &fnReloadCardImages;
    env.RecalcTableLayout = &fnRecalcTableLayout;
    return env;
}

bool fnChosenCardSetScalable()
{
    return C_TCards::IsScalableCardSet(fnGetSetting(TSettingsStore::CardSet),
        fnGetSetting(TSettingsStore::HasAdditionalCardsSet) == "Y",
        fnGetSetting(TSettingsStore::HasCustomizedCardsSet) == "Y");
}

bool fnOfferResetCustomCardSizeForWindow()
{
    if (!gMainGame)
        return false;
    const int gameId = std::atoi(fnGetSetting(TSettingsStore::GameId).c_str());
    const TResetCardSizeHooks hooks {
        .AskYesNo =
            [gameId] {
                // The message box grows to show the whole question.
                constexpr int kGrowingMessage = 2;
                bool yes = false;
                fnShowAdviceOKCancel(kResetCardSizeCaption, kResetCardSizeText, fnCardSizeFilePath(), yes,
                    kGrowingMessage, fnCardSizeGameKey(gameId), kResetCardSizeAdviceSection);
                return yes;
            },
        .ClearHighlights =
            [] {
                if (gMainGame->Table)
                    gMainGame->Table->HighLightCards->ClearHighlights();
            },
        .AutoSelectCardSize = [] { fnAutoSelectCardSizeForWindow(); },
        .RepaintTable = [] { fnRepaintTable(true); },
    };
    C_TIni file(fnCardSizeFilePath());
    return fnOfferResetCustomCardSize(file, gameId, gMainGame->HighlightEnabled, hooks);
}

void fnReloadCardImages()
{
    if (gGameSetupHooks.ReloadCards)
        gGameSetupHooks.ReloadCards();
    else if (gMainGame && gMainGame->Cards)
        gMainGame->Cards->Load.ReloadCards(false);
}

bool fnAutoSelectCardSizeForWindow()
{
    TAutoCardSizeEnv env = fnCurrentAutoCardSizeEnv();
    if (env.ProgramClosing)
        return false;
    const bool result = fnAutoSelectCardSize(env);
    // A card set of fixed sizes keeps the size the set-up gave it; only a chosen size is kept.
    if (env.CardSetScalable)
        keepChosenLetter();
    // The trials laid out copies only: the piles are placed for the chosen size and the window now.
    fnRecalcTableLayout();
    return result;
}
