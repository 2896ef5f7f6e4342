/*
 * Checks build codes that treat the tableau and the reserves as rows, where a card moves only if
 * the piles around it leave it free. The position of a pile follows from its index: with rows of
 * eight, Fila1 has Fila9 below it, and with rows of ten, Fila11 starts the second row. Under 101
 * each row is split in two halves, and a pile is freed from the outer end of its half. Each case
 * pairs a table with one question, and blocking cards are added or left out to turn the answer.
 */
#include "build_code_cases.h"

#include <vector>

namespace {

// Rows of eight and of ten, reserves in rows of five, piles blocked by the piles behind them.
TEST_F(BuildCodesTest, RowCodes)
{
    // Forty piles make five rows of eight or four rows of ten, so one count serves both layouts.
    // Fila34, pile 33, then lies in the last row of eight.
    gGameRules.Set(Rule::TableauCount, 40);
    // Fills piles 0 to 7, the whole first row of eight, and puts the moving 5C on Fila9, the first
    // pile of the next row. As literals these tables outlive the cases that refer to them, which
    // joined strings would not do without a named local.
    constexpr std::string_view fullFirstRow
        = "Fila1: 6H\nFila2: 2C\nFila3: 3C\nFila4: 4C\nFila5: 7C\nFila6: 8C\nFila7: 9C\nFila8: TC\nFila9: 5C";
    // The same table without Fila8. That pile is neither the source nor the target, yet its gap
    // alone stops 5C from going onto 6H, because code 100 wants the row above filled before it
    // builds.
    constexpr std::string_view gapInFirstRow
        = "Fila1: 6H\nFila2: 2C\nFila3: 3C\nFila4: 4C\nFila5: 7C\nFila6: 8C\nFila7: 9C\nFila9: 5C";
    // Code 102 finds its direction from the foundations. With single cards only, 4H may go on 5H;
    // once Dest3 holds 7C 8C the direction is up and 4H is refused. KC AC counts as rising and AC
    // KC as falling, so the order around the king matters. When 2C 3C and 9S 8S are both present,
    // the later foundation wins and 4H goes on 5H. Under 94, KS goes on AD but not on AH, although
    // both aces are red.
    const std::vector<CodeCase> cases = {
        {94, "a reserve card from the end of its row", "Appogg1: 5S", "6H", "5S", 0, kTableau, true},
        {94, "not while a later reserve holds cards", "Appogg1: 5S\nAppogg2: 9C", "6H", "5S", 0, kTableau,
            false},
        {94, "the later reserve itself may go", "Appogg1: 9C\nAppogg2: 5S", "6H", "5S", 0, kTableau, true},
        {94, "down needs the other colour", "Mazzo: 5D", "6H", "5D", 0, kTableau, false},
        {94, "a king on an ace of the second suit", "Mazzo: KS", "AD", "KS", 0, kTableau, true},
        {94, "but not on the first ace of hearts", "Mazzo: KS", "AH", "KS", 0, kTableau, false},
        {94, "an empty pile takes no tableau card", "Fila2: 5S", "-", "5S", 0, kTableau, false},
        {94, "nor the waste card while a reserve holds cards", "Mazzo_Vis: 5S\nAppogg1: 9C", "-", "5S", 0,
            kTableau, false},
        {94, "the waste card once the reserves are empty", "Mazzo_Vis: 5S", "-", "5S", 0, kTableau, true},
        {95, "an empty foundation takes an ace", "Mazzo_Vis: AS", "-", "AS", 0, kFoundation, true},
        {95, "and nothing else", "Mazzo_Vis: 2S", "-", "2S", 0, kFoundation, false},
        {95, "up in the suit", "Appogg2: 6H", "5H", "6H", 0, kFoundation, true},
        {95, "not from a reserve with a later one filled", "Appogg2: 6H\nAppogg3: 9C", "5H", "6H", 0,
            kFoundation, false},
        {95, "an ace of the top card's suit on its king", "", "KH", "AH", 0, kFoundation, true},
        {99, "an ace from the first row", "Fila1: AH", "-", "AH", 0, kFoundation, true},
        {99, "not from the second row", "Fila9: AH", "-", "AH", 0, kFoundation, false},
        {99, "up in the suit", "Dest1: AH\nFila1: 2H", "AH", "2H", 0, kFoundation, true},
        {99, "not in another suit", "Dest1: AH\nFila1: 2S", "AH", "2S", 0, kFoundation, false},
        {99, "not while an empty pile has cards below it", "Fila1: AH\nFila10: 5C", "-", "AH", 0, kFoundation,
            false},
        {99, "not while the stock has cards and a pile is empty", "Mazzo: 2C\nFila1: AH", "-", "AH", 0,
            kFoundation, false},
        {100, "row 0 takes a card of row 1", "Fila9: 5C", "-", "5C", 0, kTableau, true},
        {100, "not one of row 2", "Fila17: 5C", "-", "5C", 0, kTableau, false},
        {100, "row 3 takes the waste card", "Mazzo_Vis: 5C", "-", "5C", 24, kTableau, true},
        {100, "and no tableau card", "Fila1: 5C", "-", "5C", 24, kTableau, false},
        {100, "down in alternating colours", fullFirstRow, "6H", "5C", 0, kTableau, true},
        {100, "not in the same colour", "Fila1: 6H\nFila9: 5D", "6H", "5D", 0, kTableau, false},
        {100, "not over a gap in the row above", gapInFirstRow, "6H", "5C", 0, kTableau, false},
        {101, "nothing on pile 3 while pile 1 holds a card", "Fila2: 9C\nFila4: 6H\nMazzo_Vis: 5H", "6H",
            "5H", 3, kTableau, false},
        {101, "onto a free pile in the suit", "Fila4: 6H\nMazzo_Vis: 5H", "6H", "5H", 3, kTableau, true},
        {101, "a right-hand pile is free towards the row's end", "Fila7: 6H\nFila9: 2C\nMazzo_Vis: 7H", "6H",
            "7H", 6, kTableau, false},
        {101, "and takes once it is", "Fila7: 6H\nMazzo_Vis: 7H", "6H", "7H", 6, kTableau, true},
        {101, "only a free card moves", "Fila1: 2C\nFila3: 5H\nFila11: 6H", "6H", "5H", 10, kTableau, false},
        {101, "a free tableau card", "Fila3: 5H\nFila11: 6H", "6H", "5H", 10, kTableau, true},
        {101, "a king on an ace", "Fila11: AH\nMazzo_Vis: KH", "AH", "KH", 10, kTableau, true},
        {101, "an empty middle pile once its half is empty", "Mazzo_Vis: 9C", "-", "9C", 4, kTableau, true},
        {101, "not while its half holds cards", "Fila1: 2C\nMazzo_Vis: 9C", "-", "9C", 4, kTableau, false},
        {101, "the other middle pile", "Fila1: 2C\nMazzo_Vis: 9C", "-", "9C", 5, kTableau, true},
        {101, "no other empty pile", "Mazzo_Vis: 9C", "-", "9C", 3, kTableau, false},
        {101, "a reserve card behind another", "Appogg1: 9C\nAppogg2: 5H\nFila4: 6H", "6H", "5H", 3, kTableau,
            false},
        {102, "either way while no foundation holds two cards", "Dest1: 5H\nMazzo_Vis: 4H", "5H", "4H", 0,
            kFoundation, true},
        {102, "in the suit", "Dest1: 5H\nMazzo_Vis: 6S", "5H", "6S", 0, kFoundation, false},
        {102, "up once a foundation rises", "Dest1: 5H\nDest3: 7C 8C\nMazzo_Vis: 4H", "5H", "4H", 0,
            kFoundation, false},
        {102, "up with the ace on the king", "Dest1: KH\nDest3: 7C 8C\nMazzo_Vis: AH", "KH", "AH", 0,
            kFoundation, true},
        {102, "king then ace rises", "Dest1: 5H\nDest3: KC AC\nMazzo_Vis: 6H", "5H", "6H", 0, kFoundation,
            true},
        {102, "ace then king falls", "Dest1: 5H\nDest3: AC KC\nMazzo_Vis: 6H", "5H", "6H", 0, kFoundation,
            false},
        {102, "the last foundation with two cards decides",
            "Dest1: 2C 3C\nDest2: 9S 8S\nDest3: 5H\nMazzo_Vis: 4H", "5H", "4H", 2, kFoundation, true},
        {102, "only a free card", "Dest1: 5H\nFila1: 2C\nFila3: 6H", "5H", "6H", 0, kFoundation, false},
        {109, "up in the suit from a free pile", "Fila1: 6H", "5H", "6H", 0, kFoundation, true},
        {109, "not while its reserve and the pile below hold cards", "Fila1: 6H\nAppogg1: 9C\nFila9: 9D",
            "5H", "6H", 0, kFoundation, false},
        {109, "free once the pile below is empty", "Fila1: 6H\nAppogg1: 9C", "5H", "6H", 0, kFoundation,
            true},
        {109, "a middle pile between two filled ones", "Fila11: 6H\nFila3: 9C\nFila19: 9D", "5H", "6H", 0,
            kFoundation, false},
        {109, "a middle pile with the pile above empty", "Fila11: 6H\nFila19: 9D", "5H", "6H", 0, kFoundation,
            true},
        {109, "the last row is free", "Fila34: 6H\nFila26: 9C", "5H", "6H", 0, kFoundation, true},
        {109, "not in another suit", "Mazzo_Vis: 6S", "5H", "6S", 0, kFoundation, false},
    };
    // Rows of 109 can name 5H as the top card without any Dest line, since the top has its own
    // column. Rows of 102 can't drop their Dest lines in the same way, because the direction is
    // read from the foundations on the table.
    run(cases);
}

} // namespace
