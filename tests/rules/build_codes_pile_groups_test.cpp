/*
 * Checks build codes whose answer depends on where the moving card lies as well as on its rank and
 * suit. Each row's text places that card: Fila is the tableau, Mazzo the stock, Mazzo_Vis the
 * waste, Appogg a reserve and Dest a foundation. The same two cards can therefore be accepted in
 * one row and refused in the next. Names in the text count from 1 while the index column and the
 * labels count from 0, so Fila14 is pile 13. Fuller tables are made by joining a hand-written line
 * with filler cards.
 */
#include "build_code_cases.h"

#include <string>
#include <vector>

namespace {

// Lines "FilaN: card" for tableau piles first..last (1-based names), one card each from `cards`.
std::string filledPiles(int first, int last)
{
    // Filler ranks leave out 5 and 6, the ranks asked about in the tables built with this helper,
    // so a filler card can't be mistaken for the moving card or the foundation's top card.
    constexpr std::string_view cards[]
        = {"2C", "3C", "4C", "7C", "8C", "9C", "TC", "JC", "2D", "3D", "4D", "7D", "8D"};
    // Each entry begins with a line break, so the result is meant to be joined to the end of an
    // existing line, as in "Fila14: 5H" + filledPiles(1, 13).
    std::string text;
    // Both ends are included, and the card depends on the distance from first: filledPiles(14, 22)
    // puts 2C on Fila14 and 2D on Fila22. Cards repeat after thirteen piles, and two calls joined
    // together both start at 2C.
    for (int pile = first; pile <= last; ++pile)
        text += "\nFila" + std::to_string(pile) + ": " + std::string(cards[(pile - first) % 13]);
    return text;
}

// Three ways of tying foundations to piles. Under 110 an ace may come from another tableau pile,
// but later cards must come from the pile with the foundation's own index. Under 142 that pile has
// priority only while it holds cards. Under 117 the foundation's index doesn't matter, and a pile
// gives its card once the piles blocking it are empty.
TEST_F(BuildCodesTest, FoundationsFedByOwnPiles)
{
    // With 110, foundation 2 refuses AH while only Dest1 is started and accepts it once Dest2 is
    // too. The second card is a 7 instead of a 2, and the suit then goes on with 8. In the pyramid
    // of 117, piles 3, 4 and 5 block pile 0, while pile 3 alone doesn't block pile 1. Fila10 is
    // pile 9, just outside piles 0 to 8.
    const std::vector<CodeCase> cases = {
        {110, "an ace from the tableau", "Fila3: AH", "-", "AH", 0, kFoundation, true},
        {110, "no waste card", "Mazzo_Vis: AH", "-", "AH", 0, kFoundation, false},
        {110, "an ace waits for the foundations before it", "Dest1: AS\nFila1: AH", "-", "AH", 2, kFoundation,
            false},
        {110, "and goes once they are started", "Dest1: AS\nDest2: AC\nFila1: AH", "-", "AH", 2, kFoundation,
            true},
        {110, "a foundation of one card takes a 7", "Dest1: AH\nFila1: 7H", "AH", "7H", 0, kFoundation, true},
        {110, "not a 2", "Dest1: AH\nFila1: 2H", "AH", "2H", 0, kFoundation, false},
        {110, "a longer one up in the suit", "Dest1: AH 7H\nFila1: 8H", "7H", "8H", 0, kFoundation, true},
        {110, "only from the pile of its index", "Dest1: AH 7H\nFila2: 8H", "7H", "8H", 0, kFoundation,
            false},
        {110, "not in another suit", "Dest1: AH\nFila1: 7S", "AH", "7S", 0, kFoundation, false},
        {142, "the card of the foundation's own pile", "Dest2: 5H\nFila2: 6H", "5H", "6H", 1, kFoundation,
            true},
        {142, "not one of another pile", "Dest2: 5H\nFila2: 9C\nFila3: 6H", "5H", "6H", 1, kFoundation,
            false},
        {142, "any pile once its own is empty", "Dest2: 5H\nFila3: 6H", "5H", "6H", 1, kFoundation, true},
        {142, "an empty foundation takes an ace", "Fila1: AH", "-", "AH", 0, kFoundation, true},
        {142, "and nothing else", "Fila1: 2H", "-", "2H", 0, kFoundation, false},
        {142, "up in the suit only", "Dest1: 5H\nFila1: 6S", "5H", "6S", 0, kFoundation, false},
        // Nine piles in a pyramid, freed from pile 5 outwards.
        {117, "pile 5 at any time", "Fila6: AH", "-", "AH", 0, kFoundation, true},
        {117, "pile 0 once piles 3, 4 and 5 are empty", "Fila1: AH", "-", "AH", 0, kFoundation, true},
        {117, "not while pile 4 holds cards", "Fila1: AH\nFila5: 2C", "-", "AH", 0, kFoundation, false},
        {117, "pile 1 with only pile 3 filled", "Fila2: AH\nFila4: 2C", "-", "AH", 0, kFoundation, true},
        {117, "pile 2 not while pile 5 holds cards", "Fila3: AH\nFila6: 2C", "-", "AH", 0, kFoundation,
            false},
        {117, "no pile past the pyramid", "Fila10: AH", "-", "AH", 0, kFoundation, false},
        {117, "no waste card", "Mazzo_Vis: AH", "-", "AH", 0, kFoundation, false},
        {117, "up in any suit", "Fila6: 2S", "AH", "2S", 0, kFoundation, true},
        {117, "an ace on a king", "Fila6: AS", "KH", "AS", 0, kFoundation, true},
        {117, "not two up", "Fila6: 3S", "AH", "3S", 0, kFoundation, false},
    };
    // The top card is taken from its own column: some rows of 117 name AH or KH as the top
    // although their table has no Dest line.
    run(cases);
}

// Tableau piles 0-12 and 13-21 feeding one foundation (114), or each other (115).
TEST_F(BuildCodesTest, TwoGroupsOfPiles)
{
    // Gives piles 0 to 21, thirteen in the first group and nine in the second. Fila23 is pile 22,
    // the first one past both.
    gGameRules.Set(Rule::TableauCount, 22);
    // The tables are kept here: the cases only refer to them.
    const std::string ownPileCard = "Dest1: 5H\nFila1: 6H" + filledPiles(2, 13);
    // Fills all of piles 0 to 12, so the 6H on pile 13 is held back. Without the filler the same
    // move is allowed.
    const std::string secondGroupCard = "Dest1: 5H\nFila14: 6H" + filledPiles(1, 13);
    // The first group is just as full here, but an empty foundation ignores that and takes the
    // start card.
    const std::string secondGroupStart = "Fila14: 5H" + filledPiles(1, 13);
    // Both groups are full, which shows that the waste card too needs no gap to open a foundation.
    const std::string wasteStart = "Mazzo_Vis: 5H" + filledPiles(1, 13) + filledPiles(14, 22);
    // Only the second group has gaps. A waste card going onto a started foundation needs one in
    // each group, so this is refused.
    const std::string wasteCard = "Dest1: 5H\nMazzo_Vis: 6H" + filledPiles(1, 13);
    // The reverse filling, for 115: piles 0 to 12 are empty, yet pile 0 refuses the waste card
    // because the gap has to be among piles 13 to 21.
    const std::string wasteToFullGroup = "Mazzo_Vis: 5H" + filledPiles(14, 22);
    // A joined string written straight into a row would be destroyed at the end of this statement,
    // before run reads it. Long tables therefore need a named local above.
    const std::vector<CodeCase> cases = {
        {114, "a card of piles 0-12 at any time", ownPileCard, "5H", "6H", 0, kFoundation, true},
        {114, "piles 13-21 while a pile of 0-12 is empty", "Dest1: 5H\nFila14: 6H", "5H", "6H", 0,
            kFoundation, true},
        {114, "not while piles 0-12 are all filled", secondGroupCard, "5H", "6H", 0, kFoundation, false},
        {114, "a pile past the groups gives nothing", "Dest1: 5H\nFila23: 6H", "5H", "6H", 0, kFoundation,
            false},
        {114, "but onto the empty foundation", secondGroupStart, "-", "5H", 0, kFoundation, true, {{59, 5}}},
        {114, "the waste card onto the empty foundation", wasteStart, "-", "5H", 0, kFoundation, true,
            {{59, 5}}},
        {114, "foundation 0's start rank opens every foundation", "Fila1: 5H", "-", "5H", 1, kFoundation,
            true, {{59, 5}, {60, 9}}},
        {114, "the waste card while both groups have a gap", "Dest1: 5H\nMazzo_Vis: 6H", "5H", "6H", 0,
            kFoundation, true},
        {114, "not while the first group is full", wasteCard, "5H", "6H", 0, kFoundation, false},
        {114, "not a stock card", "Dest1: 5H\nMazzo: 6H", "5H", "6H", 0, kFoundation, false},
        {114, "an ace on a king in the suit", "Dest1: KH\nFila1: AH", "KH", "AH", 0, kFoundation, true},
        {115, "pile 0 takes a card of piles 13-21 when empty", "Fila14: 5H", "-", "5H", 0, kTableau, true},
        {115, "never onto a card", "Fila1: 9C\nFila14: 5H", "9C", "5H", 0, kTableau, false},
        {115, "the waste card while a pile of 13-21 is empty", "Mazzo_Vis: 5H", "-", "5H", 0, kTableau, true},
        {115, "not once they are all filled", wasteToFullGroup, "-", "5H", 0, kTableau, false},
        {115, "not a card of piles 0-12", "Fila2: 5H", "-", "5H", 0, kTableau, false},
        {115, "an empty pile of 13 up takes any card of 13-21", "Fila15: 5H", "-", "5H", 13, kTableau, true},
        {115, "down in alternating colours", "Fila14: 6H\nFila15: 5C", "6H", "5C", 13, kTableau, true},
        {115, "not in the same colour", "Fila14: 6H\nFila15: 5D", "6H", "5D", 13, kTableau, false},
        {115, "a king on an ace", "Fila14: AC\nFila15: KH", "AC", "KH", 13, kTableau, true},
        {115, "piles 13 up take nothing of piles 0-12", "Fila14: 6H\nFila1: 5C", "6H", "5C", 13, kTableau,
            false},
    };
    run(cases);
}

// Piles that take only from some places, and reserves held back by reserve 2.
TEST_F(BuildCodesTest, PilesFedFromSomePlaces)
{
    // Under 130, pile 4 takes a reserve card as long as one of piles 4 to 8 is empty; the refused
    // row fills Fila5 to Fila9, which are exactly those five. Under 134, Dest2 may not give its 7S
    // back but Dest16, foundation 15, may, and that row sets parameter 386 to 16. Under 143 and
    // 144, a filled Appogg3 holds back the lower reserves but not its own card.
    const std::vector<CodeCase> cases = {
        {130, "piles 0-3 take one card from off the tableau", "Mazzo_Vis: 5H", "-", "5H", 0, kTableau, true},
        {130, "no tableau card", "Fila5: 5H", "-", "5H", 0, kTableau, false},
        {130, "and only while empty", "Fila1: 9C\nMazzo_Vis: 5H", "9C", "5H", 0, kTableau, false},
        {130, "pile 4 takes no card of piles 0-3", "Fila1: 5H\nFila5: 6H", "6H", "5H", 4, kTableau, false},
        {130, "a reserve card while a pile of 4-8 is empty", "Appogg1: 5H\nFila5: 6H", "6H", "5H", 4,
            kTableau, true},
        {130, "not once they are all filled",
            "Appogg1: 5H\nFila5: 6H\nFila6: 2C\nFila7: 3C\nFila8: 4C\nFila9: 7C", "6H", "5H", 4, kTableau,
            false},
        {130, "an empty pile takes any card", "Fila6: 9C", "-", "9C", 4, kTableau, true},
        {130, "a rank either way in the suit", "Fila5: 6H\nFila6: 7H", "6H", "7H", 4, kTableau, true},
        {130, "not in another suit", "Fila5: 6H\nFila6: 7S", "6H", "7S", 4, kTableau, false},
        {134, "an empty pile takes the waste card", "Mazzo_Vis: 5H", "-", "5H", 1, kTableau, true},
        {134, "and no other", "Mazzo: 5H", "-", "5H", 1, kTableau, false},
        {134, "pile 0 builds down in any suit", "Fila6: 5S", "6H", "5S", 0, kTableau, true},
        {134, "not up", "Fila6: 7S", "6H", "7S", 0, kTableau, false},
        {134, "pile 0 takes nothing of piles 1-3", "Fila2: 5S", "6H", "5S", 0, kTableau, false},
        {134, "other piles build up", "Fila6: 7S", "6H", "7S", 2, kTableau, true},
        {134, "and take nothing of pile 0", "Fila1: 7S", "6H", "7S", 2, kTableau, false},
        {134, "nothing back from foundations 0-14", "Dest2: 7S", "6H", "7S", 2, kTableau, false},
        {134, "foundation 15 may give", "Dest16: 7S", "6H", "7S", 2, kTableau, true, {{386, 16}}},
        {143, "reserve 0 waits while reserve 2 holds cards", "Appogg1: 5H\nAppogg3: 9C", "6H", "5H", 0,
            kTableau, false},
        {143, "and plays once it is empty", "Appogg1: 5H", "6H", "5H", 0, kTableau, true},
        {143, "reserve 2 itself plays", "Appogg3: 5H\nAppogg1: 9C", "6H", "5H", 0, kTableau, true},
        {143, "an empty pile takes no reserve card", "Appogg1: 5H", "-", "5H", 0, kTableau, false},
        {143, "but the waste card", "Mazzo_Vis: 5H", "-", "5H", 0, kTableau, true},
        {143, "down in the suit only", "Mazzo_Vis: 5S", "6H", "5S", 0, kTableau, false},
        {144, "an empty foundation takes an ace", "Appogg3: AH", "-", "AH", 0, kFoundation, true},
        {144, "not from reserve 1 while reserve 2 holds cards", "Appogg2: AH\nAppogg3: 9C", "-", "AH", 0,
            kFoundation, false},
        {144, "up in the suit", "Mazzo_Vis: 6H", "5H", "6H", 0, kFoundation, true},
        {144, "not in another suit", "Mazzo_Vis: 6S", "5H", "6S", 0, kFoundation, false},
    };
    // Paired rows change one thing at a time. For 143, 5H on 6H from Appogg1 is refused with 9C on
    // Appogg3 and accepted without it, so a failure points at the reserve condition.
    run(cases);
}

} // namespace
