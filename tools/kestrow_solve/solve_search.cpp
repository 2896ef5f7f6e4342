#include "solve_search.h"

#include "engine/cards_table.h"
#include "engine/game_rules.h"
#include "engine/headless_game.h"
#include "engine/main_game.h"
#include "engine/pile_model.h"
#include "engine/pile_reading.h"
#include "engine/tableau_fill.h"
#include "engine/undo_snapshots.h"
#include "foundation/card_codes.h"
#include "foundation/program_state.h"
#include "platform/string_list.h"
#include "rules/won_test.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <queue>
#include <unordered_set>

namespace {

constexpr int kPassesParameter = 16;

// A position of the search: the table packed two bytes per slot, the pass through the stock where passes
// are limited, and how the search came there.
struct TNode {
    std::string State;
    std::int16_t StockPass = 0;
    int Parent = -1;
    int Depth = 0;
    TPlayMove Move;
};

struct TQueued {
    int Score = 0;
    int Depth = 0;
    int Node = 0;
    bool operator<(const TQueued& other) const
    {
        // The best score first; among equals the shorter line, then the older position.
        if (Score != other.Score)
            return Score < other.Score;
        if (Depth != other.Depth)
            return Depth > other.Depth;
        return Node > other.Node;
    }
};

TPileList& listOfLine(int line, int& index)
{
    if (line < kStockPileCount) {
        index = line;
        return gMazzoPiles;
    }
    line -= kStockPileCount;
    if (line < kFoundationPileCount) {
        index = line;
        return gDestPiles;
    }
    line -= kFoundationPileCount;
    if (line < kTableauPileCount) {
        index = line;
        return gFilaPiles;
    }
    index = line - kTableauPileCount;
    return gAppoggPiles;
}

// The snapshot lines packed: each 4-character slot as two bytes (code times two plus the face flag), each
// line ended by two 0xFF bytes. Snapshot codes are three digits, so a packed slot never reads 0xFFFF.
std::string packedTable()
{
    StringList lines;
    fnSnapshotTable(lines);
    std::string packed;
    packed.reserve(512);
    for (int i = 0; i < lines.count(); ++i) {
        const std::string& line = lines.at(i);
        for (std::size_t at = 0; at + 4 <= line.size(); at += 4) {
            int value = 0;
            for (std::size_t k = 0; k < 4; ++k)
                value = k < 3 ? value * 10 + (line[at + k] - '0') : value * 2 + (line[at + k] == '1' ? 1 : 0);
            packed.push_back(static_cast<char>(value >> 8));
            packed.push_back(static_cast<char>(value & 0xFF));
        }
        packed.push_back(static_cast<char>(0xFF));
        packed.push_back(static_cast<char>(0xFF));
    }
    return packed;
}

void restorePacked(const std::string& packed)
{
    int line = 0;
    std::string text;
    for (std::size_t at = 0; at + 1 < packed.size() && line < kTablePileCount; at += 2) {
        const int value
            = (static_cast<unsigned char>(packed[at]) << 8) | static_cast<unsigned char>(packed[at + 1]);
        if (value == 0xFFFF) {
            int index = 0;
            TPileList& list = listOfLine(line, index);
            fnRestorePileFromSnapshot(list, index, text);
            text.clear();
            ++line;
            continue;
        }
        const int code = value >> 1;
        text += std::to_string(1000 + code).substr(1);
        text += (value & 1) != 0 ? '1' : '0';
    }
}

bool passesLimited()
{
    return gGameRules[kPassesParameter] != -1;
}

std::string stateKey(const std::string& packed, std::int16_t pass)
{
    if (!passesLimited())
        return packed;
    return packed + static_cast<char>(pass & 0xFF) + static_cast<char>((pass >> 8) & 0xFF);
}

std::int16_t stockPass()
{
    return gMainGame ? gMainGame->StockPass : 0;
}

void setStockPass(std::int16_t pass)
{
    if (gMainGame)
        gMainGame->StockPass = pass;
}

int pileCards(const std::string& line)
{
    int cards = 0;
    const int slots = fnPileSlotCount(line);
    for (int slot = 0; slot < slots; ++slot)
        cards += fnPileSlotCode(line, slot) > 0 ? 1 : 0;
    return cards;
}

// How promising the table looks: cards home count most, then cards turned up, spaces, and face-up cards
// lying in order on the card below them (one rank apart, more for the same suit).
int tableScore()
{
    int score = 0;
    for (int i = 0; i < fnFoundationPilesInPlay(); ++i)
        score += 40 * pileCards(gDestPiles.line(i));
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        const std::string& line = gFilaPiles.line(i);
        const int slots = fnPileSlotCount(line);
        if (slots == 0) {
            score += 12;
            continue;
        }
        bool ordered = true;
        int lowest = 100;
        for (int slot = 0; slot < slots; ++slot) {
            // A card lying on a lower card of its pile keeps that card from going home.
            if (const int below = fnPileSlotCode(line, slot); below > 0) {
                if (fnCardRank(below) > lowest)
                    score -= 5;
                lowest = std::min(lowest, fnCardRank(below));
            }
            const int code = fnPileSlotCode(line, slot);
            if (code <= 0)
                continue;
            if (fnIsCardFaceDown(code)) {
                score -= 10 + 2 * (slots - slot);
                continue;
            }
            if (slot == 0)
                continue;
            const int below = fnPileSlotCode(line, slot - 1);
            if (below <= 0 || fnIsCardFaceDown(below)) {
                ordered = true;
                continue;
            }
            const bool inOrder = fnCardRank(below) == fnCardRank(code) + 1;
            if (!inOrder)
                ordered = false;
            if (inOrder && ordered)
                score += fnCardSuit(static_cast<std::int16_t>(below))
                        == fnCardSuit(static_cast<std::int16_t>(code))
                    ? 4
                    : 2;
            else
                score -= 3;
        }
    }
    for (int i = 0; i < fnReservePilesInPlay(); ++i)
        score += gAppoggPiles.line(i).empty() ? 6 : 0;
    return score;
}

// The pile line a move names ("Fila3", "Appogg1", "Dest2", "Mazzo_Vis"); nullptr for another name.
const std::string* namedPile(const std::string& name)
{
    if (name == "Mazzo_Vis")
        return &gMazzoPiles.line(kWasteLine);
    struct TWord {
        const char* Word;
        TPileList* List;
    };
    const TWord words[] = {{"Fila", &gFilaPiles}, {"Appogg", &gAppoggPiles}, {"Dest", &gDestPiles}};
    for (const TWord& word : words) {
        const std::string prefix = word.Word;
        if (name.compare(0, prefix.size(), prefix) == 0 && name.size() > prefix.size())
            return &word.List->line(std::stoi(name.substr(prefix.size())) - 1);
    }
    return nullptr;
}

// Moves that never help a search: a card taken back from a foundation, and a whole tableau pile moved
// into an empty tableau pile (the pile only changes its place). Leaving them out keeps the search narrow.
bool worthTrying(const TPlayMove& move)
{
    if (move.Stock)
        return true;
    if (move.Source.compare(0, 4, "Dest") == 0)
        return false;
    const std::string* source = namedPile(move.Source);
    const std::string* target = namedPile(move.Target);
    if (source == nullptr || target == nullptr || !target->empty() || move.Source.compare(0, 4, "Fila") != 0
        || move.Target.compare(0, 4, "Fila") != 0)
        return true;
    const int moved = move.FromSlot == 0 ? 1 : fnPileSlotCount(*source) - move.FromSlot + 1;
    return moved < pileCards(*source);
}

// The card a move takes: the top card of its source, or the card at its slot.
int movedCard(const TPlayMove& move)
{
    const std::string* source = namedPile(move.Source);
    if (source == nullptr)
        return 0;
    const int slots = fnPileSlotCount(*source);
    return slots == 0 ? 0 : fnPileSlotCode(*source, move.FromSlot == 0 ? slots - 1 : move.FromSlot - 1);
}

// A move home that no later position can regret, on foundations built up from the ace: a card whose
// lower neighbours of every suit are home already, or any card where the tableau builds in suit (no
// other card could ever be laid on it). Such a move is made alone, without trying the others.
bool safeMoveHome(const TPlayMove& move)
{
    if (move.Stock || move.FromSlot != 0 || move.Target.compare(0, 4, "Dest") != 0
        || move.Source.compare(0, 4, "Dest") == 0 || gGameRules[59] != 1 || gGameRules[75] != 1)
        return false;
    const int card = movedCard(move);
    if (card <= 0)
        return false;
    if (gGameRules[219] == 0 && move.Source.compare(0, 4, "Fila") == 0)
        return true;
    int lowestTop = 100;
    for (int i = 0; i < fnFoundationPilesInPlay(); ++i) {
        const std::string& line = gDestPiles.line(i);
        const int slots = fnPileSlotCount(line);
        lowestTop = std::min(lowestTop, slots == 0 ? 0 : fnCardRank(fnPileSlotCode(line, slots - 1)));
    }
    return fnCardRank(card) <= lowestTop + 1;
}

bool wonNow()
{
    return fnGetFlag(kFlagGameWon) || fnIsGameWon();
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::vector<TPlayMove> lineTo(const std::vector<TNode>& nodes, int node)
{
    std::vector<TPlayMove> line;
    for (int at = node; at > 0; at = nodes[static_cast<std::size_t>(at)].Parent)
        line.push_back(nodes[static_cast<std::size_t>(at)].Move);
    return {line.rbegin(), line.rend()};
}

} // namespace

TSolveResult fnSolveCurrentDeal(const TSolveBudget& budget)
{
    TSolveResult result;
    const auto start = std::chrono::steady_clock::now();
    const std::string startTable = packedTable();
    const std::int16_t startPass = stockPass();
    fnSetFlag(kFlagGameInProgress, true);
    fnSetFlag(kFlagGameWon, false);
    fnSetPlayAutoplay(false);
    fnClearUndoRedo();
    // The search has no one to watch the cards turn: no pauses.
    const bool pauses = gAutomaticPauses;
    gAutomaticPauses = false;

    std::vector<TNode> nodes;
    std::unordered_set<std::string> seen;
    std::priority_queue<TQueued> queue;
    nodes.push_back({startTable, startPass, -1, 0, {}});
    seen.insert(stateKey(startTable, startPass));
    queue.push({tableScore(), 0, 0});

    result.StopReason = "no moves left";
    while (!queue.empty()) {
        if (result.Expanded >= budget.MaxExpanded) {
            result.StopReason = "budget";
            break;
        }
        if ((result.Expanded & 255) == 0 && secondsSince(start) > budget.MaxSeconds) {
            result.StopReason = "time";
            break;
        }
        const TQueued current = queue.top();
        queue.pop();
        ++result.Expanded;
        const std::string parentState = nodes[static_cast<std::size_t>(current.Node)].State;
        const std::int16_t parentPass = nodes[static_cast<std::size_t>(current.Node)].StockPass;
        restorePacked(parentState);
        setStockPass(parentPass);
        // Makes the move from the parent position and queues the position it gives when it is new; true
        // when the move was accepted.
        const auto tryMove = [&](const TPlayMove& move) {
            fnSetFlag(kFlagGameInProgress, true);
            fnSetFlag(kFlagGameWon, false);
            const bool changed = fnApplyPlayMove(move);
            fnClearUndoRedo();
            if (changed) {
                std::string state = packedTable();
                const std::int16_t pass = stockPass();
                if (seen.insert(stateKey(state, pass)).second) {
                    const int depth = current.Depth + 1;
                    nodes.push_back({std::move(state), pass, current.Node, depth, move});
                    const int node = static_cast<int>(nodes.size()) - 1;
                    if (wonNow()) {
                        result.Won = true;
                        result.Line = lineTo(nodes, node);
                    } else {
                        queue.push({tableScore(), depth, node});
                    }
                }
            }
            restorePacked(parentState);
            setStockPass(parentPass);
            return changed;
        };
        std::vector<TPlayMove> moves = fnListPlayMoves();
        const auto safe = std::find_if(moves.begin(), moves.end(), safeMoveHome);
        if (safe != moves.end() && tryMove(*safe))
            moves.clear();
        for (const TPlayMove& move : moves) {
            if (result.Won)
                break;
            if (worthTrying(move))
                tryMove(move);
        }
        if (result.Won) {
            result.StopReason.clear();
            break;
        }
    }
    result.Positions = static_cast<long>(nodes.size());
    restorePacked(startTable);
    setStockPass(startPass);
    fnSetFlag(kFlagGameWon, false);
    fnClearUndoRedo();
    gAutomaticPauses = pauses;
    return result;
}

bool fnReplayWinningLine(
    int id, const std::string& number, const std::vector<TPlayMove>& line, std::string& problem)
{
    if (!fnDealGameHeadless(id, number, problem))
        return false;
    fnLayOutHeadlessTable();
    fnSetFlag(kFlagGameInProgress, true);
    fnSetFlag(kFlagGameWon, false);
    fnSetPlayAutoplay(false);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!fnApplyPlayMove(line[i])) {
            problem = "move " + std::to_string(i + 1) + " (" + fnPlayMoveText(line[i]) + ") is refused";
            return false;
        }
    }
    if (!wonNow()) {
        problem = "the game is not won after the last move";
        return false;
    }
    return true;
}
