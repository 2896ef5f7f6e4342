/*
 * Connects the model, drawing and scoring layers to the play layer by filling their tables of
 * functions, so that those layers need not include play code. Installing stores functions and runs
 * none of the steps, which is why it can and must come before a game object exists. The installed
 * steps look up the game object, its scroll bar and its table each time they run, and do nothing
 * or answer false when one is absent.
 */
#include "play/session/play_hooks.h"

#include "layouts/layouts.h"
#include "model/main_game.h"
#include "play/commands/table.h"
#include "play/deal/redeal.h"
#include "play/moves/tableau_fill.h"
#include "play/session/background.h"
#include "play/session/game_end.h"
#include "play/session/game_setup.h"
#include "play/session/scroll_bar.h"
#include "play/session/startup.h"
#include "play/special/calculation_games.h"
#include "play/special/cribbage_rounds.h"
#include "play/special/cycle_games.h"
#include "rendering/cards.h"
#include "rendering/next_rank_panels.h"
#include "rendering/poker_panel.h"
#include "rendering/status_bar.h"
#include "rendering/sum_panels.h"
#include "rendering/table_drawing_hooks.h"
#include "rendering/table_notes.h"
#include "rules/score_hooks.h"

namespace {

// The king pile of the clock game, whose cycle a full redraw takes on.
constexpr int kClockKingPile = 12;

// The deleter is made here, where the class is complete, and travels with the pointer, so the
// owner can free the part without seeing its definition.
template <class T> TGamePart<T> newPart()
{
    return TGamePart<T>(new T(), [](T* part) { delete part; });
}

// Looked up at each use, since the game object is made after the hooks and may later be replaced.
C_TScrollBar* scrollBar()
{
    return gMainGame ? gMainGame->ScrollBar.get() : nullptr;
}

C_TTable* table()
{
    return gMainGame ? gMainGame->Table.get() : nullptr;
}

void installGameParts()
{
    fnSetGamePartsMaker({
        .Cards = newPart<C_TCards>,
        .Table = newPart<C_TTable>,
        .Layouts = newPart<C_TLayouts>,
        .Redeal = newPart<C_TRedeal>,
        .StatusBar = newPart<C_TStatusBar>,
        .Background = newPart<C_TBackground>,
        .ScrollBar = newPart<C_TScrollBar>,
    });
}

void installTableDrawingHooks()
{
    // Assigns the whole table at once, so a hook set earlier is lost; a caller with hooks of its
    // own sets them afterwards.
    gTableDrawingHooks = {
        .TableCanScroll = [] { return scrollBar() && scrollBar()->TableCanScroll(); },
        .ScrollToTop =
            [] {
                if (C_TScrollBar* bar = scrollBar()) {
                    // Position is set first because ApplyScrollPosition reads it; without a
                    // repaint, only the offset and the scrolled pile positions follow.
                    bar->Position = 0;
                    bar->ApplyScrollPosition(false, false);
                }
            },
        .UpdateScrollBar =
            [] {
                if (C_TScrollBar* bar = scrollBar())
                    bar->UpdateScrollBar();
            },
        .DiscardSelection =
            [] {
                if (table() && table()->PointAndClick)
                    table()->PointAndClick->DiscardSelection();
            },
        .IsTakeableCard =
            [](std::string_view pileName, int card, int& angle, int& covered) {
                // The tests stop at the first missing object, so angle and covered then keep the
                // values the caller passed in.
                return table() && table()->MouseOverCard
                    && table()->MouseOverCard->IsTakeableCard(pileName, card, angle, covered);
            },
        .RepaintTable = [](bool useBackground) { fnRepaintTable(useBackground); },
        .ShowOperatorLists = [] { fnShowOperatorListBoxes(1); },
        .ContinueClockCycle = [] { fnContinueCardCycle(kClockKingPile); },
        .PlaceCribbagePanels =
            [] {
                if (gCribbageHooks.PlacePanels)
                    gCribbageHooks.PlacePanels();
            },
        .MeasureWindow
        = [] { return gGameSetupHooks.MeasureWindow ? gGameSetupHooks.MeasureWindow() : TLayoutWindow {}; },
        .BlackRibbonShown =
            [] {
                // Both queries must be installed and the ribbon visible before its scheme is
                // compared; otherwise the answer is false.
                return gStartUpHooks.RibbonVisible && gStartUpHooks.RibbonVisible()
                    && gStartUpHooks.RibbonColorScheme && gStartUpHooks.RibbonColorScheme() == "Black";
            },
    };
}

void installScoreHooks()
{
    gScoreHooks = {
        .EndLostGame =
            [] {
                // The game is ended before the table is shown bare.
                fnEndGame();
                fnShowBareTable();
            },
        .DrawColumnSumPanel = fnDrawColumnSumPanel,
        .DrawFoundationNextRankLabels = fnDrawFoundationNextRankLabels,
        .DrawFoundationNextRankBox = fnDrawFoundationNextRankBox,
        .ShowJokerCaption = fnShowJokerCaption,
        .DrawPokerPanelTexts = fnDrawPokerPanelTexts,
        .InvertHandCards = fnInvertHandCards,
        .Pause = fnAutomaticPause,
    };
}

} // namespace

void fnInstallPlayHooks()
{
    // The three calls fill separate tables and do not depend on each other's order.
    installGameParts();
    installTableDrawingHooks();
    installScoreHooks();
}
