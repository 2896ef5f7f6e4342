#pragma once

#include "play/commands/table.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Moves written as text, applied through the routines the mouse uses: the headless driver, the tests and
// the solver share them. A line is one of
//   "Fila3 -> Dest1"    the card a press on that pile would take (its top card), dropped on the target;
//   "Fila3:4 -> Fila5"  the run from the 4th card of the pile (counted from the bottom, from 1);
//   "Fila3:4 -> Fila5:2" a card dropped on the 2nd card or gap of a row (the rows and boards of slots);
//   "stock"             a click on the stock (press and release);
//   "click Fila3"       a left click on the pile's top card (on its place when it is empty);
//   "click Fila3:4"     a left click on the 4th card of the pile (from the bottom, from 1);
//   "right Fila3:4"     the same with the right button;
//   "double Fila3:4"    a left double click;
//   "ctrl Fila3"        a left click with Ctrl held;
//   "operator 2 *"      the operator game's pick of "*" in the second of its three operator boxes
//                       ("+", "-", "*" or "/" in box 1, 2 or 3).
//   "button"            a press of the game's own button (the run game's "Discard").
// Sources are "Fila" n, "Appogg" n, "Dest" n and "Mazzo_Vis" (the waste); targets "Fila" n, "Dest" n,
// "Appogg" n and "Mazzo_Vis". A click names any of these piles, the stock "Mazzo" or the third stock pile
// "Waste". Blanks around the parts are allowed.

// A pick in one of the operator game's boxes: the box from 1 and the item index of the operator.
struct TOperatorPick {
    int Box = 0;
    int Item = 0;

    bool operator==(const TOperatorPick&) const = default;
};

struct TPlayMove {
    bool Stock = false;
    std::string Source;
    // The 1-based slot of the first card taken; 0 for the card a press takes.
    int FromSlot = 0;
    std::string Target;
    // The 1-based slot of the target the card is dropped on ("Fila2:5", a cell of a row or board); 0 for
    // the pile's top card.
    int ToSlot = 0;
    // Set for a click on the pile Source (slot FromSlot); Target is then empty.
    std::optional<TTableClick> Click = std::nullopt;
    // Set for a pick in an operator box; everything else is empty then.
    std::optional<TOperatorPick> Pick = std::nullopt;
    // Set for a press of the game's own button; everything else is empty then.
    bool Button = false;

    bool operator==(const TPlayMove&) const = default;
};

// Reads one line. False, with `error` saying why, for a line it cannot read.
bool fnParsePlayMove(std::string_view line, TPlayMove& move, std::string& error);

// The text of a move, as fnParsePlayMove reads it.
std::string fnPlayMoveText(const TPlayMove& move);

// Gives the headless table a card size when no card set was loaded, so that drag heights tell a single
// card from a run.
void fnPrepareHeadlessPlay();

// Places the piles as a window of 1024 x 768 pixels would, so that the positions the moves consult (a
// completed run goes to a foundation only while that foundation has a place on the table) are those of a
// real table; a table never laid out has every pile at 0, and the pile edges drift below it as piles grow.
void fnLayOutHeadlessTable();

// Automatic play after each move of fnApplyPlayMove (off by default).
void fnSetPlayAutoplay(bool on);

// Applies the move as the player would make it: the card is picked up as a press picks it (refused when
// the press would not take it), then dropped on the target; the stock is pressed and released. A click
// goes through the table companions' click hook (the table's mouse installs it) at a point where the
// named card shows; it is refused when no such point exists or the hook is missing. An operator pick is
// made as the window's box makes it, in the operator game only. True when the table (or the pick) changed.
bool fnApplyPlayMove(const TPlayMove& move);

// Every card move the rules would let the player try now (single cards from the tops of the piles and the
// runs the take rules allow, to every pile in play), and the stock click when the stock or the waste
// holds cards. In the games played on rows of slots: every card the gap rule lets into a gap; in the
// operator game also every pick of another operator. Whether a move is accepted is fnApplyPlayMove's
// answer.
std::vector<TPlayMove> fnListPlayMoves();
