#include "model/cards_table.h"
#include "foundation/catalogue_check.h"
#include "foundation/files.h"
#include "foundation/scramblers.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/catalogue.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/undo_snapshots.h"
#include "platform/message_box.h"
#include "play/session/headless_game.h"
#include "support/build_folder.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TPlayResult {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

TPlayResult runPlay(const std::vector<std::string>& arguments)
{
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    QProcess process;
    process.start(QString::fromStdString(fnBuildProgramFolder() + "kestrow-play"), list);
    TPlayResult result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "kestrow-play did not run to its end: " << process.errorString().toStdString();
        return result;
    }
    result.ExitCode = process.exitCode();
    result.Out = process.readAllStandardOutput().toStdString();
    result.Err = process.readAllStandardError().toStdString();
    return result;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string upperCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::vector<std::string> wordsOf(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Klondike, game 0, dealt from the default number 1234567890123.
constexpr const char* kKlondikeGolden
    = "Mazzo: 5h ad 2c jc 9c 6h 2h 4s 3h as td 8c 9d 5d 7d 7s 6s 2d qh qc ah 5s 3s 4d\n"
      "Fila1: 8D\n"
      "Fila2: jh KS\n"
      "Fila3: kd 7c TS\n"
      "Fila4: js 9h 6d KH\n"
      "Fila5: kc 2s 4c qs AC\n"
      "Fila6: 3d 5c tc 8h 9s 3C\n"
      "Fila7: 6c 8s 7h th jd 4h QD\n";

constexpr const char* kKlondikeOrderGolden
    = "005 014 028 037 035 006 002 043 003 040 023 034 022 018 020 046 045 015 012 038 001 044 042 017 021 "
      "011 052 026 033 049 050 009 019 013 039 041 030 051 027 016 031 036 008 048 029 032 047 007 010 024 "
      "004 025\n";

TEST(KestrowPlay, KlondikeDealIsStable)
{
    const TPlayResult byId = runPlay({"--game", "0"});
    EXPECT_EQ(byId.ExitCode, 0) << byId.Err;
    EXPECT_EQ(byId.Out, kKlondikeGolden);
    EXPECT_EQ(byId.Err, "");

    // The name is found without regard to case, and the default number is the one spelt out.
    const TPlayResult byName = runPlay({"--name", "KLONDIKE", "--number", "1234567890123"});
    EXPECT_EQ(byName.ExitCode, 0) << byName.Err;
    EXPECT_EQ(byName.Out, kKlondikeGolden);

    const TPlayResult order = runPlay({"--game", "0", "--order"});
    EXPECT_EQ(order.ExitCode, 0) << order.Err;
    EXPECT_EQ(order.Out, kKlondikeOrderGolden);
}

// Every Klondike deal: 24 cards face down on the stock, tableau pile n with n cards of which only the
// top one is face up, and the 52 cards of the deck each once. A short number is the same number
// zero-filled to 13 digits.
TEST(KestrowPlay, KlondikeDealsHaveKlondikeShape)
{
    for (const std::string number : {"0", "9999999999999", "5550001234567"}) {
        SCOPED_TRACE("number " + number);
        const TPlayResult result = runPlay({"--game", "0", "--number", number});
        ASSERT_EQ(result.ExitCode, 0) << result.Err;
        std::map<std::string, std::vector<std::string>> piles;
        for (const std::string& line : linesOf(result.Out)) {
            const auto colon = line.find(": ");
            ASSERT_NE(colon, std::string::npos) << line;
            piles[line.substr(0, colon)] = wordsOf(line.substr(colon + 2));
        }
        ASSERT_EQ(piles.size(), 8u);
        std::set<std::string> cards;
        const auto isFaceDown = [](const std::string& card) { return std::islower(card[1]) != 0; };
        ASSERT_EQ(piles["Mazzo"].size(), 24u);
        for (const std::string& card : piles["Mazzo"]) {
            EXPECT_TRUE(isFaceDown(card)) << card;
            cards.insert(upperCase(card));
        }
        for (std::size_t n = 1; n <= 7; ++n) {
            const std::vector<std::string>& pile = piles["Fila" + std::to_string(n)];
            ASSERT_EQ(pile.size(), n);
            for (std::size_t k = 0; k < n; ++k) {
                EXPECT_EQ(isFaceDown(pile[k]), k + 1 < n) << "Fila" << n << " " << pile[k];
                cards.insert(upperCase(pile[k]));
            }
        }
        EXPECT_EQ(cards.size(), 52u);
    }
    EXPECT_EQ(runPlay({"--game", "0", "--number", "7"}).Out,
        runPlay({"--game", "0", "--number", "0000000000007"}).Out);
}

TEST(KestrowPlay, SnapshotHasOneLinePerPile)
{
    const TPlayResult result = runPlay({"--game", "0", "--snapshot"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    const std::vector<std::string> lines = linesOf(result.Out);
    ASSERT_EQ(lines.size(), 75u);
    // The three stock-group piles, the 16 foundations, then the tableau from index 19: four characters
    // per card, the face flag last. The stock's bottom card is the five of hearts, face down; Fila1 holds the
    // eight of diamonds, face up.
    EXPECT_EQ(lines[0].size(), 24u * 4);
    EXPECT_EQ(lines[0].substr(0, 4), "0050");
    EXPECT_EQ(lines[19], "0211");
    for (std::size_t n = 1; n <= 7; ++n)
        EXPECT_EQ(lines[18 + n].size(), 4 * n);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); }), 8);
}

TEST(KestrowPlay, ListNamesTheCatalogueGames)
{
    const TPlayResult result = runPlay({"--list"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    const std::vector<std::string> lines = linesOf(result.Out);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "0\t5\tKlondike"), lines.end()) << result.Out;
    // A game given with --list is checked all the same.
    EXPECT_EQ(runPlay({"--game", "0", "--list"}).Out, result.Out);
}

TEST(KestrowPlay, BadCommandLinesAndUnknownGamesFail)
{
    struct TCase {
        std::vector<std::string> Arguments;
        int ExitCode;
        std::string Message;
    };
    const std::vector<TCase> cases = {
        {{}, 2, "name the game"},
        {{"--game"}, 2, "--game needs a value"},
        {{"--game", "abc"}, 2, "\"abc\" is not a game id"},
        {{"--game", "-1"}, 2, "is not a game id"},
        {{"--game", "0", "--name", "Klondike"}, 2, "give the game once"},
        {{"--game", "0", "--number", "12345678901234"}, 2, "is not a game number"},
        {{"--game", "0", "--number", "12x"}, 2, "is not a game number"},
        {{"--game", "0", "--order", "--snapshot"}, 2, "only one of"},
        {{"--game", "0", "--dir", "a", "--dir", "b"}, 2, "--dir is given twice"},
        {{"--deal"}, 2, "unknown option \"--deal\""},
        {{"--game", "999"}, 1, "game 999 is not in the game catalogue"},
        {{"--game", "999", "--list"}, 1, "game 999 is not in the game catalogue"},
        {{"--name", "No Such Game"}, 1, "no game of the catalogue is named \"No Such Game\""},
    };
    for (const TCase& c : cases) {
        const TPlayResult result = runPlay(c.Arguments);
        EXPECT_EQ(result.ExitCode, c.ExitCode) << c.Message;
        EXPECT_NE(result.Err.find(c.Message), std::string::npos) << result.Err;
        EXPECT_EQ(result.Out, "") << c.Message;
    }
}

// A catalogue of our own in a temporary program folder: a plain game, one with a deal type of its own
// and one whose deck the deal cannot make.
class KestrowPlayFixtureCatalogue : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    std::string path() const { return folder.path().toStdString(); }

    // Three games of 52 cards on four tableau piles of 13, the top card up: a plain one, one with a deal
    // type that has steps of its own, and one whose deck the deal order cannot make. `damageRow` writes
    // a cell that is not a number into that row.
    void writeCatalogue(int damageRow = 0)
    {
        const std::vector<std::pair<std::string, std::map<int, int>>> games = {
            {"005 001 00Plain Fours", {{57, 1}}},
            {"005 002 00Own Steps", {{57, 2}, {36, 1}}},
            {"005 003 00Odd Deck", {{57, 3}, {390, 60}}},
        };
        StringList file;
        file.append("[Sect1]");
        for (const auto& game : games)
            file.append(fnScrambleShift(game.first));
        file.append("[Sect2]");
        for (int row = 1; row <= 522; ++row) {
            std::string line = fnZeroPad(row, 4) + std::string(12, ' ');
            for (std::size_t c = 0; c < games.size(); ++c) {
                std::map<int, int> values = {{390, 52}, {387, 4}};
                for (int q = 0; q < 4; ++q) {
                    values[394 + q] = 13;
                    values[434 + q] = 1;
                }
                for (const auto& [r, v] : games[c].second)
                    values[r] = v;
                const std::string cell = row == damageRow ? "x" : std::to_string(values[row]);
                line += fnScrambleShift(fnPadRight(cell, 10)) + (c + 1 < games.size() ? " " : "");
            }
            file.append(line);
        }
        fnAppendCatalogueCheck(file);
        ASSERT_TRUE(file.saveToFile(folder.path() + "/GAMES.DAT"));
    }

    QTemporaryDir folder;
};

TEST_F(KestrowPlayFixtureCatalogue, GamesThatCannotBeDealtFail)
{
    writeCatalogue();
    const TPlayResult plain = runPlay({"--dir", path(), "--game", "1"});
    EXPECT_EQ(plain.ExitCode, 0) << plain.Err;
    EXPECT_EQ(linesOf(plain.Out).size(), 4u) << plain.Out;

    // A deal type with steps of its own deals too: the kings at the bottom of the piles go under the
    // stock.
    const TPlayResult ownSteps = runPlay({"--dir", path(), "--name", "Own Steps"});
    EXPECT_EQ(ownSteps.ExitCode, 0) << ownSteps.Err;
    EXPECT_NE(ownSteps.Out.find("Fila1: "), std::string::npos) << ownSteps.Out;

    // The deal order's own message is printed, and a deal that needed one is no deal.
    for (const std::string output : {"--snapshot", "--order"}) {
        const TPlayResult odd = runPlay({"--dir", path(), "--game", "3", output});
        EXPECT_EQ(odd.ExitCode, 1) << output;
        EXPECT_NE(odd.Err.find("Error 01 - fnGameNumberCardsArray"), std::string::npos) << odd.Err;
        EXPECT_EQ(odd.Out, "") << output;
    }
}

TEST_F(KestrowPlayFixtureCatalogue, MissingOrDamagedCatalogueFails)
{
    const TPlayResult missing = runPlay({"--dir", path(), "--list"});
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_NE(missing.Err.find("Cannot find file:"), std::string::npos) << missing.Err;
    EXPECT_NE(missing.Err.find("GAMES.DAT"), std::string::npos) << missing.Err;

    writeCatalogue(200);
    const TPlayResult damaged = runPlay({"--dir", path(), "--game", "1"});
    EXPECT_EQ(damaged.ExitCode, 1);
    EXPECT_NE(damaged.Err.find("Error in reading the file: games.dat"), std::string::npos) << damaged.Err;
    EXPECT_NE(damaged.Err.find("the rules of game 1 cannot be read"), std::string::npos) << damaged.Err;
    EXPECT_EQ(damaged.Out, "");
}

// In one process, a deal does not depend on what was dealt before it: the same game and number give the
// same table, face flags included, after another game has been played on the same objects.
TEST(HeadlessGame, DealDoesNotDependOnEarlierDeals)
{
    const TScopedMessageRecorder messages;
    fnSetProgramFolder(fnBuildProgramFolder());
    fnInitSettings(true);
    fnFillCardsTable(gCardsTable);
    gMainGame = std::make_unique<TMainGame>();
    ASSERT_TRUE(fnBuildCatalogueRows());

    std::string reason;
    StringList first;
    ASSERT_TRUE(fnDealGameHeadless(0, "1234567890123", reason)) << reason;
    fnSnapshotTable(first);
    ASSERT_TRUE(fnDealGameHeadless(13, "42", reason)) << reason;
    StringList again;
    ASSERT_TRUE(fnDealGameHeadless(0, "1234567890123", reason)) << reason;
    fnSnapshotTable(again);
    EXPECT_EQ(again.lines(), first.lines());
    EXPECT_EQ(fnGetSetting(TSettingsStore::GameNumber), "1234567890123");

    EXPECT_FALSE(fnDealGameHeadless(0, "", reason));
    EXPECT_EQ(reason, "\"\" is not a game number (1 to 13 digits)");
    EXPECT_FALSE(fnDealGameHeadless(999, "1", reason));
    EXPECT_EQ(reason, "game 999 is not in the game catalogue");
    EXPECT_TRUE(messages.Messages().empty());

    gMainGame.reset();
    fnClearPileLists();
    gGameRules.Clear();
    fnSetProgramFolder("");
}

} // namespace

namespace {

// Runs the driver with the moves on its standard input.
TPlayResult runPlayWithMoves(const std::vector<std::string>& arguments, const std::string& moves)
{
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    QProcess process;
    process.start(QString::fromStdString(fnBuildProgramFolder() + "kestrow-play"), list);
    process.write(moves.data(), static_cast<qint64>(moves.size()));
    process.closeWriteChannel();
    TPlayResult result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "kestrow-play did not run to its end";
        return result;
    }
    result.ExitCode = process.exitCode();
    result.Out = process.readAllStandardOutput().toStdString();
    result.Err = process.readAllStandardError().toStdString();
    return result;
}

TEST(KestrowPlayMoves, AnswersEachLineThenPrintsTheTableAndTheCounters)
{
    const TPlayResult result = runPlayWithMoves(
        {"--game", "0", "--play"}, "stock\r\nFila1 -> Dest1\nnot a move\nFila9 -> Fila1\n\nstock\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    const std::vector<std::string> lines = linesOf(result.Out);
    ASSERT_GE(lines.size(), 9U);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
        (std::vector<std::string> {"ok", "refused", "refused", "refused", "ok"}));
    EXPECT_EQ(lines[5].rfind("Mazzo: ", 0), 0U);
    EXPECT_EQ(lines[lines.size() - 3], "score: 0");
    EXPECT_EQ(lines[lines.size() - 2], "moves: 2");
    EXPECT_EQ(lines.back(), "won: no");
    EXPECT_NE(result.Err.find("not a move"), std::string::npos) << result.Err;
}

// Golf's last discard wins the game inside the move that makes it: the driver still reports the win.
TEST(KestrowPlayMoves, ARecordedWinIsReportedWon)
{
    std::ifstream in(std::string(KESTROW_CATALOGUE_SOURCE_DIR) + "/wins/Golf.txt");
    std::string id;
    std::string number;
    ASSERT_TRUE(in >> id >> number);
    const std::string moves((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const TPlayResult result = runPlayWithMoves({"--game", id, "--number", number, "--play"}, moves);
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out.find("refused"), std::string::npos) << result.Out;
    EXPECT_EQ(linesOf(result.Out).back(), "won: yes");
}

TEST(KestrowPlayMoves, AutoplayNeedsPlay)
{
    EXPECT_EQ(runPlay({"--game", "0", "--autoplay"}).ExitCode, 2);
}

} // namespace

// A rules row of our own in a catalogue source file, dealt by the driver: deal type 22 lays the cards
// but the aces in four rows of twelve, with a gap before the seventh card.
TEST(KestrowPlay, DealsARowOfACatalogueSourceFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string source = folder.path().toStdString() + "/rows.games";
    StringList lines;
    for (const char* line : {"[game Rows With A Gap]", "base = Standard", "id = 900", "type = 9",
             "stock_group_count = 1", "foundation_count = 4", "tableau_count = 4", "deal_type = 22",
             "tableau_fan_style = 4", "tableau_layout = 1", "tableau_layout_row = 2", "foundation_layout = 7",
             "foundation_layout_row = 1", "card_size_class = 1"})
        lines.append(line);
    ASSERT_TRUE(lines.saveToFile(QString::fromStdString(source)));

    const TPlayResult result = runPlay({"--source", source, "--game", "900"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    const std::vector<std::string> piles = linesOf(result.Out);
    ASSERT_EQ(piles.size(), 4u) << result.Out;
    for (const std::string& pile : piles) {
        EXPECT_EQ(pile.substr(0, 7), "Fila" + pile.substr(4, 1) + ": ") << pile;
        // Twelve face-up cards and the gap: six cards, "..", six cards.
        EXPECT_EQ(pile.size(), 7 + 13 * 3 - 1) << pile;
        EXPECT_EQ(pile.substr(7 + 6 * 3, 2), "..") << pile;
        EXPECT_EQ(pile.find_first_of("abcdefghijklmnopqrstuvwxyz", 7), std::string::npos) << pile;
    }

    const TPlayResult both
        = runPlay({"--source", source, "--dir", folder.path().toStdString(), "--game", "900"});
    EXPECT_EQ(both.ExitCode, 2);
    EXPECT_NE(both.Err.find("give the catalogue once"), std::string::npos) << both.Err;
    const TPlayResult missing = runPlay({"--source", source + ".none", "--game", "900"});
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_EQ(missing.Out, "");
}
