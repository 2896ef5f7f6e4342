#pragma once

#include "model/pile_model.h"

#include <span>
#include <string_view>

// Whether a card may be taken from its pile and where it may be dropped. The per-pile building rule is
// the rules subsystem's (fnCanPlaceCard); these routines dispatch a named target pile to the foundation,
// tableau or reserve test, add the limits the rules record puts on each pile group, and judge runs.
//
// Every test here is a query: it reads the pile lists, the rules record and the game object and changes
// nothing. The exceptions are named: fnCanTakeRun with its interactive switch on (the pick-up of a card),
// which records the run being held and may perform the one-time Draw, and fnDropCardOnPile, which moves
// the clicked card.

// True when the card is face down and so cannot be taken; game 120 is played with its cards face down and
// moves them like any other.
bool fnFaceDownCardStays(int card);

// May the card (with the cards above it when a run is dragged) be dropped on the named pile: "Dest",
// "Fila" or "Appogg" followed by the pile number (at most two digits). Any other name, or a number
// outside the pile list, gives false.
bool fnCanDropOnPile(int card, std::string_view pileName);

// The group tests fnCanDropOnPile uses, for the 0-based pile index of the foundation or tableau list.
// The list argument names the pile group; an index outside the group gives false.
bool fnCanDropOnFoundation(const TPileList& piles, int index, int card);
bool fnCanDropOnTableau(const TPileList& piles, int index, int card);

// The reserve rule of reserve n (1-based; rules parameter 338 + n) for the card.
bool fnCanDropOnReserve(int reserve, int card);

// The card and the cards above it form a run acceptable on tableau pile `tableauIndex` (0-based), by the
// run-link rule of rules parameter 2.
bool fnIsValidRun(int card, int tableauIndex);

// The number of cards from the card to the top of its tableau or reserve pile, the card included; 0 when
// it lies on neither.
int fnRunLength(int card);

// May the run starting at the card be taken, by the take rule of rules parameter 14. `toEmptyPile` says
// the run is meant for an empty pile (take rule -5). The free-cell rules (-5, -6) count only the empty
// piles that any card fills, since only those could hold a card of the run on the way. With `interactive` on, the player is picking the card
// up: the run's top card is recorded in TMainGame.HeldRunPile, and under take rule -17 a longer run
// starts the Draw.
bool fnCanTakeRun(int card, bool toEmptyPile, bool interactive);

// The automatic move of a clicked card (double or right click). `left` .. `bottom` is the card's
// rectangle, `pileName` the pile the click was on. True when the card moved.
bool fnDropCardOnPile(bool doubleClick, bool rightClick, int left, int top, int right, int bottom, int card,
    std::string_view pileName, bool toReserves, bool takeCheck);

// What a click on a card asks of the automatic move: whether the card may move at all, whether the whole
// run from it moves, and the pile groups it may go to.
struct TClickMovePlan {
    bool Eligible = false;
    bool SingleCard = true;
    bool ToFoundations = false;
    bool ToTableaus = false;
};
// The plan of fnDropCardOnPile without the move. Like the click itself it may pick a run up (the
// interactive run test), so it is not a pure query under take rule -17.
TClickMovePlan fnPlanClickMove(bool doubleClick, int card, std::string_view pileName, bool takeCheck);

// The first-move restriction of rules parameter 42: until the first move of a deal, only a tableau card
// may move, and only to a foundation. `pileName` empty means no target is named. When the restriction
// allows the move, every candidate that is not a foundation is struck (set to kind None).
bool fnRestrictTableauDrop(int card, std::string_view pileName, std::span<TPileRef> candidates);

// The card is the top card of one of the tableau piles in play or, failing that, of one of the reserves in
// play.
bool fnIsTopCardOfTableauOrReserve(int card);

// Messages of the Draw (take rule -17).
inline constexpr std::string_view kDrawNotYetMessage = "The Draw is allowed after the last Redeal.";
inline constexpr std::string_view kDrawUsedMessage = "Only one Draw is permitted.";
