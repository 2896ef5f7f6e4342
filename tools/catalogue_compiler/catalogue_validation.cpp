#include "catalogue_compiler/catalogue_validation.h"

#include <array>
#include <map>
#include <string_view>

namespace {

// The highest id a catalogue row can hold (three digits); ids from 8000 on are the player's customized
// games.
constexpr int kMaxCatalogueId = 999;
constexpr int kFirstCustomizedId = 8000;
constexpr int kFirstGameType = 2;
constexpr int kLastGameType = 28;

struct TCountRule {
    int Row;
    int Max;
    std::string_view What;
};

constexpr std::array<TCountRule, 5> kCountRules = {{
    {Rule::StockGroupCount, 3, "number of stock-group piles"},
    {Rule::FoundationCount, 16, "number of foundations"},
    {Rule::TableauCount, 40, "number of tableau piles"},
    {Rule::ReserveCount, 16, "number of reserves"},
    {Rule::FifthGroupCount, 1, "number of fifth-group piles"},
}};

struct TLayoutGroupRule {
    int NumberRow;
    int BandRow;
    std::string_view Group;
};

constexpr std::array<TLayoutGroupRule, 5> kLayoutGroups = {{
    {Rule::StockLayout, Rule::StockLayoutRow, "stock-group"},
    {Rule::FoundationLayout, Rule::FoundationLayoutRow, "foundation"},
    {Rule::TableauLayout, Rule::TableauLayoutRow, "tableau"},
    {Rule::ReserveLayout, Rule::ReserveLayoutRow, "reserve"},
    {Rule::FifthGroupLayout, Rule::FifthGroupLayoutRow, "fifth-group"},
}};

// The layout codes carry a three-digit layout number and a one-digit band (1..4 the row bands, 5 the
// bottom band, 6 the middle band, 0 none).
constexpr int kMaxLayoutNumber = 999;
constexpr int kMaxBand = 6;

// The tableau layouts that spread the piles over a number of rows (parameter 380), and how many rows
// each has places for: layout 10 steps through the six bands, layout 18 through the four-row tops from
// the band digit on, layout 53 through three row tops on low screens.
constexpr int kRowsLayoutBands = 10;
constexpr int kRowsLayoutFourRowTops = 18;
constexpr int kRowsLayoutThreeRowTops = 53;

class TGameChecker {
public:
    TGameChecker(const TCatalogueGame& game, std::vector<std::string>& errors)
        : mGame(game)
        , mErrors(errors)
    {
    }

    void checkIdentity();
    void checkCardCount();
    void checkPileCounts();
    void checkLayoutCodes();
    void checkTableauRows();

private:
    int row(int n) const { return mGame.Rows[static_cast<std::size_t>(n)]; }
    void fail(const std::string& problem)
    {
        mErrors.push_back(mGame.Origin + ": " + fnDescribeEntry(false, mGame.Name) + ": " + problem);
    }
    // "the <what> (parameter n) is v; <rule>"
    void failValue(std::string_view what, int n, const std::string& rule)
    {
        fail("the " + std::string(what) + " (parameter " + std::to_string(n) + ") is "
            + std::to_string(row(n)) + "; " + rule);
    }

    const TCatalogueGame& mGame;
    std::vector<std::string>& mErrors;
};

void TGameChecker::checkIdentity()
{
    if (mGame.Id >= kFirstCustomizedId) {
        fail("the id " + std::to_string(mGame.Id) + " is 8000 or more; such ids belong to customized games");
    } else if (mGame.Id < 0 || mGame.Id > kMaxCatalogueId) {
        fail("the id " + std::to_string(mGame.Id)
            + " does not fit the three digits of a catalogue row (0..999)");
    }
    // A game id the entry did not set is its own id, checked above.
    const int engineId = row(Rule::GameId);
    if (engineId != mGame.Id && (engineId < 0 || engineId > kMaxCatalogueId))
        failValue("game id", Rule::GameId, "it must lie in 0..999");
    if (mGame.TypeCode < kFirstGameType || mGame.TypeCode > kLastGameType) {
        fail("the type " + std::to_string(mGame.TypeCode) + " is not one of the chooser's game types 2..28");
    }
}

void TGameChecker::checkCardCount()
{
    const int cards = row(Rule::CardCount);
    if (cards != 52 && cards != 104 && cards != 156 && cards != 208)
        failValue("card count", Rule::CardCount, "it must be 52, 104, 156 or 208");
}

void TGameChecker::checkPileCounts()
{
    for (const auto& rule : kCountRules) {
        if (row(rule.Row) < 0 || row(rule.Row) > rule.Max)
            failValue(rule.What, rule.Row, "it must lie in 0.." + std::to_string(rule.Max));
    }
}

void TGameChecker::checkLayoutCodes()
{
    for (const auto& group : kLayoutGroups) {
        if (row(group.NumberRow) < 0 || row(group.NumberRow) > kMaxLayoutNumber) {
            failValue(std::string(group.Group) + " layout number", group.NumberRow,
                "it must lie in 0.." + std::to_string(kMaxLayoutNumber));
        }
        if (row(group.BandRow) < 0 || row(group.BandRow) > kMaxBand) {
            failValue(std::string(group.Group) + " layout band", group.BandRow,
                "it must lie in 0.." + std::to_string(kMaxBand));
        }
    }
}

void TGameChecker::checkTableauRows()
{
    const int layout = row(Rule::TableauLayout);
    if (layout != kRowsLayoutBands && layout != kRowsLayoutFourRowTops && layout != kRowsLayoutThreeRowTops)
        return;
    const std::string name = "tableau layout " + std::to_string(layout);
    const int rows = row(Rule::TableauRows);
    const int piles = row(Rule::TableauCount);
    if (rows < 1) {
        failValue("number of tableau rows", Rule::TableauRows, name + " needs at least one row");
        return;
    }
    if (piles < rows) {
        fail(name + " spreads " + std::to_string(piles) + " tableau piles over " + std::to_string(rows)
            + " rows; it needs at least one pile per row");
        return;
    }
    // The layout starts a new row after every `piles / rows` piles, so a count that does not divide
    // evenly takes more rows than asked for.
    const int perRow = piles / rows;
    const int rowsTaken = rows == 1 ? 1 : 1 + (piles - 1) / perRow;
    const int band = row(Rule::TableauLayoutRow);
    if (layout == kRowsLayoutBands && rowsTaken > kMaxBand) {
        fail(name + " lays the tableau in " + std::to_string(rowsTaken) + " rows, but has only "
            + std::to_string(kMaxBand) + " bands");
    } else if (layout == kRowsLayoutFourRowTops && (band < 1 || band + rowsTaken - 1 > 4)) {
        fail(name + " lays the tableau in " + std::to_string(rowsTaken) + " rows from four-row top "
            + std::to_string(band) + " (parameter 379), but the four-row tops are 1..4");
    } else if (layout == kRowsLayoutThreeRowTops && rowsTaken > 3) {
        fail(name + " lays the tableau in " + std::to_string(rowsTaken)
            + " rows, but has only three row tops on low screens");
    }
}

} // namespace

void fnValidateGame(const TCatalogueGame& game, std::vector<std::string>& errors)
{
    TGameChecker checker(game, errors);
    checker.checkIdentity();
    checker.checkCardCount();
    checker.checkPileCounts();
    checker.checkLayoutCodes();
    checker.checkTableauRows();
}

void fnValidateCatalogue(const std::vector<TCatalogueGame>& games, std::vector<std::string>& errors)
{
    std::map<int, const TCatalogueGame*> byId;
    for (const auto& game : games) {
        const auto [found, added] = byId.emplace(game.Id, &game);
        if (!added) {
            errors.push_back(game.Origin + ": " + fnDescribeEntry(false, game.Name) + ": the id "
                + std::to_string(game.Id) + " is already used by "
                + fnDescribeEntry(false, found->second->Name) + " at " + found->second->Origin);
        }
    }
}
