#pragma once

#include "catalogue_compiler/catalogue_model.h"
#include "platform/string_list.h"

#include <string>
#include <string_view>
#include <vector>

// The parameter dictionary: the names by which the sources set the rows of the parameter matrix. It is
// read from a text table of the catalogue folder, one parameter a line:
//
//   row | name | piles | meaning
//
// "row" is the matrix row (the first row of a per-pile block); "piles" is empty for a single row, or a
// pile count and its group ("16 foundations", "40 tableau", "16 reserves") for a block of one row per
// pile; "meaning" says in a line what the value does. Lines that begin with "#" and blank lines are
// comments.
class TParameterDictionary {
public:
    // The entries parsed with a dictionary point into it, so it is never copied.
    TParameterDictionary() = default;
    TParameterDictionary(const TParameterDictionary&) = delete;
    TParameterDictionary& operator=(const TParameterDictionary&) = delete;

    // The parameter with this name (names are lower case), or nullptr.
    const TParameterInfo* find(std::string_view name) const;
    const std::vector<TParameterInfo>& parameters() const { return mParameters; }
    // The number of matrix rows the dictionary names.
    int namedRowCount() const;

    // Reads the table. Every fault (a malformed line, a row outside 1..522, two names for one row, a
    // name used twice, a block whose size is not its group's pile count) adds a message naming the line;
    // false when there was any.
    bool parse(std::string_view sourceName, const StringList& lines, std::vector<std::string>& errors);

private:
    std::vector<TParameterInfo> mParameters;
};
