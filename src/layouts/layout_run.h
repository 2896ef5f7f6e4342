#pragma once

#include "layouts/layouts.h"

// The working state of one layout run, handed to the generic group layouts and to the special tableau
// layouts: the input, the frame values, the positions being written, the five codes (which a special
// layout may replace before it hands the table to the generic layouts) and the values that the generic
// layouts carry from one group to the next.
struct TLayoutRun {
    TLayoutRun(
        const C_TLayouts& layouts, const TLayoutInput& input, TLayoutFrame& frame, TPilePositions& positions);

    const C_TLayouts& Layouts;
    const TLayoutInput& In;
    TLayoutFrame& Frame;
    TPilePositions& Pos;

    TLayoutCode Stock;
    TLayoutCode Foundation;
    TLayoutCode Tableau;
    TLayoutCode Reserve;
    TLayoutCode Fifth;

    // The pile counts of the input, held within what each group can hold (a negative count is 0).
    int StockCount = 0;
    int FoundationCount = 0;
    int TableauCount = 0;
    int ReserveCount = 0;
    int FifthCount = 0;

    // Carried between the generic group layouts.
    int TableauGap = 0;
    int FoundationStep = 0;
    int TableauStartX = 0;

    // Set by a special layout that hands the table on to the generic layouts of the codes it wrote.
    bool ContinueWithGeneric = false;

    // Card size.
    int W() const { return In.CardWidth; }
    int H() const { return In.CardHeight; }
    // Rules parameter n.
    int Param(int n) const { return In.Rules[n]; }
    bool StockInUse() const { return Param(Rule::StockInUse) == 1; }
    bool WasteInUse() const { return Param(Rule::WasteInUse) == 1; }
};

// The generic group layouts (generic_layouts.cpp): the tableau, stock-group, foundation, reserve and
// fifth-group layouts of the run's codes, in that order.
void fnRunGenericGroupLayouts(TLayoutRun& run);
// True when the run's reserve layout asks for the overlap test and its last reserve overlaps a tableau
// pile widened by 85 pixels on each side; `startX` is then where the tableau row of a second run starts.
bool fnReserveOverlapsTableau(const TLayoutRun& run, int& startX);
// The step that game 133 in variant 3 adds after the generic layouts.
void fnAdjustSpecialGameVariant(TLayoutRun& run);

// A special tableau layout: a recipe that places every pile its games use.
using TSpecialLayoutRecipe = void (*)(TLayoutRun& run);

// True for the tableau numbers that name a special layout: 51 to 340, except 102 and 242.
bool fnIsSpecialLayoutNumber(int number);
// The recipe of a special number, or nullptr while this build has none for it.
TSpecialLayoutRecipe fnFindSpecialLayout(int number);
