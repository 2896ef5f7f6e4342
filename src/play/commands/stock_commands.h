#pragma once

#include <string_view>

// The stock commands of the move executor: a click on the stock deals cards to the waste (target
// "Mazzo_Vis") or to the third stock pile (any other name beginning "Mazzo"), turns the waste over into
// the stock when the stock is empty and a pass is left, or hands the redeal to the game's redeal object.
// A turn-over or redeal takes two calls: the press only shows the pressed stock (TMainGame.StockPressed
// becomes 1); the call made on the release finds StockPressed at 1 and does the work.

struct TStockCommandResult {
    // Something happened (also the press that only shows the pressed stock).
    bool Moved = false;
    // The command refused at once: the executor returns false without its closing steps.
    bool ReturnAtOnce = false;
    // The last card dealt, or the stock's top after a turn-over; 0 when none.
    int Card = 0;
};

// Runs the stock command named by the target. The executor's closing steps follow unless ReturnAtOnce.
TStockCommandResult fnRunStockCommand(std::string_view target);

// True when the waste may be turned over now: the stock is empty, the waste holds at least two cards and
// a pass is left (rules parameter 16 is -1, or TMainGame.StockPass is below it).
bool fnCanTurnWasteOver();

// True when the game's redeal object would take a stock click now (redeal kind above 0, a pass left, and
// the stock empty or the kind one that redeals at any time).
bool fnStockClickRedeals();
