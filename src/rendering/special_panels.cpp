#include "rendering/special_panels.h"

#include "foundation/card_sizes.h"
#include "foundation/program_state.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/sum_puzzles.h"
#include "play/special/calculation_games.h"
#include "play/special/cribbage_rounds.h"
#include "play/special/cycle_games.h"
#include "play/special/poker_panel.h"
#include "play/special/sum_panels.h"
#include "rendering/note_boxes.h"
#include "rendering/table_notes.h"
#include "rendering/table_support.h"
#include "rules/counter_panels.h"
#include "rules/next_rank_panels.h"
#include "rules/pile_labels.h"
#include "rules/poker_scoring.h"

// The sixteen court cards puzzle has no panel at all.

namespace {

// The space between the partial score's box and the tableau below it, and between the cards and the hint.
constexpr int kPartialScoreGap = 15;
constexpr int kBoxPadding = 5;
constexpr int kHintPadding = 10;
constexpr int kPointStep = 3;

// A white box of the given width and the caption line's height with the text at its top-left corner.
void drawTextBox(int x, int y, int width, std::string_view text)
{
    fnDrawWhiteBox(x, y, x + width, y + fnCaptionLineHeight());
    fnDrawNoteText(x, y, text);
}

} // namespace

void fnShowPartialScoreBox(std::string_view cards)
{
    const int h = fnCaptionLineHeight();
    const std::string text
        = " Partial Score: " + std::to_string(fnThreeCardPoints(cards, kPointStep)) + "    (max score = 9)";
    const int width = fnNoteTextWidth(text) + kBoxPadding;
    // Centred over the first three tableau piles.
    const int left = gFilaX[0] + (gFilaX[2] + gCardWidth - gFilaX[0] - width) / 2;
    drawTextBox(left, gFilaY[0] - (h + kPartialScoreGap), width, text);
    if (gMainGame == nullptr)
        return;
    // The two-line hint under the third stock-group pile, where the hand's cards go.
    const int hintWidth = fnNoteTextWidth("to transfer the cards.") + kHintPadding;
    const int hintLeft = gMainGame->StockFaceX[2] - (hintWidth - gCardWidth) / 2 + 1;
    const int hintTop = gFilaY[0] + gCardHeight + kPartialScoreGap;
    drawTextBox(hintLeft, hintTop, hintWidth, " Click on the Waste");
    drawTextBox(hintLeft, hintTop + h, hintWidth, " to transfer the cards.");
}

void fnMarkGameNumberPiles() { }
void fnPlaceCribbagePanels()
{
    if (gCribbageHooks.PlacePanels)
        gCribbageHooks.PlacePanels();
}

void fnDrawSpecialGamePanels()
{
    const int id = fnCurrentGameId();
    const int p91 = gGameRules[Rule::FoundationBuildCode];
    switch (id) {
    case GameId::PokerSquares:
    case GameId::PokerSquaresVariant:
        fnDrawPokerPanel();
        fnScorePokerHands(-1);
        return;
    case GameId::Calculation:
    case GameId::BetsyRoss:
        fnDrawFoundationNextRankLabels();
        return;
    case GameId::FourOfEachRank:
        fnDrawFoundationNextRankBox();
        return;
    case GameId::SevensRow:
        fnDrawRoundCounterPanel();
        return;
    default:
        break;
    }
    if (p91 == 72 || p91 == 75 || p91 == 241) {
        if (gMainGame)
            gMainGame->JokerCaptionCard = -1;
        fnShowJokerCaption();
        return;
    }
    switch (id) {
    case GameId::Clock:
        fnDrawPileNumberLabels(TPileKind::Tableau);
        // A king shown on the kings' pile by the deal goes on under it; the redraw has drawn the table
        // first, and the cycle redraws only the piles it turns.
        if (fnGetFlag(kFlagGameInProgress))
            fnContinueCardCycle(12);
        return;
    case GameId::AscendingColumns:
        fnDrawTableauCardCounts();
        return;
    case GameId::PlayThroughClock:
        fnDrawPileNumbersWithKingMark();
        return;
    case GameId::FourSums:
        fnDrawSumPanels();
        return;
    case GameId::FiveCardSum:
        fnDrawSumTargetPanel();
        return;
    case GameId::Baccarat:
        fnShowPartialScoreBox(gFilaPiles.line(0) + gFilaPiles.line(1) + gFilaPiles.line(2));
        return;
    case GameId::ChosenSuitFoundations:
        fnDrawSuitPanel(gMainGame ? gMainGame->GameValue1 : 0);
        return;
    case GameId::LabelledFoundations:
        fnDrawFoundationSuitLabels(-1);
        return;
    default:
        break;
    }
    if (gGameRules[Rule::TableauLayout] == 172) {
        const int x = gFilaX[5] + gCardWidth + 5;
        const int y = gFilaY[5] + gCardHeight / 2;
        fnDrawWhiteArrow(x, y, x + 20);
        return;
    }
    switch (id) {
    case GameId::Cribbage:
        fnDrawCribbageCaptions();
        return;
    case GameId::ReversibleColumns:
        fnDrawAscendingLabels();
        return;
    case GameId::SuitRowClock:
        fnDrawTenPileNumbers();
        return;
    case GameId::TowerOfPisa:
        fnDrawSuitNumberLabels();
        return;
    case GameId::GridRunsOfFive:
        fnDrawStockGroupCounter();
        return;
    case GameId::SixteenCourtCards:
        fnMarkGameNumberPiles();
        return;
    case GameId::CapacityPiles:
        fnDrawPileCapacityCounters(!fnStockGroupLine(kWasteLine).empty());
        return;
    case GameId::FoundationCardCounts:
        fnDrawFoundationCardCounts();
        return;
    case GameId::DiminishingReserves:
        fnDrawReserveModePanels();
        return;
    default:
        return;
    }
}
