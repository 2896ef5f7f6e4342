/*
 * Checks the pile functions against global state: a pile is a text line with three digits per
 * slot, 000 being a gap, while each card's face is kept apart in gCardsTable. The fixture rebuilds
 * rules, piles, backups and positions before each test. Tests then write lines directly or load a
 * readable dump, call a function, and compare the resulting lines, dumps or traced drawing calls.
 * Tests that take a card save the pile lists first, so the backups hold the layout from before the
 * card left.
 */
#include "model/pile_model.h"

#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/drag_state.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_ref.h"
#include "rendering/pile_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace {

// A small game: 3 stock-group piles, 8 foundations, 10 tableau piles and 4 reserves (rules parameters
// 385..388), tableau fan style 1, one deck; a fresh cards table (every card face up), empty piles and
// backups, and a trace of the drawing calls.
class PileModelTest : public ::testing::Test {
protected:
    // The rules are cleared before any are set, or the new values would be lost. The piles are
    // emptied before they are saved, which makes the backups empty too. The trace is attached
    // last, so setup leaves no entries in it.
    void SetUp() override
    {
        gGameRules.Clear();
        setCounts(3, 8, 10, 4);
        gGameRules.Set(Rule::TableauFanStyle, 1);
        gGameRules.Set(Rule::CardCount, 52);
        fnFillCardsTable(gCardsTable);
        fnClearPileLists();
        fnSavePileLists();
        // With this setting off, a take adds no strip repaints to the trace. The jitter test turns
        // it on for itself.
        fnSetSetting(TSettingsStore::PilesTT, "N");
        gFilaX.fill(0);
        gFilaY.fill(0);
        // The card size enters the expected numbers below: a pile at y 50 ends at 50 + 96 = 146,
        // and one at x 100 has its right edge at 100 + 71 = 171.
        gCardWidth = 71;
        gCardHeight = 96;
        fnSetDrawingTrace(&trace);
    }

    // The trace is detached first because the drawing code holds a pointer to a member of this
    // fixture, which is destroyed soon after. Dropping gMainGame keeps one test's geometry from
    // reaching the next.
    void TearDown() override
    {
        fnSetDrawingTrace(nullptr);
        fnSetSetting(TSettingsStore::PilesTT, "");
        gMainGame.reset();
        gGameRules.Clear();
        fnClearPileLists();
    }

    // Sets how many piles of each group the game uses. The lists themselves keep their fixed
    // sizes, so a test can put cards on piles past these counts to see which functions look there.
    static void setCounts(int stock, int foundations, int tableau, int reserves)
    {
        gGameRules.Set(Rule::StockGroupCount, stock);
        gGameRules.Set(Rule::FoundationCount, foundations);
        gGameRules.Set(Rule::TableauCount, tableau);
        gGameRules.Set(Rule::ReserveCount, reserves);
    }

    // Replaces the whole table, so no clearing is needed between loads. The assertion returns from
    // this helper alone: after a bad dump the test is marked failed but still runs on.
    static void load(std::string_view dump)
    {
        std::string error;
        ASSERT_TRUE(fnLoadTableDump(dump, &error)) << error;
    }

    // Every code on the table, gaps aside, sorted.
    static std::vector<int> tableCodes()
    {
        // Repeated codes are kept, so a card that was lost or doubled changes the result.
        std::vector<int> codes;
        for (const TPileList* list : {&gMazzoPiles, &gDestPiles, &gFilaPiles, &gAppoggPiles}) {
            for (const auto& line : list->lines()) {
                for (int slot = 0; slot < fnPileSlotCount(line); ++slot) {
                    if (fnPileSlotCode(line, slot) > 0)
                        codes.push_back(fnPileSlotCode(line, slot));
                }
            }
        }
        // Sorting removes the effect of pile and slot order, so two tables with the same cards in
        // different places compare equal.
        std::ranges::sort(codes);
        return codes;
    }

    // Collects the drawing calls as text in the order they were made. Tests that run several cases
    // clear it before each one.
    StringList trace;
};

} // namespace

// List sizes do not follow the rules: the tableau list has 40 lines although this game plays with
// 10.
TEST_F(PileModelTest, PileListsHaveFixedSizesAndBoundsSafeLines)
{
    EXPECT_EQ(gMazzoPiles.count(), 3);
    EXPECT_EQ(gDestPiles.count(), 16);
    EXPECT_EQ(gFilaPiles.count(), 40);
    EXPECT_EQ(gAppoggPiles.count(), 16);

    // Index 39 is the last tableau line. A write outside the list is refused with false and does
    // not grow it, and a read outside it gives an empty line.
    EXPECT_TRUE(gFilaPiles.setLine(39, "001"));
    EXPECT_FALSE(gFilaPiles.setLine(40, "002"));
    EXPECT_FALSE(gFilaPiles.setLine(-1, "002"));
    EXPECT_EQ(gFilaPiles.line(40), "");
    EXPECT_EQ(gFilaPiles.line(-1), "");
    EXPECT_EQ(gFilaPiles.count(), 40);

    // Appending to a pile outside the list, or a code outside 0..212, changes nothing.
    EXPECT_FALSE(fnAppendCardToPile(gDestPiles, 16, 5, "0"));
    EXPECT_FALSE(fnAppendCardToPile(gDestPiles, 0, 213, "0"));
    EXPECT_FALSE(fnAppendCardToPile(gDestPiles, 0, -1, "0"));
    EXPECT_EQ(gDestPiles.line(0), "");
    // The refused append of card 5 carried the face-down flag "0". The card still being face up
    // shows that a refusal leaves the cards table alone as well.
    EXPECT_FALSE(fnIsCardFaceDown(5));
}

// The operation decides what becomes of the found slot: closed up, turned into one gap or five, or
// left alone. For example, replacing 002 in 001002003 by five gaps gives 001, fifteen zeros and
// 003, seven slots in all.
TEST_F(PileModelTest, PileFindCardOperations)
{
    const struct {
        const char* line;
        int code;
        int operation;
        bool found;
        const char* after;
    } cases[] = {
        {"012000013", 12, kFindRemoveWithGap, true, "013"}, // the gap now first goes too
        {"013000012", 12, kFindRemoveWithGap, true, "013"}, // the gap below the card goes too
        {"001000002", 2, kFindRemoveWithGap, true, "001"},
        {"001002003", 2, kFindRemoveWithGap, true, "001003"}, {"005", 5, kFindRemoveWithGap, true, ""},
        {"001002003", 2, kFindFiveGaps, true, "001000000000000000003"},
        {"001002003", 2, kFindBlank, true, "001000003"},
        {"001002001", 1, kFindRemove, true, "002001"}, // the lower occurrence only
        {"000005", 0, kFindRemove, true, "005"}, // a gap matches the code 0
        {"001002003", 2, kFindOnly, true, "001002003"}, {"001002003", 2, 9, true, "001002003"},
        {"001002003", 7, kFindRemove, false, "001002003"},
        {"00100", 100, kFindRemove, false, "00100"}, // a broken slot is not a card
    };
    for (const auto& c : cases) {
        gFilaPiles.setLine(0, c.line);
        // The result tells whether the card was found, not whether the line changed: kFindOnly and
        // the unknown operation 9 both return true and leave the line as it was.
        EXPECT_EQ(fnPileFindCard(gFilaPiles, 0, c.code, c.operation), c.found) << c.line << " " << c.code;
        EXPECT_EQ(gFilaPiles.line(0), c.after) << c.line << " " << c.code << " op " << c.operation;
    }
    EXPECT_FALSE(fnPileFindCard(gFilaPiles, 41, 1, kFindRemove));
}

// A positive mode turns that many cards down from the top: mode 2 gives uudd for four cards, and d
// for a pile of one. Mode -4 alternates from the bottom starting face down, but the top card stays
// up, so three cards give duu rather than dud. Mode -3 leaves the bottom card up and turns the
// rest down.
TEST_F(PileModelTest, SetPileFacesModes)
{
    const struct {
        const char* line;
        int mode;
        const char* flag;
        const char* faces; // of the line's cards, bottom first: 'u' up, 'd' down
    } cases[] = {
        {"001", 2, "0", "d"}, {"001002003004", 2, "0", "uudd"}, {"001002003004", -1, "0", "udud"},
        {"001002003004", -2, "1", "dudu"}, {"001002003", -4, "1", "duu"}, {"001002003004", -4, "1", "dudu"},
        {"001002003", -3, "1", "udd"}, {"001002003", 0, "0", "uuu"}, {"001002003", -5, "0", "uuu"},
        {"001000003", -3, "1", "u?d"}, // a gap takes a position but has no face
    };
    for (const auto& c : cases) {
        // Faces belong to the card code, not to the line. Without a fresh table, cards turned down
        // by the previous case would still be down in this one.
        fnFillCardsTable(gCardsTable);
        fnSetPileFaces(c.line, c.mode, c.flag);
        std::string faces;
        for (int slot = 0; slot < fnPileSlotCount(c.line); ++slot) {
            const int code = fnPileSlotCode(c.line, slot);
            // The gap is tested first, since code 0 has no face to look up.
            faces += code == 0 ? '?' : (fnIsCardFaceDown(code) ? 'd' : 'u');
        }
        EXPECT_EQ(faces, c.faces) << c.line << " mode " << c.mode;
    }
}

TEST_F(PileModelTest, AddCardToNamedPile)
{
    // Card 5 starts face down so that the change made by the next call can be seen. Unlike
    // fnAppendCardToPile, this function sets the face even when no pile accepts the card.
    fnSetCardFace(gCardsTable, 5, "0");
    fnAddCardToNamedPile("Mazzo", 5, "1");
    EXPECT_EQ(fnDumpTable(), "");
    EXPECT_FALSE(fnIsCardFaceDown(5)) << "the face flag is set although no pile took the card";

    // The flag sets the face: "0" makes card 1 appear as ah, and "1" gives upper case. With the
    // empty flag card 2 keeps the face up it had in the fresh table.
    fnAddCardToNamedPile("Fila3", 1, "0");
    fnAddCardToNamedPile("Fila12", 2, "");
    fnAddCardToNamedPile("Dest16", 3, "1");
    fnAddCardToNamedPile("Appogg2", 4, "1");
    fnAddCardToNamedPile("Mazzo_Vis", 6, "1");
    // Names that address no pile: past the lists, number 0, not a number, the third stock pile.
    for (const char* name :
        {"Fila41", "Fila0", "Dest17", "Appogg", "Dest_Autoplay01", "Mazzo_Waste", "Waste"})
        fnAddCardToNamedPile(name, 7, "1");
    // The dump follows the order of the lists, stock group, foundations, tableau, reserves, not
    // the order of the calls, and it leaves out empty piles. Card 7 is missing because none of the
    // names above took it.
    EXPECT_EQ(fnDumpTable(), "Mazzo_Vis: 6H\nDest16: 3H\nFila3: ah\nFila12: 2H\nAppogg2: 4H\n");
}

TEST_F(PileModelTest, SearchOrdersAndLocationCodes)
{
    // Hearts have the codes 1 to 13, so each code in the table below matches its rank here. QH,
    // code 12, is left off to give a card that no search can find.
    load("Mazzo: AH\nMazzo_Vis: 2H\nWaste: 3H\nDest1: 4H\nDest16: 5H\nFila1: 6H\nFila10: 7H\nFila11: 8H\n"
         "Appogg1: 9H\nAppogg4: TH\nAppogg5: JH\n");
    // Three lookups are compared. fnLocateCard packs the place into one number: tableau piles
    // count up from 1, foundations down from -1, reserves down from -21, so reserve 4 is -21 - 3 =
    // -24. fnLocateCardPile gives an index for tableau and reserve piles but answers None for
    // stock, third stock and foundations, which fnFindCardPileKind does name.
    const struct {
        int code;
        int location;
        TPileKind kind;
        int index;
        TPileKind pileKind;
    } cases[] = {
        {1, kLocationStock, TPileKind::None, 0, TPileKind::Stock},
        {2, kLocationWaste, TPileKind::Waste, 0, TPileKind::Waste},
        {3, kLocationThirdStock, TPileKind::None, 0, TPileKind::ThirdStock},
        {4, -1, TPileKind::None, 0, TPileKind::Foundation},
        {5, -16, TPileKind::None, 0, TPileKind::Foundation},
        {6, 1, TPileKind::Tableau, 0, TPileKind::Tableau},
        {7, 10, TPileKind::Tableau, 9, TPileKind::Tableau},
        // Past the game's tableau count (10) and reserve count (4): not located; the pile-kind search
        // skips the unused tableau piles but looks at all 16 reserves.
        {8, kLocationNone, TPileKind::None, 0, TPileKind::None},
        {9, -21, TPileKind::Reserve, 0, TPileKind::Reserve},
        {10, -24, TPileKind::Reserve, 3, TPileKind::Reserve},
        {11, kLocationNone, TPileKind::None, 0, TPileKind::Reserve},
        {12, kLocationNone, TPileKind::None, 0, TPileKind::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fnLocateCard(c.code), c.location) << c.code;
        // Both out values start wrong on purpose, so a None answer passes only if the function
        // really writes None and 0.
        TPileKind kind = TPileKind::Stock;
        int index = 99;
        fnLocateCardPile(c.code, kind, index);
        EXPECT_EQ(kind, c.kind) << c.code;
        EXPECT_EQ(index, c.index) << c.code;
        EXPECT_EQ(fnFindCardPileKind(c.code, kFindOnly), c.pileKind) << c.code;
    }

    // The first hit wins: the waste before the tableau, the tableau before the foundations.
    gFilaPiles.setLine(1, "002004");
    // Card 2 now lies on the waste and on the second tableau pile. The removal stops at the waste,
    // which is why 002 is still in the tableau line checked below.
    EXPECT_EQ(fnFindCardPileKind(2, kFindRemove), TPileKind::Waste);
    // Card 4 is on the tableau and on foundation 1. Blanking turns just the tableau copy into 000,
    // so the foundation still holds 004 until the next removal finds it there.
    EXPECT_EQ(fnFindCardPileKind(4, kFindBlank), TPileKind::Tableau);
    EXPECT_EQ(gFilaPiles.line(1), "002000");
    EXPECT_EQ(gDestPiles.line(0), "004");
    fnRemoveCardFromPiles(4);
    EXPECT_EQ(gDestPiles.line(0), "");
    // Blanking keeps the slot: the reserve line becomes 000, not an empty line.
    fnBlankCardInPiles(9);
    EXPECT_EQ(gAppoggPiles.line(0), "000");
}

// A run goes from the given card up to the top of its pile, as three-digit texts. Gaps inside it
// are part of the run, so the run from AH has four entries, one of them 000.
TEST_F(PileModelTest, RunsFromACard)
{
    load("Fila1: AH .. 3H 4H\nAppogg2: 5H 6H\nDest1: 7H 8H\nFila11: 9H TH\n");
    StringList run {"junk"};
    // The leftover entry shows that the list is emptied before it is filled.
    fnCollectCardRun(run, 3);
    EXPECT_EQ(run, (StringList {"003", "004"}));
    fnCollectCardRun(run, 1);
    EXPECT_EQ(run, (StringList {"001", "000", "003", "004"}));
    fnCollectCardRun(run, 5);
    EXPECT_EQ(run, (StringList {"005", "006"}));

    // Foundations and piles past the game's counts are not searched; the out list is emptied.
    run = StringList {"junk"};
    EXPECT_FALSE(fnFindCardRun(run, 7, false));
    EXPECT_TRUE(run.empty());
    EXPECT_FALSE(fnFindCardRun(run, 9, false));
    // The cut obeys the same search limits, so a card on a foundation stays where it is together
    // with the card above it.
    fnCutCardRun(7);
    EXPECT_EQ(gDestPiles.line(0), "007008");

    // A cut leaves the out list empty.
    run = StringList {"junk"};
    // The cut drops everything from card 3 upwards and leaves the gap below it, giving 001000.
    // Removing with kFindRemoveWithGap would have taken such a gap too.
    EXPECT_TRUE(fnPileLineRun(gFilaPiles, 0, 3, true, run));
    EXPECT_TRUE(run.empty());
    EXPECT_EQ(gFilaPiles.line(0), "001000");
    fnCutCardRun(6);
    EXPECT_EQ(gAppoggPiles.line(1), "005");
}

// The length counts slots, gaps included, so AH .. 2H .. .. has length 5. The face check passes
// over gaps, and a pile counts as empty only if its line has no slots at all.
TEST_F(PileModelTest, TableauQueries)
{
    const struct {
        const char* dump;
        int longestTableau;
        bool allFaceUp;
        bool anyEmpty;
    } cases[] = {
        {"Fila1: AH\nFila2: .. ..\n", 2, true, true},
        {"Fila1: AH .. 2H .. ..\nFila2: 3h\n", 5, false, true},
        // A single gap is not an empty pile.
        {"Fila1: ..\nFila2: 2H\nFila3: 3H\nFila4: 4H\nFila5: 5H\nFila6: 6H\nFila7: 7H\nFila8: 8H\nFila9: 9H\n"
         "Fila10: TH\n",
            1, true, false},
        // Piles past the game's tableau count do not count.
        {"Fila11: ah 2h 3h\n", 0, true, true},
    };
    for (const auto& c : cases) {
        load(c.dump);
        EXPECT_EQ(fnLongestTableauLength(), c.longestTableau) << c.dump;
        EXPECT_EQ(fnAllTableauCardsFaceUp(), c.allFaceUp) << c.dump;
        EXPECT_EQ(fnAnyTableauEmpty(), c.anyEmpty) << c.dump;
    }

    // Stripping touches only the trailing gaps of the game's tableau piles.
    load("Fila1: AH .. 2H .. ..\nFila2: .. ..\nFila11: 3H .. ..\nAppogg1: 4H ..\n");
    // The second pile consists of gaps alone, so stripping empties it and it disappears from the
    // dump. The gap inside the first pile stays because a card lies above it.
    fnStripTrailingGaps();
    EXPECT_EQ(fnDumpTable(), "Fila1: AH .. 2H\nFila11: 3H .. ..\nAppogg1: 4H ..\n");
    EXPECT_EQ(fnLongestReserveLength(), 2);

    // With no tableau piles in the game, "all face up" holds for want of a card that breaks it,
    // and "any empty" fails for want of a pile.
    setCounts(3, 8, 0, 0);
    EXPECT_TRUE(fnAllTableauCardsFaceUp());
    EXPECT_FALSE(fnAnyTableauEmpty());
    EXPECT_EQ(fnLongestTableauLength(), 0);
    // Counts beyond the lists, as a damaged catalogue could give, stop at the lists' ends.
    setCounts(3, 8, 500, 500);
    EXPECT_EQ(fnLongestReserveLength(), 2);
    // Card 3 lies on the eleventh tableau pile, out of reach with a count of 10. With the larger
    // count the search gets there and reports 11.
    EXPECT_EQ(fnLocateCard(3), 11);
}

// The fan style decides whether the slot closes up or turns into a gap. With single false the card
// goes together with the cards above it, so taking 2H from AH 2H 3H leaves AH.
TEST_F(PileModelTest, TakeCardRemovesByTableauFanStyle)
{
    const struct {
        int style;
        const char* dump;
        int code;
        bool single;
        const char* after;
    } cases[] = {
        {1, "Fila1: AH 2H 3H\n", 2, false, "Fila1: AH\n"},
        {1, "Fila1: AH 2H 3H\n", 2, true, "Fila1: AH 3H\n"},
        {1, "Dest1: AH 2H\n", 1, true, "Dest1: 2H\n"},
        // Style 12 keeps the tableau's shape and removes elsewhere.
        {12, "Fila1: AH 2H 3H\n", 2, true, "Fila1: AH .. 3H\n"},
        {12, "Appogg1: 4H 5H\n", 4, true, "Appogg1: 5H\n"},
        // Rows (style 4) remove from the stock and the waste only.
        {4, "Fila1: AH 2H 3H\n", 2, true, "Fila1: AH .. 3H\n"},
        {4, "Dest1: 8H\n", 8, true, "Dest1: ..\n"},
        {4, "Mazzo_Vis: 6H 7H\n", 7, true, "Mazzo_Vis: 6H\n"},
        {4, "Mazzo: 6H 7H\n", 6, true, "Mazzo: 7H\n"},
        {8, "Fila1: AH 2H 3H\n", 2, true, "Fila1: AH 3H\n"},
        // A card on no pile: nothing removed.
        {1, "Fila1: AH\n", 9, true, "Fila1: AH\n"},
    };
    for (const auto& c : cases) {
        gGameRules.Set(Rule::TableauFanStyle, c.style);
        load(c.dump);
        // The backups must be renewed after each load; otherwise they would still describe the
        // previous case.
        fnSavePileLists();
        fnTakeCardFromPile(c.code, c.single);
        EXPECT_EQ(fnDumpTable(), c.after) << c.style << " " << c.dump << c.code;
    }
}

// Each case compares the full trace, so a call that is added, missing or out of order fails. In
// fnRedrawChangedPile entries the brackets hold the line after the take and then the line before
// it.
TEST_F(PileModelTest, TakeCardRedrawsItsSourcePile)
{
    gMainGame = std::make_unique<TMainGame>();
    gMainGame->SetReserveX(0, 100);
    gMainGame->SetReserveY(0, 400);
    // Index 2 is Dest3. Its rotation is what makes that pile draw to the window as well as the
    // back buffer, while the upright Dest2 draws to the back buffer alone.
    gMainGame->SetFoundationAngle(2, 90);
    gMainGame->WasteFanStep = 6;
    // The layout picks the neighbours: the first pile is straight above the third, while the
    // second is 200 pixels to the side, more than the card width of 71. Taking from the third pile
    // therefore redraws just the first one.
    gFilaX[0] = 100;
    gFilaY[0] = 50;
    gFilaX[1] = 300;
    gFilaY[1] = 50;
    gFilaX[2] = 100;
    gFilaY[2] = 300;

    const struct {
        const char* what;
        int style;
        int reserveStyle;
        int reserveRule;
        const char* dump;
        int code;
        std::vector<std::string> calls;
    } cases[] = {
        {"waste", 1, 0, 0, "Mazzo_Vis: AH 2H\n", 2, {"fnDrawPileByName Mazzo_Vis 2 1 back"}},
        {"stock", 1, 0, 0, "Mazzo: AH 2H\n", 2, {"fnDrawPileByName Mazzo 1 0 back"}},
        {"third stock pile", 1, 0, 0, "Waste: AH 2H\n", 2, {}},
        {"upright foundation", 1, 0, 0, "Dest2: AH\n", 1, {"fnDrawPileByName Dest2 5 1 back"}},
        {"rotated foundation", 1, 0, 0, "Dest3: AH\n", 1,
            {"fnDrawPileByName Dest3 5 2 back", "fnDrawPileByName Dest3 5 2 window"}},
        {"reserve", 1, 1, 0, "Appogg1: AH 2H\n", 2,
            {"fnRedrawChangedPile Appogg1 6 0 100 back [001] [001002]", "fnDrawPileByName Appogg1 6 0 back"}},
        {"reserve under rule -11", 1, 1, -11, "Appogg1: AH 2H\n", 2,
            {"fnRedrawChangedPile Appogg1 6 0 100 back [001] [001002]", "fnRedrawPileByName Appogg1 0 0 back",
                "fnFlipBackBuffer"}},
        // A reserve fanned over the tableau redraws the first pile it covers.
        {"reserve over the tableau", 1, 3, 0, "Appogg1: AH 2H\nFila1: 3H\n", 2,
            {"fnRedrawChangedPile Appogg1 6 0 100 back [001] [001002]", "fnDrawPileByName Appogg1 6 0 back",
                "fnRedrawPileByName Fila1 100 50 back"}},
        // Kind 1: the nearest earlier pile above, within a card width, is redrawn.
        {"downward fan", 1, 0, 0, "Fila3: AH 2H\n", 2,
            {"fnRedrawChangedPile Fila3 4 2 100 back [001] [001002]", "fnDrawPileByName Fila3 4 2 back",
                "fnRedrawPileByName Fila1 100 50 back"}},
        // Kind 2: the nearest earlier pile to the right at the same height, on both surfaces.
        {"rightward fan", 2, 0, 0, "Fila1: AH 2H\n", 2,
            {"fnRedrawChangedPile Fila1 4 0 100 back [001] [001002]", "fnDrawPileByName Fila1 4 0 back"}},
        {"row", 4, 0, 0, "Fila2: AH 2H\n", 2,
            {"fnEraseTableRect back 300,50,1064,146", "fnRedrawTable back 0 1",
                "fnDrawSelectedCards back 0"}},
        {"grid", 9, 0, 0, "Fila2: AH 2H\n", 2, {"fnEraseGridCard 2"}},
        {"a card on no pile", 1, 0, 0, "Fila2: AH\n", 2, {}},
    };
    for (const auto& c : cases) {
        gGameRules.Set(Rule::TableauFanStyle, c.style);
        gGameRules.Set(Rule::ReserveFanStyle, c.reserveStyle);
        gGameRules.Set(Rule::ReserveTakeRule, c.reserveRule);
        load(c.dump);
        fnSavePileLists();
        // Cleared after loading and saving, so the comparison sees the calls of the take alone.
        trace.clear();
        fnTakeCardFromPile(c.code, true);
        EXPECT_EQ(trace.lines(), c.calls) << c.what;
    }

    // Kind 2 redraws an earlier pile lying to the right.
    gFilaX[0] = 300;
    // The first pile is now at x 300 and the second at 100, both at y 50. The take from the second
    // pile thus finds an earlier neighbour to its right, which the rightward fan case above did
    // not have.
    gFilaX[1] = 100;
    gGameRules.Set(Rule::TableauFanStyle, 2);
    load("Fila2: AH 2H\n");
    fnSavePileLists();
    trace.clear();
    fnTakeCardFromPile(2, true);
    EXPECT_EQ(trace.lines(),
        (std::vector<std::string> {"fnRedrawChangedPile Fila2 4 1 100 back [001] [001002]",
            "fnDrawPileByName Fila2 4 1 back", "fnRedrawPileByName Fila1 300 50 back",
            "fnRedrawPileByName Fila1 300 50 window"}));
}

TEST_F(PileModelTest, JitteredTableauRepaintsStripsBesideThePile)
{
    gMainGame = std::make_unique<TMainGame>();
    gMainGame->FanUpY = 20;
    // The setting has to be on for the two strips to be invalidated.
    fnSetSetting(TSettingsStore::PilesTT, "Y");
    gFilaX[0] = 100;
    gFilaY[0] = 50;
    load("Fila1: AH 2H 3H\n");
    fnSavePileLists();
    // The taken card was dragged 40 pixels lower: the strips reach that far below the pile as well.
    gDragRect = {100, 110, 171, 206};
    // After the take AH and 2H remain, so the pile ends at 50 + 20 + 96 = 166, and the dragged
    // card's height of 206 - 110 = 96 brings the strips down to 262. Each strip is two pixels
    // wide: 98 to 100 on the left, and 171 to 173 on the right, where 171 is 100 + 71.
    fnTakeCardFromPile(3, true);
    // This rectangle is global and the fixture does not reset it, so a value left here would reach
    // later tests.
    gDragRect = {};
    // From the pile's y down to its new lower edge (one step for 2H's card below plus a card height),
    // plus the height of the dragged card.
    EXPECT_EQ(trace.lines(),
        (std::vector<std::string> {"fnRedrawChangedPile Fila1 4 0 100 back [001002] [001002003]",
            "fnDrawPileByName Fila1 4 0 back", "fnInvalidateMainRect 98,50,100,262",
            "fnInvalidateMainRect 171,50,173,262"}));
}

// Lifting affects the picture, not the model: the traced redraw shows the pile down to 001, with
// 2H and 3H gone as a run, while the dump is the same before and after.
TEST_F(PileModelTest, LiftDrawsThePileWithoutTheCardAndKeepsTheLists)
{
    load("Fila1: AH 2H 3H\nMazzo_Vis: 4H\n");
    const std::string before = fnDumpTable();
    fnLiftCardFromPile(2, false);
    EXPECT_EQ(fnDumpTable(), before);
    // Stops the test if nothing was drawn, since reading the first entry needs one to exist.
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.at(0), "fnRedrawChangedPile Fila1 4 0 0 back [001] [001002003]");
}

// Moves random cards and runs about and checks after each step that none is lost or doubled. The
// fixed seed makes a failure repeatable with the same standard library.
TEST_F(PileModelTest, TakeCutAndAppendConserveTheCards)
{
    std::mt19937 random(20240611);
    // Style 1 closes up the tableau on a take, while 4 and 12 leave gaps there, so the later steps
    // also meet runs with gaps in them.
    for (const int style : {1, 4, 12}) {
        gGameRules.Set(Rule::TableauFanStyle, style);
        // The table below has the ace of hearts twice, and the second one loads as code 53, which
        // needs a two-deck game.
        gGameRules.Set(Rule::CardCount, 104);
        load("Mazzo: ah 2h 3h 4h\nMazzo_Vis: 5H 6H\nDest1: AS 2S\nFila1: 7h 8H 9H\nFila2: TH JH QH KH\n"
             "Fila3: AD .. 2D\nFila5: 3D 4D 5D 6D 7D\nAppogg1: 8D\nAppogg3: 9D TD\n"
             "Fila7: AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AH\n");
        const std::vector<int> start = tableCodes();
        for (int step = 0; step < 300; ++step) {
            const std::vector<int> codes = tableCodes();
            // Choosing from the current table means the card is certain to be on some pile. The
            // upper bound relies on the table not being empty, which the comparison at the end of
            // each step ensures.
            const int code = codes[std::uniform_int_distribution<std::size_t>(0, codes.size() - 1)(random)];
            // A run is taken from the tableau and the reserves only, as the callers do.
            TPileKind kind = TPileKind::None;
            int index = 0;
            fnLocateCardPile(code, kind, index);
            const bool single = kind != TPileKind::Tableau && kind != TPileKind::Reserve
                ? true
                : std::bernoulli_distribution(0.5)(random);
            // The run has to be collected before the take, when its cards are still on the pile.
            // fnCollectCardRun empties the list first, so the starting card is not entered twice.
            StringList moved {fnZeroPad(code, 3)};
            if (!single)
                fnCollectCardRun(moved, code);
            fnSavePileLists();
            fnTakeCardFromPile(code, single);
            TPileList* targets[] = {&gFilaPiles, &gAppoggPiles, &gDestPiles, &gMazzoPiles};
            TPileList& target = *targets[std::uniform_int_distribution<int>(0, 3)(random)];
            // Picks one of the first ten lines, or of the three in the stock group. Reserves 5 to
            // 10 are past the game's four, where fnLocateCardPile answers None, so cards that land
            // there are later taken one at a time.
            const int line = std::uniform_int_distribution<int>(0, std::min(target.count(), 10) - 1)(random);
            // Gaps in a run are moved along as code 0, which appending accepts. The empty flag
            // keeps each card's face.
            for (const auto& codeText : moved)
                fnAppendCardToPile(target, line, std::stoi(codeText), "");
            std::string problem;
            ASSERT_TRUE(fnCheckDeckInvariant(104, 0, &problem)) << problem;
            // The invariant alone accepts a table with cards missing, so comparing with the
            // starting codes is what detects a loss.
            ASSERT_EQ(tableCodes(), start) << "style " << style << " step " << step << "\n" << fnDumpTable();
        }
    }
}

TEST_F(PileModelTest, DumpAndLoadOfASmallTable)
{
    // Lower case means face down and .. is a gap. Codes run through hearts, diamonds, clubs and
    // spades, 13 each: QD is 13 + 12 = 25 and jc is 26 + 11 = 37. Jokers start at 209.
    const std::string dump
        = "Mazzo: ah 2h\nMazzo_Vis: KS\nWaste: JK\nDest1: AS\nFila1: TH .. jc\nAppogg2: QD\n";
    load(dump);
    EXPECT_EQ(gMazzoPiles.line(0), "001002");
    EXPECT_EQ(gMazzoPiles.line(2), "209");
    EXPECT_EQ(gFilaPiles.line(0), "010000037");
    EXPECT_EQ(gAppoggPiles.line(1), "025");
    EXPECT_TRUE(fnIsCardFaceDown(37));
    EXPECT_FALSE(fnIsCardFaceDown(10));
    // The text comes back unchanged because it already lists its piles in dump order and names no
    // empty one.
    EXPECT_EQ(fnDumpTable(), dump);

    // A repeated card takes the same card of the next deck.
    load("Fila1: AH AH ah\nFila2: JK JK\n");
    // Each deck adds 52, so the three aces become 1, 53 and 105. Jokers have their own range, and
    // a second one is simply 210.
    EXPECT_EQ(gFilaPiles.line(0), "001053105");
    EXPECT_EQ(gFilaPiles.line(1), "209210");
    EXPECT_EQ(fnDumpPile("001000300"), "AH .. ??");

    // The faults are a pile past the list, a missing colon, an unknown card, mixed case, and a
    // fifth copy. Four decks use the codes 1 to 208 and four jokers 209 to 212, so a fifth copy
    // has no code left.
    for (const char* bad : {"Fila41: AH\n", "Fila1 AH\n", "Fila1: XX\n", "Fila1: aH\n",
             "Fila1: AH AH AH AH AH\n", "Fila1: JK JK JK JK JK\n"}) {
        std::string error;
        // The valid foundation line comes first, so the load has something to undo when it reaches
        // the bad line.
        EXPECT_FALSE(fnLoadTableDump(std::string("Dest1: 2S\n") + bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_EQ(fnDumpTable(), "") << "a failed load leaves no half table: " << bad;
    }
}

// The invariant concerns the cards present: none twice, none from outside the given deck, and each
// line well formed. The table need not be complete, so three cards of 52 pass. With one joker in
// the deck 209 is allowed and 210 is not.
TEST_F(PileModelTest, DeckInvariant)
{
    const struct {
        const char* what;
        int game;
        const char* fila1;
        const char* dest1;
        int cards;
        int jokers;
        bool whole;
    } cases[] = {
        {"distinct cards and gaps", 0, "001000002", "003000", 52, 0, true},
        {"a card twice", 0, "001002", "002", 52, 0, false},
        {"a second deck's card in a one-deck game", 0, "053", "", 52, 0, false},
        {"a second deck's card in a two-deck game", 0, "053", "001", 104, 0, true},
        {"a joker not in the deck", 0, "209", "", 52, 0, false},
        {"a joker in the deck", 0, "209", "", 52, 1, true},
        {"the second joker with one in the deck", 0, "210", "", 52, 1, false},
        {"a broken line", 0, "0010", "", 52, 0, false},
        {"not a number", 0, "0x1", "", 52, 0, false},
        // Foundation 1 holds references to selected cards in the select-to-play games.
        {"a selection in foundation 1", 67, "001002", "002001", 52, 0, true},
        {"the same in another game", 5, "001002", "002001", 52, 0, false},
    };
    for (const auto& c : cases) {
        // The last two cases have identical piles and differ in this id alone: 67 accepts the
        // repeats in foundation 1, while 5 reports them.
        gGameRules.Set(Rule::GameId, c.game);
        fnClearPileLists();
        gFilaPiles.setLine(0, c.fila1);
        gDestPiles.setLine(0, c.dest1);
        std::string problem;
        EXPECT_EQ(fnCheckDeckInvariant(c.cards, c.jokers, &problem), c.whole) << c.what;
        // The message must agree with the result: filled in on failure, left empty on success.
        EXPECT_EQ(problem.empty(), c.whole) << c.what << ": " << problem;
    }
}

// The cases sit on both sides of each change of kind: variant 1 gives 2 at index 6, 10 at index 7
// and -1 at 12. The lower end differs by variant: index -1 gives -1 in variant 3 but 2 in variant
// 9, and variant 8 still answers at -3. Variants 0 and 11 have no layout and give -1.
TEST_F(PileModelTest, MixedTableauKinds)
{
    const struct {
        int variant;
        int index;
        int kind;
    } cases[] = {
        {1, 0, 2},
        {1, 6, 2},
        {1, 7, 10},
        {1, 11, 10},
        {1, 12, -1},
        {2, 4, 1},
        {2, 5, 2},
        {2, 10, -1},
        {3, 3, 10},
        {3, 4, 2},
        {4, 7, 3},
        {4, 8, 2},
        {5, 7, 2},
        {5, 11, 3},
        {6, 29, 3},
        {6, 30, 1},
        {6, 33, -1},
        {7, 4, 1},
        {7, 15, 2},
        {7, 16, -1},
        {8, -3, 3},
        {8, 7, 3},
        {8, 8, 1},
        {8, 39, 1},
        {9, 0, 1},
        {9, 1, 3},
        {9, -1, 2},
        {9, 39, 2},
        {10, 3, 10},
        {10, 4, 2},
        {0, 0, -1},
        {11, 0, -1},
        {3, -1, -1},
    };
    for (const auto& c : cases) {
        gGameRules.Set(Rule::MixedFanVariant, c.variant);
        EXPECT_EQ(fnMixedTableauPileKind(c.index), c.kind) << "variant " << c.variant << " index " << c.index;
    }
    // Style 11 looks up the mixed variant, so index 1 gets kind 3 from variant 9. Under style 1
    // the variant is still set but has no effect, and the kind is 1.
    gGameRules.Set(Rule::TableauFanStyle, 11);
    gGameRules.Set(Rule::MixedFanVariant, 9);
    EXPECT_EQ(fnTableauPileKind(1), 3);
    gGameRules.Set(Rule::TableauFanStyle, 1);
    EXPECT_EQ(fnTableauPileKind(1), 1);
}

// The bottom is the pile's y less the scroll offset, plus one fan step for each card below the
// top, plus the card height. For the first pile that is 50 - 10 + 6 + 6 + 96 = 148.
TEST_F(PileModelTest, PileBottom)
{
    gMainGame = std::make_unique<TMainGame>();
    gMainGame->FanUpY = 20;
    gMainGame->FanDownY = 6;
    // Foundation style 5 uses this step of 3, while style 12 uses the face-up step of 20, so the
    // same three cards end at 292 or at 326.
    gMainGame->FoundationFanStep = 3;
    gMainGame->ScrollOffset = 10;
    gMainGame->SetFoundationY(0, 200);
    // Index 1 of the stock positions belongs to the waste. Its two cards add no step, so the
    // bottom is 400 - 10 + 96 = 486.
    gMainGame->SetStockY(1, 400);
    gFilaY[0] = 50;
    gFilaY[1] = 50;
    gFilaY[2] = 50;
    load("Fila1: ah 2h 3H\nFila2: 4H ..\nDest1: 5H 6H 7H\nMazzo_Vis: 8H 9H\n");
    const struct {
        const char* name;
        int tableauStyle;
        int foundationStyle;
        int bottom;
    } cases[] = {
        {"Fila1", 1, 0, 40 + 2 * 6 + 96}, // face down, face down, then the top card's height
        {"Fila2", 1, 0, 40 + 20 + 96}, // an empty slot steps as a face-up card
        {"Fila3", 1, 0, 40 + 96}, // an empty pile
        {"Fila1", 7, 0, 40 + 20 + 96}, // kind 7 steps once
        {"Fila1", 2, 0, 40 + 96}, // rightward fans add no height
        {"Dest1", 1, 12, 190 + 2 * 20 + 96}, {"Dest1", 1, 5, 190 + 2 * 3 + 96}, {"Mazzo_Vis", 1, 0, 390 + 96},
        {"Mazzo_Waste", 1, 0, 96}, // the third stock pile has no name here
        {"Fila43", 1, 0, 96}, // past the position arrays
    };
    for (const auto& c : cases) {
        gGameRules.Set(Rule::TableauFanStyle, c.tableauStyle);
        gGameRules.Set(Rule::FoundationFanStyle, c.foundationStyle);
        EXPECT_EQ(fnPileBottom(c.name), c.bottom) << c.name << " style " << c.tableauStyle;
    }
    EXPECT_EQ(fnTableauY(0), 40);
    // Outside the position arrays the result is a plain 0, without the scroll offset, which would
    // have made it -10.
    EXPECT_EQ(fnTableauY(42), 0);
    EXPECT_EQ(fnTableauX(-1), 0);
}
