#pragma once

#include "play/commands/play_moves.h"

#include <vector>

// The clicks a game offers the player, as moves fnApplyPlayMove makes: the tools that walk or search a
// game by its actions take them together with fnListPlayMoves, which lists drags and the stock only.

// True when the current game is played by clicking its cards (choosing cards for a match or a group,
// sending them to the discard pile, turning them up): its drags alone do not play it.
bool fnIsGamePlayedByClicks();

// In a game played by clicking: a left click on every card of the tableau and the reserves, on the top
// card of every foundation, the waste and the third stock pile, and on the stock. In the gap games that
// play a card into a gap with the right button: a right click on every card of the rows. Once the stock
// is empty, a Ctrl click on every reversible pile that holds cards, which turns it round. In the
// play-through clock a left click on the stock while it holds cards. In the rank exchange game a left
// click on the top card of every foundation. In the run game, a press of its button while the selection
// may go. Empty in every other game. A click the game refuses changes nothing (fnApplyPlayMove answers
// false).
std::vector<TPlayMove> fnListClickMoves();
