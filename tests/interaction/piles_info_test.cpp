/*
 * Checks the texts and the width of the pile labels. The names depend on the global card width,
 * which the first test changes and a guard puts back; the count texts and label width are computed
 * from their arguments alone.
 */
#include "interaction/piles_info.h"

#include "foundation/card_sizes.h"

#include <gtest/gtest.h>

namespace {

// Keeps the card width of the test from leaking into the next one.
class CardWidthGuard {
public:
    CardWidthGuard()
        : mWidth(gCardWidth)
    {
    }
    ~CardWidthGuard() { gCardWidth = mWidth; }
    // A copy would restore the width a second time, perhaps too late.
    CardWidthGuard(const CardWidthGuard&) = delete;
    CardWidthGuard& operator=(const CardWidthGuard&) = delete;

private:
    int mWidth;
};

} // namespace

TEST(PilesInfo, DisplayNamesShortenForNarrowCards)
{
    CardWidthGuard guard;
    struct Case {
        const char* Kind;
        int CardWidth;
        const char* Name;
    };
    // The widths 70 and 71 sit on either side of the change to short names.
    const Case cases[] = {
        {"Dest", 96, "Found."},
        {"Dest", 50, "Found."},
        {"Fila", 71, "Tableau"},
        {"Fila", 70, "Tabl."},
        {"Appogg", 71, "Reserve"},
        {"Appogg", 25, "Res."},
        {"Mazzo", 25, "Stock"},
        {"Mazzo_Vis", 25, "Waste"},
        {"Mazzo_Waste", 96, "Waste"},
        {"Selezionate_Fila", 96, ""},
    };
    for (const Case& c : cases) {
        gCardWidth = c.CardWidth;
        // Starting with text shows that an unknown kind clears the name.
        std::string name = "left over";
        fnGetPileDisplayName(c.Kind, -1, name);
        EXPECT_EQ(name, c.Name) << c.Kind << " " << c.CardWidth;
    }
}

TEST(PilesInfo, CountTextsAndLabelWidth)
{
    EXPECT_EQ(fnPileInfoCountText(0), "0 cards");
    EXPECT_EQ(fnPileInfoCountText(1), "1 card");
    EXPECT_EQ(fnPileInfoCountText(24), "24 cards");
    // The name needs room for its icon; the wider of name and count decides.
    EXPECT_EQ(fnPileInfoLabelWidth(40, 30), 60);
    EXPECT_EQ(fnPileInfoLabelWidth(20, 45), 53);
}
