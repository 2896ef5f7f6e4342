#pragma once

// Fields of the fixed-column records of the statistics files, as the dialogs show them.

#include <string>
#include <string_view>

// A count written with digits only, blanks around it aside (at most 9 digits); false for anything else.
bool fnReadCountField(std::string_view text, int& value);

// A "yyyymmdd" date in the system's short date format; empty when it is no date.
std::string fnShortDateOfField(std::string_view yyyymmdd);
