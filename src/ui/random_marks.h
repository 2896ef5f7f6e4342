#pragma once

#include <string>
#include <vector>

// The player's marks of which items of a list take part in a random choice (of backgrounds, say), kept in
// "Rnd_cfg.dat" of the data folder: one section per list, one key per item (its text), and as value "y" or
// "n", a blank and the item's id. An item never marked takes part.

struct TRandomMark {
    std::string Text;
    int Id = 0;
    bool Included = true;
};

// Replaces the list's section by the marks, in their order; then makes sure "Rnd_read.dat" exists.
void fnSaveRandomMarks(const std::string& list, const std::vector<TRandomMark>& marks);

// Whether the item of that text takes part, by the stored marks of the list.
bool fnRandomMarkIncluded(const std::string& list, const std::string& text);
