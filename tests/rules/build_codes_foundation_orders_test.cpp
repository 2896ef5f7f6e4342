/*
 * Checks which cards the placement rules accept for numbered build codes, mostly foundation codes
 * with a few tableau ones. The larger tests are tables: a row lays out piles as text, names a top
 * card, a moving card and a target index, and states the expected answer, and the fixture's run
 * takes the whole table. The other tests need more than a row can say, because the answer also
 * hangs on the game id, on the stock pass, or on a thirteen-card order walked step by step. Those
 * write settings, rule slots or pile lists directly, and that state lives outside the tests, so
 * the order of set-up and question matters.
 */
#include "build_code_cases.h"

#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/pile_reading.h"

#include <string_view>
#include <vector>

namespace {

// Dest1 is foundation 0, and these thirteen hearts make it full. Code 164 needs that before
// foundation 1 opens: with only AH 2H 3H lying there, the same Ace of spades is refused.
constexpr std::string_view kFullHearts = "Dest1: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH";

// Fixed orders, steps by position and doubled ranks.
TEST_F(WideTableCodesTest, FoundationOrderCodes)
{
    // The newline starts a second pile, so foundation 0 is full while tableau pile 1 shows the 6
    // of clubs. The 5 of hearts already lies on that foundation, which is why the code 165 row
    // moves 5H', the second copy. The text is joined as a std::string because a string_view does
    // not concatenate with a literal.
    const std::string fullHeartsWithSpade = std::string(kFullHearts) + "\nFila2: 6C";
    // A row reads: code, label, layout, top card, moving card, target index, tableau or
    // foundation, expected answer, then pairs of rule slot and value. Indices count from 0 but
    // layout names from 1, so Dest5 is foundation 4; the pile numbers in the labels of code 190
    // follow the layout names. A dash stands for no top card. Slot 59 plus the index holds a
    // foundation's start rank, and slot 139 the tableau's. The top card has its own column, so
    // some rows name one without any layout.
    const std::vector<CodeCase> cases = {
        {155, "an Ace pile of two cards takes the 2", "Fila1: AH KH", "KH", "2H", 0, kTableau, true,
            {{139, 1}}},
        {155, "and not the 3", "Fila1: AH KH", "KH", "3H", 0, kTableau, false, {{139, 1}}},
        {155, "and not another suit", "Fila1: AH KH", "KH", "2S", 0, kTableau, false, {{139, 1}}},
        {155, "a King pile of one card takes the Ace", "Fila1: KH", "KH", "AH", 0, kTableau, true,
            {{139, 13}}},
        {155, "an empty pile in a suit its group lacks", "Fila2: AH", "-", "AS", 0, kTableau, true,
            {{139, 1}}},
        {155, "an empty pile in a suit its group has", "Fila2: AH", "-", "AH'", 0, kTableau, false,
            {{139, 1}}},
        {155, "the other group does not count", "Fila5: AH", "-", "AH'", 0, kTableau, true, {{139, 1}}},
        {155, "another start rank", "Fila1: 5H", "5H", "6H", 0, kTableau, false, {{139, 5}}},
        {162, "an empty foundation takes its start rank", "", "-", "KH", 0, kFoundation, true, {{59, 13}}},
        {162, "the fourth card is the 2", "Dest1: KH AH JH", "JH", "2H", 0, kFoundation, true},
        {162, "not the 3", "Dest1: KH AH JH", "JH", "3H", 0, kFoundation, false},
        {162, "not another suit", "Dest1: KH AH JH", "JH", "2S", 0, kFoundation, false},
        {162, "the Queen closes it", "Dest1: KH AH JH 2H TH 3H 9H 4H 8H 5H 7H 6H", "6H", "QH", 0, kFoundation,
            true},
        {164, "foundation 1 waits for a full foundation 0", "Dest1: AH 2H 3H", "-", "AS", 1, kFoundation,
            false},
        {164, "and opens once it is full", kFullHearts, "-", "AS", 1, kFoundation, true},
        {164, "foundation 0 is always open", "", "-", "AS", 0, kFoundation, true},
        {165, "a tableau pile waits for its foundation", "Dest1: AH\nFila2: 6C", "6C", "5H", 1, kTableau,
            false},
        {165, "down once the foundation is full", fullHeartsWithSpade, "6C", "5H'", 1, kTableau, true},
        {173, "the fourth 5", "Dest1: 5H 5S 5D", "5D", "5C", 0, kFoundation, true},
        {173, "not a 6 before the fourth 5", "Dest1: 5H 5S 5D", "5D", "6C", 0, kFoundation, false},
        {173, "a 6 after the fourth 5", "Dest1: 5H 5S 5D 5C", "5C", "6H", 0, kFoundation, true},
        {173, "no fifth 5", "Dest1: 5H 5S 5D 5C", "5C", "5H'", 0, kFoundation, false},
        {173, "an Ace after four Kings", "Dest1: KH KS KD KC", "KC", "AH", 0, kFoundation, true},
        {173, "every target reads foundation 0", "Dest1: 5H 5S 5D 5C", "-", "6H", 3, kFoundation, true},
        {176, "an empty foundation takes its start rank", "", "-", "KH", 0, kFoundation, true, {{59, 13}}},
        {176, "down from a King", "Dest1: KH", "KH", "QS", 0, kFoundation, true, {{59, 13}}},
        {176, "up from an Ace", "Dest1: AH", "AH", "2S", 0, kFoundation, true, {{59, 1}}},
        {176, "no King on an Ace", "Dest1: AH", "AH", "KS", 0, kFoundation, false, {{59, 1}}},
        {185, "twice the foundation's base", "Dest1: 4H", "-", "8S", 0, kTableau, true},
        {185, "twice a 9 less 13", "Dest1: 9H", "-", "5S", 0, kTableau, true},
        {185, "not the base itself", "Dest1: 9H", "-", "9S", 0, kTableau, false},
        {185, "a later pile doubles the tableau base", "Fila1: 7C", "-", "AH", 13, kTableau, true},
        {185, "with no tableau base nothing", "", "-", "AH", 13, kTableau, false},
        {185, "never onto a card", "Dest1: 4H\nFila1: 9C", "9C", "8S", 0, kTableau, false},
        {186, "an Ace with the row's colours balanced", "Dest2: AH\nDest3: AD", "-", "AS", 0, kFoundation,
            true},
        {186, "a third red Ace", "Dest2: AH\nDest3: AD", "-", "AH'", 0, kFoundation, false},
        {186, "down in colour on the second row", "Dest5: KS", "KS", "QC", 4, kFoundation, true},
        {186, "not in the other colour", "Dest5: KS", "KS", "QH", 4, kFoundation, false},
        {186, "no ninth foundation", "", "-", "AS", 8, kFoundation, false},
        {188, "a Jack on an 8 of the other colour", "", "8H", "JS", 3, kTableau, true},
        {188, "not of the same colour", "", "8H", "JD", 3, kTableau, false},
        {188, "a 2 on a Queen", "", "QH", "2C", 3, kTableau, true},
        {188, "an Ace on a King by one", "", "KH", "AS", 0, kTableau, true},
        {188, "no step of two on a pile of one", "", "5H", "7S", 0, kTableau, false},
        {188, "nothing on an empty pile", "", "-", "AS", 0, kTableau, false},
        {189, "up to the 7", "Dest1: 6H", "6H", "7H", 0, kFoundation, true},
        {189, "nothing on the 7", "Dest1: 7H", "7H", "8H", 0, kFoundation, false},
        {189, "down to the 8", "Dest5: 9S", "9S", "8S", 4, kFoundation, true},
        {189, "nothing on the 8", "Dest5: 8S", "8S", "7S", 4, kFoundation, false},
        {189, "a King opens the second row", "", "-", "KS", 4, kFoundation, true},
        {190, "an Ace in a suit the row lacks", "Dest2: AS", "-", "AH", 0, kFoundation, true},
        {190, "not in a suit the row has", "Dest2: AH", "-", "AH'", 0, kFoundation, false},
        {190, "pile 2 feeds foundation 0", "Mazzo: 2C\nDest1: AH\nFila2: 2H", "AH", "2H", 0, kFoundation,
            true},
        {190, "and no other", "Mazzo: 2C\nDest2: AH\nFila2: 2H", "AH", "2H", 1, kFoundation, false},
        {190, "pile 1 feeds any foundation", "Mazzo: 2C\nDest2: AH\nFila1: 2H", "AH", "2H", 1, kFoundation,
            true},
        {190, "any pile once the stock is empty", "Dest2: AH\nFila2: 2H", "AH", "2H", 1, kFoundation, true},
        {199, "an empty pile 4 takes a 5", "", "-", "5S", 4, kTableau, true},
        {199, "and nothing else", "", "-", "6S", 4, kTableau, false},
        {199, "a 4 on a 3 makes 7", "", "3H", "4S", 0, kTableau, true},
        {199, "a Jack on a 3 makes 14", "", "3H", "JS", 0, kTableau, true},
        {199, "a 5 on a 3 makes 8", "", "3H", "5S", 0, kTableau, false},
        {202, "a 6 opens the first row", "", "-", "6H", 0, kFoundation, true},
        {202, "down in the column's suit", "Dest1: 6H", "6H", "5H", 0, kFoundation, true},
        {202, "not in another suit", "Dest1: 6H", "6H", "5S", 0, kFoundation, false},
        {202, "up on the second row in the column's suit", "Dest1: 6H\nDest5: 7S", "7S", "8H", 4, kFoundation,
            true},
        {202, "not against the column's suit", "Dest1: 6H\nDest5: 7S", "7S", "8S", 4, kFoundation, false},
        {202, "nothing on an Ace", "Dest1: 6H 5H 4H 3H 2H AH", "AH", "KH", 0, kFoundation, false},
        {211, "down in suit", "Dest1: 3H", "3H", "2H", 0, kFoundation, true},
        {211, "nothing on the 2", "Dest1: 2H", "2H", "AH", 0, kFoundation, false},
        {212, "an Ace opens", "", "-", "AH", 0, kFoundation, true},
        {212, "an Ace of the other colour", "Dest1: AH", "AH", "AS", 0, kFoundation, true},
        {212, "not of the same colour", "Dest1: AH", "AH", "AD", 0, kFoundation, false},
        {212, "never a 2", "Dest1: AH", "AH", "2S", 0, kFoundation, false},
        {215, "an Ace on the Queen", "Dest6: QH", "QH", "AH", 5, kFoundation, true},
        {215, "on up to the 5", "Dest6: 4H", "4H", "5H", 5, kFoundation, true},
        {215, "nothing on the 5", "Dest6: 5H", "5H", "6H", 5, kFoundation, false},
        {215, "foundation 0 stops at the Queen", "Dest1: QH", "QH", "AH", 0, kFoundation, false},
        {215, "nothing on an empty foundation", "", "-", "AH", 5, kFoundation, false},
        {215, "not another suit", "Dest6: 4H", "4H", "5S", 5, kFoundation, false},
        {216, "a King in a suit the row lacks", "Dest14: KS", "-", "KH", 12, kFoundation, true},
        {216, "not in a suit the row has", "Dest14: KH", "-", "KH'", 12, kFoundation, false},
        {216, "a King of the suit on a King", "Dest13: KH", "KH", "KH'", 12, kFoundation, true},
        {216, "never a Queen", "Dest13: KH", "KH", "QH", 12, kFoundation, false},
        {219, "the start rank in foundation 12's suit", "Dest13: AH", "-", "5H", 0, kFoundation, true,
            {{59, 5}}},
        {219, "not in another suit", "Dest13: AS", "-", "5H", 0, kFoundation, false, {{59, 5}}},
        {219, "not before foundation 12 starts", "", "-", "5H", 0, kFoundation, false, {{59, 5}}},
        {219, "the same rank in the other colour", "Dest1: 5H", "5H", "5S", 0, kFoundation, true},
        {219, "not in the same colour", "Dest1: 5H", "5H", "5D", 0, kFoundation, false},
    };
    // Several answers come from arithmetic on ranks 1 to 13, with 13 taken off when the result
    // runs over. Code 185 doubles a base: 4 gives 8, 9 gives 18 - 13 = 5, and a tableau base of 7
    // gives 14 - 13 = 1, an Ace. Code 188 moves pile 3 by three, so a Queen takes 12 + 3 - 13 = 2,
    // while pile 0 moves by one. Code 199 looks at the sum of both cards: 3 + 4 = 7 and 3 + 11 =
    // 14 pass, 3 + 5 = 8 does not.
    run(cases);
}

// Foundations tied to other foundations.
TEST_F(WideTableCodesTest, LinkedFoundationCodes)
{
    // Many answers here depend on a second foundation or on the pile the card comes from. Code 241
    // compares top ranks, not card counts: 4H 5H and 3S 4S are two cards each, yet only the 4 may
    // be built on, and on the falling pair 9C and 8D it is the 9 that lags. Code 267 ties
    // foundations 0 and 1 to 8 and 9, and both of those need a card before the first pair opens.
    // Code 263 judges the Jack for foundation 8 by the Queen on foundation 0, but a Queen by the
    // foundation beside it.
    const std::vector<CodeCase> cases = {
        {241, "the lagging foundation catches up", "Dest1: 4H 5H\nDest2: 3S 4S", "4S", "5S", 1, kFoundation,
            true},
        {241, "the leading one waits", "Dest1: 4H 5H\nDest2: 3S 4S", "5H", "6H", 0, kFoundation, false},
        {241, "a level pair may go on", "Dest1: 5H\nDest2: 5S", "5H", "6H", 0, kFoundation, true},
        {241, "the falling pair catches down", "Dest3: 9C\nDest4: 8D", "9C", "8C", 2, kFoundation, true},
        {241, "the lower falling one waits", "Dest3: 9C\nDest4: 8D", "8D", "7D", 3, kFoundation, false},
        {241, "a pair with an empty member", "Dest1: 5H", "5H", "6H", 0, kFoundation, false},
        {241, "the start rank in a new suit", "Dest2: 4S", "-", "4H", 0, kFoundation, true, {{59, 4}}},
        {241, "not in a suit the row has", "Dest2: 4S", "-", "4S'", 0, kFoundation, false, {{59, 4}}},
        {242, "an Ace opens", "", "-", "AH", 0, kFoundation, true},
        {242, "a 3 does not", "", "-", "3H", 0, kFoundation, false},
        {242, "a King on a Jack", "", "JH", "KS", 0, kFoundation, true},
        {242, "an Ace on a Queen", "", "QH", "AS", 0, kFoundation, true},
        {242, "a 2 on a King", "", "KH", "2S", 0, kFoundation, true},
        {242, "not one up", "", "5H", "6S", 0, kFoundation, false},
        {243, "down by two", "", "5H", "3S", 1, kFoundation, true},
        {243, "a King on a 2", "", "2H", "KS", 1, kFoundation, true},
        {243, "a Queen on an Ace", "", "AH", "QS", 1, kFoundation, true},
        {243, "not up", "", "5H", "7S", 1, kFoundation, false},
        {243, "foundation 0 goes up", "", "5H", "7S", 0, kFoundation, true},
        {251, "not while the waste holds cards", "Mazzo_Vis: 9C", "-", "AH", 0, kFoundation, false},
        {251, "an Ace once it is empty", "", "-", "AH", 0, kFoundation, true},
        {251, "up in suit", "Dest1: AH", "AH", "2H", 0, kFoundation, true},
        {262, "the lowest heart on top of the tableau", "Fila1: 9H\nFila2: 7H\nFila3: 2S", "-", "7H'", 0,
            kFoundation, true},
        {262, "not a higher heart", "Fila1: 9H\nFila2: 7H\nFila3: 2S", "-", "9H'", 0, kFoundation, false},
        {262, "no heart on top, no card", "Fila1: 2S", "-", "7H", 0, kFoundation, false},
        {262, "a 7 on an Ace", "Dest1: AH", "AH", "7H", 0, kFoundation, true},
        {262, "an Ace on a King", "Dest1: KH", "KH", "AH", 0, kFoundation, true},
        {262, "never a spade", "Dest1: 8H", "8H", "9S", 0, kFoundation, false},
        {263, "a Jack under a Queen of the other colour", "Dest1: QS", "-", "JH", 8, kFoundation, true,
            {{67, 11}}},
        {263, "not under one of its colour", "Dest1: QS", "-", "JS", 8, kFoundation, false, {{67, 11}}},
        {263, "no Jack on the first row", "", "-", "JS", 0, kFoundation, false, {{59, 11}}},
        {263, "a Queen beside a Queen of the other colour", "Dest1: QS", "-", "QH", 1, kFoundation, true,
            {{60, 12}}},
        {263, "not beside one of its colour", "Dest1: QS", "-", "QC", 1, kFoundation, false, {{60, 12}}},
        {263, "not beside an empty foundation", "Dest1: QS", "-", "QH", 2, kFoundation, false, {{61, 12}}},
        {263, "down by two in suit", "Dest1: QH", "QH", "TH", 0, kFoundation, true},
        {263, "not by one", "Dest1: QH", "QH", "JH", 0, kFoundation, false},
        {266, "a 4 after the King on an even foundation", "Dest1: JH KH", "KH", "4H", 0, kFoundation, true},
        {266, "not the 2", "Dest1: JH KH", "KH", "2H", 0, kFoundation, false},
        {266, "a 3 after the King on an odd foundation", "Dest2: QH KH", "KH", "3H", 1, kFoundation, true},
        {266, "an even foundation of one card takes an Ace", "Dest1: AH", "AH", "AH'", 0, kFoundation, true},
        {266, "and not the 3", "Dest1: AH", "AH", "3H", 0, kFoundation, false},
        {266, "not another suit", "Dest1: JH KH", "KH", "4S", 0, kFoundation, false},
        {267, "a level pair: either goes on", "Dest1: 9H\nDest2: 9S", "9H", "TH", 0, kFoundation, true},
        {267, "the one ahead waits", "Dest1: 9H TH\nDest2: 9S", "TH", "JH", 0, kFoundation, false},
        {267, "the other catches up", "Dest1: 9H TH\nDest2: 9S", "9S", "TS", 1, kFoundation, true},
        {267, "a pair opens once its partners hold cards", "Dest9: 5C\nDest10: 5D", "-", "AH", 0, kFoundation,
            true, {{59, 1}}},
        {267, "and not before", "Dest9: 5C", "-", "AH", 0, kFoundation, false, {{59, 1}}},
        {281, "the second pair goes down", "Dest3: 9H\nDest4: 9S", "9H", "8H", 2, kFoundation, true},
        {281, "and not up", "Dest3: 9H\nDest4: 9S", "9H", "TH", 2, kFoundation, false},
        {281, "the first pair goes up", "Dest1: 9H\nDest2: 9S", "9H", "TH", 0, kFoundation, true},
        {272, "up by two", "Dest1: 5H", "5H", "7H", 0, kFoundation, true, {{75, 1}}},
        {272, "down by two", "Dest1: 7H", "7H", "5H", 0, kFoundation, true},
        {272, "a 2 on a King", "Dest1: KH", "KH", "2H", 0, kFoundation, true, {{75, 1}}},
        {272, "not another suit", "Dest1: 5H", "5H", "7S", 0, kFoundation, false, {{75, 1}}},
        {272, "the second row one above the first", "Dest1: 3H\nDest2: 3S\nDest3: 3D\nDest4: 3C\nDest6: 4H",
            "-", "4S", 4, kFoundation, true},
        {272, "in a suit not yet on the second row", "Dest1: 3H\nDest2: 3S\nDest3: 3D\nDest4: 3C\nDest6: 4H",
            "-", "4H'", 4, kFoundation, false},
        {272, "not two above the first", "Dest1: 3H\nDest2: 3S\nDest3: 3D\nDest4: 3C", "-", "5S", 4,
            kFoundation, false},
        {272, "an Ace above a King", "Dest1: KH", "-", "AS", 4, kFoundation, true},
        {276, "the start rank opens foundation 0", "", "-", "AH", 0, kFoundation, true, {{59, 1}}},
        {276, "a later foundation after the rank lies before it", "Dest1: AH", "-", "AS", 1, kFoundation,
            true, {{60, 1}}},
        {276, "and not before", "", "-", "AS", 1, kFoundation, false, {{60, 1}}},
        {276, "up in suit behind the foundation before", "Dest1: AH 2H\nDest2: AS", "AS", "2S", 1,
            kFoundation, true},
        {276, "not ahead of it", "Dest1: AH\nDest2: AS", "AS", "2S", 1, kFoundation, false},
        {278, "the next card from off the tableau", "Dest1: 5H", "5H", "6S", 0, kFoundation, true},
        {278, "from pile 0 with pile 4 empty", "Dest1: 5H\nFila1: 6S", "5H", "6S", 0, kFoundation, true},
        {278, "from pile 0 with a neighbouring rank on pile 4", "Dest1: 5H\nFila1: 6S\nFila5: 7C", "5H", "6S",
            0, kFoundation, true},
        {278, "from pile 0 with another rank on pile 4", "Dest1: 5H\nFila1: 6S\nFila5: 9C", "5H", "6S", 0,
            kFoundation, false},
        {278, "from pile 12 watched by pile 8", "Dest1: 5H\nFila13: 6S\nFila9: 9C", "5H", "6S", 0,
            kFoundation, false},
        {278, "an Ace on a King", "Dest1: KH", "KH", "AS", 0, kFoundation, true},
        {278, "nothing on an empty foundation", "", "-", "AS", 0, kFoundation, false},
        {280, "a card with its inner neighbour in place", "Fila1: 2H 3H 4H 5H 6H 7H 8H 9H", "-", "8H", 0,
            kFoundation, false},
        {280, "a card with a gap inward", "Fila1: 2H 3H 4H 5H 6H 7H 8H .. TH", "-", "TH", 0, kFoundation,
            true},
        {280, "the last slot of a short row", "Fila1: 2H 3H", "-", "3H", 0, kFoundation, true},
        {280, "up on a foundation", "Dest1: 9H\nFila1: TH", "9H", "TH", 0, kFoundation, true},
        {280, "not from off the tableau", "Dest1: 9H\nMazzo_Vis: TH", "9H", "TH", 0, kFoundation, false},
    };
    // Codes 242 and 243 move by two and wrap: 12 + 2 - 13 = 1 puts an Ace on a Queen, and where
    // code 243 goes down, 2 - 2 = 0 becomes 13, a King. In code 272, slot 75 set to 1 turns the
    // step from down to up. The code 278 rows for pile 0 differ in pile 4 alone: empty, or a 7
    // next to the 6, lets the card go, and a 9 holds it back. In code 280 two dots leave a slot
    // empty, so the 10 beyond it may leave.
    run(cases);
}

// The code stays 153 throughout, so until the load further down a changed answer comes from the
// game id alone: the 6 of hearts on the 5 of hearts is accepted under id 12 and refused under
// 8001.
TEST_F(WideTableCodesTest, GenericEndingCodesByKindOfGame)
{
    // Code and pile kind go in as plain arguments, so the test writes no rule slot. Both cards are
    // the only inputs that vary between calls; whatever else changes the answer is state set
    // outside the lambda.
    const auto asks = [](std::string_view top, std::string_view moving) {
        return fnCanPlaceCard(card(top), card(moving), 0, 0, 0, 153, false, true, 0);
    };
    // A game of the catalogue builds up in suit.
    fnSetSetting(TSettingsStore::GameId, "12");
    EXPECT_TRUE(asks("5H", "6H"));
    // The rank is the one just accepted, which leaves the suit as the reason for the refusal.
    EXPECT_FALSE(asks("5H", "6S"));
    // The suit matches this time, so it is the downward direction that is refused.
    EXPECT_FALSE(asks("6H", "5H"));
    // A customized game builds by the pile's own code and direction (down, here).
    fnSetSetting(TSettingsStore::GameId, "8001");
    // One accepted move shows both differences from the catalogue game: the pile goes down, and a
    // spade may lie on a heart.
    EXPECT_TRUE(asks("6H", "5S"));
    EXPECT_FALSE(asks("5H", "6H"));
    // A card of the third stock pile never goes while a game is in progress.
    load("Waste: 6H");
    fnSetFlag(kFlagGameInProgress, true);
    EXPECT_FALSE(asks("5H", "6H"));
    // The flag and the game id are written through free functions and not held by the test, so
    // they are cleared by hand. EXPECT checks do not end the test when they fail, so these lines
    // are reached even after a wrong answer above.
    fnSetFlag(kFlagGameInProgress, false);
    fnSetSetting(TSettingsStore::GameId, "");
}

// Foundations 0 and 1 act as one pair under code 156, while foundation 2 belongs to a different
// one. A suit is therefore claimed for a whole pair and not for a single foundation.
TEST_F(WideTableCodesTest, PairedFoundationsKeepOneSuitEach)
{
    // With hearts on foundation 0 and a spade on its partner, the 6 of spades still does not go on
    // the 5 of hearts. In the last two rows slot 59 makes the Ace the start rank, and the Ace of
    // hearts on foundation 2 closes hearts to foundation 0 but leaves spades open.
    const std::vector<CodeCase> cases = {
        {156, "up in the partner's suit", "Dest1: 5H\nDest2: 3H", "5H", "6H", 0, kFoundation, true},
        {156, "not in another suit", "Dest1: 5H\nDest2: 3S", "5H", "6S", 0, kFoundation, false},
        {156, "not a suit another pair started", "Dest3: AH", "-", "AH'", 0, kFoundation, false, {{59, 1}}},
        {156, "an Ace of a new suit", "Dest3: AH", "-", "AS", 0, kFoundation, true, {{59, 1}}},
    };
    run(cases);
}

// The layout and the top card stay the same in the loop, so the pass and the suit of the moving 6
// decide each answer.
TEST_F(WideTableCodesTest, FoundationsByTheStockPass)
{
    // On the first pass any suit, on the second the same colour, from the third on the suit.
    struct Case {
        // Held as int in the table and narrowed only when it is stored in StockPass.
        int pass;
        std::string_view moving;
        bool expected;
    };
    // On the 5 of hearts the 6 of spades passes on the first pass and fails on the second. The 6
    // of diamonds, of the same colour, still passes on the second and fails on the third, where
    // only the 6 of hearts is left.
    const std::vector<Case> cases
        = {{1, "6S", true}, {2, "6D", true}, {2, "6S", false}, {3, "6D", false}, {3, "6H", true}};
    // Slot 91 holds the foundation build code, the same slot the walk through the fixed orders
    // uses.
    gGameRules.Set(91, 254);
    for (const Case& c : cases) {
        // Laid out again for each case, so every question starts from a foundation holding the
        // single 5 of hearts.
        load("Dest1: 5H");
        // The cast makes the narrowing to 16 bits explicit; the table uses only 1, 2 and 3, which
        // fit.
        gMainGame->StockPass = static_cast<std::int16_t>(c.pass);
        // Pass and card are added to the message because one line checks all the cases and a
        // failure would not tell them apart.
        EXPECT_EQ(foundationTakes("5H", c.moving, 0), c.expected) << c.pass << " " << c.moving;
    }
    // With no layout the foundation is empty and there is no suit to compare, so the Ace of spades
    // is accepted. The test sets no start rank for it.
    load("");
    EXPECT_TRUE(foundationTakes("-", "AS", 0));
}

} // namespace

namespace {

// The fixed orders, walked from their first card to their last: at each step exactly one rank fits.
TEST_F(WideTableCodesTest, FixedOrdersAcrossTheirTurns)
{
    // One complete order: which code it belongs to, the kind of pile it is built on, and the rank
    // expected at each position.
    struct Order {
        int code;
        // Selects three things together: the rule slots to write, the list that holds the pile,
        // and the kind of pile passed to the check.
        bool foundation;
        // Must equal the first entry of ranks, because the walk begins on an empty pile, which
        // takes only this rank.
        int startRank;
        // The index is the number of cards already on the pile, so ranks[2] is what must fit on a
        // pile of two.
        std::vector<int> ranks;
    };
    // Code 155 alternates from both ends and finishes on the 7, whether it begins with the Ace or
    // the King. Code 162 pairs low and high ranks too, but leaves the Queen out until the end:
    // after the King and Ace comes the Jack, and the 12 stands last.
    const std::vector<Order> orders = {
        {155, kTableau, 1, {1, 13, 2, 12, 3, 11, 4, 10, 5, 9, 6, 8, 7}},
        {155, kTableau, 13, {13, 1, 12, 2, 11, 3, 10, 4, 9, 5, 8, 6, 7}},
        {162, kFoundation, 13, {13, 1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 6, 12}},
    };
    for (const Order& order : orders) {
        // Build codes sit in slot 91 for foundations and 219 for the tableau, start ranks in 59
        // and 139. The code and start rank are also passed to the check as arguments, so both
        // places must carry the same values.
        gGameRules.Set(order.foundation ? 91 : 219, order.code);
        gGameRules.Set(order.foundation ? 59 : 139, order.startRank);
        // A reference, so the line written at the end of a step lands in the shared list and not
        // in a copy.
        TPileList& piles = order.foundation ? gDestPiles : gFilaPiles;
        // Empties what the previous order left behind. Both code 155 orders build on tableau pile
        // 0, and without this the second would begin with thirteen cards still lying there.
        fnClearPileLists();
        std::string line;
        for (std::size_t step = 0; step < order.ranks.size(); ++step) {
            // An empty line has no card to read, so -1 stands for the empty pile.
            const int top = line.empty() ? -1 : fnPileTopCode(line);
            // Trying all thirteen ranks proves that the expected one fits and that the other
            // twelve do not.
            for (int rank = 1; rank <= 13; ++rank) {
                // The rank itself serves as the card code, so every card in the walk is of one
                // suit and a refusal cannot come from a change of suit.
                const bool fits = fnCanPlaceCard(
                    top, rank, order.startRank, order.startRank, 0, order.code, order.foundation, true, 0);
                // For code 155 from the Ace, step 2 finds 1 and 13 on the pile, so rank 2 must be
                // accepted and every other rank refused.
                EXPECT_EQ(fits, rank == order.ranks[step])
                    << "code " << order.code << " from " << order.startRank << ", step " << step << ", rank "
                    << rank;
            }
            // A card takes three digits in a pile line, so after the Ace and the King the text is
            // 001013. The padding keeps the cards at fixed positions.
            line += fnZeroPad(order.ranks[step], 3);
            // Stored only after the thirteen checks, so they see the pile as it was before this
            // step. The next step takes its top from the same text, which keeps the top card and
            // the stored pile in agreement.
            piles.setLine(0, line);
        }
    }
}

} // namespace
