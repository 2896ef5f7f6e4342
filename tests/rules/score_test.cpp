#include "rules/score.h"

#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "model/score_caption.h"
#include "model/sum_puzzles.h"
#include "platform/message_box.h"
#include "play/special/memory_games.h"
#include "rules/rules_fixture.h"
#include "rules/won_test.h"

#include <QTemporaryDir>

#include <random>
#include <string>
#include <vector>

namespace {

// One deck, the standard scoring type.
class ScoreTest : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        gGameRules.Set(Rule::CardCount, 52);
        fnSetSetting(TSettingsStore::ScoringType, "01");
        fnSetSetting(TSettingsStore::Score, "");
        gScoreCaption.clear();
        gUndoMazzoPiles.clear();
    }

    void TearDown() override
    {
        fnSetSetting(TSettingsStore::ScoringType, "");
        fnSetSetting(TSettingsStore::Score, "");
        fnSetFlag(kFlagGameInProgress, false);
        fnSetFlag(kFlagGameWon, false);
        fnSetIntValue(kIntMoves, 0);
        gUndoMazzoPiles.clear();
        RulesTest::TearDown();
    }

    static std::string stored() { return fnGetSetting(TSettingsStore::Score); }
};

TEST_F(ScoreTest, DefaultRuleCountsFoundationAndThirdPileCards)
{
    struct Case {
        const char* Name;
        std::vector<std::pair<int, int>> Parameters;
        const char* Table;
        int Score;
    } const cases[] = {
        {"one deck at the deal", {}, "Fila1: 5C", -52},
        {"foundation and third pile cards", {}, "Dest1: AH 2H 3H\nWaste: 5C 6C\nFila1: 7D", -52 + 25},
        {"points per card 7 count as 5", {{54, 7}}, "Dest1: AH", -47},
        {"points per card 20", {{54, 20}}, "Dest1: AH", -32},
        {"stripped deck of two decks", {{51, 1}, {390, 104}}, "", -64},
        {"stripped deck", {{51, 1}}, "", -32},
        {"deck composition 2", {{51, 2}}, "", -28},
        {"deck composition 3", {{51, 3}}, "", -84},
        {"unknown deck composition", {{51, 9}}, "", 0},
        {"cards scored from the start, jokers taken off", {{50, 4}, {393, 2}}, "", -52 + 20 - 10},
        {"foundations beyond those in play", {{386, 1}}, "Dest1: AH\nDest2: AS", -47},
    };
    for (const auto& c : cases) {
        setParameters(c.Parameters);
        load(c.Table);
        EXPECT_EQ(fnComputeScore(), c.Score) << c.Name;
        SetUp();
    }
    fnSetSetting(TSettingsStore::ScoringType, "02");
    load("Dest1: AH 2H");
    EXPECT_EQ(fnScoreFoundationCards(), 0);
}

TEST_F(ScoreTest, UpdateShowsAndStoresTheScore)
{
    load("Dest1: AH");
    fnUpdateScore();
    EXPECT_EQ(stored(), "-47");
    EXPECT_EQ(gScoreCaption, "Score:  -47 ");
    EXPECT_EQ(fnReadStoredScore(), -47);

    // The poker games score their grid's hands in place of the cards: a foundation card counts nothing,
    // and an empty grid scores 0.
    gGameRules.Set(Rule::GameId, 9);
    fnSetSetting(TSettingsStore::Score, "123");
    gScoreCaption.clear();
    fnUpdateScore();
    EXPECT_EQ(stored(), "0");
    EXPECT_EQ(gScoreCaption, "Score:  0   ");

    // Game 74 scores nothing before its table has been drawn completely.
    gGameRules.Set(Rule::GameId, 74);
    load("Fila1: TH\nFila2: TD\nFila3: 5C\nFila4: 5S");
    fnUpdateScore();
    EXPECT_EQ(stored(), "0");
    gMainGame->TableDrawn = 1;
    EXPECT_EQ(fnComputeScore(), -52 + 20 + 20);
}

TEST_F(ScoreTest, RulesOfSingleGames)
{
    struct Case {
        const char* Name;
        int GameId;
        std::vector<std::pair<int, int>> Parameters;
        const char* Table;
        int Score;
    } const cases[] = {
        {"row runs: ace and two, then across the row end", 46, {{387, 2}}, "Fila1: 5C .. AH 2H\nFila2: 3H 4D",
            -32 + 10 + 5},
        {"row runs stop after the queen", 46, {{387, 1}}, "Fila1: AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS",
            -32 + 10 + 50},
        {"row runs go on into the first row up to its ace", 46, {{387, 2}}, "Fila1: 4C AD\nFila2: AC 2C 3C",
            -32 + 10 + 5 + 5},
        {"not won", 128, {}, "Fila1: AH", 0},
        {"ordered bottoms up to the first failure", 34, {{387, 4}},
            "Fila1: AH\nFila2: 2D\nFila3: 4C\nFila4: 4H", -52 + 20},
        {"sequence of 91 not reached", 44, {}, "Fila1: KH", -52},
        {"ascending places with the wrap", 42, {{387, 1}}, "Fila1: QH KH AH 5C", -52 + 15},
        {"complete countdown piles", 43, {{387, 3}}, "Fila1: 9H 8H 7H 6H 5H 4H 3H 2H AH\nFila2: 9S",
            -52 + 225},
        {"empty foundations after the first", 41, {{386, 4}}, "Dest1: AH\nDest3: 2H", -52 + 40},
        {"king, queen, jack face up", 73, {{387, 2}}, "Fila1: KH QS jd\nFila2: QH KH\nDest1: AC",
            -52 + 5 + 10},
        {"ranks in their slots", 96, {{387, 1}}, "Fila1: AH 2S 3D 5C 5H .. .. .. .. .. .. QD KS",
            -52 + 3 + 5 + 3 + 3 + 9 + 10},
        {"colour pattern less the moves", 98, {{387, 1}}, "Fila1: AH 2S 3C 4D", -52 + 20},
        {"face-card rows", 113, {{387, 1}}, "Fila1: KH QD JS .. JS QC KS", -52 + 50},
        {"kings at the bottom", 120, {{387, 20}}, "Fila8: KH\nFila12: QD\nFila14: KC", -24 + 160},
        {"non-gap slots of the board", 104, {{387, 2}}, "Fila1: .. 5C ..\nFila2: 6C", -52 + 280},
        {"top colours of the four groups", 132, {{387, 32}}, "Fila1: 5H\nFila2: 6c\nFila9: 7S\nFila10: 8H",
            -52 + 40},
        {"variant 0 of the jump puzzle", 102, {}, "Waste: AH 2H", -52 + 20},
        {"variant 1", 102, {{58, 1}}, "Waste: AH 2H", -52 + 10},
        {"other variants", 35, {{58, 2}}, "Waste: AH 2H", -52},
        {"starting score and tableau cards", 55, {}, "Fila1: AH 2H\nFila11: 3H", -52 + 10},
        {"twin cards", 38, {},
            "Dest1: AH\nDest2: 2H\nFila1: AH\nFila2: 3H\nFila3: 4H\nFila4: 5H\nFila5: 6H\nFila6: 7H\nFila7: "
            "8H\n"
            "Fila8: 9H\nFila9: TH\nFila10: JH",
            -52 + 10},
    };
    for (const auto& c : cases) {
        gGameRules.Set(Rule::GameId, c.GameId);
        setParameters(c.Parameters);
        load(c.Table);
        EXPECT_EQ(fnComputeScore(), c.Score) << c.Name;
        SetUp();
    }

    // Game 134 by the pass through the stock: 20 cards on the foundations in the second pass.
    gGameRules.Set(Rule::GameId, 134);
    load("Dest1: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH\nDest2: AS 2S 3S 4S 5S 6S 7S");
    gMainGame->StockPass = 2;
    EXPECT_EQ(fnComputeScore(), -52 + 52 + 40);
    gMainGame->StockPass = 1;
    EXPECT_EQ(fnComputeScore(), -52 + 20);
    fnSetFlag(kFlagGameWon, true);
    EXPECT_EQ(fnComputeScore(), -52 + 156 + 60);
}

// The puzzle routines whose results the scores take over.
TEST_F(ScoreTest, PuzzleAndMemoryHelpers)
{
    // Characters 3, 5, 8, 10 and 12 of the game number are 3, 4, 9, 6 and 3: the second 3 becomes 5.
    fnSetSetting(TSettingsStore::GameNumber, "0030400906030");
    EXPECT_EQ(fnGameNumberDigitSet(), "34965");
    EXPECT_EQ(fnSumTargetFromGameNumber(), 27);
    fnSetSetting(TSettingsStore::GameNumber, "");

    struct {
        const char* Line;
        int Step;
        int Points;
    } const points[] = {
        {"009008", 3, 7},
        {"009008003", 3, 0},
        {"005013", 3, 5},
        {"004", 3, 4},
        {"", 3, 0},
        {"00910081", 4, 7},
    };
    for (const auto& p : points)
        EXPECT_EQ(fnThreeCardPoints(p.Line, p.Step), p.Points) << p.Line;

    // Rows, columns and the diagonal of piles 1, 5 and 9 add up to 15; the other diagonal is not asked.
    gGameRules.Set(Rule::FullScore, 90);
    load("Fila1: 6H\nFila2: 7H\nFila3: 2H\nFila4: 3H\nFila5: 4H\nFila6: 8H\nFila7: 6D\nFila8: 4D\nFila9: 5H");
    int score = 0;
    EXPECT_TRUE(fnMagicSquareComplete(score));
    EXPECT_EQ(score, 90);
    gMainGame->GameValue1 = 10;
    EXPECT_FALSE(fnFourGroupSumsReached(score));
    EXPECT_EQ(score, -52);

    // The sequence game: ace, two, three, then a five breaks the run.
    load("Fila1: 9S");
    EXPECT_EQ(fnCheckMemorySequence("001"), 1);
    EXPECT_EQ(fnCheckMemorySequence("002"), 2);
    EXPECT_EQ(fnCheckMemorySequence("003"), 3);
    EXPECT_EQ(fnCheckMemorySequence(""), 3);
    EXPECT_EQ(fnCheckMemorySequence("005"), 3);
    EXPECT_TRUE(gAppoggPiles.line(0).empty());
    EXPECT_TRUE(fnIsCardFaceDown(card("9S")));
    EXPECT_EQ(gMainGame->FaceDownTurns, 1);
}

TEST_F(ScoreTest, KingDownRuns)
{
    gGameRules.Set(Rule::GameId, 79);
    load("Fila3: KH QS JD\nFila4: KC QC");
    int score = 0;
    EXPECT_FALSE(fnScoreKingDownRuns(score));
    EXPECT_EQ(score, -52 + 20);
    load("Fila3: KH QS JD\nFila5: KC");
    EXPECT_TRUE(fnScoreKingDownRuns(score)) << "parts of runs do not spoil the win";
    EXPECT_EQ(score, -52 + 20);
    EXPECT_TRUE(fnIsGameWon());
    load("Fila1: 5C\nFila3: KH");
    EXPECT_FALSE(fnScoreKingDownRuns(score));
}

TEST_F(ScoreTest, GroupsOnTheThirdPileAreReadBackFromTheUndoStack)
{
    gGameRules.Set(Rule::GameId, 64);
    // Two moves: the third pile was empty before the first, and held 9H 8H before the second; now 3H lies on
    // them. The groups score 9 + 8 = 17, less 10, and 3.
    for (const char* line : {"", "", "", "", "", "00910081"})
        gUndoMazzoPiles.append(line);
    load("Waste: 9H 8H 3H");
    EXPECT_EQ(fnThirdPileGroupPoints(), 7 + 3);
    EXPECT_EQ(fnComputeScore(), -52 + 10);
    load("Waste: 9H 8H");
    EXPECT_EQ(fnThirdPileGroupPoints(), 7);
}

TEST_F(ScoreTest, LostGamesEndOnlyWhileInProgress)
{
    gGameRules.Set(Rule::GameId, 40);
    gGameRules.Set(Rule::TableauCount, 13);
    gGameRules.Set(Rule::FullScore, 60);
    load("Fila13: KH KD KC KS");
    // Ending the game records it in the player's statistics: keep those files out of the way.
    QTemporaryDir data;
    const std::string savedDataFolder = gDataFolder;
    gDataFolder = data.path().toStdString() + "/";
    fnSetSetting(TSettingsStore::GameId, "40");
    TScopedMessageRecorder messages;
    fnUpdateScore();
    EXPECT_TRUE(messages.Texts().empty()) << "no game in progress: only rescored";
    EXPECT_EQ(stored(), "-32");

    fnSetFlag(kFlagGameInProgress, true);
    fnUpdateScore();
    EXPECT_EQ(messages.Texts(), std::vector<std::string> {kGameLostMessage});
    EXPECT_FALSE(fnGetFlag(kFlagGameInProgress)) << "the game was ended";
    EXPECT_EQ(stored(), "-32");

    // Game 100: every pile down to one card and the score below the target, but no move made yet.
    messages.Clear();
    gGameRules.Set(Rule::GameId, 100);
    gGameRules.Set(Rule::TableauCount, 40);
    gGameRules.Set(Rule::TargetScore, 50);
    load("Fila1: AH\nFila2: 2H");
    fnSetFlag(kFlagGameInProgress, true);
    fnUpdateScore();
    EXPECT_TRUE(messages.Texts().empty());
    fnSetIntValue(kIntMoves, 3);
    fnUpdateScore();
    EXPECT_EQ(messages.Texts(), std::vector<std::string> {kGameLostMessage});
    EXPECT_EQ(stored(), "-30");
    fnSetSetting(TSettingsStore::GameId, "");
    gDataFolder = savedDataFolder;
}

// The forty-place clock has stopped only when no place holds two cards and every card shown lies on its
// own place (rows hearts, clubs, diamonds, spades; columns Ace to ten). The deal, which an undo can give
// back after moves were made, shows one card on a place not its own and is still in play.
TEST_F(ScoreTest, SuitRowClockStopsOnlyWithEveryShownCardInItsPlace)
{
    struct Case {
        const char* Table;
        bool Lost;
    } const cases[] = {
        {"Fila1: AH\nFila2: 2H\nFila3: 4d", true},
        {"Fila13: 3C\nFila40: TS", true},
        {"Fila1: ah\nFila2: 3H", false}, // a deal: the card shown is on the 2's place
        {"Fila13: 3D", false}, // the clubs row
        {"Fila1: ah 2H", false}, // a place still holds two cards
    };
    QTemporaryDir data;
    const std::string savedDataFolder = gDataFolder;
    gDataFolder = data.path().toStdString() + "/";
    fnSetSetting(TSettingsStore::GameId, "100");
    gGameRules.Set(Rule::GameId, 100);
    gGameRules.Set(Rule::TableauCount, 40);
    gGameRules.Set(Rule::TargetScore, 160);
    TScopedMessageRecorder messages;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Table);
        messages.Clear();
        load(c.Table);
        fnSetIntValue(kIntMoves, 3);
        fnSetFlag(kFlagGameInProgress, true);
        fnUpdateScore();
        EXPECT_EQ(!messages.Texts().empty(), c.Lost);
        EXPECT_EQ(fnGetFlag(kFlagGameInProgress), !c.Lost);
    }
    fnSetSetting(TSettingsStore::GameId, "");
    gDataFolder = savedDataFolder;
}

// The questions of the rules change no state. For any table, game and pile values, whether a card may be
// placed (every build-rule code, either kind of target), the won test and the score computation leave the
// piles, the rules record, the cards table, the counters, the game object and the stored score as they
// were and show nothing; updating the score writes only the stored score.
TEST_F(ScoreTest, QuestionsChangeNoState)
{
    const int games[] = {0, 2, 4, 32, 34, 36, 38, 40, 42, 43, 44, 46, 57, 58, 64, 73, 74, 79, 81, 85, 96, 98,
        99, 100, 113, 120, 128, 132, 134, 139, 145};
    const int startRanks[] = {-1, 0, 1, 7, 12, 13, 79, 81, 82, 83, 84, 85, 86, 87, 88, 90, 92, 93, 96};
    std::mt19937 random(7);
    const auto pick
        = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto startRank
        = [&] { return startRanks[static_cast<std::size_t>(pick(0, std::size(startRanks) - 1))]; };
    TScopedMessageRecorder messages;
    fnSetFlag(kFlagGameInProgress, false);
    for (int round = 0; round < 60; ++round) {
        fnSetSetting(TSettingsStore::Score, "17");
        fnClearPileLists();
        for (int code = 1; code <= 104; ++code) {
            const int where = pick(0, 40);
            TPileList& list = where < 3 ? gMazzoPiles
                : where < 11            ? gDestPiles
                : where < 37            ? gFilaPiles
                                        : gAppoggPiles;
            const int index = where < 3 ? where
                : where < 11            ? where - 3
                : where < 37            ? where - 11
                                        : where - 37;
            fnAppendCardToPile(list, index, pick(0, 4) == 0 ? 0 : code, pick(0, 4) == 0 ? "0" : "1");
        }
        const int game = games[static_cast<std::size_t>(round) % std::size(games)];
        gGameRules.Set(Rule::GameId, game);
        gGameRules.Set(Rule::TableauCount, 10 + round % 27);
        gGameRules.Set(Rule::Variant, round % 4);
        gGameRules.Set(Rule::WasteMode, round % 4);
        gGameRules.Set(Rule::FoundationRowMode, pick(0, 4));
        gGameRules.Set(Rule::WasteInitialCards, pick(0, 104));
        // The start rank, direction and build-rule code of every foundation and tableau pile, and the wrap
        // mode of every tableau pile.
        for (int f = 0; f < 16; ++f) {
            gGameRules.Set(Rule::FoundationStartRank + f, startRank());
            gGameRules.Set(Rule::FoundationDirection + f, pick(0, 3));
            gGameRules.Set(Rule::FoundationBuildCode + f, pick(0, 290));
        }
        for (int t = 0; t < 40; ++t) {
            gGameRules.Set(Rule::TableauStartRank + t, startRank());
            gGameRules.Set(Rule::TableauDirection + t, pick(0, 3));
            gGameRules.Set(Rule::TableauBuildCode + t, pick(0, 290));
            gGameRules.Set(Rule::TableauWrapMode + t, pick(0, 2));
        }
        gMainGame->TableDrawn = static_cast<std::int16_t>(round % 2);
        fnSetFlag(kFlagGameWon, round % 3 == 0);

        const TRulesStateSnapshot before = TRulesStateSnapshot::take();
        for (int code = -2; code <= 290; ++code) {
            for (const bool isFoundation : {false, true}) {
                const int target = pick(0, 3) == 0 ? pick(-1, 0) : pick(1, 104);
                fnCanPlaceCard(target, pick(1, 104), startRank(), startRank(), pick(0, 3), code, isFoundation,
                    pick(0, 1) == 1, pick(-1, isFoundation ? 16 : 40));
            }
        }
        EXPECT_TRUE(TRulesStateSnapshot::take() == before) << "placement questions, round " << round;
        const int score = fnComputeScore();
        fnIsGameWon();
        fnScoreRowRunsFromAce();
        fnThirdPileGroupPoints();
        EXPECT_TRUE(TRulesStateSnapshot::take() == before) << "game " << game;
        EXPECT_EQ(stored(), "17");
        if (game != 44) {
            EXPECT_TRUE(messages.Texts().empty()) << "game " << game;
        }
        messages.Clear();

        fnUpdateScore();
        EXPECT_TRUE(TRulesStateSnapshot::take() == before) << "score update, game " << game;
        EXPECT_EQ(stored(), std::to_string(score)) << "game " << game;
        EXPECT_TRUE(messages.Texts().empty()) << "score update, game " << game;
    }
}

} // namespace
