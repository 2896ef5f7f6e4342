/*
 * Puts build codes 72 and 75 through one table of foundation questions and hands it to the
 * fixture's run. A row gives the code, a label, the table as text, the top card, the moving card,
 * the zero-based foundation index, the expected answer and the rule parameters it needs. Piles in
 * the text count from 1, so Dest1 is foundation 0 and Dest2 is foundation 1.
 */
#include "build_code_cases.h"

#include <vector>

namespace {

// Foundations with jokers: a joker stands for the card its place in the sequence asks for. Every case
// starts the foundations at the ace unless it says otherwise.
TEST_F(BuildCodesTest, JokerFoundations)
{
    // Start rank of foundation n is parameter 59 + n, so these pairs cover foundations 0 to 2. The
    // row that asks about foundation 2 with a free start sets 61 for the same reason.
    const std::vector<std::pair<int, int>> aceStart = {{59, 1}, {60, 1}, {61, 1}};
    // A joker's rank is worked out from its neighbours. In "JK 8S" it stands for 7, so another
    // foundation must open with a 7. On 4H it can stand for 5H, so 6H may follow but 7H may not.
    // Alone with start rank 5 it accepts 5H or 6H, as it can be the start card or the one before
    // the newcomer.
    const std::vector<CodeCase> cases = {
        {72, "no joker on an empty foundation", "", "-", "JK", 0, kFoundation, false, aceStart},
        {75, "a joker may start a foundation", "", "-", "JK", 0, kFoundation, true, aceStart},
        {72, "a joker on any card", "Dest1: AH", "AH", "JK", 0, kFoundation, true, aceStart},
        {72, "an empty foundation takes its start rank", "", "-", "AH", 0, kFoundation, true, aceStart},
        {72, "and no other", "", "-", "2H", 0, kFoundation, false, aceStart},
        {72, "start rank -2: any card while nothing is played", "", "-", "7H", 0, kFoundation, true,
            {{59, -2}}},
        {72, "then the rank the first foundation began with", "Dest2: 7S 8S", "-", "7H", 0, kFoundation, true,
            {{59, -2}}},
        {72, "and no other", "Dest2: 7S 8S", "-", "8H", 0, kFoundation, false, {{59, -2}}},
        {72, "a joker at the bottom stands for the rank below", "Dest2: JK 8S", "-", "7H", 0, kFoundation,
            true, {{59, -2}}},
        {72, "a foundation of a lone joker tells nothing", "Dest1: JK\nDest2: 4S", "-", "4H", 2, kFoundation,
            true, {{61, -2}}},
        {72, "up in the suit", "Dest1: AH 2H", "2H", "3H", 0, kFoundation, true, aceStart},
        {72, "not in another suit", "Dest1: AH 2H", "2H", "3S", 0, kFoundation, false, aceStart},
        {72, "an ace on a king when the foundation does not start at the ace", "Dest1: KH", "KH", "AH", 0,
            kFoundation, true, {{59, 5}}},
        {72, "but not when it does", "Dest1: KH", "KH", "AH", 0, kFoundation, false, aceStart},
        {72, "the card a joker stands for may follow", "Dest1: AH JK 3H", "3H", "2H", 0, kFoundation, true,
            aceStart},
        {72, "a bottom joker stands for the start rank", "Dest1: JK 2H 3H", "3H", "AH", 0, kFoundation, true,
            aceStart},
        {72, "but no other card", "Dest1: AH JK 3H", "3H", "5H", 0, kFoundation, false, aceStart},
        {72, "a lone joker takes the start rank", "Dest1: JK", "JK", "5H", 0, kFoundation, true, {{59, 5}}},
        {72, "or the rank after it", "Dest1: JK", "JK", "6H", 0, kFoundation, true, {{59, 5}}},
        {72, "but not two after", "Dest1: JK", "JK", "7H", 0, kFoundation, false, {{59, 5}}},
        {72, "a joker on a card: one or two above it", "Dest1: 4H JK", "JK", "6H", 0, kFoundation, true,
            aceStart},
        {72, "in that card's suit", "Dest1: 4H JK", "JK", "6S", 0, kFoundation, false, aceStart},
        {72, "not three above", "Dest1: 4H JK", "JK", "7H", 0, kFoundation, false, aceStart},
        {72, "a joker on a king: a 2", "Dest1: KH JK", "JK", "2H", 0, kFoundation, true, {{59, 5}}},
        {72, "not when the foundation starts at the ace", "Dest1: KH JK", "JK", "2H", 0, kFoundation, false,
            aceStart},
        {72, "four foundations start in four suits", "Dest2: 5H", "-", "AH", 0, kFoundation, false,
            {{59, 1}, {386, 4}}},
        {72, "eight need not", "Dest2: 5H", "-", "AH", 0, kFoundation, true, aceStart},
    };
    // Labels such as "but not when it does" finish the sentence of the row above, so a row
    // inserted between the two changes what the label says.
    run(cases);
}

} // namespace
