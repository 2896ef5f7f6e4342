#pragma once

#include "model/game_rules.h"

// The spacings that come with a card size: how far the cards of a fanned pile step, the gaps of
// side-by-side piles, of grid layouts and of tableau slots. They depend on the size letter, on the large
// print of the card set, on the fan styles of the game and on the main window.
struct TFanOffsets {
    int FaceUp = 0;
    int FaceDown = 0;
    int FaceUpH = 0;
    int FaceDownH = 0;
    int Style6FaceUp = 0;
    int Style6FaceDown = 0;
    int Fixed = 3;
    int SideBySideGap = 6;
    int GridGapX = 0;
    int GridGapY = 0;
    int TableauSlotGap = 0;
};

// What the spacings are computed from besides the size letter: the window's outer width (grid gaps) and
// client width (tableau slot gap).
struct TFanContext {
    bool LargePrint = false;
    int FormWidth = 0;
    int ClientWidth = 0;
};

// The spacings of a size letter for the game of the rules record (fan styles in parameters 3 to 6, the
// game id in parameter 57). A letter that names no card size gives the start values and zero gaps.
TFanOffsets fnComputeFanOffsets(char letter, const TGameRules& rules, const TFanContext& context);

// The shadow below a card: how far it reaches below a card of the given height when shadows are on (0
// when off), and the drag shadow, half of it.
struct TCardShadow {
    int Extent = 0;
    int DragShadowSize = 0;
};
TCardShadow fnCardShadowFor(int cardHeight, bool shadowsOn);
