#pragma once

#include "catalogue_compiler/catalogue_model.h"
#include "platform/string_list.h"

#include <string>
#include <vector>

// The catalogue compiler: reads the parameter dictionary and the game sources, applies the bases,
// validates every game and builds the program's catalogue files from the games in id order.

struct TCatalogueSourceFile {
    std::string Name; // how messages name the file
    StringList Lines;
};

struct TCatalogueOutputFile {
    std::string FileName;
    StringList Lines;
};

struct TCatalogueBuild {
    std::vector<TCatalogueGame> Games; // in id order, as their columns stand in the matrix
    std::vector<TCatalogueOutputFile> Files; // empty when there was any fault
    std::vector<std::string> Errors; // one message per fault, naming the file, line, entry and reason

    bool ok() const { return Errors.empty(); }
};

// `testDeals` is the table of test deals won and played (test_deals_table.h); without it every game
// shows no test result.
TCatalogueBuild fnCompileCatalogue(const TCatalogueSourceFile& dictionary,
    const std::vector<TCatalogueSourceFile>& sources, const TCatalogueSourceFile& testDeals = {});

// Reads a file of the catalogue folder; false with a message when it cannot be read.
bool fnReadCatalogueSourceFile(const std::string& path, TCatalogueSourceFile& file, std::string& error);

// Writes the built files into the folder, creating it when missing. Each file is written whole or not at
// all (through a temporary file renamed over the old one); false with a message on the first failure.
bool fnWriteCatalogueFiles(const TCatalogueBuild& build, const std::string& folder, std::string& error);
