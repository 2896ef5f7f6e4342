#pragma once

#include "layouts/layouts.h"
#include "layouts/pile_positions.h"
#include "model/game_rules.h"

#include <string>
#include <utility>
#include <vector>

// The sound-table checks every special tableau layout must pass, run on a fixture rules row: the
// layout number and the pile counts its games use, and what the recipe does on purpose.

struct TLayoutPile {
    TPileGroup Group;
    int Index;
};

struct TSpecialLayoutFixture {
    std::string What {}; // the games the row stands for, for the failure messages
    int Layout = 0;
    int StockGroupCount = 0;
    int FoundationCount = 0;
    int TableauCount = 0;
    int ReserveCount = 0;
    int FifthGroupCount = 0;
    bool Stock = false; // rules parameter 10
    bool Waste = false; // rules parameter 11
    // Further rules parameters the recipe reads (row count, deal counts, game id ...).
    std::vector<std::pair<int, int>> Rules {};
    // Piles the game uses that the recipe takes off the table on purpose.
    std::vector<TLayoutPile> Off {};
    // Pairs of piles the recipe places over each other on purpose.
    std::vector<std::pair<TLayoutPile, TLayoutPile>> Stacked {};
    // The card sizes at which the table is checked for overlaps.
    std::string Sizes = "ZYXSBMNL";
    // How the run places the table: a special layout that hands the table on to the generic layouts
    // ends as a generic run.
    TLayoutOutcome Outcome = TLayoutOutcome::Special;
};

// The fixture's rules record: its counts and flags, the tableau layout number (row 1) and its rules.
TGameRules fnSpecialLayoutRules(const TSpecialLayoutFixture& fixture);

// At window sizes 640x480, 1024x768 and 1920x1080 and every card size of the fixture: the run ends with
// the fixture's outcome, every pile the game uses is on the table unless the fixture takes it off, and no
// two placed piles overlap unless the fixture stacks them. At the card size the automatic choice
// picks, every placed pile lies inside the play area; at 1024x768 and larger some size must fit.
void fnExpectSoundSpecialLayout(const TSpecialLayoutFixture& fixture);
