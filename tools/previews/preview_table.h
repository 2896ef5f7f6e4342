#pragma once

#include "model/preview_data.h"

#include <string>
#include <vector>

// The small picture of a game's dealt table, as records of the chooser's preview pieces: every pile the
// layout places gets the outline of an empty pile, then its cards from the bottom up (face-down cards
// as the card back; a card that its successor covers exactly is left out). The table is laid out with
// the 25 x 32 cards of size "L" and then squeezed, positions only, into the preview's area.

// The game number every preview is dealt from, so that the file is the same at every build.
inline constexpr const char* kPreviewGameNumber = "0000000000001";

// The records of the game's dealt table. False, with `reason`, when the game cannot be dealt.
bool fnMakeGamePreview(int gameId, std::vector<TPreviewRecord>& records, std::string& reason);

// The lines of the preview file, unscrambled: line n for the game with id n, a line of the id alone for
// an id the catalogue does not hold. `problems` lists the games that could not be dealt (their line is
// the id alone too).
std::vector<std::string> fnMakePreviewLines(std::vector<std::string>& problems);
