/*
 * Checks which cards a tableau pile or a reserve takes under building codes 68 to 149, both the
 * moves that must pass and those that must fail. Most expectations are rows of a table handed to
 * the fixture's run(): code, description, layout, top card, moving card, pile number, pile kind,
 * answer and any rule values. The reserve test loads a layout and asks fnCanPlaceCard itself, and
 * the direction test first stores its digits in gMainGame, which the later answers depend on.
 */
#include "build_code_cases.h"

#include "rules/direction_digits.h"

#include <string>
#include <vector>

namespace {

// A foundation line holding the thirteen cards of one suit ("H", "D", "C" or "S"), ace first.
std::string fullSuit(std::string_view suit)
{
    // "H" gives "AH 2H 3H" and so on up to "KH ", thirteen names. The space after the last one is
    // kept, since callers add a line break or nothing behind it.
    std::string line;
    for (const char rank : std::string_view("A23456789TJQK"))
        line += std::string(1, rank) + std::string(suit) + " ";
    return line;
}

// Pile numbers count from 0 but layout names from 1. For code 112, Fila10 is pile 9, inside 8-15,
// and gives nothing, while Fila8 is pile 7 and may give its 9C.
TEST_F(BuildCodesTest, TableauStepCodes)
{
    // Code 136 opens pile 6 only for complete foundations, so the suits must hold all thirteen
    // cards.
    const std::string threeFull
        = "Dest1: " + fullSuit("H") + "\nDest2: " + fullSuit("S") + "\nDest3: " + fullSuit("C");
    const std::string twoFull = "Dest1: " + fullSuit("H") + "\nDest2: " + fullSuit("S");
    // The closing pairs are a rule number and its value; 139 is the start rank of pile 0, 140 that
    // of pile 1, 145 that of pile 6. Code 93 uses two of them at once: 9C lies dealt on pile 0,
    // whose start rank is 4, so it waits for a 4. The 4D on pile 1 may come because pile 1 starts
    // at 9, the rank of the dealt card; with 140 set to 8 the same move fails.
    const std::vector<CodeCase> cases = {
        {68, "up in any suit", "", "5H", "6S", 0, kTableau, true},
        {68, "down in any suit", "", "5H", "4S", 0, kTableau, true},
        {68, "an ace on a king", "", "KH", "AS", 0, kTableau, true},
        {68, "not two ranks", "", "5H", "7S", 0, kTableau, false},
        {68, "an empty pile given as 0 takes an ace", "", "0", "AS", 0, kTableau, true},
        {68, "an empty pile given as -1 takes nothing", "", "-", "AS", 0, kTableau, false},
        {76, "an empty pile takes any card", "", "-", "KS", 0, kTableau, true},
        {76, "any lower rank", "Fila1: 9H", "9H", "5S", 0, kTableau, true},
        {76, "not the same rank", "Fila1: 9H", "9H", "9S", 0, kTableau, false},
        {76, "not a higher rank", "Fila1: 9H", "9H", "TS", 0, kTableau, false},
        {80, "an empty pile takes the waste card", "Mazzo_Vis: KC", "-", "KC", 0, kTableau, true},
        {80, "never a tableau card", "Fila2: 5C", "-", "5C", 0, kTableau, false},
        {80, "down in the suit", "Fila1: 6H\nMazzo_Vis: 5H", "6H", "5H", 0, kTableau, true},
        {80, "up in the suit", "Fila1: 6H\nMazzo_Vis: 7H", "6H", "7H", 0, kTableau, true},
        {80, "an ace on a king", "Fila1: KH\nMazzo_Vis: AH", "KH", "AH", 0, kTableau, true},
        {80, "not in another suit", "Fila1: 6H\nMazzo_Vis: 5S", "6H", "5S", 0, kTableau, false},
        {93, "an empty pile takes its start rank", "", "-", "4H", 0, kTableau, true, {{139, 4}}},
        {93, "and no other", "", "-", "5H", 0, kTableau, false, {{139, 4}}},
        {93, "up by three in the suit", "Fila1: 4H", "4H", "7H", 0, kTableau, true, {{139, 4}}},
        {93, "not in another suit", "Fila1: 4H", "4H", "7S", 0, kTableau, false, {{139, 4}}},
        {273, "up by three in alternating colours", "Fila1: 4H", "4H", "7S", 0, kTableau, true, {{139, 4}}},
        {273, "not in the same colour", "Fila1: 4H", "4H", "7D", 0, kTableau, false, {{139, 4}}},
        {93, "no wrap past the king", "Fila1: 4H 7H TH KH", "KH", "3H", 0, kTableau, false, {{139, 4}}},
        {93, "a dealt card waits for the start card of its own pile", "Fila1: 9C\nFila2: 4D", "9C", "4D", 0,
            kTableau, true, {{139, 4}, {140, 9}}},
        {93, "which must come from the pile that starts at the dealt rank", "Fila1: 9C\nFila2: 4D", "9C",
            "4D", 0, kTableau, false, {{139, 4}, {140, 8}}},
        {93, "and lie alone there", "Fila1: 9C\nFila2: 8S 4D", "9C", "4D", 0, kTableau, false,
            {{139, 4}, {140, 9}}},
        {93, "only the start rank goes on a dealt card", "Fila1: 9C\nFila2: 5D", "9C", "5D", 0, kTableau,
            false, {{139, 4}, {140, 9}}},
        {105, "an empty pile takes nothing", "", "-", "KH", 0, kTableau, false, {{139, -1}}},
        {105, "down in the suit", "", "5H", "4H", 0, kTableau, true},
        {105, "not in another suit", "", "5H", "4S", 0, kTableau, false},
        {105, "a king on an ace", "", "AH", "KH", 0, kTableau, true},
        {108, "nothing while the stock holds cards", "Mazzo: 2C", "5H", "4H", 0, kTableau, false},
        {108, "an empty pile any card", "", "-", "9C", 0, kTableau, true},
        {108, "up in the suit", "", "5H", "6H", 0, kTableau, true},
        {108, "an ace on a king", "", "KH", "AH", 0, kTableau, true},
        {108, "not in another suit", "", "5H", "6S", 0, kTableau, false},
        {112, "piles 8-15 take nothing", "", "-", "9C", 8, kTableau, false},
        {112, "and give nothing", "Fila10: 9C", "-", "9C", 0, kTableau, false},
        {112, "an empty pile any card", "Fila8: 9C", "-", "9C", 0, kTableau, true},
        {112, "a rank either way in the suit", "", "5H", "4H", 0, kTableau, true},
        {112, "no wrap", "", "KH", "AH", 0, kTableau, false},
        {126, "an empty pile any card", "", "-", "9C", 0, kTableau, true},
        {126, "the same rank", "", "7H", "7S", 0, kTableau, true},
        {126, "not another rank", "", "7H", "8S", 0, kTableau, false},
        {129, "nothing while the stock holds cards", "Mazzo: 2C", "5H", "4H", 0, kTableau, false},
        {129, "an empty pile takes nothing", "", "-", "9C", 0, kTableau, false, {{139, -1}}},
        {129, "a king on an ace in the suit", "", "AH", "KH", 0, kTableau, true},
        {129, "not in another suit", "", "5H", "6S", 0, kTableau, false},
        {133, "an empty pile any card", "", "-", "9C", 0, kTableau, true},
        {133, "down by two", "", "7H", "5S", 0, kTableau, true},
        {133, "a queen on an ace", "", "AH", "QS", 0, kTableau, true},
        {133, "a king on a 2", "", "2H", "KS", 0, kTableau, true},
        {133, "not down by one", "", "7H", "6S", 0, kTableau, false},
        {136, "pile 6 opens with three complete foundations", threeFull, "-", "9D", 6, kTableau, true,
            {{145, -1}}},
        {136, "not with two", twoFull, "-", "9D", 6, kTableau, false, {{145, -1}}},
        {136, "pile 3 is always open", "", "-", "9D", 3, kTableau, true, {{142, -1}}},
        {136, "down in alternating colours", "", "6H", "5S", 0, kTableau, true},
        {136, "not in the same colour", "", "6H", "5D", 0, kTableau, false},
        {137, "never a tableau card", "Fila2: 5S", "6H", "5S", 0, kTableau, false},
        {137, "a pile of five takes nothing", "Fila1: 9C 8C 7C 6C 6H\nMazzo_Vis: 5S", "6H", "5S", 0, kTableau,
            false},
        {137, "a shorter pile a rank either way", "Fila1: 9C 8C 7C 6H\nMazzo_Vis: 7S", "6H", "7S", 0,
            kTableau, true},
        {137, "an empty pile any card", "Mazzo_Vis: 7S", "-", "7S", 0, kTableau, true},
        {141, "pile 3 takes a king", "Mazzo_Vis: KS", "-", "KS", 3, kTableau, true},
        {141, "and nothing else", "Mazzo_Vis: QS", "-", "QS", 3, kTableau, false},
        {141, "another pile anything but a king", "Mazzo_Vis: QS", "9H", "QS", 1, kTableau, true},
        {141, "no king there", "Mazzo_Vis: KS", "-", "KS", 1, kTableau, false},
        {141, "never a tableau card", "Fila3: QS", "9H", "QS", 1, kTableau, false},
    };
    // Code 133 steps down by two around the corner: an ace takes a queen (1 - 2 + 13 = 12) and a 2
    // takes a king (2 - 2 + 13 = 13). Code 93 steps up by three without that turn, so a king
    // refuses a 3.
    run(cases);
}

TEST_F(BuildCodesTest, ReserveThatTakesNoTableauCard)
{
    // The question an empty reserve of code 81 is asked; then one holding cards.
    const auto reserveTakes = [](std::string_view top, std::string_view moving) {
        // The other arguments are the same in all four questions, so where the moving card comes
        // from can only be learned from the loaded layout.
        return fnCanPlaceCard(card(top), card(moving), -1, -1, -1, 81, true, true, 0);
    };
    load("Mazzo_Vis: 9C\nFila1: 8D");
    EXPECT_TRUE(reserveTakes("-", "9C"));
    EXPECT_FALSE(reserveTakes("-", "8D"));
    // Both cards are neighbours of 6H in its suit; 5H lies on the waste and 7H on the tableau.
    load("Appogg1: 6H\nMazzo_Vis: 5H\nFila1: 7H");
    EXPECT_TRUE(reserveTakes("6H", "5H"));
    EXPECT_FALSE(reserveTakes("6H", "7H"));
}

// The reversible piles 2-9 read their building direction from the game object's digits.
TEST_F(BuildCodesTest, ReversiblePilesFollowTheirDirectionDigit)
{
    // Digits are read from the left, index 0 being pile 2, so 1211 gives pile 3 the digit 2.
    gMainGame->GameValue1 = 1211; // piles 2-5
    gMainGame->GameValue2 = 1112; // piles 6-9
    // Indexes 0-3 fall in the first number and 4-7 in the second; -1 and 8 lie outside and must
    // give 0.
    const std::vector<std::pair<int, int>> digits
        = {{-1, 0}, {0, 1}, {1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 2}, {8, 0}};
    for (const auto& [digit, expected] : digits)
        EXPECT_EQ(fnGetPileDirectionDigit(digit), expected) << digit;

    // The index is the pile number less 2: pile 9 reads index 7, the last digit of 1112, which is
    // 2 and builds up. Pile 1 would be index -1, so it has no direction and refuses a card on a
    // card.
    const std::vector<CodeCase> cases = {
        {149, "digit 2: a red 6 on a black 5", "", "5C", "6H", 3, kTableau, true},
        {149, "digit 2: not a red 4", "", "5C", "4H", 3, kTableau, false},
        {149, "digit 1: a red 4 on a black 5", "", "5C", "4H", 2, kTableau, true},
        {149, "digit 1: not a black 4", "", "5C", "4S", 2, kTableau, false},
        {149, "the last reversible pile", "", "5C", "6D", 9, kTableau, true},
        {149, "a pile without a digit takes nothing on a card", "", "5C", "4H", 1, kTableau, false},
        {149, "an empty pile any card", "", "-", "QS", 1, kTableau, true},
    };
    // Must come before GameValue1 is overwritten below, because piles 2 and 3 read their digits
    // from it.
    run(cases);

    gMainGame->GameValue1 = 25000; // no four-digit number
    // The leading 2 of 25000 must not be taken for a direction; a number with five digits counts
    // as having none.
    EXPECT_EQ(fnGetPileDirectionDigit(0), 0);
}

} // namespace
