#include "waste_search.h"
#include "model/pile_ref.h"

#include "compact_beam.h"
#include "solve_table.h"

#include "foundation/card_codes.h"
#include "foundation/program_state.h"
#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/undo_snapshots.h"
#include "play/moves/tableau_fill.h"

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
// An empty tableau pile takes any card, or only a king (with whatever lies on it).
constexpr int kAnyCard = -1;
constexpr int kKingOnly = 13;
// Foundations built up in suit.
constexpr int kBuildInSuit = 0;
// The tableau builds down in suit, in alternating colours, in any suit, or in any suit but the card's own.
constexpr int kTableauInSuit = 0;
constexpr int kTableauAlternating = 3;
constexpr int kTableauAnySuit = 2;
constexpr int kTableauOtherSuit = 21;
// Any run the tableau's rule builds may be taken, not only the top card.
constexpr int kTakeAnyRun = -1;
constexpr int kTakeSingleCard = 1;
// The plain turn-over of the waste into the stock when the stock runs out.
constexpr int kPlainTurnOver = 0;
// Every empty tableau pile is filled at once with the waste's top card, or the stock's while the waste is
// empty.
constexpr int kFillFromWaste = 2;
constexpr int kMaxPiles = 16;
constexpr int kMaxFoundations = 12;
// The move of the copy that turns a stock card (or turns the waste over when the stock is out).
constexpr std::int8_t kStock = -1;
// The source or target that is the waste, and the target that is a foundation.
constexpr std::int8_t kWaste = 100;
constexpr std::int8_t kHome = 101;
// A card of the copy: rank 1..13 in the low four bits, the suit 0..3 in the next two (0 and 1 the red
// suits), and the face-up flag above them.
constexpr std::uint8_t kFaceUp = 0x40;

int rankOf(std::uint8_t card)
{
    return card & 0x0F;
}

int suitOf(std::uint8_t card)
{
    return (card >> 4) & 0x03;
}

bool faceUp(std::uint8_t card)
{
    return (card & kFaceUp) != 0;
}

std::uint8_t at(const std::string& pile, std::size_t slot)
{
    return static_cast<std::uint8_t>(pile[slot]);
}

struct TWasteTable {
    std::array<std::string, kMaxPiles> Piles;
    std::string Waste;
    // The cards the stock turns from the second pass on, first turned first; empty on the first pass,
    // which turns the deal's stock.
    std::string Stock;
    // The top card of each foundation, 0 while it is empty.
    std::array<std::uint8_t, kMaxFoundations> Home {};
    std::uint8_t Turned = 0;
    std::uint8_t Pass = 0;
    std::uint8_t CardsHome = 0;
};

// What stays the same for one deal: the piles in play, the rules, the stock in the order it turns.
struct TWasteGame {
    int Piles = 0;
    int Foundations = 0;
    int Build = kTableauInSuit;
    bool Runs = false;
    // Passes through the stock: 1 when the waste is never turned over.
    int Passes = 1;
    // Empty piles are filled from the waste (or the stock) at once.
    bool FillsSpaces = false;
    // Only a king, or a run from a king, may go into an empty pile.
    bool KingsInSpaces = false;
    int CardsToWin = 0;
    std::string Stock;
};

// A move of the copy: the cards from slot `Start` of `From` (a tableau pile or the waste) up onto `To` (a
// tableau pile or a foundation), or a stock click when `From` is kStock.
struct TWasteMove {
    std::int8_t From = kStock;
    std::int8_t To = kStock;
    std::int8_t Foundation = 0;
    std::uint8_t Start = 0;
};

// True when `upper` may lie on `lower` by the tableau's rule.
bool follows(const TWasteGame& game, std::uint8_t lower, std::uint8_t upper)
{
    if (!faceUp(lower) || !faceUp(upper) || rankOf(lower) != rankOf(upper) + 1)
        return false;
    switch (game.Build) {
    case kTableauInSuit:
        return suitOf(lower) == suitOf(upper);
    case kTableauAlternating:
        return (suitOf(lower) >> 1) != (suitOf(upper) >> 1);
    case kTableauAnySuit:
        return true;
    default:
        return suitOf(lower) != suitOf(upper);
    }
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

// The rank that every foundation (of one suit, or of all when `suit` is -1) has reached: 0 while one of
// them waits for its ace. With two decks or more a suit has more than one foundation.
int lowestHome(const TWasteGame& game, const TWasteTable& table, int suit)
{
    int lowest = kKing;
    int started = 0;
    for (int f = 0; f < game.Foundations; ++f) {
        const std::uint8_t top = table.Home[static_cast<std::size_t>(f)];
        if (top == 0 || (suit >= 0 && suitOf(top) != suit))
            continue;
        ++started;
        lowest = std::min(lowest, rankOf(top));
    }
    const int foundations = suit < 0 ? game.Foundations : game.Foundations / 4;
    return started < foundations ? 0 : lowest;
}

// A card home that no later table can miss: every card that could ever be laid on it in the tableau is
// home already.
bool safeHome(const TWasteGame& game, const TWasteTable& table, std::uint8_t card)
{
    const int suit = game.Build == kTableauInSuit ? suitOf(card) : -1;
    return rankOf(card) <= lowestHome(game, table, suit) + 1;
}

const std::string& nextStock(const TWasteGame& game, const TWasteTable& table)
{
    return table.Pass == 0 ? game.Stock : table.Stock;
}

// The empty piles filled in order, each with the waste's top card or, while the waste is empty, the next
// card of the stock.
void fillSpaces(const TWasteGame& game, TWasteTable& table)
{
    if (!game.FillsSpaces)
        return;
    const std::string& stock = nextStock(game, table);
    for (int i = 0; i < game.Piles; ++i) {
        std::string& pile = table.Piles[static_cast<std::size_t>(i)];
        if (!pile.empty())
            continue;
        if (!table.Waste.empty()) {
            pile.push_back(table.Waste.back());
            table.Waste.pop_back();
        } else if (table.Turned < stock.size()) {
            pile.push_back(stock[table.Turned]);
            ++table.Turned;
        }
    }
}

std::string& sourceOf(TWasteTable& table, std::int8_t from)
{
    return from == kWaste ? table.Waste : table.Piles[static_cast<std::size_t>(from)];
}

void applyWasteMove(const TWasteGame& game, TWasteTable& table, const TWasteMove& move)
{
    if (move.From == kStock) {
        const std::string& stock = nextStock(game, table);
        if (table.Turned < stock.size()) {
            table.Waste.push_back(stock[table.Turned]);
            ++table.Turned;
            fillSpaces(game, table);
            return;
        }
        // The waste turned over, and its first card turned again at once.
        table.Stock = std::move(table.Waste);
        table.Waste.assign(1, table.Stock[0]);
        table.Turned = 1;
        ++table.Pass;
        fillSpaces(game, table);
        return;
    }
    std::string& source = sourceOf(table, move.From);
    if (move.To == kHome) {
        table.Home[static_cast<std::size_t>(move.Foundation)] = at(source, source.size() - 1);
        ++table.CardsHome;
        source.pop_back();
    } else {
        std::string& target = table.Piles[static_cast<std::size_t>(move.To)];
        target.append(source, move.Start, std::string::npos);
        source.resize(move.Start);
    }
    // An uncovered card turns face up by itself.
    if (!source.empty())
        source.back() = static_cast<char>(at(source, source.size() - 1) | kFaceUp);
    fillSpaces(game, table);
}

// The lowest slot of the run on top of the pile that moves as one: the top card alone unless runs move.
std::size_t runStart(const TWasteGame& game, const std::string& pile)
{
    std::size_t start = pile.size() - 1;
    while (game.Runs && start > 0 && follows(game, at(pile, start - 1), at(pile, start)))
        --start;
    return start;
}

// The moves worth trying: a top card home, a card or run onto a tableau card it follows, or into the
// first empty pile (never a pile's whole content, and never a run off a card just like the target's top),
// and the stock click. A move home that nothing could miss is the only move listed.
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
            return false;
        const std::uint8_t top = at(source, source.size() - 1);
        const int f = foundationFor(game, table, top);
        if (f >= 0) {
            if (safeHome(game, table, top)) {
                moves.assign(1, {from, kHome, static_cast<std::int8_t>(f), 0});
                return true;
            }
            moves.push_back({from, kHome, static_cast<std::int8_t>(f), 0});
        }
        const std::size_t lowest = from == kWaste ? source.size() - 1 : runStart(game, source);
        for (std::size_t start = lowest; start < source.size(); ++start) {
            const std::uint8_t base = at(source, start);
            const std::uint8_t below = start > 0 ? at(source, start - 1) : 0;
            for (int j = 0; j < game.Piles; ++j) {
                if (j == from)
                    continue;
                const std::string& target = table.Piles[static_cast<std::size_t>(j)];
                const bool fits = target.empty() ? j == firstEmpty && (from == kWaste || start > 0)
                        && (!game.KingsInSpaces || rankOf(base) == kKing)
                                                 : follows(game, at(target, target.size() - 1), base)
                        && !(from != kWaste && start > 0 && at(target, target.size() - 1) == below);
                if (fits)
                    moves.push_back({from, static_cast<std::int8_t>(j), 0, static_cast<std::uint8_t>(start)});
            }
        }
        return false;
    };
    if (addFrom(kWaste, table.Waste))
        return;
    for (int i = 0; i < game.Piles; ++i) {
        if (addFrom(static_cast<std::int8_t>(i), table.Piles[static_cast<std::size_t>(i)]))
            return;
    }
    if (table.Turned < nextStock(game, table).size()
        || (table.Pass + 1 < game.Passes && !table.Waste.empty()))
        moves.push_back({});
}

// The lowest rank that each suit still needs on some foundation: a card is wanted soon when its rank is
// near it.
std::array<int, 4> neededRanks(const TWasteGame& game, const TWasteTable& table)
{
    std::array<int, 4> needed {};
    for (int suit = 0; suit < 4; ++suit)
        needed[static_cast<std::size_t>(suit)] = lowestHome(game, table, suit) + 1;
    return needed;
}

// How promising a table looks: the cards home count most; every card costs by how soon it is wanted and
// how many cards lie on it out of order (or face down), in the tableau and in the waste (where only the
// top is free, the less so the fewer passes remain).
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
        for (std::size_t slot = pile.size(); slot-- > 0;) {
            const std::uint8_t card = at(pile, slot);
            score -= blockers * urgency(card);
            if (!faceUp(card))
                score -= 15;
            if (slot > 0 && !follows(game, at(pile, slot - 1), card))
                ++blockers;
        }
        score -= 10 * blockers;
    }
    const int wasteCost = table.Pass + 1 < game.Passes ? 4 : 12;
    for (std::size_t slot = 0; slot < table.Waste.size(); ++slot) {
        const std::uint8_t card = at(table.Waste, slot);
        const auto above = static_cast<int>(table.Waste.size() - 1 - slot);
        score -= wasteCost + std::min(above, 6) * urgency(card) * wasteCost / 12;
    }
    return score;
}

std::uint64_t mixBytes(std::uint64_t key, const std::string& bytes)
{
    for (const char c : bytes)
        key = (key ^ static_cast<std::uint8_t>(c)) * 1099511628211ULL;
    return (key ^ 0xFFU) * 1099511628211ULL;
}

// Equal tables give equal keys, whichever piles hold which cards: every pile plays alike, so the same
// piles in another order make the same game.
std::uint64_t tableKey(const TWasteTable& table, int piles)
{
    std::array<std::uint64_t, kMaxPiles> pileKeys {};
    for (int i = 0; i < piles; ++i)
        pileKeys[static_cast<std::size_t>(i)]
            = mixBytes(1469598103934665603ULL, table.Piles[static_cast<std::size_t>(i)]);
    std::sort(pileKeys.begin(), pileKeys.begin() + piles);
    std::uint64_t key = 1469598103934665603ULL ^ (static_cast<std::uint64_t>(table.Turned) << 8U)
        ^ (static_cast<std::uint64_t>(table.Pass) << 16U);
    for (int i = 0; i < piles; ++i)
        key = (key ^ pileKeys[static_cast<std::size_t>(i)]) * 1099511628211ULL;
    std::string homes(table.Home.begin(), table.Home.end());
    key = mixBytes(key, homes);
    key = mixBytes(key, table.Waste);
    return mixBytes(key, table.Stock);
}

std::uint8_t copyCard(int code)
{
    return static_cast<std::uint8_t>(fnCardRank(code) | (fnCardSuit(static_cast<std::int16_t>(code)) << 4)
        | (fnIsCardFaceDown(code) ? 0 : kFaceUp));
}

// Copies a pile of cards; false for one holding something else, or a face-down card where none may lie.
bool copyPile(const std::string& line, bool faceDownAllowed, std::string& pile)
{
    pile.clear();
    const int slots = fnPileSlotCount(line);
    for (int slot = 0; slot < slots; ++slot) {
        const int code = fnPileSlotCode(line, slot);
        const int rank = fnCardRank(code);
        if (rank < kAce || rank > kKing || (fnIsCardFaceDown(code) && !faceDownAllowed))
            return false;
        pile.push_back(static_cast<char>(copyCard(code)));
    }
    // The top card of a pile always shows its face.
    return pile.empty() || faceUp(at(pile, pile.size() - 1));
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
    game.Build = gGameRules[Rule::TableauBuildCode];
    if (game.Build != kTableauInSuit && game.Build != kTableauAlternating && game.Build != kTableauAnySuit
        && game.Build != kTableauOtherSuit)
        return false;
    const int spaces = gGameRules[Rule::TableauStartRank];
    if (spaces != kAnyCard && spaces != kKingOnly)
        return false;
    game.KingsInSpaces = spaces == kKingOnly;
    for (int i = 0; i < game.Piles; ++i) {
        if (gGameRules[Rule::TableauStartRank + i] != spaces
            || gGameRules[Rule::TableauDirection + i] != kDown
            || gGameRules[Rule::TableauBuildCode + i] != game.Build)
            return false;
    }
    // Piles filled by themselves play otherwise than the copy, but for the plain fill from the waste.
    const int fill = gGameRules[Rule::FillRule];
    if ((fill != 0 && fill != kFillFromWaste) || gGameRules[Rule::AutoFillAfterFirstMove] != 0)
        return false;
    game.FillsSpaces = fill == kFillFromWaste;
    const int take = gGameRules[Rule::TakeRule];
    if (take != kTakeSingleCard && take != kTakeAnyRun)
        return false;
    game.Runs = take == kTakeAnyRun;
    const int passes = gGameRules[Rule::StockPasses];
    if (passes < 0 || passes > 9 || (passes > 1 && gGameRules[Rule::RedealKind] != kPlainTurnOver))
        return false;
    game.Passes = std::max(passes, 1);

    game.CardsToWin = 13 * game.Foundations;
    return true;
}

// Clicks the stock on the table; true when the click was taken.
bool clickStock()
{
    fnSetFlag(kFlagGameInProgress, true);
    TPlayMove click;
    click.Stock = true;
    const bool taken = fnApplyPlayMove(click);
    fnClearUndoRedo();
    return taken;
}

// With the stock turned, a click turns the waste over into the stock and turns its first card again when
// passes remain, and does nothing when none remain.
bool redealAsCopied(const TWasteGame& game)
{
    const int waste = fnPileSlotCount(gMazzoPiles.line(kWasteLine));
    if (waste == 0)
        return true;
    const bool redealt = clickStock();
    if (game.Passes == 1)
        return !redealt;
    const int top = fnPileTopCode(gMazzoPiles.line(kWasteLine));
    return redealt && fnPileSlotCount(gMazzoPiles.line(kWasteLine)) == 1
        && fnPileSlotCount(gMazzoPiles.line(kStockLine)) == waste - 1 && !fnIsCardFaceDown(top)
        && copyCard(top) == at(game.Stock, 0);
}

// Reads the table and the order of the stock: it is clicked on the table, one card to the waste a click,
// and the table put back. False for a game this search does not play.
bool readWasteGame(TWasteGame& game, TWasteTable& table)
{
    if (!rulesFit(game))
        return false;
    // Face-down tableau cards are fine where an uncovered card turns up by itself.
    const bool faceDown = gGameRules[Rule::AutoFaceUp] == 1;
    for (int i = 0; i < game.Piles; ++i) {
        if (!copyPile(gFilaPiles.line(i), faceDown, table.Piles[static_cast<std::size_t>(i)]))
            return false;
    }
    if (!copyPile(gMazzoPiles.line(kWasteLine), false, table.Waste) || gMainGame == nullptr
        || gMainGame->StockPass > 1)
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
    const std::int16_t pass = gMainGame->StockPass;
    const bool pauses = gAutomaticPauses;
    gAutomaticPauses = false;
    fnSetPlayAutoplay(false);
    bool good = true;
    while (good && !gMazzoPiles.line(kStockLine).empty()) {
        const int before = fnPileSlotCount(gMazzoPiles.line(kWasteLine));
        const int stockBefore = fnPileSlotCount(gMazzoPiles.line(kStockLine));
        good = clickStock();
        const std::string& waste = gMazzoPiles.line(kWasteLine);
        const int top = fnPileTopCode(waste);
        good = good && fnPileSlotCount(waste) == before + 1
            && fnPileSlotCount(gMazzoPiles.line(kStockLine)) == stockBefore - 1 && !fnIsCardFaceDown(top)
            && fnCardRank(top) >= kAce && fnCardRank(top) <= kKing;
        if (good)
            game.Stock.push_back(static_cast<char>(copyCard(top)));
    }
    good = good && redealAsCopied(game);

    const std::string now = fnPackSolveTable();
    gAutomaticPauses = pauses;
    fnRestoreSolveTable(start, now);
    gMainGame->StockPass = pass;
    fnSetFlag(kFlagGameWon, false);
    fnClearUndoRedo();
    return good && game.Stock.size() < 256;
}

std::string pileName(std::int8_t index)
{
    return index == kWaste ? kWastePile.Name() : fnTableauPile(index).Name();
}

TPlayMove playMove(const TWasteTable& before, const TWasteMove& move)
{
    TPlayMove play;
    if (move.From == kStock) {
        play.Stock = true;
        return play;
    }
    play.Source = pileName(move.From);
    // A run names its first card; a single card is the one a press takes.
    if (move.From != kWaste && move.To != kHome
        && move.Start + 1U < before.Piles[static_cast<std::size_t>(move.From)].size())
        play.FromSlot = move.Start + 1;
    play.Target = move.To == kHome ? fnFoundationPile(move.Foundation).Name() : pileName(move.To);
    return play;
}

// The copy of a game with a waste for the beam.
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
    TPlayMove Play(const Table& before, const Move& move) const { return playMove(before, move); }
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
