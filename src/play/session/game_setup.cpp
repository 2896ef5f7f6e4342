/*
 * Brings the rules, the card size and the pile positions in line with the game in the settings
 * store, then lays out and paints its table. fnSetupGame loads the rules first, because the size
 * class and the suit count that decide about the card images come from them, and leaves every pile
 * unplaced. fnRecalcTableLayout later measures the window and fills in real positions, and the
 * repaint runs it before drawing. Window work goes through gGameSetupHooks; an empty hook is
 * skipped or replaced by a default, so the same code runs without a window.
 */
#include "play/session/game_setup.h"

#include "foundation/app_config.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "layouts/layouts.h"
#include "model/catalogue.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/undo_snapshots.h"
#include "model/window_metrics.h"
#include "play/commands/table.h"
#include "rendering/cards.h"
#include "rendering/pile_drawing.h"
#include "rendering/table_erase.h"

TGameSetupHooks gGameSetupHooks;

namespace {

constexpr const char* kPreference = "Preference";

// Calling an empty std::function throws, so a hook that was not installed is passed over.
template <typename F> void call(const F& hook)
{
    if (hook)
        hook();
}

bool isOneOf(const std::string& letter, std::initializer_list<const char*> letters)
{
    for (const char* l : letters)
        if (letter == l)
            return true;
    return false;
}

int screenWidth()
{
    return gGameSetupHooks.ScreenWidth ? gGameSetupHooks.ScreenWidth() : fnScreenWidth();
}

// The new letter of the first rule of the forced choice that applies; empty when none applies.
std::string forcedLetter(int w, int c, const std::string& l, const std::string& k)
{
    // The first match wins, so the narrow limits must stand before the wide ones. For w = 800 and
    // c = 2 the 650 test fails and the 810 test gives "M"; put after the 1100 test it would never
    // be reached.
    const bool sizeS = l == "S" || k == "S";
    const bool sizeX = l == "X" || k == "X";
    if (c == 1 && w < 650)
        return "M";
    if (c == 2 && w < 650)
        return "N";
    if (c == 2 && w < 810)
        return "M";
    if (c == 3 && w < 810)
        return "N";
    // At w = 1000 and c = 2 a current "S" or "X" becomes "B"; another letter already fits, and the
    // empty result leaves it alone.
    if (c == 2 && w < 1100)
        return l == "S" || l == "X" ? "B" : "";
    if (c == 3 && w < 1100)
        return "M";
    if (w < 650 && (sizeS || sizeX))
        return "B";
    // Classes 2 and 3 have returned by now at this width, so "S" is the answer for the remaining
    // classes only.
    if (w < 810 && sizeX)
        return c == 1 ? "B" : "S";
    if (w < 810 && c == 1 && (sizeS || sizeX))
        return "B";
    return "";
}

} // namespace

TLayoutWindow fnMeasureMainWindow()
{
    if (gGameSetupHooks.MeasureWindow)
        return gGameSetupHooks.MeasureWindow();
    TLayoutWindow window;
    window.ClientWidth = kHeadlessClientWidth;
    window.ClientHeight = kHeadlessClientHeight;
    window.FormWidth = kHeadlessClientWidth;
    window.FormHeight = kHeadlessClientHeight;
    window.ScreenWidth = kHeadlessClientWidth;
    window.ScreenHeight = kHeadlessClientHeight;
    window.TableAreaTop = fnTableAreaTop();
    return window;
}

bool fnLoadGameRules()
{
    // Cleared before loading, so that a failed load does not leave the previous game's rules in
    // force.
    gGameRules.Clear();
    if (!fnLoadGameParameters())
        return false;
    if (gMainGame) {
        gMainGame->PokerPanelX = -1;
        // The id stays -1 when the setting does not read as a number.
        int id = -1;
        fnTryStrToInt(fnGetSetting(TSettingsStore::GameId), id);
        gMainGame->LoadPileHints(id);
    }
    return true;
}

void fnSetCardSizeSetting(const std::string& letter)
{
    fnSetSetting(TSettingsStore::HasCustomizedCardsSet, "N");
    fnSetSetting(TSettingsStore::HasAdditionalCardsSet, "N");
    fnSetSetting(TSettingsStore::CardSizeLetter, letter);
    // A scalable set is drawn at the new size itself, so only the letter changes and the chosen
    // set stays.
    if (gMainGame && gMainGame->ScalableCardSet == 1)
        return;
    if (letter == "M" || letter == "N")
        fnSetSetting(TSettingsStore::CardSet, "003");
    else
        fnSetSetting(TSettingsStore::CardSet, fnDeviceColorCount(nullptr) > 256 ? "012" : "003");
}

// Works in two directions. While the screen is too narrow for the game, the player's choice is put
// aside once and a smaller letter takes its place; at the first game that forces nothing, the
// saved choice comes back and the saved copies are emptied.
void fnChooseSetupCardSize(int w, int c)
{
    const std::string l = fnGetSetting(TSettingsStore::CardSizeLetter);
    const std::string k = fnGetSetting(TSettingsStore::SavedCardSizeLetter);
    const bool sizeS = l == "S" || k == "S";
    // The saved letter k counts as well as the current l, because after a first reduction only k
    // still holds the large size. With w = 800, c = 1, l = "B" and k = "S" the choice stays forced
    // at "B"; testing l alone would restore "S" on a screen too narrow for it.
    const bool forced = (c == 1 && w < 650) || (c == 2 && w < 1100) || (c == 3 && w < 1100)
        || (w < 650 && sizeS) || (w < 810 && c == 1 && sizeS) || (w < 810 && (l == "X" || k == "X"));
    C_TIni file = fnSettingsFile();

    if (forced) {
        const bool keep = isOneOf(l, {"B", "S", "X"}) || (w < 1100 && c == 3) || (w < 650 && c == 2);
        // Saved only while nothing is saved yet. With "S" at w = 800, a class 2 game saves "S" and
        // sets "M"; a class 3 game after it sets "N" and must not overwrite the saved "S" with
        // "M".
        if (keep && k.empty()) {
            fnSetSetting(TSettingsStore::SavedCardSizeLetter, l);
            fnSetSetting(TSettingsStore::SavedCardSet, fnGetSetting(TSettingsStore::CardSet));
            fnSetSetting(
                TSettingsStore::SavedCustomizedCardsSet, fnGetSetting(TSettingsStore::HasCustomizedCardsSet));
            fnSetSetting(
                TSettingsStore::SavedAdditionalCardsSet, fnGetSetting(TSettingsStore::HasAdditionalCardsSet));
            file.WriteString(kPreference, "Customized_Cards_Set_Old_Big",
                file.ReadString(kPreference, "Customized_Cards_Set", ""));
            file.WriteString(kPreference, "Additional_Cards_Set_Old_Big",
                file.ReadString(kPreference, "Additional_Cards_Set", ""));
        }
        const std::string letter = forcedLetter(w, c, l, k);
        if (!letter.empty() && letter != l)
            fnSetCardSizeSetting(letter);
        return;
    }

    // A saved card set that is not blank marks a choice waiting to be restored. Emptying the
    // copies below lets the next forced game save afresh.
    if (!fnTrimRight(fnGetSetting(TSettingsStore::SavedCardSet)).empty()) {
        fnSetSetting(TSettingsStore::CardSizeLetter, k);
        fnSetSetting(TSettingsStore::CardSet, fnGetSetting(TSettingsStore::SavedCardSet));
        fnSetSetting(
            TSettingsStore::HasCustomizedCardsSet, fnGetSetting(TSettingsStore::SavedCustomizedCardsSet));
        fnSetSetting(
            TSettingsStore::HasAdditionalCardsSet, fnGetSetting(TSettingsStore::SavedAdditionalCardsSet));
        file.WriteString(kPreference, "Customized_Cards_Set",
            file.ReadString(kPreference, "Customized_Cards_Set_Old_Big", ""));
        file.WriteString(kPreference, "Additional_Cards_Set",
            file.ReadString(kPreference, "Additional_Cards_Set_Old_Big", ""));
        file.WriteString(kPreference, "Customized_Cards_Set_Old_Big", "");
        file.WriteString(kPreference, "Additional_Cards_Set_Old_Big", "");
        fnSetSetting(TSettingsStore::SavedCardSizeLetter, "");
        fnSetSetting(TSettingsStore::SavedCardSet, "");
        fnSetSetting(TSettingsStore::SavedCustomizedCardsSet, "");
        fnSetSetting(TSettingsStore::SavedAdditionalCardsSet, "");
    }
    call(gGameSetupHooks.EnableCustomize);
}

bool fnSetupGame()
{
    if (!gMainGame)
        return false;
    TMainGame& game = *gMainGame;
    const bool autoSize = fnSettingsFile().ReadString(kPreference, "Automatic_Card_Size", "Y") == "Y";
    if (!fnLoadGameRules())
        return false;

    // Taken before the size choice, so that the comparison below notices a letter changed by it.
    const std::string oldLetter = fnGetSetting(TSettingsStore::CardSizeLetter);
    // The hook is asked only while the value is 0; a yes is kept and not asked again here.
    if (game.ScalableCardSet == 0 && gGameSetupHooks.IsScalableCardSet)
        game.ScalableCardSet = gGameSetupHooks.IsScalableCardSet() ? 1 : 0;
    if (autoSize && game.ScalableCardSet == 0)
        fnChooseSetupCardSize(screenWidth(), gGameRules[Rule::CardSizeClass]);

    // The first game of a run finds no card images loaded yet, whatever the size letter says.
    if (fnGetSetting(TSettingsStore::CardSizeLetter) != oldLetter
        || game.LoadedSuitCount != gGameRules[Rule::SuitCount] || gCardWidth == 0) {
        if (gGameSetupHooks.ReloadCards)
            gGameSetupHooks.ReloadCards();
        else
            game.Cards->ApplyCardSize();
        game.LoadedSuitCount = static_cast<std::int16_t>(gGameRules[Rule::SuitCount]);
    }

    // Every pile is unplaced until the next layout.
    TLayoutResult unplaced;
    C_TLayouts::ResetPilePositions(unplaced.Positions);
    // The scroll offset goes along unchanged, so that resetting the positions does not also scroll
    // the table.
    unplaced.ScrollOffset = game.ScrollOffset;
    fnApplyLayoutResult(unplaced);

    fnEnableAutoplayButtons(gGameRules[Rule::AutoplayAvailable] != 0);
    fnEnableSaveButton(gGameRules[Rule::NoSaveNoUndo] != 1);
    fnEnableUndoRedoButtons(gGameRules[Rule::NoSaveNoUndo] != 1);
    return true;
}

void fnRecalcTableLayout()
{
    if (!gMainGame)
        return;
    TMainGame& game = *gMainGame;
    TLayoutWindow window = fnMeasureMainWindow();
    // A status bar the player has switched off must take no height from the table, whatever was
    // measured.
    if (!fnStatusBarPreferred()) {
        window.StatusBarShown = false;
        window.StatusBarHeight = 0;
    }
    window.TableAreaTop = fnTableAreaTop();
    game.Cards->ComputeFanOffsets(window.FormWidth, window.ClientWidth);
    const TLayoutInput input = fnGatherLayoutInput(window);
    fnApplyLayoutResult(game.Rules->Layouts->BuildLayout(input));

    // One foundation with an angle other than 0 makes the whole layout rotated. The tutor is then
    // switched off in the rules record itself, and stays off until the rules are loaded again.
    game.RotatedLayout = 0;
    for (int i = 0; i < gGameRules[Rule::FoundationCount]; ++i)
        if (game.GetFoundationAngle(i) != 0)
            game.RotatedLayout = 1;
    if (game.RotatedLayout == 1)
        gGameRules.Set(Rule::TutorAvailable, 0);
    fnCheckRotatedFoundations();
}

void fnResizeTableBuffers()
{
    if (!gMainGame)
        return;
    TMainGame& game = *gMainGame;
    // Highlighting is off while the bars move and then returns to its former value, which may
    // itself have been off.
    const std::uint8_t kept = game.HighlightEnabled;
    game.HighlightEnabled = 0;
    game.Table->HighLightCards->ClearHighlights();
    call(gGameSetupHooks.LayoutStatusBar);
    call(gGameSetupHooks.PlaceScrollBar);
    call(gGameSetupHooks.PlaceScoreTimePanel);
    game.HighlightEnabled = kept;
}

bool fnRepaintTableEx(bool useBackground, bool& doesNotFit)
{
    doesNotFit = false;
    if (!gMainGame)
        return false;
    // The selection is dropped before the piles get new positions.
    gMainGame->Table->PointAndClick->DiscardSelection();
    fnRecalcTableLayout();
    // Without a paint hook the table is erased even when a background was asked for, so old cards
    // do not remain under the new ones.
    if (useBackground && gGameSetupHooks.PaintBackground)
        gGameSetupHooks.PaintBackground();
    else
        fnEraseTable(DrawSurface::BackBuffer);
    fnRedrawTable(DrawSurface::BackBuffer, false, true, doesNotFit);
    fnFlipBackBuffer();
    // The back buffer has already been shown, so the selected cards are drawn on both surfaces to
    // keep them alike.
    fnDrawSelectedCards(DrawSurface::BackBuffer, false);
    fnDrawSelectedCards(DrawSurface::MainWindow, true);
    gMainGame->ProcessPaintMessages();
    return true;
}

bool fnRepaintTable(bool useBackground)
{
    bool doesNotFit = false;
    return fnRepaintTableEx(useBackground, doesNotFit);
}

void fnInvalidateMainWindow()
{
    // The window's paint shows the back buffer: the whole table area is brought up to date and shown.
    fnFlipBackBuffer();
    if (gMainGame)
        gMainGame->ProcessPaintMessages();
}

void fnRefreshMainForm()
{
    call(gGameSetupHooks.RefreshMainForm);
}
