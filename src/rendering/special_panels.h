#pragma once

#include "rendering/pile_drawing.h"

// The information panels and captions that some games draw over their table after a full redraw. The table
// renderer dispatches to these by game id; each is a stand-in that draws nothing until its game's
// procedures are written.

void fnDrawPokerPanel();
void fnDrawRoundCounterPanel();
void fnDrawPileNumberLabels(int count);
void fnContinueCardCycle(int step);
void fnDrawTableauCardCounts();
void fnDrawSumPanels();
void fnDrawSumTargetPanel();
void fnShowPartialScoreBox(std::string_view cards);
void fnDrawSuitPanel(DrawSurface surface, int value);
void fnDrawFoundationSuitLabels(int start);
void fnDrawCribbageCaptions(DrawSurface surface);
void fnDrawAscendingLabels();
void fnDrawTenPileNumbers();
void fnDrawSuitNumberLabels();
void fnDrawStockGroupCounter();
void fnMarkGameNumberPiles();
void fnDrawPileCapacityCounters(bool wasteNotEmpty);
void fnDrawFoundationCardCounts();
void fnDrawReserveModePanels();
void fnShowOperatorListBoxes(int mode);
void fnPlaceCribbagePanels();

// Runs the game's panel after a full redraw (the dispatch by game id).
void fnDrawSpecialGamePanels(DrawSurface surface);
