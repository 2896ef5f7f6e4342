#include "interaction/saved_game_file.h"

#include "model/game_ids.h"

#include "foundation/file_size_caps.h"
#include "saved_game_fixture.h"

#include <QFile>

#include <cmath>
#include <functional>
#include <random>
#include <set>

namespace {

TPileList& listOfLine(int line, int& index)
{
    const std::array<TPileList*, 4> lists {&gMazzoPiles, &gDestPiles, &gFilaPiles, &gAppoggPiles};
    for (TPileList* list : lists) {
        if (line < list->count()) {
            index = line;
            return *list;
        }
        line -= list->count();
    }
    index = 0;
    return gAppoggPiles;
}

// The table lines of the piles game 0 has, the only ones a saved game of it may hold cards on.
std::vector<int> gameZeroLines()
{
    const TSavedGameTable table = fnSavedGameTable(0);
    const std::array<int, 4> counts {table.StockGroup, table.Foundations, table.Tableau, table.Reserves};
    std::vector<int> lines;
    int first = 0;
    for (std::size_t kind = 0; kind < counts.size(); ++kind) {
        for (int pile = 0; pile < counts[kind]; ++pile)
            lines.push_back(first + pile);
        first += kSavedGameStepLines[kind];
    }
    return lines;
}

// Deals the deck of game 0 at random over its piles, with empty slots between some cards and random
// face flags, then plays random moves that leave undo steps and log codes.
void dealRandomGame(std::mt19937& random)
{
    std::vector<int> codes;
    const TSavedGameDeck deck = fnSavedGameDeck(0);
    ASSERT_GT(deck.CardCount, 0);
    for (int code = 1; code <= deck.CardCount; ++code)
        codes.push_back(code);
    std::shuffle(codes.begin(), codes.end(), random);
    const std::vector<int> lines = gameZeroLines();
    ASSERT_FALSE(lines.empty());
    std::uniform_int_distribution<std::size_t> lineOf(0, lines.size() - 1);
    const auto pileOf = [&](std::mt19937& r) { return lines[lineOf(r)]; };
    std::uniform_int_distribution<int> coin(0, 5);
    for (int code : codes) {
        int index = 0;
        TPileList& list = listOfLine(pileOf(random), index);
        if (coin(random) == 0)
            list.setLine(index, list.line(index) + "000");
        fnAppendCardToPile(list, index, code, coin(random) < 2 ? "0" : "1");
    }
    const int moves = std::uniform_int_distribution<int>(0, 12)(random);
    const std::array<int, 4> logCodes {0, 2, 3, 4};
    for (int m = 0; m < moves; ++m) {
        int fromIndex = 0;
        int toIndex = 0;
        TPileList* from = nullptr;
        do {
            from = &listOfLine(pileOf(random), fromIndex);
        } while (fnPileSlotCount(from->line(fromIndex)) == 0
            || fnPileSlotCode(from->line(fromIndex), fnPileSlotCount(from->line(fromIndex)) - 1) <= 0);
        TPileList& to = listOfLine(pileOf(random), toIndex);
        playMove(*from, fromIndex, to, toIndex, logCodes[static_cast<std::size_t>(coin(random) % 4)]);
    }
}

// The fields of the file's first two lines, for the golden file.
void setHeaderState()
{
    fnSetSetting(TSettingsStore::GameId, "0000");
    fnSetSetting(TSettingsStore::BackgroundImage, "7");
    fnSetSetting(TSettingsStore::BackgroundColor, "32768");
    fnSetSetting(TSettingsStore::BackgroundDef, "Y");
    fnSetSetting(TSettingsStore::CardSizeLetter, "");
    fnSetSetting(TSettingsStore::CardSet, "012");
    fnSetSetting(TSettingsStore::BackCard, "005");
    fnSetSetting(TSettingsStore::ScoringType, "3");
    fnSetSetting(TSettingsStore::Score, "-52");
    fnSetSetting(TSettingsStore::PlayerName, "Ann");
    fnSetSetting(TSettingsStore::GameNumber, "0012345678901");
    gMainGame->StockPass = 2;
    gMainGame->GameValue1 = 7;
    gMainGame->GameValue2 = -3;
    gMainGame->NumberDrawn = 1;
    fnSetIntValue(kIntMoves, 100000);
    fnSetIntValue(kIntUndos, 12);
    gGameRules.Set(Rule::FoundationStartRank, 1);
    gGameRules.Set(Rule::FoundationStartRank + 1, 13);
}

} // namespace

TEST_F(SavedGameTest, RandomGamesComeBackIdenticalWithTheirHistory)
{
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        fnFillCardsTable(gCardsTable);
        fnClearPileLists();
        fnClearUndoRedo();
        setHeaderState();
        fnSetIntValue(kIntMoves, static_cast<int>(seed));
        dealRandomGame(random);
        const std::string before = gameState();
        const TSavedGame written = fnCaptureSavedGame(static_cast<int>(seed) * 77);

        const std::string path = dataFile("round.gam");
        std::string error;
        ASSERT_TRUE(fnWriteSavedGameFile(path, static_cast<int>(seed) * 77, &error)) << error;

        fnFillCardsTable(gCardsTable);
        fnClearPileLists();
        fnClearUndoRedo();
        TSavedGame read;
        std::string problem;
        ASSERT_TRUE(fnReadSavedGameFile(path, read, TSavedGameUpgrades::All, problem)) << problem;
        EXPECT_EQ(read, written);
        fnApplySavedTable(read);
        EXPECT_EQ(gameState(), before);
    }
}

// The header columns are fixed: a negative score keeps its sign in front, an hour of play is 3600
// seconds, a counter that does not fit its column is a row of stars and reads back as the fallback, and
// an empty card-size letter is a blank.
TEST_F(SavedGameTest, GoldenFileFixesTheHeaderColumns)
{
    setHeaderState();
    ASSERT_TRUE(fnAppendCardToPile(gFilaPiles, 0, 13, "1"));
    ASSERT_TRUE(fnAppendCardToPile(gFilaPiles, 0, 0, "1"));
    ASSERT_TRUE(fnAppendCardToPile(gFilaPiles, 0, 25, "0"));
    playMove(gFilaPiles, 0, gDestPiles, 0, kHistoryStockDeal);

    const std::string path = dataFile("golden.gam");
    ASSERT_TRUE(fnWriteSavedGameFile(path, 3600));
    QFile written(QString::fromStdString(path));
    QFile golden(QString::fromStdString(fixtureFile("golden.gam")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << fixtureFile("golden.gam");
    EXPECT_EQ(written.readAll().toStdString(), golden.readAll().toStdString());

    // The golden table is a few cards, no whole deck: the columns are read without the checks.
    StringList goldenLines;
    ASSERT_TRUE(
        goldenLines.loadFromFile(QString::fromStdString(fixtureFile("golden.gam")), kSavedGameFileCap));
    TSavedGame read;
    std::string problem;
    ASSERT_TRUE(fnParseSavedGame(goldenLines, read, TSavedGameUpgrades::All, problem)) << problem;
    EXPECT_EQ(read.Score, -52);
    EXPECT_EQ(read.ScoringType, "03");
    EXPECT_EQ(read.ElapsedSeconds, 3600);
    EXPECT_EQ(read.StockPass, 2);
    EXPECT_EQ(read.GameValue2, -3);
    EXPECT_EQ(read.Moves, 0) << "the moves overflowed their column: both counters fall back to 0";
    EXPECT_EQ(read.Undos, 0);
    EXPECT_EQ(read.NewDealMark, 1);
    EXPECT_EQ(read.Player, "Ann");
    EXPECT_EQ(read.GameNumber, "0012345678901");
    EXPECT_EQ(read.FoundationStartRanks[1], 13);
    EXPECT_EQ(read.UndoLog, "002,");
}

TEST_F(SavedGameTest, AnHourOfPlayStartsTheClockAnHourAgo)
{
    const double hour = fnClockStartForElapsed(0) - fnClockStartForElapsed(3600);
    EXPECT_NEAR(hour * 24.0, 1.0, 2.0 / 3600.0);
    // A whole day or more is no time of day: the clock starts now.
    EXPECT_NEAR(fnClockStartForElapsed(86400), fnClockStartForElapsed(0), 2.0 / 86400.0);
}

// A header field that does not read falls back as its group says; the rest of the file is read.
TEST_F(SavedGameTest, UnreadableHeaderFieldsFallBackByGroup)
{
    setHeaderState();
    fnSetIntValue(kIntMoves, 40);
    const StringList good = fnSavedGameLines(fnCaptureSavedGame(90));
    struct Case {
        int Column;
        int Width;
        std::optional<int> Score;
        std::optional<int> StockPass;
        int GameValue1;
        int Moves;
        int Elapsed;
    };
    const Case cases[] = {
        {84, 6, std::nullopt, std::nullopt, 0, 40, 90}, // score: nothing of the group is read
        {90, 6, -52, std::nullopt, 0, 40, 90}, // pass: the score stays read
        {100, 4, -52, 2, 0, 40, 90}, // second per-game value: both per-game values 0
        {109, 5, -52, 2, 7, 0, 90}, // undos: both counters 0
        {76, 6, -52, 2, 7, 40, 0}, // elapsed time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("column " + std::to_string(c.Column));
        StringList lines = good;
        lines.set(0,
            fnReplaceAt(lines.at(0), c.Column, c.Width, std::string(static_cast<std::size_t>(c.Width), '*')));
        TSavedGame read;
        std::string problem;
        ASSERT_TRUE(fnParseSavedGame(lines, read, TSavedGameUpgrades::All, problem)) << problem;
        EXPECT_EQ(read.Score, c.Score);
        EXPECT_EQ(read.StockPass, c.StockPass);
        EXPECT_EQ(read.GameValue1, c.GameValue1);
        EXPECT_EQ(read.Moves, c.Moves);
        EXPECT_EQ(read.ElapsedSeconds, c.Elapsed);
    }
}

// Files of older versions held fewer tableau piles and reserves, on the table and in every undo step.
// Each synthetic file gives every old line a card of its own; after reading, the old lines stand where
// the upgrade chain puts them and the new piles are empty, on the table and in the undo step alike.
TEST_F(SavedGameTest, OldVersionsAreBroughtUpToDate)
{
    struct Case {
        const char* Version;
        int Tableau;
        int Reserves;
        std::set<int> NewTableau; // 1-based new pile numbers that the upgrade inserts (table)
        std::set<int> NewTableauUndo; // the same in the undo step
        std::set<int> NewReserves;
    };
    std::set<int> tableau29to40;
    for (int n = 29; n <= 40; ++n)
        tableau29to40.insert(n);
    auto with = [](std::set<int> s, std::initializer_list<int> more) {
        s.insert(more);
        return s;
    };
    const Case cases[] = {
        {"1400", 40, 16, {}, {}, {}},
        {"1301", 40, 16, {}, {}, {}},
        {"0920", 40, 12, {}, {}, {13, 14, 15, 16}},
        {"0530", 40, 10, {}, {}, {11, 12, 13, 14, 15, 16}},
        {"0520", 28, 10, tableau29to40, tableau29to40, {11, 12, 13, 14, 15, 16}},
        {"0510", 28, 8, tableau29to40, tableau29to40, {9, 10, 11, 12, 13, 14, 15, 16}},
        {"0302", 26, 8, with(tableau29to40, {22, 23}), with(tableau29to40, {27, 28}),
            {9, 10, 11, 12, 13, 14, 15, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Version);
        // One picture of the old layout: stock group, 16 foundations, the old tableau and reserves.
        int nextCard = 1;
        auto picture = [&](std::vector<std::string>& out, int tableau, int reserves) {
            const int piles = kStockPileCount + kFoundationPileCount + tableau + reserves;
            for (int k = 0; k < piles; ++k)
                out.push_back(fnZeroPad(nextCard++, 3) + "1");
        };
        StringList file;
        file.append(std::string("[S-") + c.Version + "]0000" + std::string(103, '0'));
        file.append(std::string(66, ' ') + std::string(32, '0'));
        for (int k = 0; k < 10; ++k)
            file.append("");
        std::vector<std::string> table;
        std::vector<std::string> step;
        picture(table, c.Tableau, c.Reserves);
        picture(step, c.Tableau, c.Reserves);
        for (const std::string& line : table)
            file.append(line);
        const std::array<int, 4> counts {kStockPileCount, kFoundationPileCount, c.Tableau, c.Reserves};
        const std::array<const char*, 4> headers {
            kUndoStockSection, kUndoFoundationsSection, kUndoPilesSection, kUndoReservesSection};
        std::size_t at = 0;
        for (std::size_t s = 0; s < counts.size(); ++s) {
            file.append(headers[s]);
            for (int k = 0; k < counts[s]; ++k)
                file.append(step[at++]);
        }
        file.append(kUndoLogSection);
        file.append(",");

        TSavedGame read;
        std::string problem;
        ASSERT_TRUE(fnParseSavedGame(file, read, TSavedGameUpgrades::All, problem)) << problem;
        ASSERT_TRUE(fnValidateSavedGame(read, false, true, problem)) << problem;

        // Expected lines: the old lines in order, an empty line at every inserted pile.
        auto expand = [](const std::vector<std::string>& old, std::size_t first, int oldCount, int newCount,
                          const std::set<int>& inserted) {
            std::vector<std::string> lines;
            std::size_t next = first;
            for (int n = 1; n <= newCount; ++n)
                lines.push_back(inserted.count(n) ? std::string() : old[next++]);
            EXPECT_EQ(next, first + static_cast<std::size_t>(oldCount));
            return lines;
        };
        const std::size_t firstTableau = kStockPileCount + kFoundationPileCount;
        const std::size_t firstReserve = firstTableau + static_cast<std::size_t>(c.Tableau);
        const auto tableTableau = expand(table, firstTableau, c.Tableau, kTableauPileCount, c.NewTableau);
        const auto tableReserves = expand(table, firstReserve, c.Reserves, kReservePileCount, c.NewReserves);
        for (int n = 0; n < kTableauPileCount; ++n)
            EXPECT_EQ(read.PileLines[firstTableau + static_cast<std::size_t>(n)],
                tableTableau[static_cast<std::size_t>(n)])
                << "tableau " << n + 1;
        for (int n = 0; n < kReservePileCount; ++n)
            EXPECT_EQ(read.PileLines[firstTableau + kTableauPileCount + static_cast<std::size_t>(n)],
                tableReserves[static_cast<std::size_t>(n)])
                << "reserve " << n + 1;
        EXPECT_EQ(read.UndoTableau.lines(),
            expand(step, firstTableau, c.Tableau, kTableauPileCount, c.NewTableauUndo));
        EXPECT_EQ(read.UndoReserves.lines(),
            expand(step, firstReserve, c.Reserves, kReservePileCount, c.NewReserves));
    }
}

// A damaged file is refused with a message naming it; the check comes before anything is applied.
TEST_F(SavedGameTest, DamagedFilesAreRefused)
{
    setHeaderState();
    ASSERT_TRUE(fnAppendCardToPile(gFilaPiles, 0, 13, "1"));
    ASSERT_TRUE(fnAppendCardToPile(gFilaPiles, 1, 14, "0"));
    playMove(gFilaPiles, 0, gDestPiles, 0, kHistoryStockDeal);
    const StringList good = fnSavedGameLines(fnCaptureSavedGame(10));
    const int tableau1 = kSavedGameFirstPileLine + kStockPileCount + kFoundationPileCount;
    ASSERT_EQ(good.at(tableau1 + 1), "0140");

    using Damage = std::function<void(StringList&)>;
    struct Case {
        const char* Name;
        Damage Change;
        const char* Problem;
    };
    const Case cases[] = {
        {"short", [](StringList& l) { l.lines().resize(40); }, "too short"},
        {"cut before the piles end", [](StringList& l) { l.lines().resize(60); }, "too short"},
        {"not a saved game", [](StringList& l) { l.set(0, "hello" + l.at(0)); }, "not a saved game"},
        {"game id not a number", [](StringList& l) { l.set(0, fnReplaceAt(l.at(0), 9, 4, "00x0")); },
            "not a number"},
        {"unknown game id", [](StringList& l) { l.set(0, fnReplaceAt(l.at(0), 9, 4, "7999")); },
            "not one of the program's games"},
        {"bad code", [=](StringList& l) { l.set(tableau1 + 1, "2130"); }, "does not exist"},
        {"duplicate card", [=](StringList& l) { l.set(tableau1 + 2, "0141"); }, "twice"},
        {"bad face flag", [=](StringList& l) { l.set(tableau1 + 1, "0142"); }, "face flag"},
        {"letters for a code", [=](StringList& l) { l.set(tableau1 + 1, "0a41"); }, "not a number"},
        {"log groups beyond the undo steps", [](StringList& l) { l.set(l.count() - 1, "002,,"); }, "groups"},
        {"log without its steps", [](StringList& l) { l.set(l.count() - 1, ""); }, "groups"},
        {"thousands of empty places", [=](StringList& l) { l.set(tableau1 + 3, std::string(4 * 5000, '0')); },
            "places"},
        {"log of no event codes", [](StringList& l) { l.set(l.count() - 1, "2x,"); }, "event codes"},
        {"half an undo step", [](StringList& l) { l.lines().erase(l.lines().end() - 4); }, "whole steps"},
        {"duplicate card in an undo step",
            [](StringList& l) { l.set(l.indexOf(kUndoPilesSection) + 2, "0131"); }, "undo step 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StringList lines = good;
        c.Change(lines);
        const std::string path = dataFile("damaged.gam");
        ASSERT_TRUE(lines.saveToFile(QString::fromStdString(path)));
        TSavedGame read;
        std::string problem;
        EXPECT_FALSE(fnReadSavedGameFile(path, read, TSavedGameUpgrades::All, problem));
        EXPECT_NE(problem.find(c.Problem), std::string::npos) << problem;
    }
}

// An editor's final line break, or a few, after the log leaves the game readable.
TEST_F(SavedGameTest, BlankLinesAtTheEndAreNoDamage)
{
    std::mt19937 random(7);
    setHeaderState();
    fnSetIntValue(kIntMoves, 7); // a count that fits its column, so the record comes back equal
    dealRandomGame(random);
    const TSavedGame written = fnCaptureSavedGame(10);
    StringList lines = fnSavedGameLines(written);
    ASSERT_FALSE(written.UndoLog.empty());
    for (int blanks = 1; blanks <= 3; ++blanks) {
        lines.append("");
        const std::string path = dataFile("blank.gam");
        ASSERT_TRUE(lines.saveToFile(QString::fromStdString(path)));
        TSavedGame read;
        std::string problem;
        EXPECT_TRUE(fnReadSavedGameFile(path, read, TSavedGameUpgrades::All, problem)) << problem;
        EXPECT_EQ(read, written);
    }
}

// The cards of a saved game are the cards of its game's deck: each exactly once on the table, and the
// same cards in every undo step.
TEST_F(SavedGameTest, TheCardsAreTheGamesDeckExactlyOnce)
{
    const TSavedGameDeck klondike = fnSavedGameDeck(0);
    ASSERT_EQ(klondike.CardCount, 52);
    ASSERT_TRUE(klondike.Whole);
    TSavedGame game;
    for (int card = 1; card <= 52; ++card)
        game.PileLines[static_cast<std::size_t>(kStockPileCount + kFoundationPileCount + card % 7)]
            += fnZeroPad(card, 3) + "1";
    game.UndoStock = StringList(std::vector<std::string>(kSavedGameStepLines[0]));
    game.UndoFoundations = StringList(std::vector<std::string>(kSavedGameStepLines[1]));
    game.UndoTableau
        = StringList(std::vector<std::string>(game.PileLines.begin() + kStockPileCount + kFoundationPileCount,
            game.PileLines.begin() + kStockPileCount + kFoundationPileCount + kTableauPileCount));
    game.UndoReserves = StringList(std::vector<std::string>(kSavedGameStepLines[3]));
    game.UndoLog = "002,";
    std::string problem;
    ASSERT_TRUE(fnValidateSavedGame(game, false, true, problem)) << problem;
    ASSERT_TRUE(fnCheckSavedGameDeck(game, klondike, false, problem)) << problem;

    const std::size_t tableau1 = kStockPileCount + kFoundationPileCount;
    struct Case {
        const char* Name;
        std::function<void(TSavedGame&)> Change;
        const char* Problem;
    };
    const Case cases[] = {
        {"a card of another deck", [=](TSavedGame& g) { g.PileLines[tableau1] += "0531"; },
            "not a card of the game's deck"},
        {"a joker the game has not", [=](TSavedGame& g) { g.PileLines[tableau1] += "2091"; }, "not a card"},
        {"a card missing", [=](TSavedGame& g) { g.PileLines[tableau1].erase(0, 4); }, "51 of the 52"},
        {"an undo step without a card",
            [](TSavedGame& g) { g.UndoTableau.set(0, g.UndoTableau.at(0).substr(4)); }, "undo step 1"},
        {"an undo step with a card of another deck",
            [](TSavedGame& g) { g.UndoTableau.set(0, g.UndoTableau.at(0) + "0991"); }, "undo step 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSavedGame damaged = game;
        c.Change(damaged);
        EXPECT_FALSE(fnCheckSavedGameDeck(damaged, klondike, false, problem));
        EXPECT_NE(problem.find(c.Problem), std::string::npos) << problem;
    }
    // A deck the deal does not hand out whole may leave cards off the table.
    TSavedGame part = game;
    part.PileLines[tableau1].erase(0, 4);
    part.UndoTableau.set(0, part.PileLines[tableau1]);
    EXPECT_TRUE(fnCheckSavedGameDeck(part, {52, 0, false}, false, problem)) << problem;
}

// Every game of the catalogue, freshly dealt and saved, passes the deck and pile checks: the deck each
// game's rules give is the deck its deal hands out, onto piles its rules count.
TEST_F(SavedGameTest, EveryCatalogueGameDealtPassesTheDeckAndPileChecks)
{
    ASSERT_FALSE(gMainGame->CatalogueRows->empty());
    for (const std::string& row : *gMainGame->CatalogueRows) {
        int id = -1;
        if (!fnTryStrToInt(row.substr(4, 3), id))
            continue;
        for (const char* number : {"0000000000001", "5555555555555"}) {
            std::string reason;
            if (!fnDealGameHeadless(id, number, reason))
                continue;
            fnSetSetting(TSettingsStore::GameId, fnZeroPad(id, 4));
            const TSavedGame game = fnCaptureSavedGame(0);
            std::string problem;
            EXPECT_TRUE(
                fnCheckSavedGameDeck(game, fnSavedGameDeck(id), fnFoundationOneIsSelection(), problem))
                << "game " << id << " number " << number << ": " << problem;
            EXPECT_TRUE(
                fnCheckSavedGamePiles(game, fnSavedGameTable(id), fnFoundationOneIsSelection(), problem))
                << "game " << id << " number " << number << ": " << problem;
        }
    }
}

// A table saved under the id of another game with the same deck is refused: Klondike's stock and seven
// piles named as FreeCell, which has no stock, would open with the stock's cards out of sight.
TEST_F(SavedGameTest, ATableSavedAsAnotherGameIsRefused)
{
    const int freeCell = gMainGame->GameIdByName("FreeCell");
    ASSERT_GE(freeCell, 0);
    std::string reason;
    ASSERT_TRUE(fnDealGameHeadless(GameId::Klondike, "0000000000001", reason)) << reason;
    const std::string path = dataFile("renamed.gam");
    TSavedGame read;
    std::string problem;
    fnSetSetting(TSettingsStore::GameId, fnZeroPad(GameId::Klondike, 4));
    ASSERT_TRUE(fnWriteSavedGameFile(path, 60));
    EXPECT_TRUE(fnReadSavedGameFile(path, read, TSavedGameUpgrades::All, problem)) << problem;

    fnSetSetting(TSettingsStore::GameId, fnZeroPad(freeCell, 4));
    ASSERT_TRUE(fnWriteSavedGameFile(path, 60));
    EXPECT_FALSE(fnReadSavedGameFile(path, read, TSavedGameUpgrades::All, problem));
    EXPECT_NE(problem.find("stock pile 1 holds cards"), std::string::npos) << problem;

    // A card moved in an undo step onto a pile the game has not is refused as well.
    TSavedGame game = fnCaptureSavedGame(0);
    game.UndoStock = StringList(std::vector<std::string>(kSavedGameStepLines[0]));
    game.UndoFoundations = StringList(std::vector<std::string>(kSavedGameStepLines[1]));
    game.UndoTableau = StringList(std::vector<std::string>(kSavedGameStepLines[2]));
    game.UndoReserves = StringList(std::vector<std::string>(kSavedGameStepLines[3]));
    game.UndoTableau.set(kTableauPileCount - 1, "0011");
    EXPECT_FALSE(fnCheckSavedGamePiles(game, fnSavedGameTable(GameId::Klondike), false, problem));
    EXPECT_NE(problem.find("undo step 1: tableau pile 40"), std::string::npos) << problem;
}

// The sequence game keeps the cards found so far on reserve 1 as a record while they lie on the tableau:
// its saved game opens; a card lying twice elsewhere is still refused.
TEST_F(SavedGameTest, TheSequenceRecordMayRepeatCards)
{
    std::string reason;
    ASSERT_TRUE(fnDealGameHeadless(GameId::AceToKing, "0000000000001", reason)) << reason;
    fnSetSetting(TSettingsStore::GameId, fnZeroPad(GameId::AceToKing, 4));
    const std::string first = gFilaPiles.line(0);
    gAppoggPiles.setLine(0, first);
    const std::string path = dataFile("sequence.gam");
    ASSERT_TRUE(fnWriteSavedGameFile(path, 60));
    TSavedGame read;
    std::string problem;
    EXPECT_TRUE(fnReadSavedGameFile(path, read, TSavedGameUpgrades::All, problem)) << problem;

    gFilaPiles.setLine(1, gFilaPiles.line(1) + first);
    ASSERT_TRUE(fnWriteSavedGameFile(path, 60));
    EXPECT_FALSE(fnReadSavedGameFile(path, read, TSavedGameUpgrades::All, problem));
}

// The selection of the select-to-play games lies on the first foundation as references to cards that
// lie on other piles too; elsewhere a card on two piles is a fault.
TEST_F(SavedGameTest, TheSelectionLineMayRepeatCards)
{
    TSavedGame game;
    game.GameId = 0;
    game.PileLines[kStockPileCount + kFoundationPileCount] = "0131";
    game.PileLines[kStockPileCount] = "0131";
    std::string problem;
    EXPECT_FALSE(fnValidateSavedGame(game, false, true, problem));
    EXPECT_TRUE(fnValidateSavedGame(game, true, true, problem)) << problem;
}
