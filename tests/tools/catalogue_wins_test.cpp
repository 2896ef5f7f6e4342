#include "model/cards_table.h"
#include "foundation/card_sizes.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "headless_catalogue_fixture.h"
#include "interaction/undo_redo.h"
#include "layouts/card_metrics.h"
#include "layouts/layout_input.h"
#include "layouts/layouts.h"
#include "model/catalogue.h"
#include "model/deal_order.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/score_caption.h"
#include "model/undo_snapshots.h"
#include "platform/message_box.h"
#include "play/commands/click_moves.h"
#include "play/commands/play_moves.h"
#include "play/deal/deal_types.h"
#include "play/moves/tableau_fill.h"
#include "play/session/headless_game.h"
#include "play/special/memory_games.h"
#include "rules/won_test.h"
#include "solve_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The recorded lines of the catalogue's games (data/catalogue/wins/*.txt: the game id and the 13-digit game
// number on the first line, then one move a line in the headless driver's syntax). Each is replayed through
// the engine from its deal: the deal holds the whole deck, the layout places every pile the game uses, every
// move is accepted, one undo after it gives back the table before it, and the game ends won. A scored game
// that cannot be won states its result on the first line instead: "ends" (the last move ends the game, not
// won), "stuck" (the last move leaves no move that changes the table: see anyActionChangesTable), and
// "score N" checks the score the game stores at its end.

namespace {

const std::filesystem::path kWinsFolder = std::filesystem::path(KESTROW_CATALOGUE_SOURCE_DIR) / "wins";

std::vector<std::string> winFiles()
{
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(kWinsFolder, error)) {
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct TWinningLine {
    int GameId = -1;
    std::string Number;
    bool EndsUnwon = false;
    bool Stuck = false;
    std::optional<int> FinalScore;
    std::vector<TPlayMove> Moves;
};

// The result words after the game number: "ends", "stuck" and "score N", in any order, each at most once.
bool readStatedResult(std::istringstream& head, TWinningLine& line)
{
    std::string word;
    while (head >> word) {
        int score = 0;
        if (word == "ends" && !line.EndsUnwon)
            line.EndsUnwon = true;
        else if (word == "stuck" && !line.Stuck)
            line.Stuck = true;
        else if (word == "score" && !line.FinalScore && head >> score)
            line.FinalScore = score;
        else
            return false;
    }
    return true;
}

// Reads a recorded line; a fault is reported as a test failure naming the line of the file.
bool readWinningLine(const std::string& file, TWinningLine& line)
{
    std::ifstream in(kWinsFolder / file);
    std::string text;
    if (!in || !std::getline(in, text)) {
        ADD_FAILURE() << file << ": cannot be read";
        return false;
    }
    std::istringstream head(text);
    if (!(head >> line.GameId >> line.Number) || !fnIsGameNumberText(line.Number)
        || line.Number.size() != static_cast<std::size_t>(kGameNumberDigits)) {
        ADD_FAILURE() << file << ": the first line is not a game id and a 13-digit game number: " << text;
        return false;
    }
    if (!readStatedResult(head, line)) {
        ADD_FAILURE() << file << ": the result after the game number is not \"ends\", \"stuck\" or \"score N\": " << text;
        return false;
    }
    for (int number = 2; std::getline(in, text); ++number) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.find_first_not_of(" \t") == std::string::npos)
            continue;
        TPlayMove move;
        std::string error;
        if (!fnParsePlayMove(text, move, error)) {
            ADD_FAILURE() << file << " line " << number << ": " << error;
            return false;
        }
        line.Moves.push_back(move);
    }
    return true;
}

// The snapshot of the table. The games played by selecting cards list the selection in the first
// foundation line while the cards stay where they lie, and an undo does not bring a selection back: that
// line is left out, and so is the line of a foundation not in play.
std::vector<std::string> tableLines()
{
    StringList lines;
    fnSnapshotTable(lines);
    std::vector<std::string> table = lines.lines();
    for (int i = 0; i < kFoundationPileCount; ++i) {
        if (i >= fnFoundationPilesInPlay())
            table[static_cast<std::size_t>(kStockPileCount + i)].clear();
    }
    if (fnFoundationOneIsSelection())
        table[kStockPileCount].clear();
    return table;
}

// The sequence game's record on reserve 1 names cards that lie on the tableau: they count once.
int cardsOnTable()
{
    std::vector<std::string> lines = tableLines();
    if (fnReserveOneIsRecord())
        lines[kSequenceRecordLine].clear();
    int cards = 0;
    for (const std::string& line : lines) {
        for (std::size_t at = 0; at + 4 <= line.size(); at += 4)
            cards += line.compare(at, 3, "000") != 0 ? 1 : 0;
    }
    return cards;
}

// Every pile the game uses gets a place, for every card size in a small, a middle and a large window.
void expectEveryPilePlaced(const std::string& what)
{
    const std::pair<int, int> windows[] = {{800, 600}, {1024, 768}, {1920, 1080}};
    for (const auto& [width, height] : windows) {
        const TLayoutInput game = fnGatherLayoutInput(fnHeadlessWindow(width, height));
        for (const TCardSize& size : kCardSizes) {
            TLayoutInput in = game;
            ASSERT_TRUE(fnApplyCardSizeToLayoutInput(in, size.Letter));
            const TLayoutResult result = C_TLayouts().BuildLayout(in);
            const std::string where = what + " card " + size.Letter + " window " + std::to_string(width);
            ASSERT_NE(result.Outcome, TLayoutOutcome::SpecialNotBuilt) << where;
            for (const TPileGroup group :
                {TPileGroup::Stock, TPileGroup::Foundation, TPileGroup::Tableau, TPileGroup::Reserve}) {
                for (int i = 0; i < TPilePositions::Capacity(group); ++i) {
                    if (!fnIsPileInUse(in, group, i))
                        continue;
                    EXPECT_TRUE(TPilePositions::IsPlaced(result.Positions.X(group, i))
                        && TPilePositions::IsPlaced(result.Positions.Y(group, i)))
                        << where << " group " << static_cast<int>(group) << " pile " << i;
                }
            }
        }
    }
}

// The search behind "stuck": every listed move and click, and in a game played by clicking, after a click
// that only chose cards, every click again, as long as the choices make a position not met before (a chain or
// a group is chosen card by card). Each position is packed and put back after its try, the choices of the
// selection games and the stock pass with it, so the game stands as it did. A search that runs out of tries
// counts as finding a move: it cannot say that none is left.
struct TStuckSearch {
    std::set<std::string> Seen;
    int TriesLeft = 50000;
};

bool anyActionChangesTable(TStuckSearch& search, bool followChoices)
{
    const std::string start = fnPackSolveTable();
    const std::int16_t pass = gMainGame->StockPass;
    const std::vector<std::string> table = tableLines();
    std::vector<TPlayMove> moves = fnListPlayMoves();
    for (TPlayMove& click : fnListClickMoves())
        moves.push_back(std::move(click));
    for (const TPlayMove& move : moves) {
        if (--search.TriesLeft < 0)
            return true;
        bool changes = false;
        if (fnApplyPlayMove(move)) {
            changes = tableLines() != table;
            if (!changes && followChoices) {
                std::string chosen = fnPackSolveTable();
                if (chosen != start && search.Seen.insert(std::move(chosen)).second)
                    changes = anyActionChangesTable(search, followChoices);
            }
        }
        fnRestoreSolveTable(start, fnPackSolveTable());
        gMainGame->StockPass = pass;
        if (changes)
            return true;
    }
    return false;
}

bool anyActionChangesTable(TStuckSearch& search)
{
    search.Seen.insert(fnPackSolveTable());
    return anyActionChangesTable(search, fnIsGamePlayedByClicks());
}

class CatalogueWins : public THeadlessCatalogueTest<::testing::TestWithParam<std::string>> { };

TEST_P(CatalogueWins, LineReplaysToAWin)
{
    TWinningLine line;
    ASSERT_TRUE(readWinningLine(GetParam(), line));
    ASSERT_FALSE(line.Moves.empty()) << GetParam();
    std::string reason;
    ASSERT_TRUE(fnDealGameHeadless(line.GameId, line.Number, reason)) << reason;
    const std::string what = GetParam() + " (game " + std::to_string(line.GameId) + ")";

    const int deck = gGameRules[Rule::CardCount];
    std::string problem;
    EXPECT_TRUE(fnCheckDeckInvariant(deck, 0, &problem)) << what << ": " << problem;
    // A deal that leaves cards of the deck out deals fewer; every move keeps the cards dealt.
    const int dealt = cardsOnTable();
    if (!fnDealLeavesCardsOut(gGameRules[Rule::DealType], gGameRules[Rule::GameId])) {
        EXPECT_EQ(dealt, fnStrippedDeckSize(deck, gGameRules[Rule::StrippedDeckMode])) << what;
    }
    expectEveryPilePlaced(what);
    // The moves consult the pile positions (a completed run goes to a foundation only while the foundation
    // has a place): they are those of a real window, not the unplaced ones of a table never laid out.
    fnLayOutHeadlessTable();

    fnSetFlag(kFlagGameInProgress, true);
    fnSetFlag(kFlagGameWon, false);
    fnSetFlag(kFlagGameEnded, false);
    // The clicks that chose the cards still selected. An undo drops the selection, also one that a
    // move like a stock click left pending, so they are made again after the move is.
    std::vector<TPlayMove> choices;
    for (std::size_t i = 0; i < line.Moves.size(); ++i) {
        const TPlayMove& move = line.Moves[i];
        const std::string step = what + " move " + std::to_string(i + 1) + " " + fnPlayMoveText(move);
        ASSERT_FALSE(fnGetFlag(kFlagGameWon)) << step << ": the game was won before the line ended";
        ASSERT_FALSE(fnGetFlag(kFlagGameEnded)) << step << ": the game ended before the line ended";
        const std::vector<std::string> before = tableLines();
        const std::string pending = fnFoundationOneIsSelection() ? gDestPiles.line(0) : std::string();
        const int steps = fnSnapshotStepCount(1);
        ASSERT_TRUE(fnApplyPlayMove(move)) << step << " is refused\n" << fnDumpTable();
        const std::vector<std::string> after = tableLines();
        ASSERT_EQ(cardsOnTable(), dealt) << step;
        if (i + 1 == line.Moves.size())
            break;
        // A click that only chose a card, or an operator pick that did not yet meet the target, leaves no
        // step to undo. A button press, like a click, is made again by the redo: the undo drops the
        // selection it sent off.
        const bool choice = move.Click || move.Pick || move.Button;
        const std::string selection = fnFoundationOneIsSelection() ? gDestPiles.line(0) : std::string();
        if (selection.empty())
            choices.clear();
        if (choice && fnSnapshotStepCount(1) == steps) {
            if (!selection.empty())
                choices.push_back(move);
            continue;
        }
        // One undo gives back the table before the move; the move made again gives the same table. A click
        // or a pick is made again by the redo, as the selection or the picks it completed are gone with the
        // undo, and the choices still pending are made again after it. A drag or a stock click is made again
        // with the selection it was first made with, put back as it was (its cards may have been chosen
        // while they lay on top, and a drag since may have covered them).
        fnUndoRedo(true);
        ASSERT_EQ(tableLines(), before) << step << ": undo does not restore the table";
        if (choice) {
            fnUndoRedo(false);
            for (const TPlayMove& chosen : choices)
                ASSERT_TRUE(fnApplyPlayMove(chosen)) << step << ": a choice is refused after its undo";
        } else {
            if (!pending.empty())
                gDestPiles.setLine(0, pending);
            ASSERT_TRUE(fnApplyPlayMove(move)) << step << " is refused after its undo";
        }
        ASSERT_EQ(tableLines(), after) << step << ": the move made again differs";
        if (!choices.empty()) {
            ASSERT_EQ(gDestPiles.line(0), selection) << step << ": the choices made again differ";
        }
    }
    if (line.FinalScore) {
        EXPECT_EQ(fnReadStoredScore(), *line.FinalScore) << what << ": the final score";
    }
    if (line.EndsUnwon) {
        EXPECT_TRUE(fnGetFlag(kFlagGameEnded)) << what << " is not over\n" << fnDumpTable();
        EXPECT_FALSE(fnIsGameWon()) << what;
        return;
    }
    if (line.Stuck) {
        EXPECT_FALSE(fnGetFlag(kFlagGameWon) || fnIsGameWon()) << what;
        TStuckSearch search;
        EXPECT_FALSE(anyActionChangesTable(search))
            << what << " still has a move\n" << fnDumpTable();
        return;
    }
    EXPECT_TRUE(fnGetFlag(kFlagGameWon) || fnIsGameWon()) << what << " is not won\n" << fnDumpTable();
    EXPECT_TRUE(fnIsGameWon()) << what;
}

// The check behind "stuck" sees the moves of a fresh deal: drags, the stock, pairs chosen by two clicks and
// a chain across the grid chosen card by card.
class CatalogueStuckCheck : public THeadlessCatalogueTest<::testing::Test> { };

TEST_F(CatalogueStuckCheck, FreshDealsStillHaveMoves)
{
    // Grid Chain's deal of its recorded line, which starts with a chain.
    const std::pair<int, const char*> deals[]
        = {{0, "1234567890123"}, {4, "1234567890123"}, {33, "5000000001660"}, {37, "1234567890123"}};
    for (const auto& [game, number] : deals) {
        std::string reason;
        ASSERT_TRUE(fnDealGameHeadless(game, number, reason)) << reason;
        fnLayOutHeadlessTable();
        fnSetFlag(kFlagGameInProgress, true);
        const std::vector<std::string> before = tableLines();
        TStuckSearch search;
        EXPECT_TRUE(anyActionChangesTable(search)) << "game " << game;
        EXPECT_GE(search.TriesLeft, 0) << "game " << game << ": the search ran out before it found a move";
        EXPECT_EQ(tableLines(), before) << "game " << game << ": the check left the table changed";
    }
}

std::string testName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name;
    for (const char c : std::filesystem::path(info.param).stem().string())
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Recorded, CatalogueWins, ::testing::ValuesIn(winFiles()), testName);

// The folder is found and holds lines: an empty list would pass the replay test without replaying one.
TEST(CatalogueWinsFolder, HoldsLines)
{
    EXPECT_FALSE(winFiles().empty()) << kWinsFolder;
}

} // namespace
