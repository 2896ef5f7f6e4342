/*
 * Checks a special layout by building it for three window sizes and several card sizes and testing
 * the resulting card rectangles. A fixture's description is turned into game rules, the rules and
 * a window into a layout input, and the automatic card size choice is run on that input. Then the
 * layout is built for the sizes the fixture lists and for the chosen one. The pile placement check
 * covers both kinds, the overlap check the listed sizes, and the play area check the chosen size.
 */
#include "special_layout_checks.h"

#include "foundation/card_sizes.h"
#include "layouts/card_metrics.h"
#include "layouts/layout_input.h"
#include "layouts/layouts.h"
#include "rendering/auto_card_size.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One card on the table. Since the right and bottom edges are exclusive, a card at X 0 with width
// 71 has Right 71, and a neighbour may start at 71.
struct TCardRect {
    std::string Name;
    TLayoutPile Pile;
    int Left;
    int Top;
    int Right; // exclusive
    int Bottom; // exclusive
};

bool samePile(const TLayoutPile& a, const TLayoutPile& b)
{
    return a.Group == b.Group && a.Index == b.Index;
}

bool listed(const std::vector<TLayoutPile>& piles, const TLayoutPile& pile)
{
    return std::any_of(piles.begin(), piles.end(), [&](const TLayoutPile& p) { return samePile(p, pile); });
}

// A fixture may name the two piles of a stacked pair in either order, so both orders are compared.
bool stackedOnPurpose(const TSpecialLayoutFixture& fixture, const TLayoutPile& a, const TLayoutPile& b)
{
    return std::any_of(fixture.Stacked.begin(), fixture.Stacked.end(), [&](const auto& pair) {
        return (samePile(pair.first, a) && samePile(pair.second, b))
            || (samePile(pair.first, b) && samePile(pair.second, a));
    });
}

// The group's numeric value indexes the letters, so they must follow the order of TPileGroup.
// Tableau pile 3 becomes T3.
std::string pileName(const TLayoutPile& pile)
{
    const char* letters[] = {"S", "F", "T", "R"};
    return letters[static_cast<int>(pile.Group)] + std::to_string(pile.Index);
}

// One card's rectangle for every used pile on the table; a pile turned sideways lies across.
std::vector<TCardRect> placedCards(const TLayoutInput& in, const TLayoutResult& r)
{
    std::vector<TCardRect> cards;
    for (const TPileGroup group :
        {TPileGroup::Stock, TPileGroup::Foundation, TPileGroup::Tableau, TPileGroup::Reserve}) {
        for (int i = 0; i < TPilePositions::Capacity(group); ++i) {
            const int x = r.Positions.X(group, i);
            const int y = r.Positions.Y(group, i);
            // A pile missing either coordinate is skipped, because its sentinel would otherwise
            // become a rectangle far off the table and count as leaving the play area.
            if (!fnIsPileInUse(in, group, i) || !TPilePositions::IsPlaced(x) || !TPilePositions::IsPlaced(y))
                continue;
            // Angles of 90 and 270 exchange width and height, so a 71 x 96 card covers 96 x 71; 0
            // and 180 keep them.
            const bool across = r.Positions.Angle(group, i) % 180 != 0;
            const int w = across ? in.CardHeight : in.CardWidth;
            const int h = across ? in.CardWidth : in.CardHeight;
            cards.push_back({pileName({group, i}), {group, i}, x, y, x + w, y + h});
        }
    }
    return cards;
}

bool overlap(const TCardRect& a, const TCardRect& b)
{
    // The strict comparisons make cards that merely touch count as apart.
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Works in both directions: a pile in use must have both coordinates unless the fixture lists it
// as off the table, and a listed pile must not have both. Failures do not stop the loop, so one
// run reports them together.
void expectEveryPileOnTable(const TSpecialLayoutFixture& fixture, const TLayoutInput& in, const TLayoutResult& r,
    const std::string& what)
{
    for (const TPileGroup group :
        {TPileGroup::Stock, TPileGroup::Foundation, TPileGroup::Tableau, TPileGroup::Reserve}) {
        for (int i = 0; i < TPilePositions::Capacity(group); ++i) {
            if (!fnIsPileInUse(in, group, i))
                continue;
            const bool placed = TPilePositions::IsPlaced(r.Positions.X(group, i))
                && TPilePositions::IsPlaced(r.Positions.Y(group, i));
            const bool off = listed(fixture.Off, {group, i});
            EXPECT_EQ(placed, !off) << what << ": " << pileName({group, i})
                                    << (off ? " should be off the table" : " is not placed");
        }
    }
}

void expectApart(const TSpecialLayoutFixture& fixture, const std::vector<TCardRect>& cards, const std::string& what)
{
    for (std::size_t a = 0; a < cards.size(); ++a) {
        // Starting after a compares each pair once and never a card with itself.
        for (std::size_t b = a + 1; b < cards.size(); ++b) {
            if (overlap(cards[a], cards[b]) && !stackedOnPurpose(fixture, cards[a].Pile, cards[b].Pile))
                ADD_FAILURE() << what << ": " << cards[a].Name << " and " << cards[b].Name << " overlap";
        }
    }
}

// The rectangles cover a single card per pile, so the cards fanned out from a pile are not
// measured here.
void expectInsidePlayArea(const TLayoutInput& in, const std::vector<TCardRect>& cards, const std::string& what)
{
    for (const TCardRect& card : cards) {
        EXPECT_TRUE(card.Left >= 0 && card.Right <= in.AreaWidth && card.Top >= in.AreaTop
            && card.Bottom <= in.AreaBottom)
            << what << ": " << card.Name << " at (" << card.Left << ", " << card.Top
            << ") leaves the play area " << in.AreaWidth << " x " << in.AreaTop << ".." << in.AreaBottom;
    }
}

} // namespace

TGameRules fnSpecialLayoutRules(const TSpecialLayoutFixture& fixture)
{
    TGameRules rules;
    rules.Set(Rule::TableauLayout, fixture.Layout);
    rules.Set(Rule::TableauLayoutRow, 1);
    rules.Set(Rule::StockGroupCount, fixture.StockGroupCount);
    rules.Set(Rule::FoundationCount, fixture.FoundationCount);
    rules.Set(Rule::TableauCount, fixture.TableauCount);
    rules.Set(Rule::ReserveCount, fixture.ReserveCount);
    rules.Set(Rule::FifthGroupCount, fixture.FifthGroupCount);
    rules.Set(Rule::StockInUse, fixture.Stock ? 1 : 0);
    rules.Set(Rule::WasteInUse, fixture.Waste ? 1 : 0);
    // The fixture's own parameters come last, so they can override the values set above, including
    // the layout row of 1.
    for (const auto& [parameter, value] : fixture.Rules)
        rules.Set(parameter, value);
    return rules;
}

// A failed ASSERT leaves this function at once and skips the remaining sizes and windows, while
// the EXPECT checks let it go on.
void fnExpectSoundSpecialLayout(const TSpecialLayoutFixture& fixture)
{
    const TGameRules rules = fnSpecialLayoutRules(fixture);
    const std::pair<int, int> windows[] = {{640, 480}, {1024, 768}, {1920, 1080}};
    for (const auto& [width, height] : windows) {
        const TLayoutWindow window = fnHeadlessWindow(width, height);
        const TLayoutInput base = fnLayoutInputForRules(rules, window);
        const TCardSizeWindow sizeWindow {window.FormWidth, window.FormHeight, window.ClientWidth,
            window.ClientHeight, window.StatusBarHeight, window.TableAreaTop};
        // The choice tries card sizes through the callback, which probes the layout for a letter
        // from the same base input that is used below.
        const TCardSizeChoice chosen = fnChooseCardSize(
            sizeWindow, rules, false, [&base](char letter) { return fnProbeLayout(base, letter, false); });
        const std::string where
            = fixture.What + " (layout " + std::to_string(fixture.Layout) + ") window " + std::to_string(width)
            + "x" + std::to_string(height);
        // The 640 x 480 window may be too small for any card size, so having no choice there is
        // not a failure.
        if (width >= 1024) {
            EXPECT_TRUE(chosen.Result) << where << ": no card size fits";
        }
        for (const TCardSize& size : kCardSizes) {
            const bool checked = fixture.Sizes.find(size.Letter) != std::string::npos;
            // The letter counts only if a size was found.
            const bool isChosen = chosen.Result && size.Letter == chosen.Letter;
            if (!checked && !isChosen)
                continue;
            // Applying a size changes the input, so each size starts from a fresh copy of the
            // base.
            TLayoutInput in = base;
            ASSERT_TRUE(fnApplyCardSizeToLayoutInput(in, size.Letter));
            const TLayoutResult r = C_TLayouts().BuildLayout(in);
            const std::string what = where + " card " + size.Letter;
            ASSERT_EQ(r.Outcome, fixture.Outcome) << what;
            expectEveryPileOnTable(fixture, in, r, what);
            const std::vector<TCardRect> cards = placedCards(in, r);
            // A chosen size that the fixture does not list is tested for placement and for staying
            // in the play area, but not for overlaps. A listed size that was not chosen may run
            // past the play area.
            if (checked)
                expectApart(fixture, cards, what);
            if (isChosen)
                expectInsidePlayArea(in, cards, what + " (the chosen size)");
        }
    }
}
