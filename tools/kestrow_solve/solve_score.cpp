#include "solve_score.h"
#include "board_places.h"
#include "model/pile_ref.h"
#include "solve_table.h"

#include "foundation/card_codes.h"
#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/shown_suit.h"
#include "play/commands/click_moves.h"
#include "rules/score.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace {

constexpr int kBuildNever = 4;

int pileCards(const std::string& line)
{
    int cards = 0;
    const int slots = fnPileSlotCount(line);
    for (int slot = 0; slot < slots; ++slot)
        cards += fnPileSlotCode(line, slot) > 0 ? 1 : 0;
    return cards;
}

bool stockDealsOntoTableau()
{
    return gGameRules[Rule::TableauStockDealCode] != 0;
}

// Foundations that take single cards (not only completed runs) make a card buried under a higher one a
// problem of its own.
bool foundationsTakeSingleCards()
{
    return gGameRules[Rule::FoundationBuildCode] != kBuildNever;
}

// What face-up cards lying on each other are worth. Where single cards go home, a pile in order is good
// whatever the suits, and a card out of order spoils the cards above it too. Where only completed runs go
// home, only cards in the suit the faces show build towards a run; a run in suit is good wherever it lies.
struct TPairValues {
    int InSuit;
    int InOrder;
    int OutOfOrder;
    bool BreakSpoilsAbove;
};

TPairValues pairValues()
{
    if (foundationsTakeSingleCards())
        return {4, 2, -3, true};
    return {6, 0, -3, false};
}

int tableauScore(const std::string& line, const TPairValues& values)
{
    const int slots = fnPileSlotCount(line);
    if (slots == 0)
        return stockDealsOntoTableau() ? 25 : 12;
    int score = 0;
    bool ordered = true;
    int lowest = 100;
    for (int slot = 0; slot < slots; ++slot) {
        const int code = fnPileSlotCode(line, slot);
        if (code <= 0)
            continue;
        if (foundationsTakeSingleCards()) {
            // A card lying on a lower card of its pile keeps that card from going home.
            if (fnCardRank(code) > lowest)
                score -= 5;
            lowest = std::min(lowest, fnCardRank(code));
        }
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
        if (!inOrder && values.BreakSpoilsAbove)
            ordered = false;
        if (inOrder && ordered)
            score += fnShownSuit(below) == fnShownSuit(code) ? values.InSuit : values.InOrder;
        else
            score += values.OutOfOrder;
    }
    if (!foundationsTakeSingleCards()) {
        // The run in suit on top of the pile moves as one and grows into a complete run: it is worth more
        // than its pairs, and the more the longer it is.
        int run = 1;
        for (int slot = slots - 1; slot > 0; --slot) {
            const int above = fnPileSlotCode(line, slot);
            const int below = fnPileSlotCode(line, slot - 1);
            if (below <= 0 || fnIsCardFaceDown(below) || fnCardRank(below) != fnCardRank(above) + 1
                || fnShownSuit(below) != fnShownSuit(above))
                break;
            ++run;
        }
        score += 3 * run * run / 2;
    }
    return score;
}

// The pile line a move names ("Fila3", "Appogg1", "Dest2", "Mazzo_Vis"); nullptr for another name.
const std::string* namedPile(const std::string& name)
{
    if (fnIsPileOfKind(name, TPileKind::Waste))
        return &gMazzoPiles.line(kWasteLine);
    struct TWord {
        TPileKind Kind;
        TPileList* List;
    };
    const TWord words[] = {{TPileKind::Tableau, &gFilaPiles}, {TPileKind::Reserve, &gAppoggPiles},
        {TPileKind::Foundation, &gDestPiles}};
    for (const TWord& word : words) {
        if (fnIsPileOfKind(name, word.Kind) && name.size() > fnPileWord(word.Kind).size()) {
            const int index = TPileRef::Parse(name).Index;
            return index >= 0 && index < word.List->count() ? &word.List->line(index) : nullptr;
        }
    }
    return nullptr;
}

// The 0-based slot of the first card a move takes; -1 when its source holds no card.
int firstMovedSlot(const TPlayMove& move, const std::string& source)
{
    const int slots = fnPileSlotCount(source);
    if (slots == 0)
        return -1;
    return move.FromSlot == 0 ? slots - 1 : move.FromSlot - 1;
}

int topCode(const std::string& line)
{
    const int slots = fnPileSlotCount(line);
    return slots == 0 ? 0 : fnPileSlotCode(line, slots - 1);
}

// A move home that no later position can regret, on foundations built up from the ace: a card whose
// lower neighbours of every suit are home already, or any card where the tableau builds in suit (no
// other card could ever be laid on it).
bool safeMoveHome(const TPlayMove& move)
{
    if (move.Stock || move.FromSlot != 0 || !fnIsPileOfKind(move.Target, TPileKind::Foundation)
        || fnIsPileOfKind(move.Source, TPileKind::Foundation) || gGameRules[Rule::FoundationStartRank] != 1
        || gGameRules[Rule::FoundationDirection] != 1)
        return false;
    const std::string* source = namedPile(move.Source);
    const int card = source == nullptr ? 0 : topCode(*source);
    if (card <= 0)
        return false;
    if (gGameRules[Rule::TableauBuildCode] == 0 && fnIsPileOfKind(move.Source, TPileKind::Tableau))
        return true;
    int lowestTop = 100;
    for (int i = 0; i < fnFoundationPilesInPlay(); ++i)
        lowestTop = std::min(lowestTop, std::max(fnCardRank(topCode(gDestPiles.line(i))), 0));
    return fnCardRank(card) <= lowestTop + 1;
}

bool sameTableauRules(int a, int b)
{
    return std::all_of(kTableauPileRuleBlocks.begin(), kTableauPileRuleBlocks.end(),
        [a, b](int parameter) { return gGameRules[parameter + a] == gGameRules[parameter + b]; });
}

// The rules that make an empty target pile interchangeable with another: the list and its rules. Piles
// with different rules get different classes; -1 for a target that is not an empty pile.
int emptyTargetClass(const std::string& target)
{
    const std::string* line = namedPile(target);
    if (line == nullptr || !line->empty() || fnTableauPilesArePlaces())
        return -1;
    if (fnIsPileOfKind(target, TPileKind::Tableau)) {
        const int index = TPileRef::Parse(target).Index;
        for (int other = 0; other < index; ++other) {
            if (sameTableauRules(other, index))
                return other;
        }
        return index;
    }
    if (fnIsPileOfKind(target, TPileKind::Reserve)) {
        const int index = TPileRef::Parse(target).Index;
        return gGameRules[Rule::ReserveRuleCode + index] == 0 ? 1000 : 1000 + index + 1;
    }
    if (fnIsPileOfKind(target, TPileKind::Foundation) && fnFreeFoundationsInterchangeable())
        return 2000;
    return -1;
}

struct TRankedMove {
    int Rank = 0;
    TPlayMove Move;
};

// Judges a move: -1 when it is not worth trying, otherwise a rank where lower is tried first.
int moveRank(const TPlayMove& move)
{
    if (move.Stock)
        return 50;
    if (fnIsPileOfKind(move.Source, TPileKind::Foundation))
        return -1;
    const std::string* source = namedPile(move.Source);
    const std::string* target = namedPile(move.Target);
    if (source == nullptr || target == nullptr)
        return 40;
    const int first = firstMovedSlot(move, *source);
    if (first < 0)
        return -1;
    const bool fromTableau = fnIsPileOfKind(move.Source, TPileKind::Tableau);
    if (fnIsPileOfKind(move.Target, TPileKind::Foundation))
        return 0;
    const int base = fnPileSlotCode(*source, first);
    const int below = first > 0 ? fnPileSlotCode(*source, first - 1) : 0;
    const bool belowFaceUp = below > 0 && !fnIsCardFaceDown(below);
    const bool baseInOrder = belowFaceUp && fnCardRank(below) == fnCardRank(base) + 1;
    if (target->empty()) {
        // A whole pile moved into an empty pile only changes its place.
        if (fromTableau && fnIsPileOfKind(move.Target, TPileKind::Tableau) && first == 0
            && pileCards(*source) > 0 && !fnTableauPilesArePlaces())
            return -1;
        return baseInOrder ? 35 : 30;
    }
    const int onto = topCode(*target);
    if (fromTableau && baseInOrder && onto > 0 && fnCardRank(onto) == fnCardRank(below)
        && fnShownSuit(onto) == fnShownSuit(below))
        return -1;
    int rank = 20;
    if (below > 0 && fnIsCardFaceDown(below))
        rank = 5;
    else if (fromTableau && first == 0)
        rank = 8;
    if (onto > 0 && fnShownSuit(onto) == fnShownSuit(base))
        rank -= 2;
    if (baseInOrder
        && !(onto > 0 && fnShownSuit(onto) == fnShownSuit(base) && fnShownSuit(below) != fnShownSuit(base)))
        rank += 15;
    return rank;
}

} // namespace

int fnSolveTableScore()
{
    int score = 0;
    for (int i = 0; i < fnFoundationPilesInPlay(); ++i)
        score += 40 * pileCards(gDestPiles.line(i));
    // The discard pile of the games played by clicking: cards there are home too, but a card the stock
    // deals there or onto the waste made no progress, so the cards of the stock and the waste count as
    // much: what counts is the cards gone from the tableau. A stock that refills the tableau's spaces holds
    // cards still to be cleared, so it counts only where no fill rule deals from it.
    if (fnIsGamePlayedByClicks()) {
        for (const int line : {kStockLine, kWasteLine, kThirdStockLine}) {
            if (line != kStockLine || gGameRules[Rule::FillRule] == 0)
                score += 40 * pileCards(gMazzoPiles.line(line));
        }
    } else if (fnFoundationPilesInPlay() == 0) {
        // A game without foundations clears its cards to the discard pile: they are its cards home.
        score += 40 * pileCards(gMazzoPiles.line(kThirdStockLine));
    }
    const TPairValues values = pairValues();
    for (int i = 0; i < fnTableauPilesInPlay(); ++i)
        score += tableauScore(gFilaPiles.line(i), values);
    for (int i = 0; i < fnReservePilesInPlay(); ++i)
        score += gAppoggPiles.line(i).empty() ? 6 : 0;
    if (stockDealsOntoTableau())
        score -= 3 * pileCards(gMazzoPiles.line(kStockLine));
    // A game won by reaching a score says by that score how near the table is.
    if (gGameRules[Rule::TargetScore] != 0)
        score += 10 * fnComputeScore();
    // On a board, every step a card stands from its place and every card left with no neighbour costs.
    score -= 30 * fnBoardGoalDistance() + 30 * fnLoneBoardCards();
    return score;
}

std::vector<TPlayMove> fnSolveMoves()
{
    std::vector<TPlayMove> listed = fnListPlayMoves();
    for (const TPlayMove& move : listed) {
        if (safeMoveHome(move))
            return {move};
    }
    std::vector<TRankedMove> ranked;
    // The empty targets already served for each source and first card: a second empty pile of the same
    // kind would give the same table with the piles' places swapped.
    std::vector<std::pair<std::string, int>> servedEmpty;
    for (const TPlayMove& move : listed) {
        const int rank = moveRank(move);
        if (rank < 0)
            continue;
        if (!move.Stock) {
            const int kind = emptyTargetClass(move.Target);
            if (kind >= 0) {
                const std::string what = move.Source + ":" + std::to_string(move.FromSlot);
                const std::pair<std::string, int> served {what, kind};
                if (std::find(servedEmpty.begin(), servedEmpty.end(), served) != servedEmpty.end())
                    continue;
                servedEmpty.push_back(served);
            }
        }
        ranked.push_back({rank, move});
    }
    // A click is tried after the moves that take a card home or turn one up.
    constexpr int kClickRank = 10;
    for (TPlayMove& click : fnListClickMoves())
        ranked.push_back({kClickRank, std::move(click)});
    std::stable_sort(ranked.begin(), ranked.end(),
        [](const TRankedMove& a, const TRankedMove& b) { return a.Rank < b.Rank; });
    std::vector<TPlayMove> moves;
    moves.reserve(ranked.size());
    for (const TRankedMove& item : ranked)
        moves.push_back(item.Move);
    return moves;
}
