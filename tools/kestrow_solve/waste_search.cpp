#include "waste_search.h"
#include "engine/pile_ref.h"

#include "compact_beam.h"
#include "solve_table.h"

#include "engine/cards_table.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_model.h"
#include "engine/pile_reading.h"
#include "engine/tableau_fill.h"
#include "engine/undo_snapshots.h"
#include "foundation/card_codes.h"
#include "foundation/program_state.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kUp = 1;
constexpr int kDown = 0;
// An empty tableau pile takes any card.
constexpr int kAnyCard = -1;
// Foundations built up in suit.
constexpr int kBuildInSuit = 0;
// A tableau built down in suit, or down in alternating colours.
constexpr int kTableauInSuit = 0;
constexpr int kTableauAlternating = 3;
constexpr int kMaxPiles = 13;
constexpr int kMaxFoundations = 8;
// The move of the copy that turns a stock card.
constexpr std::int8_t kStock = -1;
// The source or target that is the waste, and the target that is a foundation.
constexpr std::int8_t kWaste = 100;
constexpr std::int8_t kHome = 101;

// A card of the copy: rank 1..13 in the low four bits, the suit 0..3 above them (0 and 1 the red suits).
int rankOf(std::uint8_t card)
{
    return card & 0x0F;
}

int suitOf(std::uint8_t card)
{
    return card >> 4;
}

struct TWasteTable {
    std::array<std::string, kMaxPiles> Piles;
    std::string Waste;
    // The top card of each foundation, 0 while it is empty.
    std::array<std::uint8_t, kMaxFoundations> Home {};
    std::uint8_t Turned = 0;
    std::uint8_t CardsHome = 0;
};

// What stays the same for one deal: the piles in play, the build rule, the stock in the order it turns.
struct TWasteGame {
    int Piles = 0;
    int Foundations = 0;
    bool InSuit = true;
    int CardsToWin = 0;
    std::string Stock;
};

// A move of the copy: the top card of `From` (a tableau pile or the waste) onto `To` (a tableau pile or a
// foundation), or a stock click when `From` is kStock.
struct TWasteMove {
    std::int8_t From = kStock;
    std::int8_t To = kStock;
    std::int8_t Foundation = 0;
};

bool follows(const TWasteGame& game, std::uint8_t lower, std::uint8_t upper)
{
    if (rankOf(lower) != rankOf(upper) + 1)
        return false;
    return game.InSuit ? suitOf(lower) == suitOf(upper) : (suitOf(lower) >> 1) != (suitOf(upper) >> 1);
}

// The foundation that takes the card, or -1.
int foundationFor(const TWasteGame& game, const TWasteTable& table, std::uint8_t card)
{
    for (int f = 0; f < game.Foundations; ++f) {
        const std::uint8_t top = table.Home[static_cast<std::size_t>(f)];
        if (top == 0 ? rankOf(card) == kAce : suitOf(top) == suitOf(card) && rankOf(top) + 1 == rankOf(card))
            return f;
    }
    return -1;
}

std::string& sourceOf(TWasteTable& table, std::int8_t from)
{
    return from == kWaste ? table.Waste : table.Piles[static_cast<std::size_t>(from)];
}

void applyWasteMove(const TWasteGame& game, TWasteTable& table, const TWasteMove& move)
{
    if (move.From == kStock) {
        table.Waste.push_back(game.Stock[table.Turned]);
        ++table.Turned;
        return;
    }
    std::string& source = sourceOf(table, move.From);
    const char card = source.back();
    source.pop_back();
    if (move.To == kHome) {
        table.Home[static_cast<std::size_t>(move.Foundation)] = static_cast<std::uint8_t>(card);
        ++table.CardsHome;
    } else {
        table.Piles[static_cast<std::size_t>(move.To)].push_back(card);
    }
}

// The moves worth trying: a top card home, onto a tableau card it follows, or into the first empty pile
// (a pile's only card never moves into an empty one), and the stock click.
void listWasteMoves(const TWasteGame& game, const TWasteTable& table, std::vector<TWasteMove>& moves)
{
    moves.clear();
    int firstEmpty = -1;
    for (int i = 0; i < game.Piles && firstEmpty < 0; ++i) {
        if (table.Piles[static_cast<std::size_t>(i)].empty())
            firstEmpty = i;
    }
    auto addFrom = [&](std::int8_t from, const std::string& source) {
        if (source.empty())
            return;
        const auto card = static_cast<std::uint8_t>(source.back());
        const int f = foundationFor(game, table, card);
        if (f >= 0)
            moves.push_back({from, kHome, static_cast<std::int8_t>(f)});
        for (int j = 0; j < game.Piles; ++j) {
            if (j == from)
                continue;
            const std::string& target = table.Piles[static_cast<std::size_t>(j)];
            if (target.empty() ? j == firstEmpty && (from == kWaste || source.size() > 1)
                               : follows(game, static_cast<std::uint8_t>(target.back()), card))
                moves.push_back({from, static_cast<std::int8_t>(j), 0});
        }
    };
    addFrom(kWaste, table.Waste);
    for (int i = 0; i < game.Piles; ++i)
        addFrom(static_cast<std::int8_t>(i), table.Piles[static_cast<std::size_t>(i)]);
    if (table.Turned < game.Stock.size())
        moves.push_back({});
}

// The lowest rank that each suit still needs on some foundation: a card is wanted soon when its rank is
// near it.
std::array<int, 4> neededRanks(const TWasteGame& game, const TWasteTable& table)
{
    std::array<int, 4> needed {kKing + 1, kKing + 1, kKing + 1, kKing + 1};
    std::array<int, 4> started {};
    for (int f = 0; f < game.Foundations; ++f) {
        const std::uint8_t top = table.Home[static_cast<std::size_t>(f)];
        if (top == 0)
            continue;
        const auto suit = static_cast<std::size_t>(suitOf(top));
        ++started[suit];
        needed[suit] = std::min(needed[suit], rankOf(top) + 1);
    }
    // Two decks or more: a suit with a foundation not yet started still needs its ace.
    const int perSuit = game.Foundations / 4;
    for (std::size_t suit = 0; suit < 4; ++suit) {
        if (started[suit] < perSuit)
            needed[suit] = kAce;
    }
    return needed;
}

// How promising a table looks: the cards home count most; every card costs by how soon it is wanted and
// how many cards lie on it out of order, in the tableau and in the waste (where only the top is free).
int judge(const TWasteGame& game, const TWasteTable& table)
{
    const std::array<int, 4> needed = neededRanks(game, table);
    int score = 200 * table.CardsHome;
    auto urgency = [&](std::uint8_t card) {
        const int gap = rankOf(card) - needed[static_cast<std::size_t>(suitOf(card))];
        return std::max(1, 14 - gap);
    };
    for (int i = 0; i < game.Piles; ++i) {
        const std::string& pile = table.Piles[static_cast<std::size_t>(i)];
        if (pile.empty()) {
            score += 60;
            continue;
        }
        // Cards out of order above a card, counted from the top down.
        int blockers = 0;
        for (std::size_t at = pile.size(); at-- > 0;) {
            const auto card = static_cast<std::uint8_t>(pile[at]);
            score -= blockers * urgency(card);
            if (at > 0 && !follows(game, static_cast<std::uint8_t>(pile[at - 1]), card))
                ++blockers;
        }
        score -= 10 * blockers;
    }
    for (std::size_t at = 0; at < table.Waste.size(); ++at) {
        const auto card = static_cast<std::uint8_t>(table.Waste[at]);
        const auto above = static_cast<int>(table.Waste.size() - 1 - at);
        score -= 12 + std::min(above, 6) * urgency(card);
    }
    return score;
}

std::uint64_t tableKey(const TWasteTable& table, int piles)
{
    std::uint64_t key = 1469598103934665603ULL ^ (static_cast<std::uint64_t>(table.Turned) << 8U);
    auto mix = [&key](std::uint8_t byte) { key = (key ^ byte) * 1099511628211ULL; };
    for (int i = 0; i < piles; ++i) {
        for (const char c : table.Piles[static_cast<std::size_t>(i)])
            mix(static_cast<std::uint8_t>(c));
        mix(0xFF);
    }
    for (const std::uint8_t top : table.Home)
        mix(top);
    mix(static_cast<std::uint8_t>(table.Waste.size()));
    return key;
}

std::uint8_t copyCard(int code)
{
    return static_cast<std::uint8_t>(fnCardRank(code) | (fnCardSuit(static_cast<std::int16_t>(code)) << 4));
}

// Copies a pile whose cards all show their faces; false for any other.
bool copyPile(const std::string& line, std::string& pile)
{
    pile.clear();
    const int slots = fnPileSlotCount(line);
    for (int slot = 0; slot < slots; ++slot) {
        const int code = fnPileSlotCode(line, slot);
        const int rank = fnCardRank(code);
        if (rank < kAce || rank > kKing || fnIsCardFaceDown(code))
            return false;
        pile.push_back(static_cast<char>(copyCard(code)));
    }
    return true;
}

bool rulesFit(TWasteGame& game)
{
    game.Piles = fnTableauPilesInPlay();
    game.Foundations = fnFoundationPilesInPlay();
    if (game.Piles < 2 || game.Piles > kMaxPiles || game.Foundations < 4 || game.Foundations > kMaxFoundations
        || game.Foundations % 4 != 0 || fnReservePilesInPlay() != 0)
        return false;
    for (int f = 0; f < game.Foundations; ++f) {
        if (gGameRules[Rule::FoundationStartRank + f] != kAce
            || gGameRules[Rule::FoundationDirection + f] != kUp
            || gGameRules[Rule::FoundationBuildCode + f] != kBuildInSuit)
            return false;
    }
    const int build = gGameRules[Rule::TableauBuildCode];
    if (build != kTableauInSuit && build != kTableauAlternating)
        return false;
    game.InSuit = build == kTableauInSuit;
    for (int i = 0; i < game.Piles; ++i) {
        if (gGameRules[Rule::TableauStartRank + i] != kAnyCard
            || gGameRules[Rule::TableauDirection + i] != kDown
            || gGameRules[Rule::TableauBuildCode + i] != build)
            return false;
    }
    game.CardsToWin = 13 * game.Foundations;
    return true;
}

// Reads the table and the order of the stock: it is clicked on the table, one card to the waste a click,
// and the table put back. False for a game this search does not play.
bool readWasteGame(TWasteGame& game, TWasteTable& table)
{
    if (!rulesFit(game))
        return false;
    for (int i = 0; i < game.Piles; ++i) {
        if (!copyPile(gFilaPiles.line(i), table.Piles[static_cast<std::size_t>(i)]))
            return false;
    }
    if (!copyPile(gMazzoPiles.line(kWasteLine), table.Waste))
        return false;
    for (int f = 0; f < game.Foundations; ++f) {
        const std::string& line = gDestPiles.line(f);
        if (line.empty())
            continue;
        const int top = fnPileTopCode(line);
        if (fnPileSlotCount(line) != fnCardRank(top))
            return false;
        table.Home[static_cast<std::size_t>(f)] = copyCard(top);
        table.CardsHome = static_cast<std::uint8_t>(table.CardsHome + fnCardRank(top));
    }
    const std::string start = fnPackSolveTable();
    const std::int16_t pass = gMainGame ? gMainGame->StockPass : 0;
    const bool pauses = gAutomaticPauses;
    gAutomaticPauses = false;
    fnSetPlayAutoplay(false);
    bool good = true;
    while (good && !gMazzoPiles.line(kStockLine).empty()) {
        const int before = fnPileSlotCount(gMazzoPiles.line(kWasteLine));
        const int stockBefore = fnPileSlotCount(gMazzoPiles.line(kStockLine));
        fnSetFlag(kFlagGameInProgress, true);
        TPlayMove click;
        click.Stock = true;
        good = fnApplyPlayMove(click);
        fnClearUndoRedo();
        const std::string& waste = gMazzoPiles.line(kWasteLine);
        const int top = fnPileTopCode(waste);
        good = good && fnPileSlotCount(waste) == before + 1
            && fnPileSlotCount(gMazzoPiles.line(kStockLine)) == stockBefore - 1 && !fnIsCardFaceDown(top)
            && fnCardRank(top) >= kAce && fnCardRank(top) <= kKing;
        if (good)
            game.Stock.push_back(static_cast<char>(copyCard(top)));
    }
    // With the stock turned, a further click must not bring the waste back: there is no redeal.
    if (good && !gMazzoPiles.line(kWasteLine).empty()) {
        TPlayMove click;
        click.Stock = true;
        fnSetFlag(kFlagGameInProgress, true);
        const bool redealt = fnApplyPlayMove(click);
        fnClearUndoRedo();
        good = !redealt;
    }
    const std::string now = fnPackSolveTable();
    gAutomaticPauses = pauses;
    fnRestoreSolveTable(start, now);
    if (gMainGame)
        gMainGame->StockPass = pass;
    fnSetFlag(kFlagGameWon, false);
    fnClearUndoRedo();
    return good && game.Stock.size() < 256;
}

std::string pileName(std::int8_t index)
{
    return index == kWaste ? kWastePile.Name() : fnTableauPile(index).Name();
}

TPlayMove playMove(const TWasteMove& move)
{
    TPlayMove play;
    if (move.From == kStock) {
        play.Stock = true;
        return play;
    }
    play.Source = pileName(move.From);
    play.Target = move.To == kHome ? fnFoundationPile(move.Foundation).Name() : pileName(move.To);
    return play;
}

// The copy of a single-card game with a waste for the beam.
struct TWasteModel {
    using Table = TWasteTable;
    using Move = TWasteMove;
    const TWasteGame& Game;

    void List(const Table& table, std::vector<Move>& moves) const { listWasteMoves(Game, table, moves); }
    void Apply(Table& table, const Move& move) const { applyWasteMove(Game, table, move); }
    std::uint64_t Key(const Table& table) const { return tableKey(table, Game.Piles); }
    int Judge(const Table& table) const { return judge(Game, table); }
    int CardsHome(const Table& table) const { return table.CardsHome; }
    bool Won(const Table& table) const { return table.CardsHome >= Game.CardsToWin; }
    TPlayMove Play(const Table&, const Move& move) const { return playMove(move); }
};

} // namespace

TSolveResult fnSolveWasteDeal(const TSolveBudget& budget)
{
    TWasteGame game;
    TWasteTable first;
    if (!readWasteGame(game, first)) {
        TSolveResult result;
        result.StopReason = "unsupported";
        return result;
    }
    return fnCompactBeamSearch(TWasteModel {game}, first, budget);
}
