#pragma once

#include <string>

// A catalogue made from one source file of games (the format of data/catalogue/*.games), so that a rules
// row of our own can be dealt without being part of the program's catalogue. The file may use the
// templates of the catalogue's common.games as bases.

// Compiles the file with the parameter dictionary and the common templates of the catalogue sources and
// writes the catalogue files into `folder`. False with `error` naming the fault: a file that cannot be
// read, an entry with a fault (every fault, one per line), or a folder that cannot be written.
bool fnCompileSourceCatalogue(const std::string& sourceFile, const std::string& folder, std::string& error);
