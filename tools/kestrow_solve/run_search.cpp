#include "run_search.h"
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
#include "model/shown_suit.h"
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

// Foundations that take no single card: only completed runs go there.
constexpr int kBuildNever = 4;
// A tableau built down by one rank whatever the suit.
constexpr int kBuildAnySuit = 2;
constexpr int kDown = 0;
// An empty tableau pile takes any card.
constexpr int kAnyCard = -1;
constexpr int kMaxPiles = 10;
constexpr int kRunLength = 13;
// A card of the copy: rank 1..13 in the low four bits, the suit the faces show in the next two, and the
// face-up flag above them.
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

// True when `upper` lies on `lower` as a part of one run in suit.
bool linksInSuit(std::uint8_t lower, std::uint8_t upper)
{
    return faceUp(lower) && faceUp(upper) && rankOf(lower) == rankOf(upper) + 1
        && suitOf(lower) == suitOf(upper);
}

struct TRunTable {
    std::array<std::string, kMaxPiles> Piles;
    std::uint8_t Deals = 0;
    std::uint8_t Home = 0;
};

// What stays the same for one deal: the piles in play, the cards every stock click deals.
struct TRunGame {
    int Piles = 0;
    int RunsToWin = 0;
    std::vector<std::array<std::uint8_t, kMaxPiles>> StockDeals;
};

// A move of the copy: a run from slot `Start` of pile `From` onto pile `To`, or a stock click.
struct TRunMove {
    std::int8_t From = -1;
    std::int8_t To = -1;
    std::uint8_t Start = 0;
};

std::uint8_t copyCard(int code)
{
    const int rank = fnCardRank(code);
    return static_cast<std::uint8_t>(rank | (fnShownSuit(code) << 4) | (fnIsCardFaceDown(code) ? 0 : kFaceUp));
}

bool copyPile(const std::string& line, std::string& pile)
{
    pile.clear();
    const int slots = fnPileSlotCount(line);
    for (int slot = 0; slot < slots; ++slot) {
        const int code = fnPileSlotCode(line, slot);
        const int rank = fnCardRank(code);
        if (rank < 1 || rank > kRunLength)
            return false;
        pile.push_back(static_cast<char>(copyCard(code)));
    }
    return true;
}

void turnTopUp(std::string& pile)
{
    if (!pile.empty())
        pile.back() = static_cast<char>(static_cast<std::uint8_t>(pile.back()) | kFaceUp);
}

// Takes a complete run in suit off the top of the pile.
void clearCompleteRun(TRunTable& table, int pile)
{
    std::string& cards = table.Piles[static_cast<std::size_t>(pile)];
    if (cards.size() < kRunLength)
        return;
    const std::size_t first = cards.size() - kRunLength;
    if (rankOf(static_cast<std::uint8_t>(cards[first])) != kRunLength
        || !faceUp(static_cast<std::uint8_t>(cards[first])))
        return;
    for (std::size_t at = first + 1; at < cards.size(); ++at) {
        if (!linksInSuit(static_cast<std::uint8_t>(cards[at - 1]), static_cast<std::uint8_t>(cards[at])))
            return;
    }
    cards.resize(first);
    turnTopUp(cards);
    ++table.Home;
}

void applyRunMove(const TRunGame& game, TRunTable& table, const TRunMove& move)
{
    if (move.From < 0) {
        const auto& dealt = game.StockDeals[table.Deals];
        for (int i = 0; i < game.Piles; ++i)
            table.Piles[static_cast<std::size_t>(i)].push_back(
                static_cast<char>(dealt[static_cast<std::size_t>(i)]));
        ++table.Deals;
        for (int i = 0; i < game.Piles; ++i)
            clearCompleteRun(table, i);
        return;
    }
    std::string& source = table.Piles[static_cast<std::size_t>(move.From)];
    std::string& target = table.Piles[static_cast<std::size_t>(move.To)];
    target.append(source, move.Start, std::string::npos);
    source.resize(move.Start);
    turnTopUp(source);
    clearCompleteRun(table, move.To);
}

// The moves worth trying. A run in suit is never split, and a run lying in order on a card of another suit
// moves onto a card only when that card is of its own suit; a whole pile never moves into an empty one,
// and of the empty piles only the first is tried.
void listRunMoves(const TRunGame& game, const TRunTable& table, std::vector<TRunMove>& moves)
{
    moves.clear();
    int firstEmpty = -1;
    for (int i = 0; i < game.Piles; ++i) {
        if (table.Piles[static_cast<std::size_t>(i)].empty()) {
            firstEmpty = i;
            break;
        }
    }
    for (int i = 0; i < game.Piles; ++i) {
        const std::string& source = table.Piles[static_cast<std::size_t>(i)];
        if (source.empty())
            continue;
        std::size_t start = source.size() - 1;
        while (start > 0
            && linksInSuit(
                static_cast<std::uint8_t>(source[start - 1]), static_cast<std::uint8_t>(source[start])))
            --start;
        const auto base = static_cast<std::uint8_t>(source[start]);
        const bool restsInOrder = start > 0 && faceUp(static_cast<std::uint8_t>(source[start - 1]))
            && rankOf(static_cast<std::uint8_t>(source[start - 1])) == rankOf(base) + 1;
        for (int j = 0; j < game.Piles; ++j) {
            if (j == i)
                continue;
            const std::string& target = table.Piles[static_cast<std::size_t>(j)];
            if (target.empty()) {
                if (j == firstEmpty && start > 0)
                    moves.push_back({static_cast<std::int8_t>(i), static_cast<std::int8_t>(j),
                        static_cast<std::uint8_t>(start)});
                continue;
            }
            const auto top = static_cast<std::uint8_t>(target.back());
            if (rankOf(top) != rankOf(base) + 1)
                continue;
            if (restsInOrder && suitOf(top) != suitOf(base))
                continue;
            moves.push_back(
                {static_cast<std::int8_t>(i), static_cast<std::int8_t>(j), static_cast<std::uint8_t>(start)});
        }
    }
    if (firstEmpty < 0 && table.Deals < game.StockDeals.size())
        moves.push_back({});
}

// How promising a table looks: runs home count most, then each face-down card (a cost), each empty pile,
// and each face-up card by what it lies on: its own suit a rank higher, another suit a rank higher, or a
// card it does not follow (a cost).
int judge(const TRunGame& game, const TRunTable& table)
{
    int score = 1000 * table.Home;
    for (int i = 0; i < game.Piles; ++i) {
        const std::string& pile = table.Piles[static_cast<std::size_t>(i)];
        if (pile.empty()) {
            score += 40;
            continue;
        }
        for (std::size_t at = 0; at < pile.size(); ++at) {
            const auto card = static_cast<std::uint8_t>(pile[at]);
            if (!faceUp(card)) {
                score -= 30;
                continue;
            }
            if (at == 0 || !faceUp(static_cast<std::uint8_t>(pile[at - 1])))
                continue;
            const auto lower = static_cast<std::uint8_t>(pile[at - 1]);
            if (linksInSuit(lower, card))
                score += 10;
            else
                score += rankOf(lower) == rankOf(card) + 1 ? 3 : -4;
        }
    }
    return score;
}

std::uint64_t tableKey(const TRunTable& table, int piles)
{
    std::uint64_t key = 1469598103934665603ULL ^ table.Deals;
    for (int i = 0; i < piles; ++i) {
        for (const char c : table.Piles[static_cast<std::size_t>(i)])
            key = (key ^ static_cast<std::uint8_t>(c)) * 1099511628211ULL;
        key = (key ^ 0xFFU) * 1099511628211ULL;
    }
    return key;
}

// Reads the table and the cards each stock click will deal: the stock is clicked on a scratch table and
// put back. False for a game this search does not play.
bool readRunGame(TRunGame& game, TRunTable& table)
{
    game.Piles = fnTableauPilesInPlay();
    if (game.Piles < 2 || game.Piles > kMaxPiles || fnFoundationPilesInPlay() < 1)
        return false;
    if (gGameRules[Rule::FoundationBuildCode] != kBuildNever)
        return false;
    for (int i = 0; i < game.Piles; ++i) {
        if (gGameRules[Rule::TableauStartRank + i] != kAnyCard
            || gGameRules[Rule::TableauDirection + i] != kDown
            || gGameRules[Rule::TableauBuildCode + i] != kBuildAnySuit)
            return false;
    }
    game.RunsToWin = fnFoundationPilesInPlay();
    for (int i = 0; i < game.Piles; ++i) {
        if (!copyPile(gFilaPiles.line(i), table.Piles[static_cast<std::size_t>(i)]))
            return false;
    }
    for (int i = 0; i < fnFoundationPilesInPlay(); ++i) {
        if (!gDestPiles.line(i).empty())
            return false;
    }
    const std::string start = fnPackSolveTable();
    const std::int16_t pass = gMainGame ? gMainGame->StockPass : 0;
    std::string now = start;
    bool good = true;
    // Nobody watches the cards turn: no pauses.
    const bool pauses = gAutomaticPauses;
    gAutomaticPauses = false;
    fnSetPlayAutoplay(false);
    while (good && !gMazzoPiles.line(kStockLine).empty()) {
        std::array<int, kMaxPiles> before {};
        for (int i = 0; i < game.Piles; ++i)
            before[static_cast<std::size_t>(i)] = fnPileSlotCount(gFilaPiles.line(i));
        fnSetFlag(kFlagGameInProgress, true);
        TPlayMove click;
        click.Stock = true;
        if (!fnApplyPlayMove(click)) {
            good = false;
            break;
        }
        fnClearUndoRedo();
        std::array<std::uint8_t, kMaxPiles> dealt {};
        for (int i = 0; i < game.Piles && good; ++i) {
            const std::string& line = gFilaPiles.line(i);
            const int slots = fnPileSlotCount(line);
            if (slots != before[static_cast<std::size_t>(i)] + 1
                || fnIsCardFaceDown(fnPileSlotCode(line, slots - 1)))
                good = false;
            else
                dealt[static_cast<std::size_t>(i)] = copyCard(fnPileSlotCode(line, slots - 1));
        }
        game.StockDeals.push_back(dealt);
        now = fnPackSolveTable();
    }
    gAutomaticPauses = pauses;
    fnRestoreSolveTable(start, now);
    if (gMainGame)
        gMainGame->StockPass = pass;
    fnSetFlag(kFlagGameWon, false);
    fnClearUndoRedo();
    return good;
}

TPlayMove playMove(const TRunTable& before, const TRunMove& move)
{
    TPlayMove play;
    if (move.From < 0) {
        play.Stock = true;
        return play;
    }
    play.Source = fnTableauPile(move.From).Name();
    play.Target = fnTableauPile(move.To).Name();
    const std::size_t size = before.Piles[static_cast<std::size_t>(move.From)].size();
    play.FromSlot = move.Start + 1U == size ? 0 : move.Start + 1;
    return play;
}

// The copy of a run-building game for the beam.
struct TRunModel {
    using Table = TRunTable;
    using Move = TRunMove;
    const TRunGame& Game;

    void List(const Table& table, std::vector<Move>& moves) const { listRunMoves(Game, table, moves); }
    void Apply(Table& table, const Move& move) const { applyRunMove(Game, table, move); }
    std::uint64_t Key(const Table& table) const { return tableKey(table, Game.Piles); }
    int Judge(const Table& table) const { return judge(Game, table); }
    int CardsHome(const Table& table) const { return kRunLength * table.Home; }
    bool Won(const Table& table) const { return table.Home >= Game.RunsToWin; }
    TPlayMove Play(const Table& before, const Move& move) const { return playMove(before, move); }
};

} // namespace

TSolveResult fnSolveRunBuildingDeal(const TSolveBudget& budget)
{
    TRunGame game;
    TRunTable first;
    if (!readRunGame(game, first)) {
        TSolveResult result;
        result.StopReason = "unsupported";
        return result;
    }
    return fnCompactBeamSearch(TRunModel {game}, first, budget);
}
