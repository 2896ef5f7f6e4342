#pragma once

#include "catalogue_compiler/catalogue_model.h"

#include <string>
#include <vector>

// The checks that keep a faulty entry out of the program's catalogue. The program treats catalogue
// values as outside input and guards against impossible ones at run time; the compiler refuses every
// entry that would reach those guards, so that the installed catalogue never relies on them.

// Checks one game: its id fits a catalogue row and is not a customized game's id, its type is one of
// the chooser's game types, its card count is a whole number of decks, its pile counts lie within the
// piles the program has, and its layout codes name rows and bands that exist (a layout that spreads the
// tableau over rows needs at least one row, no more rows than piles, and no more rows than the layout
// has places for). Every fault adds a message naming the game and the reason.
void fnValidateGame(const TCatalogueGame& game, std::vector<std::string>& errors);

// Checks the games together: no two share an id.
void fnValidateCatalogue(const std::vector<TCatalogueGame>& games, std::vector<std::string>& errors);
