#include "headless_catalogue_fixture.h"

#include "foundation/rule_parameters.h"
#include "foundation/text_routines.h"
#include "layouts/layout_input.h"
#include "layouts/layouts.h"
#include "layouts/pile_positions.h"
#include "model/main_game.h"
#include "model/preview_data.h"
#include "play/commands/play_moves.h"
#include "play/session/headless_game.h"

#include <algorithm>

namespace {

using PreviewFile = THeadlessCatalogueTest<>;

// The number of piles of a game's rules that stand on a table: its tableau piles, reserves and
// foundations, and the stock-group piles it uses.
int pilesOfGame(int id)
{
    std::string reason;
    if (!fnSetUpGameHeadless(id, "1", reason))
        return -1;
    int piles
        = gGameRules[Rule::TableauCount] + gGameRules[Rule::ReserveCount] + gGameRules[Rule::FoundationCount];
    // A stock-group pile the layout puts off the table (the waste of some grid layouts) is no pile of it.
    fnLayOutHeadlessTable();
    const TLayoutInput input = fnGatherLayoutInput(TLayoutWindow {});
    for (int i = 0; i < kStockGroupPiles; ++i) {
        const bool placed = TPilePositions::IsPlaced(gMainGame->GetStockX(i));
        piles += fnIsPileInUse(input, TPileGroup::Stock, i) && placed ? 1 : 0;
    }
    return piles;
}

} // namespace

// Every game of the catalogue has its preview: a line under its id whose pieces show each pile of the
// dealt table once as an outline, with every piece inside the preview picture.
TEST_F(PreviewFile, EveryCatalogueGameHasAPreviewOfItsDealtTable)
{
    int games = 0;
    for (const std::string& row : *gMainGame->CatalogueRows) {
        const int id = fnCatalogueRowId(row);
        ASSERT_GE(id, 0) << row;
        ++games;
        std::string line;
        ASSERT_TRUE(fnLoadPreviewLine(id, line)) << "game " << id;
        EXPECT_EQ(line.substr(0, 4), fnZeroPad(id, 4));
        const std::vector<TPreviewRecord> records = fnReadPreviewRecords(line);
        const auto outlines = std::count_if(records.begin(), records.end(),
            [](const TPreviewRecord& r) { return r.Piece == kPreviewPieceEmptyPile; });
        EXPECT_EQ(outlines, pilesOfGame(id)) << "game " << id;
        EXPECT_GT(records.size(), static_cast<std::size_t>(outlines)) << "game " << id << " shows no card";
        for (const TPreviewRecord& r : records) {
            EXPECT_LE(r.X + kPreviewCardWidth, 348 - 2 * 13) << "game " << id;
            EXPECT_LE(r.Y + kPreviewCardHeight, 219 - 2 * 11) << "game " << id;
        }
    }
    EXPECT_GT(games, 0);
}
