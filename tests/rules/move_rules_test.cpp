#include "rules_fixture.h"

#include "foundation/text_routines.h"

#include <string_view>

namespace {

// One question to the engine with explicit pile values; `wrapMode` is rules parameter 259 + pile.
struct PlaceCase {
    std::string_view why;
    std::string_view top;
    std::string_view moving;
    int startRank;
    int secondStartRank;
    int direction;
    int code;
    bool isFoundation;
    bool wrapFlag;
    int wrapMode;
    bool expected;
};

class MoveRulesTest : public RulesTest {
protected:
    static bool ask(const PlaceCase& c, int pile = 0)
    {
        gGameRules.Set(Rule::TableauWrapMode + pile, c.wrapMode);
        return fnCanPlaceCard(card(c.top), card(c.moving), c.startRank, c.secondStartRank, c.direction,
            c.code, c.isFoundation, c.wrapFlag, pile);
    }
};

TEST_F(MoveRulesTest, GenericRuleStepsWrapsAndSuits)
{
    // Tableau pile 0 has direction parameter 1, which only wrap mode 2 reads.
    gGameRules.Set(Rule::TableauDirection, 1);
    const PlaceCase cases[] = {
        {"identical cards", "5H", "5H", -1, 0, 2, 2, false, false, 0, false},
        {"identical empty values", "-", "-", -1, 0, 2, 2, false, false, 0, false},
        {"empty pile, start -1", "-", "QS", -1, 0, 0, 2, false, false, 0, true},
        {"empty pile given as 0, start -1", "0", "QS", -1, 0, 0, 2, false, false, 0, true},
        {"empty pile, start 0", "-", "QS", 0, 0, 0, 2, false, false, 0, false},
        {"empty foundation, start 0, second -1", "-", "QS", 0, -1, 0, 2, true, true, 0, true},
        {"empty tableau, start 0, second -1", "-", "QS", 0, -1, 0, 2, false, true, 0, false},
        {"empty pile, start King takes a King", "-", "KD", 13, 0, 0, 2, false, false, 0, true},
        {"empty pile, start King refuses a Queen", "-", "QD", 13, 0, 0, 2, false, false, 0, false},
        {"start 80 takes no card by rank", "-", "AH", 80, 0, 0, 2, false, false, 0, false},
        {"start 82 takes nothing", "-", "AH", 82, -1, 0, 2, true, true, 0, false},
        {"foundation from 5 up: Ace on King", "KH", "AH", 5, 5, 1, 0, true, true, 0, true},
        {"foundation from Ace up: nothing on King", "KH", "AH", 1, 1, 1, 0, true, true, 0, false},
        {"foundation from King down: nothing on Ace", "AH", "KH", 13, 13, 0, 0, true, true, 0, false},
        {"foundation from 5 down: King on Ace", "AH", "KH", 5, 5, 0, 0, true, true, 0, true},
        {"foundation either way on a King: Queen", "KH", "QH", 5, 5, 2, 0, true, true, 0, true},
        {"foundation either way on a King: Ace", "KH", "AH", 5, 5, 2, 0, true, true, 0, true},
        {"tableau down, base Ace, mode 0: no King on Ace", "AS", "KH", 0, 1, 0, 2, false, false, 0, false},
        {"tableau down, base Ace, mode 1: King on Ace", "AS", "KH", 0, 1, 0, 2, false, true, 1, true},
        {"tableau down, base Ace, mode 2: nothing on Ace", "AS", "KH", 0, 1, 0, 2, false, true, 2, false},
        {"tableau up, base 7, mode 0: nothing on 7", "7S", "8H", 0, 7, 1, 2, false, false, 0, false},
        {"tableau up, base 7, mode 0: Ace on King", "KS", "AH", 0, 7, 1, 2, false, false, 0, true},
        {"tableau up, mode 0: nothing but an Ace on a King", "KS", "QH", 0, 7, 1, 2, false, false, 0, false},
        {"tableau down, base 81, mode 0: nothing on an Ace", "AS", "KH", 0, 81, 0, 2, false, false, 0, false},
        {"tableau down, base 81, wrap: King on Ace", "AS", "KH", 0, 81, 0, 2, false, true, 1, true},
        {"mode 2 down: a 2 on an Ace by the pile's own direction", "AS", "2H", 0, 7, 0, 2, false, true, 2,
            true},
        {"either way: one up", "5S", "6H", 0, 1, 2, 2, false, false, 0, true},
        {"either way: one down", "5S", "4H", 0, 1, 2, 2, false, false, 0, true},
        {"either way: no step of two", "5S", "7H", 0, 1, 2, 2, false, false, 0, false},
        {"direction 5 takes nothing", "5S", "4H", 0, 1, 5, 2, false, false, 0, false},
        {"direction 5 keeps the empty-pile rule", "-", "4H", -1, 1, 5, 2, false, false, 0, true},
        {"code 0 same suit", "5H", "4H", 0, 1, 0, 0, false, false, 0, true},
        {"code 0 refuses another suit", "5H", "4D", 0, 1, 0, 0, false, false, 0, false},
        {"code 1 same colour", "5H", "4D", 0, 1, 0, 1, false, false, 0, true},
        {"code 1 refuses the other colour", "5H", "4S", 0, 1, 0, 1, false, false, 0, false},
        {"code 3 other colour", "5H", "4S", 0, 1, 0, 3, false, false, 0, true},
        {"code 3 refuses the same colour", "5H", "4D", 0, 1, 0, 3, false, false, 0, false},
        {"code 6 takes nothing on a card", "5H", "4H", 0, 1, 0, 6, false, false, 0, false},
        {"code 6 keeps the empty-pile rule", "-", "4H", -1, 1, 0, 6, false, false, 0, true},
        {"negative code uses the generic rule", "5H", "4S", 0, 1, 0, -7, false, false, 0, true},
        {"a joker on top takes nothing", "JK", "KH", 0, 1, 2, 2, false, true, 1, false},
        {"a joker goes on nothing", "QH", "JK", 0, 1, 2, 2, false, true, 1, false},
    };
    for (const PlaceCase& c : cases)
        EXPECT_EQ(ask(c), c.expected) << c.why;

    // Wrap mode 2 building up: a queen on a king only when the pile's own direction is 0.
    gGameRules.Set(Rule::TableauDirection, 0);
    EXPECT_TRUE(ask({"", "KS", "QH", 0, 7, 1, 2, false, true, 2, true}));
    gGameRules.Set(Rule::TableauDirection, 1);
    EXPECT_FALSE(ask({"", "KS", "QH", 0, 7, 1, 2, false, true, 2, false}));
}

TEST_F(MoveRulesTest, CanPlaceOnAceOrKingOnlyForWrapModeTwo)
{
    gGameRules.Set(Rule::TableauWrapMode + 3, 2);
    const struct {
        int direction;
        std::string_view top;
        std::string_view moving;
        bool expected;
    } cases[] = {
        {1, "AS", "2H", true},
        {2, "AS", "2H", true},
        {0, "AS", "2H", false},
        {0, "KS", "QH", true},
        {1, "KS", "QH", false},
        {0, "5S", "4H", false},
        {1, "AS", "3H", false},
    };
    for (const auto& c : cases) {
        gGameRules.Set(Rule::TableauDirection + 3, c.direction);
        EXPECT_EQ(fnCanPlaceOnAceOrKing(card(c.top), card(c.moving), 3), c.expected) << c.top << c.moving;
    }
    gGameRules.Set(Rule::TableauWrapMode + 3, 1);
    gGameRules.Set(Rule::TableauDirection + 3, 1);
    EXPECT_FALSE(fnCanPlaceOnAceOrKing(card("AS"), card("2H"), 3));
}

// The empty-pile rules that look at where the card lies or at the other piles.
TEST_F(MoveRulesTest, SpecialStartRanksOfEmptyPiles)
{
    load("Mazzo: 2C\nMazzo_Vis: 3C\nWaste: 4C\nFila1: 5C\nAppogg1: 6C");
    const auto empty = [](int startRank, std::string_view moving) {
        return fnCanPlaceCard(-1, card(moving), startRank, 0, 0, 2, false, false, 0);
    };
    // 86: a single card, never a dragged run.
    EXPECT_TRUE(empty(86, "5C"));
    gDragHeight = 150;
    EXPECT_FALSE(empty(86, "5C"));
    gDragHeight = gCardHeight;

    // 87: the stock group or no pile; 88: anything but the tableau.
    const struct {
        std::string_view token;
        bool from87;
        bool from88;
    } sources[] = {{"2C", true, true}, {"3C", true, true}, {"4C", true, true}, {"9D", true, true},
        {"5C", false, false}, {"6C", false, true}};
    for (const auto& c : sources) {
        EXPECT_EQ(empty(87, c.token), c.from87) << c.token;
        EXPECT_EQ(empty(88, c.token), c.from88) << c.token;
    }

    // 92 and 93 with every foundation empty: 92 any card, 93 only a reserve card.
    EXPECT_TRUE(empty(92, "5C"));
    EXPECT_TRUE(empty(93, "6C"));
    EXPECT_FALSE(empty(93, "5C"));
    EXPECT_FALSE(empty(93, "3C"));

    // 96 while a reserve holds a card: only a reserve card.
    EXPECT_TRUE(empty(96, "6C"));
    EXPECT_FALSE(empty(96, "3C"));
    EXPECT_FALSE(empty(96, "5C"));

    // Once foundations hold cards, 92 and 93 take the rank of their bottom cards from anywhere.
    load("Dest1: 7H 8H\nDest3: 7S\nFila1: 7C 9C\nAppogg1: 6C");
    EXPECT_TRUE(empty(92, "7C"));
    EXPECT_TRUE(empty(93, "7C"));
    EXPECT_FALSE(empty(93, "9C"));
    EXPECT_FALSE(empty(93, "6C"));

    // 96 once all reserves are empty: only the waste card, never a tableau card.
    load("Mazzo: 2C\nMazzo_Vis: 3C\nFila1: 5C");
    EXPECT_TRUE(empty(96, "3C"));
    EXPECT_FALSE(empty(96, "2C"));
    EXPECT_FALSE(empty(96, "5C"));
}

TEST_F(MoveRulesTest, FoundationSuitRuleCountsOnlyFoundationsOfTheSameCode)
{
    // Foundations 0-3 open with start-rank code 81 (aces, at most two red and two black); foundations 4-7
    // have another start rank and are not counted.
    for (int f = 0; f < 4; ++f)
        gGameRules.Set(Rule::FoundationStartRank + f, 81);
    load("Dest1: AH\nDest2: AD\nDest5: AC\nDest6: AS");
    const auto empty = [](int startRank, std::string_view moving) {
        return fnCanPlaceCard(-1, card(moving), startRank, startRank, 0, 0, true, true, 2);
    };
    EXPECT_FALSE(empty(81, "AH'"));
    EXPECT_TRUE(empty(81, "AC'"));
    EXPECT_FALSE(empty(81, "2C"));

    // 85: aces with no suit twice; 84 kings; 90 twos; 79 any rank; a joker counts under no suit.
    for (int f = 0; f < 4; ++f)
        gGameRules.Set(Rule::FoundationStartRank + f, 85);
    load("Dest1: AH");
    EXPECT_FALSE(empty(85, "AH'"));
    EXPECT_TRUE(empty(85, "AD"));
    load("");
    for (int f = 0; f < 4; ++f)
        gGameRules.Set(Rule::FoundationStartRank + f, 84);
    EXPECT_TRUE(empty(84, "KH"));
    EXPECT_FALSE(empty(84, "QH"));
    for (int f = 0; f < 4; ++f)
        gGameRules.Set(Rule::FoundationStartRank + f, 90);
    EXPECT_TRUE(empty(90, "2S"));
    EXPECT_FALSE(empty(90, "AS"));
    for (int f = 0; f < 4; ++f)
        gGameRules.Set(Rule::FoundationStartRank + f, 79);
    load("Dest1: 9H\nDest2: 4D");
    EXPECT_TRUE(empty(79, "7C"));
    EXPECT_FALSE(empty(79, "7D"));
    EXPECT_FALSE(empty(79, "7H"));
    EXPECT_TRUE(empty(79, "JK"));
}

TEST_F(MoveRulesTest, WasteModeOneKeepsTableauCardsOffTheFoundations)
{
    gGameRules.Set(Rule::WasteMode, 1);
    gGameRules.Set(Rule::FoundationStartRank, -1);
    gGameRules.Set(Rule::TableauStartRank + 1, -1);
    load("Mazzo: 2C\nFila1: 5C\nMazzo_Vis: 6C");
    EXPECT_FALSE(foundationTakes("-", "5C", 0));
    EXPECT_TRUE(tableauTakes("-", "5C", 1));
    EXPECT_TRUE(foundationTakes("-", "6C", 0));
    load("Fila1: 5C");
    EXPECT_TRUE(foundationTakes("-", "5C", 0));
}

TEST_F(MoveRulesTest, WasteModeTwoSendsWasteCardsToTwelvePilesInTurn)
{
    gGameRules.Set(Rule::WasteMode, 2);
    gGameRules.Set(Rule::TableauCount, 12);
    gGameRules.Set(Rule::WasteInitialCards, 24);
    // A waste of `count` cards (codes 1..count); the waste card is the last.
    const auto wasteOf = [](int count) {
        std::string line;
        for (int code = 1; code <= count; ++code)
            line += fnZeroPad(code, 3);
        gMazzoPiles.setLine(kWasteLine, line);
        return count;
    };
    const auto wasteCardTakenBy = [](int wasteCard, int pile) {
        return fnCanPlaceCard(-1, wasteCard, -1, 0, 0, 2, false, false, pile);
    };
    int waste = wasteOf(24);
    EXPECT_TRUE(wasteCardTakenBy(waste, 0));
    EXPECT_FALSE(wasteCardTakenBy(waste, 1));
    waste = wasteOf(11);
    EXPECT_FALSE(wasteCardTakenBy(waste, 0));
    EXPECT_TRUE(wasteCardTakenBy(waste, 1));
    // The build rule is not asked: the named pile takes the waste card whatever its start rank.
    EXPECT_TRUE(fnCanPlaceCard(-1, waste, 0, 0, 0, 2, false, false, 1));
    // More cards in the waste than were dealt to it names no pile.
    wasteOf(30);
    for (int pile = 0; pile < 12; ++pile)
        EXPECT_FALSE(fnWasteTargetPileOk(true, pile)) << pile;
}

TEST_F(MoveRulesTest, WasteModeThreeNamesThePileAfterTheFullest)
{
    gGameRules.Set(Rule::TableauCount, 4);
    const struct {
        std::string_view table;
        int named;
    } cases[] = {
        {"Fila1: 2C 3C 4C\nFila2: 2D 3D 4D\nFila3: 2S 3S\nFila4: 5S 6S", 2},
        {"Fila1: 2C 3C 4C\nFila2: 2D 3D 4D\nFila3: 2S 3S 4S\nFila4: 5S 6S 7S", 0},
        {"", 0},
        {"Fila1: 2C", 1},
        {"Fila2: 2C", 2},
    };
    for (const auto& c : cases) {
        load(c.table);
        for (int pile = 0; pile < 4; ++pile)
            EXPECT_EQ(fnWasteTargetPileOk(false, pile), pile == c.named) << c.table << " pile " << pile;
    }
}

TEST_F(MoveRulesTest, WasteModesTwoAndThreeHoldTheTableauUntilStockAndWasteAreEmpty)
{
    gGameRules.Set(Rule::WasteMode, 3);
    gGameRules.Set(Rule::TableauCount, 4);
    for (int pile = 0; pile < 4; ++pile) {
        gGameRules.Set(Rule::TableauStartRank + pile, -1);
        gGameRules.Set(Rule::TableauBuildCode + pile, 2);
    }
    gGameRules.Set(Rule::FoundationStartRank, -1);
    load("Mazzo_Vis: 9S\nFila1: 5C 4C\nFila2: 5D\nAppogg1: 4H");
    // The waste card goes only to the pile after the fullest, whatever that pile's own rule says.
    EXPECT_TRUE(tableauTakes("5D", "9S", 1));
    EXPECT_FALSE(tableauTakes("-", "9S", 2));
    // A reserve card fits on pile 1 by rank but only the waste card may be played.
    EXPECT_FALSE(tableauTakes("5D", "4H", 1));
    // A tableau card goes nowhere, not even to a foundation.
    EXPECT_FALSE(tableauTakes("5D", "4C", 1));
    EXPECT_FALSE(foundationTakes("-", "4C", 0));
    // A foundation still judges the waste card by its own rule.
    gGameRules.Set(Rule::FoundationStartRank, 1);
    EXPECT_FALSE(foundationTakes("-", "9S", 0));
    gGameRules.Set(Rule::FoundationStartRank, 9);
    EXPECT_TRUE(foundationTakes("-", "9S", 0));
    // Stock and waste empty: the tableau plays freely.
    load("Fila1: 5C 4C\nFila2: 5D\nAppogg1: 4H");
    EXPECT_TRUE(tableauTakes("5D", "4H", 1));
    EXPECT_TRUE(tableauTakes("5D", "4C", 1));
}

TEST_F(MoveRulesTest, FoundationRowCheckOnEmptyTargets)
{
    for (int f = 0; f < 16; ++f)
        gGameRules.Set(Rule::FoundationStartRank + f, -1);
    gGameRules.Set(Rule::FoundationCount, 16);
    const auto onEmpty = [](std::string_view moving, int foundation, int code = 2) {
        return fnCanPlaceCard(-1, card(moving), -1, -1, 1, code, true, true, foundation);
    };

    // Mode 1: no suit twice along foundations 0-3.
    gGameRules.Set(Rule::FoundationRowMode, 1);
    load("Dest1: 5H\nDest3: 9C");
    EXPECT_FALSE(onEmpty("AH", 1));
    EXPECT_FALSE(onEmpty("AC", 3));
    EXPECT_TRUE(onEmpty("AS", 1));
    // A target outside the row is judged with the card counted in addition to the row.
    EXPECT_FALSE(onEmpty("AH", 5));
    EXPECT_TRUE(onEmpty("AD", 5));
    // The check holds for a code's own rule too, and only on an empty target.
    EXPECT_FALSE(onEmpty("9H", 1, 12));
    EXPECT_TRUE(fnCanPlaceCard(card("5H"), card("6H"), -1, -1, 1, 2, true, true, 0));

    // Mode 4: the same along foundations 8-11.
    gGameRules.Set(Rule::FoundationRowMode, 4);
    load("Dest9: 5H\nDest12: 9C");
    EXPECT_FALSE(onEmpty("AH", 9));
    EXPECT_TRUE(onEmpty("AD", 9));
    EXPECT_FALSE(onEmpty("AC", 10));

    // Mode 3: at most two red and two black along 0-3, or along 4-7 for a target from 4 up.
    gGameRules.Set(Rule::FoundationRowMode, 3);
    load("Dest1: 5H\nDest2: 5D\nDest5: 2C\nDest7: 3S");
    EXPECT_FALSE(onEmpty("AH", 2));
    EXPECT_FALSE(onEmpty("AH", 3));
    EXPECT_TRUE(onEmpty("AC", 2));
    EXPECT_TRUE(onEmpty("AH", 5));
    EXPECT_FALSE(onEmpty("AC", 5));

    // Mode 2: colours alternate along the row from the first foundation holding cards.
    gGameRules.Set(Rule::FoundationRowMode, 2);
    gGameRules.Set(Rule::FoundationCount, 4);
    load("");
    EXPECT_TRUE(onEmpty("AH", 2));
    load("Dest1: 5H\nDest4: 2C");
    EXPECT_TRUE(onEmpty("AS", 1));
    EXPECT_FALSE(onEmpty("AD", 1));
    EXPECT_TRUE(onEmpty("AD", 2));
    EXPECT_FALSE(onEmpty("AC", 2));

    // Any other mode: no check.
    gGameRules.Set(Rule::FoundationRowMode, 7);
    EXPECT_TRUE(onEmpty("AH", 1));
}

TEST_F(MoveRulesTest, DispatchTableDefaults)
{
    // A code that the engine does not know refuses what the generic rule would take; codes that use
    // the generic rule unchanged, and codes from 282 up, build by it.
    const auto onFive
        = [](int code) { return fnCanPlaceCard(card("5H"), card("4S"), 0, 0, 0, code, false, true, 0); };
    for (const int code : {150, 281})
        EXPECT_FALSE(onFive(code)) << code;
    for (const int code : {2, 3, 8, 9, 10, 13, 22, 59, 65, 66, 74, 260, 282, 5000, -3})
        EXPECT_TRUE(onFive(code)) << code;
    EXPECT_FALSE(onFive(0));
}

TEST_F(MoveRulesTest, QueriesChangeNothing)
{
    load("Mazzo: 2C 3C\nMazzo_Vis: 4C\nDest1: AH 2H\nDest2: AS\nFila1: 9C 8H 7S\nFila2: KD\nAppogg1: "
         "6C\nFila5: JK");
    setParameters({{2, 1}, {37, 1}, {53, 1}, {57, 30}, {392, 10}});
    gMainGame->GameValue1 = 17;
    gMainGame->StockPass = 2;
    fnSetIntValue(0, 5);
    const TRulesStateSnapshot before = TRulesStateSnapshot::take();
    const std::string_view cards[] = {"-", "0", "2C", "4C", "2H", "AS", "7S", "8H", "KD", "6C", "JK", "QH"};
    for (int code = -2; code <= 290; ++code) {
        for (const bool isFoundation : {false, true}) {
            for (const std::string_view top : cards) {
                for (const std::string_view moving : {"2C", "4C", "7S", "KD", "6C", "JK", "3H"}) {
                    for (const int startRank : {-1, 1, 13, 79, 81, 86, 92, 96}) {
                        fnCanPlaceCard(card(top), card(moving), startRank, -1, code % 3, code, isFoundation,
                            true, code % 12);
                    }
                }
            }
        }
    }
    EXPECT_TRUE(TRulesStateSnapshot::take() == before);
}

} // namespace
