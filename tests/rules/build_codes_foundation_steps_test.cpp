/*
 * Checks codes that fix how a foundation, and now and then a tableau pile, steps from one card to
 * the next: by rank, by suit or colour, by the number of cards lying there, or by what a partner
 * foundation holds. Two tests pass tables to the fixture's run. The short one between them sets
 * rules and a game value itself, since the choice of suit it checks is not among the columns of a
 * row. In the last table the step is not fixed by the code but read from cards already on the
 * foundations, so the layout decides the direction.
 */
#include "build_code_cases.h"

#include <string>
#include <vector>

namespace {

// Rows of one code stand together and often differ in a single card or count, so the accepted and
// the refused row mark the exact limit of a rule.
TEST_F(BuildCodesTest, FoundationStepCodes)
{
    // Code 77 goes by count: three Aces call for a fourth, four call for a 2, and with five cards
    // a 3 is still too early. Code 97 adds the bottom rank of the foundation four places earlier:
    // 9 on top and 6 at the partner's bottom give 15 - 13 = 2. With a Queen and an Ace the sum is
    // 13, but the King is refused because twelve cards already end that foundation. Code 98
    // follows an Ace with a 7, not a 2.
    const std::vector<CodeCase> cases = {
        {73, "foundation 4 takes 5s", "", "-", "5H", 4, kFoundation, true},
        {73, "of any suit, on any card", "", "5H", "5S", 4, kFoundation, true},
        {73, "and nothing else", "", "-", "6H", 4, kFoundation, false},
        {77, "an empty foundation takes an ace", "", "-", "AS", 0, kFoundation, true},
        {77, "three cards: another ace", "Dest1: AH AS AD", "AD", "AC", 0, kFoundation, true},
        {77, "four aces: a 2", "Dest1: AH AS AD AC", "AC", "2C", 0, kFoundation, true},
        {77, "five cards: only a 2", "Dest1: AH AS AD AC 2H", "2H", "3H", 0, kFoundation, false},
        {78, "any ace on a king", "", "KH", "AS", 0, kFoundation, true},
        {78, "up in the suit", "", "5H", "6H", 0, kFoundation, true},
        {78, "not in another suit", "", "5H", "6S", 0, kFoundation, false},
        {79, "the thirteenth card from the reserve of its index",
            "Dest1: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH\nAppogg1: KH", "QH", "KH", 0, kFoundation, true},
        {79, "not from another reserve", "Dest1: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH\nAppogg2: KH", "QH",
            "KH", 0, kFoundation, false},
        {79, "not from the waste", "Dest1: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH\nMazzo_Vis: KS", "QH", "KS", 0,
            kFoundation, false},
        {79, "no earlier reserve card", "Dest1: AH 2H 3H 4H 5H\nAppogg1: 6H", "5H", "6H", 0, kFoundation,
            false},
        {79, "up in any suit", "Dest1: AH 2H 3H 4H 5H\nMazzo_Vis: 6S", "5H", "6S", 0, kFoundation, true},
        {79, "an empty foundation takes its start rank", "Mazzo_Vis: 5S", "-", "5S", 0, kFoundation, true,
            {{59, 5}}},
        {83, "foundation 2 closes on a 3", "", "3H", "2S", 2, kFoundation, false},
        {83, "and builds down before", "", "4H", "3S", 2, kFoundation, true},
        {83, "foundation 6 goes on past its 7", "", "7H", "6S", 6, kFoundation, true},
        {83, "and closes at thirteen cards", "Dest7: 8H 7H 6H 5H 4H 3H 2H AH KH QH JH TH 9H", "9H", "8S", 6,
            kFoundation, false},
        {83, "twelve are not enough", "Dest7: 8H 7H 6H 5H 4H 3H 2H AH KH QH JH TH", "TH", "9S", 6,
            kFoundation, true},
        {83, "a king on an ace", "", "AH", "KS", 3, kFoundation, true},
        {86, "hearts to clubs", "", "5H", "6C", 0, kFoundation, true},
        {86, "not hearts to diamonds", "", "5H", "6D", 0, kFoundation, false},
        {86, "diamonds to spades", "", "5D", "6S", 0, kFoundation, true},
        {86, "spades to hearts, but up", "", "5S", "4H", 0, kFoundation, false},
        {86, "an empty pile given as -1 takes any ace", "", "-", "AS", 0, kFoundation, true},
        {86, "an empty pile given as 0 reads as hearts", "", "0", "AC", 0, kFoundation, true},
        {86, "so not the ace of hearts", "", "0", "AH", 0, kFoundation, false},
        {87, "clubs to diamonds, down", "", "5C", "4D", 0, kTableau, true},
        {87, "spades to hearts", "", "5S", "4H", 0, kTableau, true},
        {87, "not clubs to clubs", "", "5C", "4C", 0, kTableau, false},
        {87, "an empty pile given as -1 takes any card", "", "-", "9C", 0, kTableau, true},
        {92, "an ace", "", "-", "AD", 0, kFoundation, true},
        {92, "nothing else", "", "AD", "2D", 0, kFoundation, false},
        {147, "an ace", "", "KD", "AS", 0, kFoundation, true},
        {147, "nothing else", "", "-", "2D", 0, kFoundation, false},
        {97, "the partner's bottom rank added", "Dest2: 6C\nDest6: 4D 9H", "9H", "2S", 5, kFoundation, true},
        {97, "nothing else", "Dest2: 6C\nDest6: 4D 9H", "9H", "3S", 5, kFoundation, false},
        {97, "twelve cards end a foundation", "Dest2: AC\nDest6: AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD", "QD",
            "KS", 5, kFoundation, false},
        {97, "no partner before the second half", "Dest3: 4D", "4D", "8S", 2, kFoundation, false},
        {97, "an empty foundation takes its start rank", "", "-", "4S", 5, kFoundation, true, {{64, 4}}},
        {98, "up in another suit", "", "5H", "6S", 0, kFoundation, true},
        {98, "not in the same suit", "", "5H", "6H", 0, kFoundation, false},
        {98, "a 7 on an ace", "", "AH", "7S", 0, kFoundation, true},
        {98, "an empty foundation takes its start rank", "", "-", "3S", 0, kFoundation, true, {{59, 3}}},
        {104, "foundation 0 stops at the queen", "", "QH", "KH", 0, kFoundation, false},
        {104, "foundation 3 stops at the 3", "", "3H", "4H", 3, kFoundation, false},
        {104, "and goes on from the 4", "", "4H", "5H", 3, kFoundation, true},
        {104, "an ace on a king", "", "KH", "AH", 0, kFoundation, true},
        {104, "in the suit", "", "4H", "5S", 3, kFoundation, false},
        {106, "up by two in the suit", "", "5H", "7H", 0, kFoundation, true},
        {106, "not by one", "", "5H", "6H", 0, kFoundation, false},
        {106, "an empty foundation takes its start rank", "", "-", "2S", 0, kFoundation, true, {{59, 2}}},
        {118, "nothing on foundation 2 while foundation 1 holds 12 cards",
            "Dest2: AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS", "-", "AH", 2, kFoundation, false, {{61, 1}}},
        {118, "open once it holds 13", "Dest2: AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS", "-", "AH", 2,
            kFoundation, true, {{61, 1}}},
        {118, "foundation 0 at any time", "", "-", "AH", 0, kFoundation, true, {{59, 1}}},
        {118, "up in any suit with the wrap", "", "KH", "AS", 0, kFoundation, true},
        {120, "a king of its partner's suit", "Dest1: 5S", "-", "KS", 8, kFoundation, true},
        {120, "not of another suit", "Dest1: 5S", "-", "KH", 8, kFoundation, false},
        {120, "not while the partner is empty", "", "-", "KS", 8, kFoundation, false},
        {120, "one card each", "Dest1: 5S\nDest9: KS", "KS", "QS", 8, kFoundation, false},
        {120, "no partner below foundation 8", "Dest1: 5S", "-", "KS", 3, kFoundation, false},
        {121, "an empty pile takes a jack", "", "-", "JS", 0, kTableau, true},
        {121, "down in the suit", "", "JH", "TH", 0, kTableau, true},
        {121, "not in another suit", "", "JH", "TS", 0, kTableau, false},
        {122, "foundation 0 takes any card", "", "-", "7S", 0, kFoundation, true},
        {122, "a later one a rank already on the one before, in another colour", "Dest1: 5H 6H", "-", "6S", 1,
            kFoundation, true},
        {122, "not a rank missing there", "Dest1: 5H 6H", "-", "7S", 1, kFoundation, false},
        {122, "not in the same colour", "Dest1: 5H 6H", "-", "6D", 1, kFoundation, false},
        {123, "the first card in the chosen suit", "", "-", "7H", 0, kFoundation, true, {{59, 7}}},
        {123, "not another suit", "", "-", "7S", 0, kFoundation, false, {{59, 7}}},
        {123, "then alternating colours", "", "7H", "7S", 0, kFoundation, true, {{59, 7}}},
        {123, "not the same colour", "", "7H", "7D", 0, kFoundation, false, {{59, 7}}},
        {123, "only the base rank", "", "7H", "8S", 0, kFoundation, false, {{59, 7}}},
        {125, "an empty foundation by its start rank", "", "-", "AH", 0, kFoundation, true, {{59, 1}}},
        {125, "and no other", "", "-", "2H", 0, kFoundation, false, {{59, 1}}},
        {125, "up in the suit", "", "5H", "6H", 0, kFoundation, true},
        {125, "then the generic rule: down in the suit", "", "5H", "4H", 0, kFoundation, true},
        {125, "not in another suit", "", "5H", "6S", 0, kFoundation, false},
        {125, "thirteen cards end a foundation", "Dest1: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH", "KH", "AH'",
            0, kFoundation, false},
        {132, "foundation 0 takes an ace", "", "-", "AH", 0, kFoundation, true},
        {132, "a later one once the one before is complete", "Dest1: AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS",
            "-", "AH", 1, kFoundation, true},
        {132, "not before", "Dest1: AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS", "-", "AH", 1, kFoundation, false},
        {132, "up in any suit", "", "5H", "6S", 0, kFoundation, true},
        {148, "a 2 of a suit new to pile 1", "Fila2: 5H 6S 7D", "-", "2C", 0, kFoundation, true},
        {148, "not one of a suit there", "Fila2: 5H 6S 7D", "-", "2H", 0, kFoundation, false},
        {148, "the first four cards of pile 1 count", "Fila2: 5H 6S 7D 8C 9H", "-", "2C", 0, kFoundation,
            false},
        {148, "only a 2", "", "-", "3C", 0, kFoundation, false},
    };
    // Code 86 tells two empty values apart. Given -1 it takes any Ace, but 0 is read as a heart of
    // rank 0, so the Ace of clubs is the next card up and the Ace of hearts has the wrong suit.
    // Code 83 closes foundation 2 by rank, on the 3, and foundation 6 by count, at thirteen cards.
    // Code 148 looks at the first four cards of tableau pile 1: when the 8 of clubs is the fourth,
    // clubs are taken and the 2 of clubs is refused.
    run(cases);
}

// Complements the code 123 rows of the table above, where a heart opens the foundation. Here a
// game value moves the choice to another suit.
TEST_F(BuildCodesTest, ChosenSuitStartsTheFoundations)
{
    // The start rank is the 7, so both cards asked about below have the right rank and differ in
    // suit alone.
    gGameRules.Set(Rule::FoundationStartRank, 7);
    gGameRules.Set(Rule::FoundationBuildCode, 123);
    // With 3 as the chosen suit the foundation opens with a spade and no longer with a heart.
    gMainGame->GameValue1 = 3;
    EXPECT_TRUE(foundationTakes("-", "7S", 0));
    EXPECT_FALSE(foundationTakes("-", "7H", 0));
}

// One step shared by every foundation, read from the first one with two cards.
TEST_F(BuildCodesTest, CommonStepOfTheFoundations)
{
    // The step is the difference between the first two cards of the deciding foundation, read
    // around the wrap: Ace to 3 is up two, 9 to 8 is down one, King to Ace is 1 - 13 = -12 and
    // counts as up one, Queen to Ace is -11 and counts as up two. Many rows lay cards only on
    // foundation 0 and ask about foundation 1, which shows that the step is shared. Suits are
    // mixed on purpose, as the 7 of spades on a 5 of spades and the 4 of diamonds on a 5 of spades
    // both pass.
    const std::vector<CodeCase> cases = {
        {91, "ace then 3: by two", "Dest1: AH 3H", "5S", "7S", 1, kFoundation, true},
        {91, "and not by one", "Dest1: AH 3H", "5S", "6S", 1, kFoundation, false},
        {91, "by two: an ace on a queen", "Dest1: AH 3H", "QS", "AD", 1, kFoundation, true},
        {91, "by two: a 2 on a king", "Dest1: AH 3H", "KS", "2D", 1, kFoundation, true},
        {91, "9 then 8: down by one", "Dest1: 9H 8H", "5S", "4D", 1, kFoundation, true},
        {91, "and not up", "Dest1: 9H 8H", "5S", "6D", 1, kFoundation, false},
        {91, "king then ace: by one", "Dest1: KH AH", "5S", "6D", 1, kFoundation, true},
        {91, "by one: an ace on a king", "Dest1: KH AH", "KS", "AD", 1, kFoundation, true},
        {91, "queen then ace: by two", "Dest1: QH AH", "5S", "7D", 1, kFoundation, true},
        {91, "a foundation of one card does not tell", "Dest1: 5H\nDest2: 9S 8S", "5H", "4H", 0, kFoundation,
            true},
        {91, "no foundation with two cards: by one", "Dest1: 5H", "5H", "6D", 0, kFoundation, true},
        {91, "or by two", "Dest1: 5H", "5H", "7D", 0, kFoundation, true},
        {91, "but not by three", "Dest1: 5H", "5H", "8D", 0, kFoundation, false},
        {91, "the same rank twice leaves it open", "Dest1: 5H 5S", "5S", "7D", 0, kFoundation, true},
    };
    // A foundation with one card is passed over, so with 5H on the first and 9S 8S on the second
    // the step is down one and the 4 goes on the 5. If no step can be read, as with a lone 5 or
    // two 5s whose difference is 0, the choice stays open: the 5 takes a 6 or a 7, but not an 8.
    run(cases);
}

} // namespace
