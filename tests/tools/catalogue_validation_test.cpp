/*
 * Runs the catalogue compiler on small in-memory texts and checks what it refuses and why. Three
 * tests walk tables of faulty input: settings of a game entry, the entries' own headers, ids and
 * bases, and lines of the parameter dictionary. A table row pairs a text with a fragment of the
 * error it must cause, and the fragment is looked for among all the errors of the build, so
 * further errors do not matter. One more test takes the opposite path and checks a name that must
 * compile. The builds are independent of each other and share no state, so rows can be added or
 * reordered freely.
 */
#include "catalogue_fixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row of a fault table, used by all three tables. The dictionary table puts a whole dictionary
// text in source, which is compiled with no template before it.
struct FaultCase {
    const char* source; // compiled after the template "Base"
    // Matched as a plain substring: quotes, spaces and numbers must agree exactly with the
    // compiler's wording, but the position and the entry name may be left out.
    const char* message; // a part of the expected message
};

// Every fault stops the build: the compiler writes no file and names the entry and the reason.
TEST(CatalogueValidation, FaultyEntriesAreRefusedWithTheirReason)
{
    const std::string game = "[game A]\nbase = Base\nid = 1\ntype = 5\n";
    // The limits are tried just past their ends: 32768 and -32769 for a value, 17 foundations for
    // 0..16, 41 tableau piles for 0..40. A row that sets card_count replaces the 52 inherited from
    // Base, which is no repetition; a key counts as given twice only within one entry, as
    // stock_passes shows.
    const FaultCase cases[] = {
        // Lines count from the first line of the fixture, the template taking lines 1-2.
        {"[game A]\nbase = Base\nid = 1\ntype = 5\nfoo_bar = 3\n",
            "test.games:7: game \"A\": unknown parameter name \"foo_bar\""},
        {"stock_passes = 32768\n",
            "the value 32768 of \"stock_passes\" lies outside the range -32768..32767"},
        {"stock_passes = -32769\n", "the value -32769 of \"stock_passes\" lies outside the range"},
        {"stock_passes = three\n", "\"stock_passes\" takes whole numbers, not \"three\""},
        {"stock_passes = 1, 2\n", "\"stock_passes\" takes one value, not a list"},
        {"stock_passes = 1\nstock_passes = 2\n", "\"stock_passes\" is given twice"},
        {"card_count = 100\n", "the card count (parameter 390) is 100; it must be 52, 104, 156 or 208"},
        {"card_count = 0\n", "the card count (parameter 390) is 0"},
        {"stock_group_count = 4\n",
            "the number of stock-group piles (parameter 385) is 4; it must lie in 0..3"},
        {"foundation_count = 17\n", "the number of foundations (parameter 386) is 17; it must lie in 0..16"},
        {"tableau_count = 41\n", "the number of tableau piles (parameter 387) is 41; it must lie in 0..40"},
        {"reserve_count = -1\n", "the number of reserves (parameter 388) is -1; it must lie in 0..16"},
        {"fifth_group_count = 2\n",
            "the number of fifth-group piles (parameter 389) is 2; it must lie in 0..1"},
        {"tableau_count = 3\ntableau_deal_count = 1, 2\n",
            "game \"A\": \"tableau_deal_count\" gives 2 values, but the game has 3 tableau piles"},
        {"tableau_deal_count = 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, "
         "22, 23, "
         "24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41\n",
            "\"tableau_deal_count\" has 41 values for at most 40 piles"},
        // Layout codes the layouts could not follow.
        {"tableau_layout = 10\ntableau_count = 6\n",
            "the number of tableau rows (parameter 380) is 0; tableau "
            "layout 10 needs at least one row"},
        {"tableau_layout = 18\ntableau_layout_row = 1\ntableau_rows = 4\ntableau_count = 3\n",
            "tableau layout 18 spreads 3 tableau piles over 4 rows; it needs at least one pile per row"},
        {"tableau_layout = 18\ntableau_layout_row = 3\ntableau_rows = 3\ntableau_count = 9\n",
            "tableau layout 18 lays the tableau in 3 rows from four-row top 3"},
        {"tableau_layout = 18\ntableau_layout_row = 0\ntableau_rows = 1\ntableau_count = 9\n",
            "from four-row top 0 (parameter 379)"},
        // 13 piles in 6 rows make rows of 2, which takes 7 rows.
        {"tableau_layout = 10\ntableau_rows = 6\ntableau_count = 13\n",
            "tableau layout 10 lays the tableau in 7 rows, but has only 6 bands"},
        {"tableau_layout = 53\ntableau_rows = 4\ntableau_count = 8\n",
            "tableau layout 53 lays the tableau in 4 rows, but has only three row tops"},
        {"tableau_layout_row = -1\n", "the tableau layout band (parameter 379) is -1; it must lie in 0..6"},
        {"reserve_layout_row = 7\n", "the reserve layout band (parameter 382) is 7; it must lie in 0..6"},
        {"foundation_layout = -5\n",
            "the foundation layout number (parameter 376) is -5; it must lie in 0..999"},
        {"game_id = 8000\n", "the game id (parameter 57) is 8000; it must lie in 0..999"},
        // Hints and groups.
        {"hint X001 = text\n", "the hint key \"X001\" is a pile letter"},
        {"hint T01 = text\n", "the hint key \"T01\""},
        {"hint TD01 = Column\n", "the pile name hint TD01 is written \"name,NN\""},
        {"hint TD01 = Column,7\n", "the pile name hint TD01"},
        {"groups = selected, popular\n", "unknown chooser group \"popular\""},
        {"wide_screen = maybe\n", "\"wide_screen\" is yes or no, not \"maybe\""},
        {"card count = 52\n", "the key \"card count\" is not a key of an entry"},
    };
    for (const auto& c : cases) {
        // A row that opens with "[" brings its own header and must not get the common entry in
        // front, or the source would hold game A twice.
        const std::string source
            = std::string(kFixtureBase) + (std::string(c.source).starts_with("[") ? "" : game) + c.source;
        const TCatalogueBuild build = compileFixture(source);
        EXPECT_FALSE(build.ok()) << source;
        // No output may be left from a refused build, not even for the entries that were sound.
        EXPECT_TRUE(build.Files.empty());
        // The failure text prints just the first error, though the match looked at all of them;
        // the test for empty keeps front() from being called on an empty list.
        EXPECT_TRUE(anyErrorContains(build, c.message))
            << "expected: " << c.message
            << "\ngot: " << (build.Errors.empty() ? "nothing" : build.Errors.front());
    }
}

// These rows bring their own headers, as the fault lies in the entry itself or between two
// entries.
TEST(CatalogueValidation, FaultsOfIdsNamesAndBases)
{
    const FaultCase cases[] = {
        {"[game A]\nbase = Base\nid = 8000\ntype = 5\n",
            "game \"A\": the id 8000 is 8000 or more; such ids belong to customized games"},
        {"[game A]\nbase = Base\nid = 1000\ntype = 5\n", "the id 1000 does not fit the three digits"},
        {"[game A]\nbase = Base\nid = -1\ntype = 5\n", "the id -1 does not fit the three digits"},
        {"[game A]\nbase = Base\ntype = 5\n", "game \"A\": a game needs an \"id\""},
        {"[game A]\nbase = Base\nid = 1\n", "game \"A\": a game needs a \"type\""},
        {"[game A]\nbase = Base\nid = 1\ntype = 40\n",
            "the type 40 is not one of the chooser's game types 2..28"},
        {"[game A]\nbase = Base\nid = 1\ntype = 5\n[game B]\nbase = Base\nid = 1\ntype = 5\n",
            "test.games:7: game \"B\": the id 1 is already used by game \"A\" at test.games:3"},
        {"[game Alpha]\nbase = Base\nid = 1\ntype = 5\n[game ALPHA]\nbase = Base\nid = 2\ntype = 5\n",
            "game \"ALPHA\": the name is already used by the game \"Alpha\""},
        {"[game A]\nbase = Nowhere\nid = 1\ntype = 5\n",
            "game \"A\": the base entry \"Nowhere\" does not exist"},
        {"[template X]\nbase = Y\n[template Y]\nbase = X\n[game A]\nbase = X\nid = 1\ntype = 5\n",
            "game \"A\": its bases form a cycle: \"A\" -> \"X\" -> \"Y\" -> \"X\""},
        {"[game A]\nbase = A\nid = 1\ntype = 5\n", "its bases form a cycle: \"A\" -> \"A\""},
        {"[template T]\nid = 4\n", "template \"T\": a template has no \"id\""},
        {"[template T]\ngroups = selected\n", "a template has no \"groups\""},
        {"[game 123456789012345678901234567890123456789012345678901]\n", "is longer than 50 characters"},
        {"[game Caf\xE2\x82\xAC]\n",
            "test.games:3: the line is not UTF-8 text made of characters up to U+00FF"},
        {"[game A\nid = 1\n", "an entry header ends with \"]\""},
        {"[match A]\n", "an entry header is \"[game <name>]\" or \"[template <name>]\""},
        {"[template Only]\n", "the catalogue has no game"},
    };
    for (const auto& c : cases) {
        const TCatalogueBuild build = compileFixture(std::string(kFixtureBase) + c.source);
        EXPECT_FALSE(build.ok()) << c.source;
        EXPECT_TRUE(anyErrorContains(build, c.message))
            << "expected: " << c.message
            << "\ngot: " << (build.Errors.empty() ? "nothing" : build.Errors.front());
    }
    // Compiled without the template, since any header before the setting would make it part of an
    // entry. The game therefore gives its own card count.
    const TCatalogueBuild early = compileFixture("id = 1\n[game A]\nid = 1\ntype = 5\ncard_count = 52\n");
    EXPECT_TRUE(anyErrorContains(early, "test.games:1: a setting before the first entry header"));
}

TEST(CatalogueValidation, LatinOneNamesAreKept)
{
    // A name written in UTF-8 reaches the catalogue row as Latin-1.
    const TCatalogueBuild build
        = compileFixture(std::string(kFixtureBase) + "[game Caf\xC3\xA9]\nbase = Base\nid = 9\ntype = 5\n");
    // Must be an ASSERT: the next line takes the first game, which a refused build need not have.
    ASSERT_TRUE(build.ok()) << build.Errors.front();
    // The two bytes C3 A9 encode U+00E9, so they become the single byte E9.
    EXPECT_EQ(build.Games.front().Name, "Caf\xE9");
}

TEST(CatalogueValidation, FaultyDictionaryLinesAreRefused)
{
    // A block takes consecutive rows from the one it names: 16 foundations at 59 fill rows 59 to
    // 74, so row 70 is taken, and 40 tableau rows from 500 would end at 539, past the last row
    // 522. Rows 0 and 523 lie just outside the range on either side.
    const FaultCase cases[] = {
        {"1 | a | | A.\n1 | b | | B.\n", "dictionary.txt:2: row 1 is already named on line 1"},
        {"1 | a | | A.\n2 | a | | B.\n", "the name \"a\" is given twice"},
        {"59 | f | 16 foundations | F.\n70 | g | | G.\n", "row 70 is already named on line 1"},
        {"59 | f | 12 foundations | F.\n", "a block for the foundations needs 16 rows"},
        {"59 | f | 16 piles | F.\n", "is not a pile count followed by foundations, tableau or reserves"},
        {"500 | t | 40 tableau | T.\n", "the block of \"t\" runs past row 522"},
        {"0 | z | | Z.\n", "the row \"0\" is not a number from 1 to 522"},
        {"523 | z | | Z.\n", "the row \"523\" is not a number from 1 to 522"},
        {"5 | Big | | B.\n", "the name \"Big\" must be lower-case letters, digits and \"_\""},
        {"5 | base | | B.\n", "the name \"base\" is a key word of the entries"},
        {"5 | quiet | |\n", "the parameter \"quiet\" has no meaning"},
        {"5 | a\n", "expected \"row | name | piles | meaning\""},
    };
    for (const auto& c : cases) {
        // The game uses only the entry keys id and type, which are not dictionary names, so the
        // same source serves every row whatever its dictionary defines.
        const TCatalogueBuild build = fnCompileCatalogue(catalogueFile("dictionary.txt", c.source),
            {catalogueFile("test.games", "[game A]\nid = 1\ntype = 5\n")});
        EXPECT_FALSE(build.ok()) << c.source;
        EXPECT_TRUE(anyErrorContains(build, c.message))
            << "expected: " << c.message
            << "\ngot: " << (build.Errors.empty() ? "nothing" : build.Errors.front());
    }
}

} // namespace
