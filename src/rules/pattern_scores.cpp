#include "rules/score.h"

#include "foundation/card_codes.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/sum_puzzles.h"

#include <string>

// The scorers of single games that read patterns along the rows and piles; the won test asks two of them
// as well.

int fnScoreRowRunsFromAce()
{
    int score = -32;
    int expected = -1; // the rank of the last card of the run
    int suit = -1;
    auto continuesRun = [&](int code) {
        return fnCardRank(code) == expected + 1 && fnCardSuit(static_cast<std::int16_t>(code)) == suit;
    };

    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        const std::string& row = gFilaPiles.line(i);
        for (int k = 0; k < fnPileSlotCount(row); ++k) {
            const int code = fnPileSlotCode(row, k);
            if (code <= 0) {
                expected = -1;
            } else if (fnCardRank(code) == 1) {
                expected = 1;
                suit = fnCardSuit(static_cast<std::int16_t>(code));
            } else if (continuesRun(code)) {
                score += expected == 1 ? 10 : 5;
                expected = fnCardRank(code) == 12 ? 0 : fnCardRank(code);
            } else {
                expected = -1;
            }
        }
    }
    // The rows are circular: the run at the end of the last row goes on into the first row, up to its
    // first ace.
    const std::string& first = gFilaPiles.line(0);
    for (int k = 0; k < fnPileSlotCount(first); ++k) {
        const int code = fnPileSlotCode(first, k);
        if (code <= 0) {
            expected = -1;
        } else if (fnCardRank(code) == 1) {
            break;
        } else if (continuesRun(code)) {
            score += 5;
            expected = fnCardRank(code);
        } else {
            expected = -1;
        }
    }
    return score;
}

bool fnScoreKingDownRuns(int& score)
{
    bool won
        = gFilaPiles.line(0).empty() && gFilaPiles.line(1).empty() && gMazzoPiles.line(kStockLine).empty();
    score = -gGameRules[Rule::CardCount];
    for (int n = 3; n <= fnTableauPilesInPlay(); ++n) {
        const std::string& line = gFilaPiles.line(n - 1);
        if (fnPileSlotCount(line) > 13)
            won = false;
        int expected = 13;
        for (int k = 0; k < fnPileSlotCount(line); ++k, --expected) {
            const int code = fnPileSlotCode(line, k);
            if (fnCardRank(code) != expected) {
                won = false;
                break;
            }
            if (k > 0 && fnIsFirstColorCard(code) == fnIsFirstColorCard(fnPileSlotCode(line, k - 1))) {
                won = false;
                break;
            }
            score += 5;
            if (expected == 1)
                break;
        }
    }
    return won;
}

void fnAddTopCardColourPoints(int first, int last, bool firstColour, int& score)
{
    for (int i = first; i <= last; ++i) {
        const int top = fnPileTopCode(gFilaPiles.line(i));
        if (top > 0 && !fnIsCardFaceDown(top) && fnIsFirstColorCard(top) == firstColour)
            score += 20;
    }
}

int fnThirdPileGroupPoints()
{
    // Every third line of the stock group's undo stack is the third pile before a move, four characters
    // per card; each change adds one group of cards.
    std::string previous;
    int points = 0;
    for (int i = kThirdStockLine; i < gUndoMazzoPiles.count(); i += kStockPileCount) {
        const std::string& line = gUndoMazzoPiles.at(i);
        if (line == previous)
            continue;
        const int added = static_cast<int>(line.size()) - static_cast<int>(previous.size());
        points += fnThreeCardPoints(fnRightStr(line, added), 4);
        previous = line;
    }
    const std::string& current = gMazzoPiles.line(kThirdStockLine);
    const int previousCards = static_cast<int>(previous.size()) / 4;
    if (fnPileSlotCount(current) != previousCards) {
        const int added = static_cast<int>(current.size()) - static_cast<int>(previous.size()) * 3 / 4;
        points += fnThreeCardPoints(fnRightStr(current, added), 3);
    }
    return points;
}
