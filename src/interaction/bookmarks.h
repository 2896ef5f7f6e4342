#pragma once

#include <string>

// Bookmarks: the player marks the present position of a game and returns to it later in the same
// game. A bookmark is a saved game in a temporary file of the program's data folder; a game has at
// most one, and the game end deletes it.

// The prefix of a bookmark file's name.
inline constexpr const char* kBookmarkPrefix = "~qe";

// Asks "Insert bookmark?" and, on OK, saves the game as the new bookmark.
void fnInsertBookmark();

// Asks "Go to bookmark?" and, on OK, restores the table, the undo history, the score, the scoring type
// and the pass number of the bookmark, and recomputes what depends on the history (the count of deals
// from the stock, the one-time exchange and reserve mode, whether undo is available); the redo history
// is cleared. The bookmark stays and can be returned to again.
void fnGoToBookmark();

// Makes a new, empty bookmark file (created exclusively, readable by the owner only) and gives its
// path; the empty text when none can be made.
std::string fnCreateBookmarkFile();

// The demo games have no player of their own in this program: this does nothing.
void fnRunDemo();
