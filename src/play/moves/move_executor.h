#pragma once

#include <string_view>

// The move executor: the one routine that changes the table during play. Every dropped card, automatic
// move, stock click and deal command ends here. It moves the card (for a tableau target with the cards
// lying on it when a run is dragged) into the named pile, or runs the named command, stores one undo step
// first, draws the result, plays the event sound, counts the move, updates the score, runs the game's own
// follow-ups and sets the game-won flag. True when something moved.
//
// Targets, tested in this order: a stock command (name beginning "Mazzo"), a foundation ("Dest" + n or
// "Dest_Autoplay" + nn), a tableau pile ("Fila" + n), a reserve ("Appogg" + n), the third stock pile
// ("Waste"), the waste ("Stock02"), a deal command ("Add_Tableau..", "Add_Reserve..", "Fill_Tableaus",
// "Add_Tableaus_Last"; only while the stock holds cards), a selection discard ("Selezionate_Dest",
// "Selezionate_Dest_Deck", "Selezionate_Reserve"), "Selezionate_Fila" and "Stock_To_Pile_Monte_Carlo".
// A name that matches none moves nothing, but the closing steps still run.
bool fnMoveToPile(int card, std::string_view target);

// The stock command that deals to the third stock pile, or redeals.
inline constexpr std::string_view kRedealTarget = "Mazzo_Redeal";
// The beginning of a foundation target moved to by automatic play ("Dest_Autoplay" + nn).
inline constexpr std::string_view kAutoplayFoundationWord = "Dest_Autoplay";

// What a target name asks for, read as the executor reads it.
enum class TMoveTargetKind {
    StockCommand,
    Foundation,
    Tableau,
    Reserve,
    ThirdStock, // "Waste"
    Waste, // "Stock02"
    DealCommand,
    SelectionDiscard,
    SelectionFill, // "Selezionate_Fila"
    MonteCarlo, // "Stock_To_Pile_Monte_Carlo"
    None
};

struct TMoveTarget {
    TMoveTargetKind Kind = TMoveTargetKind::None;
    // The 0-based pile index for the pile targets (the number in the name less one; -1 when the name
    // carries no number); 0 otherwise.
    int Index = 0;
    // "Dest_Autoplay": the move was made by automatic play (its own sound).
    bool Autoplay = false;
};

// Reads the target name. A deal command is recognised whatever the stock holds; the executor asks for
// cards in the stock before it runs one. A pile number outside the pile list reads as kind None.
TMoveTarget fnParseMoveTarget(std::string_view target);
