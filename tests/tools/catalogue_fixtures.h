#pragma once

#include "catalogue_compiler/catalogue_compiler.h"
#include "foundation/scramblers.h"
#include "foundation/text_routines.h"
#include "platform/one_based.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Small catalogues for the compiler's tests: a dictionary naming the rows the tests use, and source texts
// compiled as the file "test.games".

inline TCatalogueSourceFile catalogueFile(std::string name, std::string_view text)
{
    TCatalogueSourceFile file;
    file.Name = std::move(name);
    file.Lines.setText(text);
    return file;
}

inline TCatalogueSourceFile fixtureDictionary()
{
    return catalogueFile("dictionary.txt", R"(# rows the tests use
  16 | stock_passes          |                | Passes through the stock.
  24 | cards_per_stock_click |                | Cards per stock click.
  57 | game_id               |                | Id the engine keys procedures by.
  59 | foundation_start_rank | 16 foundations | Start rank of a foundation.
 139 | tableau_start_rank    | 40 tableau     | Start rank of a tableau pile.
 339 | reserve_rule_code     | 16 reserves    | What a reserve accepts.
 374 | stock_layout          |                | Stock-group layout.
 375 | stock_layout_row      |                | Stock-group band.
 376 | foundation_layout     |                | Foundation layout.
 377 | foundation_layout_row |                | Foundation band.
 378 | tableau_layout        |                | Tableau layout.
 379 | tableau_layout_row    |                | Tableau band.
 380 | tableau_rows          |                | Tableau rows.
 381 | reserve_layout        |                | Reserve layout.
 382 | reserve_layout_row    |                | Reserve band.
 383 | fifth_group_layout    |                | Fifth-group layout.
 384 | fifth_group_layout_row|                | Fifth-group band.
 385 | stock_group_count     |                | Stock-group piles.
 386 | foundation_count      |                | Foundations.
 387 | tableau_count         |                | Tableau piles.
 388 | reserve_count         |                | Reserves.
 389 | fifth_group_count     |                | Fifth-group piles.
 390 | card_count            |                | Cards of the deck.
 394 | tableau_deal_count    | 40 tableau     | Cards dealt to a tableau pile.
 520 | chance_of_winning     |                | Chance word of the test runs.
 522 | test_deals_played     |                | Deals of the test runs.
)");
}

// The template every fixture game may start from: a deck and nothing else.
inline constexpr std::string_view kFixtureBase = "[template Base]\ncard_count = 52\n";

// `testDeals` is the text of the test deals table, "test_deals.txt".
inline TCatalogueBuild compileFixture(std::string_view source, std::string_view testDeals = {})
{
    return fnCompileCatalogue(fixtureDictionary(), {catalogueFile("test.games", source)},
        catalogueFile("test_deals.txt", testDeals));
}

inline const TCatalogueOutputFile* outputFile(const TCatalogueBuild& build, std::string_view name)
{
    const auto found = std::find_if(
        build.Files.begin(), build.Files.end(), [&](const auto& file) { return file.FileName == name; });
    return found == build.Files.end() ? nullptr : &*found;
}

// The content lines of a section of a catalogue file, as the program takes them.
inline std::vector<std::string> sectionLines(const StringList& file, std::string_view header)
{
    StringList section;
    fnExtractSectionLines(section, file, header);
    return section.lines();
}

// A matrix cell as the engine reads it: the 10 characters of column c, unscrambled and right-trimmed.
inline std::string matrixCell(const std::string& line, int c)
{
    return fnTrimRight(fnScrambleShift(Copy(line, 17 + 11 * c, 10)));
}

inline bool anyErrorContains(const TCatalogueBuild& build, std::string_view text)
{
    return std::any_of(build.Errors.begin(), build.Errors.end(),
        [&](const std::string& error) { return error.find(text) != std::string::npos; });
}
