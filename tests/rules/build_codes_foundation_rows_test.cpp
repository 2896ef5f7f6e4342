/*
 * Checks foundation codes in which the other foundations of a row limit the suits a foundation may
 * take, together with codes limited by card count or by the pile a card comes from. Each test is
 * one table handed to the fixture's run, and a row gives the layout, the top and moving cards, the
 * target and the expected answer. The second table is given over to code 128, where foundations 3
 * and 4 reserve one suit between them. The long layouts exist to reach an exact card count, so
 * adding or dropping a card changes what their rows test.
 */
#include "build_code_cases.h"

#include <vector>

namespace {

// Thirteen hearts and thirteen spades make 26 cards. The foundation still takes one more here: the
// second Ace of spades in suit under code 127, an Ace of diamonds under code 178.
constexpr std::string_view kTwoRounds
    = "Dest1: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS";
// One card more than the text above, 27 in all. The 2 of clubs would follow the Ace of clubs in
// rank and suit, so the number of cards is left as the reason for refusing it.
constexpr std::string_view kPastTwoRounds
    = "Dest1: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AC";

// Rows of four foundations that start in different suits, and the pair of foundations 3 and 4.
TEST_F(BuildCodesTest, FoundationRowCodes)
{
    // Start ranks are in slot 59 plus the foundation index, so {64, 1} belongs to foundation 5.
    // Slot 75 set to 1 makes foundation 0 go up; the rows of codes 111 and 131 without it go down,
    // from the 5 to the 4. Layout names count from 1: Fila9 is pile 8, the first of the piles code
    // 111 shuts out. Under code 131 pile 0 is held by pile 2 and pile 1 by pile 5, while a card on
    // pile 5 does not hold pile 0.
    const std::vector<CodeCase> cases = {
        {82, "nothing while the stock holds cards", "Mazzo: 2C", "5H", "6H", 0, kFoundation, false,
            {{75, 1}}},
        {82, "a new suit in the row, then its start rank", "Dest1: AH", "-", "AS", 1, kFoundation, true,
            {{60, 1}}},
        {82, "not a suit the row has", "Dest1: AH", "-", "AH'", 1, kFoundation, false, {{60, 1}}},
        {82, "the second row is a row of its own", "Dest1: AH", "-", "AH'", 5, kFoundation, true, {{64, 1}}},
        {82, "in the suit, then the generic rule", "", "5H", "6H", 0, kFoundation, true, {{75, 1}}},
        {82, "not in another suit", "", "5H", "6S", 0, kFoundation, false, {{75, 1}}},
        {96, "a new suit in the row", "Dest1: AH", "-", "AS", 1, kFoundation, true, {{60, 1}}},
        {96, "not a suit the row has", "Dest1: AH", "-", "AH'", 1, kFoundation, false, {{60, 1}}},
        {96, "up in the suit by the generic rule", "", "5H", "6H", 0, kFoundation, true, {{75, 1}}},
        {96, "not in another suit", "", "5H", "6S", 0, kFoundation, false, {{75, 1}}},
        {111, "no card of tableau piles 8-15", "Fila9: 6H", "5H", "6H", 0, kFoundation, false, {{75, 1}}},
        {111, "up in the suit", "Fila1: 6H", "5H", "6H", 0, kFoundation, true, {{75, 1}}},
        {111, "down by the foundation's direction", "Fila1: 4H", "5H", "4H", 0, kFoundation, true},
        {111, "no wrap", "Fila1: AH", "KH", "AH", 0, kFoundation, false, {{75, 1}}},
        {111, "the start rank in a new suit", "Dest2: 3S", "-", "3H", 0, kFoundation, true, {{59, 3}}},
        {111, "not a suit the row has", "Dest2: 3S", "-", "3S'", 0, kFoundation, false, {{59, 3}}},
        {124, "foundation 4 takes its start rank", "", "-", "5H", 4, kFoundation, true, {{63, 5}}},
        {124, "of any suit on any card", "", "5S", "5H", 4, kFoundation, true, {{63, 5}}},
        {124, "and nothing else", "", "5S", "6S", 4, kFoundation, false, {{63, 5}}},
        {124, "the others never take that rank", "", "4H", "5H", 0, kFoundation, false, {{63, 5}, {75, 1}}},
        {124, "up with the wrap", "", "KH", "AH", 0, kFoundation, true, {{63, 5}, {75, 1}}},
        {124, "down with the wrap", "", "AH", "KH", 0, kFoundation, true, {{63, 5}}},
        {124, "the start rank in a new suit", "Dest2: AH", "-", "AS", 0, kFoundation, true,
            {{63, 5}, {59, 1}}},
        {124, "not a suit of its row", "Dest2: AH", "-", "AH'", 0, kFoundation, false, {{63, 5}, {59, 1}}},
        {124, "the right row is 5-8", "Dest6: AS", "-", "AS'", 6, kFoundation, false, {{63, 5}, {65, 1}}},
        {124, "foundation 4 is not in it", "Dest5: AS", "-", "AS'", 6, kFoundation, true, {{63, 5}, {65, 1}}},
        {127, "the start rank in a new suit", "Dest1: AH", "-", "AS", 1, kFoundation, true, {{60, 1}}},
        {127, "not a suit the row has", "Dest1: AH", "-", "AH'", 1, kFoundation, false, {{60, 1}}},
        {178, "any suit", "Dest1: AH", "-", "AH'", 1, kFoundation, true, {{60, 1}}},
        {127, "up in the suit, around the ranks twice", kTwoRounds, "KS", "AS'", 0, kFoundation, true},
        {178, "up in any suit", kTwoRounds, "KS", "AD", 0, kFoundation, true},
        {127, "not in another suit", "", "5H", "6S", 0, kFoundation, false},
        {127, "nothing past 26 cards", kPastTwoRounds, "AC", "2C", 0, kFoundation, false},
        {178, "nothing past 26 cards", kPastTwoRounds, "AC", "2C", 0, kFoundation, false},
        {131, "a card blocked by the piles behind it", "Fila1: 6H\nFila3: 9C", "5H", "6H", 0, kFoundation,
            false, {{75, 1}}},
        {131, "free once they are empty", "Fila1: 6H\nFila6: 9C", "5H", "6H", 0, kFoundation, true,
            {{75, 1}}},
        {131, "pile 1 is blocked by pile 5", "Fila2: 6H\nFila6: 9C", "5H", "6H", 0, kFoundation, false,
            {{75, 1}}},
        {131, "down by the foundation's direction", "Fila5: 4H", "5H", "4H", 0, kFoundation, true},
        {131, "the start rank in a new suit", "Dest6: 2S\nMazzo_Vis: 2H", "-", "2H", 4, kFoundation, true,
            {{63, 2}}},
        {131, "not a suit of its row", "Dest6: 2S\nMazzo_Vis: 2S", "-", "2S'", 4, kFoundation, false,
            {{63, 2}}},
        {135, "foundation 0 takes an ace of a new suit", "Dest2: KS", "-", "AH", 0, kFoundation, true},
        {135, "not of a suit the row has", "Dest2: KH", "-", "AH", 0, kFoundation, false},
        {135, "not once the row has grown", "Dest2: KS QS", "-", "AH", 0, kFoundation, false},
        {135, "then up in its suit", "", "AH", "2H", 0, kFoundation, true},
        {135, "the others start with a king", "Dest1: AH", "-", "KS", 1, kFoundation, true},
        {135, "never of foundation 0's suit", "Dest1: AH", "-", "KH", 1, kFoundation, false},
        {135, "down in any other suit", "Dest1: AH", "9S", "8D", 1, kFoundation, true},
        {135, "but not in foundation 0's suit", "Dest1: AH", "9S", "8H", 1, kFoundation, false},
        {140, "the first ace any ace", "", "-", "AD", 0, kFoundation, true},
        {140, "the next in the other colour", "Dest1: AH", "-", "AS", 1, kFoundation, true},
        {140, "not in the same colour", "Dest1: AH", "-", "AD", 1, kFoundation, false},
        {140, "up in the suit to ten cards", "Dest1: AH 2H 3H 4H 5H 6H 7H 8H 9H", "9H", "TH", 0, kFoundation,
            true},
        {140, "and no further", "Dest1: AH 2H 3H 4H 5H 6H 7H 8H 9H TH", "TH", "JH", 0, kFoundation, false},
    };
    // Code 124 sets foundation 4 apart: an Ace of spades on Dest6 closes that suit to foundation
    // 6, the same Ace on Dest5 does not. Code 135 gives foundation 0 a suit of its own, and a
    // second card on any neighbour, as in KS QS, is enough to shut out its Ace. Code 140 ends at
    // ten cards: with nine the 10 is accepted, with ten the Jack is refused.
    run(cases);
}

// Eight foundations; 3 (aces up) and 4 (jacks down) share a suit no other foundation takes.
TEST_F(BuildCodesTest, PairedFoundationsOfOneSuit)
{
    // Foundations 3 and 4 are Dest4 and Dest5 in the layouts, and whichever starts first fixes the
    // suit for both. Until then one suit has to stay free for them: with hearts, diamonds and
    // clubs begun elsewhere, the King of spades is refused on foundation 5, while with two suits
    // begun the King of clubs may still open it as the third. Once the pair has spades, the other
    // foundations are closed to that suit even for a card of their start rank.
    const std::vector<CodeCase> cases = {
        {128, "foundation 3 opens with an ace", "", "-", "AH", 3, kFoundation, true},
        {128, "of foundation 4's suit once it is started", "Dest5: JS", "-", "AH", 3, kFoundation, false},
        {128, "of that suit", "Dest5: JS", "-", "AS", 3, kFoundation, true},
        {128, "foundation 4 opens with a jack of foundation 3's suit", "Dest4: AS", "-", "JS", 4, kFoundation,
            true},
        {128, "not of another", "Dest4: AS", "-", "JH", 4, kFoundation, false},
        {128, "not of a suit another foundation has", "Dest1: KH", "-", "AH", 3, kFoundation, false},
        {128, "foundation 3 up with the wrap", "", "KS", "AS", 3, kFoundation, true},
        {128, "foundation 4 down with the wrap", "", "AS", "KS", 4, kFoundation, true},
        {128, "the others never take the pair's suit", "Dest4: AS", "-", "KS", 0, kFoundation, false,
            {{59, 13}}},
        {128, "they start at their start rank", "Dest4: AS", "-", "KH", 0, kFoundation, true, {{59, 13}}},
        {128, "then down in the suit", "Dest4: AS", "5H", "4H", 0, kFoundation, true},
        {128, "at most three suits before the pair is started", "Dest1: KH\nDest2: KD\nDest3: KC", "-", "KS",
            5, kFoundation, false, {{64, 13}}},
        {128, "a third suit is fine", "Dest1: KH\nDest2: KD", "-", "KC", 5, kFoundation, true, {{64, 13}}},
    };
    run(cases);
}

} // namespace
