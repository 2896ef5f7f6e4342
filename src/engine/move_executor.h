#pragma once

#include <string_view>

// The move executor: the one routine that changes the table during play. It moves the card (for a tableau
// target with the cards lying on it when a run is dragged) to the named pile, storing one undo step first.
// True when the card moved.
//
// So far it carries out the tableau moves ("Fila" + n, one or two digits): a single card when one card is
// dragged, else the card and every card above it, each appended face up. Every other target moves nothing
// and answers false. Drawing, sounds, the move count, the score and the follow-ups of the games come with
// the full executor.
bool fnMoveToPile(int card, std::string_view target);
