/*
 * Evaluates piles held as text lines of three-digit card codes by turning codes into ranks and
 * adding them up. The yes-or-no tests write the failure score first and replace it only once every
 * sum fits, so each early return already leaves the right score. The five-card target is derived
 * from the game number on each call, while the four group targets are read from the game object.
 */
#include "model/sum_puzzles.h"

#include "foundation/card_codes.h"
#include "foundation/settings_store.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "platform/one_based.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kFailedScore = -52;

// The rank of a whole pile line read as one card code, as the sum puzzles read their piles: a pile of
// more than one card, or an empty one, is no card code and reads as rank -1 (empty: 0).
int lineRank(std::string_view line)
{
    if (line.empty())
        return 0;
    // A longer pile doesn't end the test by itself; it takes 1 off the sum it belongs to.
    if (line.size() != 3)
        return -1;
    return fnCardRank(fnPileSlotCode(line, 0));
}

// The code of character `pos` (1-based) of a text read as three digits; -1 when they are no number.
int codeAt(std::string_view text, int pos)
{
    return fnPileSlotCode(Copy(text, pos, 3), 0);
}

} // namespace

void fnAppendUnusedDigit(int digit, std::string& digits)
{
    // The double remainder brings negative input into 0 to 9: -3 becomes 7. With "90" held, 9
    // moves on to 0 and then to 1. The limit of ten steps ends the search when all digits are
    // held; the starting digit is then appended again.
    int d = ((digit % 10) + 10) % 10;
    for (int tries = 0; tries < 10 && digits.find(static_cast<char>('0' + d)) != std::string::npos; ++tries)
        d = (d + 1) % 10;
    digits.push_back(static_cast<char>('0' + d));
}

std::string fnGameNumberDigitSet()
{
    const std::string number = fnGetSetting(TSettingsStore::GameNumber);
    std::string digits;
    for (const int pos : {3, 5, 8, 10, 12}) {
        const char c = CharAt(number, pos);
        // A character that is no digit counts as 0. The characters 7, 7, 9, 0 and 9 give "78901".
        fnAppendUnusedDigit(c >= '0' && c <= '9' ? c - '0' : 0, digits);
    }
    return digits;
}

int fnSumTargetFromGameNumber()
{
    int target = 0;
    // Five different digits with 0 as 10 add up to between 15 and 40; "78901" gives 35.
    for (const char c : fnGameNumberDigitSet())
        target += c == '0' ? 10 : c - '0';
    return target;
}

bool fnFiveCardSumReached(int& score)
{
    score = kFailedScore;
    int sum = 0;
    for (int i = 0; i < 5; ++i) {
        const std::string& line = gDestPiles.line(i);
        if (line.empty())
            return false;
        sum += lineRank(line);
    }
    if (sum != fnSumTargetFromGameNumber())
        return false;
    score = 23;
    return true;
}

bool fnFourGroupSumsReached(int& score)
{
    score = kFailedScore;
    if (!gMainGame)
        return false;
    const std::array<int, 4> targets {
        gMainGame->GameValue1, gMainGame->GameValue2, gMainGame->GameValue3, gMainGame->GameValue4};
    for (int group = 0; group < 4; ++group) {
        int sum = 0;
        for (int i = 4 * group; i < 4 * group + 4; ++i)
            sum += lineRank(gFilaPiles.line(i));
        if (sum != targets[static_cast<std::size_t>(group)])
            return false;
    }
    score = 48;
    return true;
}

bool fnMagicSquareComplete(int& score)
{
    score = kFailedScore;
    std::array<int, 9> r {};
    for (int i = 0; i < 9; ++i)
        r[static_cast<std::size_t>(i)] = fnCardRank(fnPileBottomCode(gFilaPiles.line(i)));
    auto at = [&r](int row, int column) { return r[static_cast<std::size_t>(3 * row + column)]; };
    for (int k = 0; k < 3; ++k) {
        if (at(k, 0) + at(k, 1) + at(k, 2) != 15 || at(0, k) + at(1, k) + at(2, k) != 15)
            return false;
    }
    if (at(0, 0) + at(1, 1) + at(2, 2) != 15)
        return false;
    score = gGameRules[Rule::FullScore];
    return true;
}

void fnScoreByTableauCards(int& score)
{
    // 20 cards give -4, and 21 give the first score above 0.
    score = -104;
    for (int i = 0; i < 8; ++i)
        score += 5 * fnPileSlotCount(gFilaPiles.line(i));
}

int fnCardPointValue(int rank)
{
    return rank >= 10 && rank <= 13 ? 0 : rank;
}

int fnThreeCardPoints(std::string_view line, int step)
{
    const int length = static_cast<int>(line.size());
    // A code of -1, which stands for no number, is raised to 0 before its rank is looked up.
    auto valueAt = [&](int pos) { return fnCardPointValue(fnCardRank(std::max(codeAt(line, pos), 0))); };
    int points = 0;
    if (length >= 3)
        points += valueAt(1);
    if (length >= 6)
        points += valueAt(step + 1);
    // 7 and 8 add up to 15 and leave 5. A third card of 4 then makes 9, while one of 5 makes 10
    // and so 0.
    if (points > 9)
        points -= 10;
    if (length >= 9) {
        points += valueAt(2 * step + 1);
        if (points > 9)
            points = 0;
    }
    return points;
}

int fnColumnRankSum(int slot)
{
    // The four rows of tableau piles 1 to 4; a gap counts more than a column of cards can reach.
    constexpr int kRows = 4;
    constexpr int kGapSum = 100;
    int sum = 0;
    for (int row = 0; row < kRows; ++row) {
        const int code = fnPileSlotCode(gFilaPiles.line(row), slot);
        // One gap beside ranks 5, 6 and 7 gives 118.
        sum += code > 0 ? fnCardRank(code) : kGapSum;
    }
    return sum;
}
