#include "rendering/special_panels.h"

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/note_boxes.h"
#include "engine/pile_geometry.h"
#include "engine/pile_model.h"
#include "engine/table_notes.h"
#include "rendering/table_support.h"
#include "rules/info_panels.h"
#include "rules/poker_scoring.h"

// Each panel below is a stand-in that draws nothing until its game's procedures are written.

void fnDrawPokerPanel() { }
void fnDrawRoundCounterPanel() { }
void fnDrawPileNumberLabels(int) { }
void fnContinueCardCycle(int) { }
void fnDrawTableauCardCounts() { }
void fnDrawSumPanels() { }
void fnDrawSumTargetPanel() { }
void fnShowPartialScoreBox(std::string_view) { }
void fnDrawSuitPanel(DrawSurface, int) { }
void fnDrawFoundationSuitLabels(int) { }
void fnDrawCribbageCaptions(DrawSurface) { }
void fnDrawAscendingLabels() { }
void fnDrawTenPileNumbers() { }
void fnDrawSuitNumberLabels() { }
void fnDrawStockGroupCounter() { }
void fnMarkGameNumberPiles() { }
void fnDrawPileCapacityCounters(bool) { }
void fnDrawFoundationCardCounts() { }
void fnShowOperatorListBoxes(int) { }
void fnPlaceCribbagePanels() { }

void fnDrawSpecialGamePanels(DrawSurface surface)
{
    const int id = fnCurrentGameId();
    const int p91 = gGameRules[Rule::FoundationBuildCode];
    switch (id) {
    case 9:
    case 59:
        fnDrawPokerPanel();
        fnScorePokerHands(0, -1);
        return;
    case 10:
    case 50:
        fnDrawFoundationNextRankLabels();
        return;
    case 93:
        fnDrawFoundationNextRankBox();
        return;
    case 23:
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
    case 40:
        fnDrawPileNumberLabels(4);
        fnContinueCardCycle(12);
        return;
    case 42:
        fnDrawTableauCardCounts();
        return;
    case 56:
        fnDrawPileNumberLabels(4);
        return;
    case 57:
        fnDrawSumPanels();
        return;
    case 58:
        fnDrawSumTargetPanel();
        return;
    case 64:
        fnShowPartialScoreBox(
            fnStockGroupLine(kStockLine) + fnStockGroupLine(kWasteLine) + fnStockGroupLine(kThirdStockLine));
        return;
    case 65:
        fnDrawSuitPanel(surface, gMainGame ? gMainGame->GameValue1 : 0);
        return;
    case 68:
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
    case 76:
        fnDrawCribbageCaptions(surface);
        return;
    case 79:
        fnDrawAscendingLabels();
        return;
    case 100:
        fnDrawTenPileNumbers();
        return;
    case 121:
        fnDrawSuitNumberLabels();
        return;
    case 127:
        fnDrawStockGroupCounter();
        return;
    case 128:
        fnMarkGameNumberPiles();
        return;
    case 133:
        fnDrawPileCapacityCounters(!fnStockGroupLine(kWasteLine).empty());
        return;
    case 135:
        fnDrawFoundationCardCounts();
        return;
    case 144:
        fnDrawReserveModePanels();
        return;
    default:
        return;
    }
}
