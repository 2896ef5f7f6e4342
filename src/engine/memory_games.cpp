/*
 * Measures two memory games on the pile model. In one, picked cards collect on reserve 1 as a
 * rising run, and a break empties the reserve and hides the tableau again. The other compares the
 * bottom cards of tableau and foundation piles by code.
 */
#include "engine/memory_games.h"

#include "engine/cards_table.h"
#include "engine/main_game.h"
#include "engine/pile_model.h"
#include "engine/pile_reading.h"
#include "foundation/card_codes.h"
#include "foundation/text_routines.h"

#include <string>

namespace {

constexpr int kTwinOffset = 52;
constexpr int kTwinPiles = 10;

// The length of the run rising by one from the first card of the line, as the sequence game counts it.
int risingRunLength(std::string_view line)
{
    const int count = fnPileSlotCount(line);
    if (count == 0)
        return 0;
    if (count == 1)
        return fnCardRank(fnPileSlotCode(line, 0)) == 1 ? 1 : 0;
    // Steps are counted first and one is added for the first card: ranks 3, 4, 5, 9 make two steps
    // and a length of 3.
    int following = 0;
    for (int k = 1; k < count; ++k) {
        if (fnCardRank(fnPileSlotCode(line, k)) != fnCardRank(fnPileSlotCode(line, k - 1)) + 1)
            break;
        ++following;
    }
    return following == 0 ? 0 : following + 1;
}

} // namespace

int fnCheckMemorySequence(std::string_view picked)
{
    const std::string codes = fnTrimRight(picked);
    if (!codes.empty())
        gAppoggPiles.setLine(0, gAppoggPiles.line(0) + codes);
    const int count = fnPileSlotCount(gAppoggPiles.line(0));
    const int run = risingRunLength(gAppoggPiles.line(0));
    // A lone card other than an ace has length 0 against a count of 1, so it is cleared too. The
    // answer is the length before clearing: ace, 2, 3 and then 7 empties the reserve and still
    // gives 3.
    if (!codes.empty() && run != count) {
        gAppoggPiles.setLine(0, "");
        fnTurnTableauCardsFaceDown();
    }
    return run;
}

void fnTurnTableauCardsFaceDown()
{
    // Counted once a call, however many cards turn.
    if (gMainGame)
        ++gMainGame->FaceDownTurns;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        const std::string& line = gFilaPiles.line(i);
        for (int k = 0; k < fnPileSlotCount(line); ++k) {
            const int code = fnPileSlotCode(line, k);
            if (code > 0 && !fnIsCardFaceDown(code))
                fnSetCardFace(gCardsTable, code, "0");
        }
    }
}

int fnCountTwinCardMatches(bool)
{
    for (int j = 0; j < kTwinPiles; ++j) {
        if (gFilaPiles.line(j).empty())
            return 0;
    }
    int matches = 0;
    for (int j = 0; j < kTwinPiles; ++j) {
        const int base = fnPileBottomCode(gDestPiles.line(j));
        // Foundation code 5 pairs with tableau code 57; the test on base keeps a 0 from pairing
        // with code 52.
        if (base > 0 && fnPileBottomCode(gFilaPiles.line(j)) == base + kTwinOffset)
            ++matches;
    }
    return matches;
}
