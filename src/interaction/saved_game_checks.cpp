/*
 * Loads a saved-game file into a record and decides whether that record may be used.
 * fnReadSavedGameFile parses the file, finds whose rules apply to its game id, then checks the
 * record's form, its cards against the deck and its cards against the piles. That order is needed:
 * the deck and pile checks turn digits into codes and index the undo stacks without testing either
 * again. Table and undo steps both become pictures, lists of views into the record's own strings,
 * so the same helpers serve both. The first fault ends the chain.
 */
#include "model/game_families.h"
#include "interaction/saved_game_file.h"
#include "model/game_ids.h"

#include "foundation/card_codes.h"
#include "foundation/file_size_caps.h"
#include "foundation/rule_parameters.h"
#include "foundation/text_routines.h"
#include "model/catalogue.h"
#include "model/main_game.h"
#include "platform/file_lookup.h"
#include "play/deal/deal_types.h"
#include "play/special/memory_games.h"

#include <algorithm>
#include <set>

// The checks a saved game passes before anything of the running game is touched.

namespace {

// The highest card code (the fourth joker).
constexpr int kHighestCardCode = 212;

// Checks the card slots of one snapshot line and adds its cards to `seen`; false with the fault named.
bool checkSnapshotLine(std::string_view line, bool countCards, std::set<int>& seen, std::string& problem)
{
    // A slot is three digits of card code and one face flag: "0451" is card 45 with flag 1. Past
    // this test the loop can read line[k + 3] without a bound check. An empty line passes as an
    // empty pile.
    if (line.size() % 4 != 0) {
        problem = "a pile line is not made of whole card slots";
        return false;
    }
    // No pile of any game holds more places than the largest deck has cards; a line of thousands of
    // empty places would only cost the table its memory.
    if (line.size() / 4 > static_cast<std::size_t>(kHighestCardCode)) {
        problem = "a pile holds " + std::to_string(line.size() / 4) + " places, more than any game's deck";
        return false;
    }
    for (std::size_t k = 0; k < line.size(); k += 4) {
        const std::string_view code = line.substr(k, 3);
        const char face = line[k + 3];
        if (!std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            problem = "a card code is not a number";
            return false;
        }
        const int card = (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
        if (card > kHighestCardCode) {
            problem = "card code " + std::string(code) + " does not exist";
            return false;
        }
        if (face != '0' && face != '1') {
            problem = "a card has no valid face flag";
            return false;
        }
        // Code 0 is an empty place and may repeat. The insert stands last, so with countCards
        // false a line neither adds to `seen` nor fails for a repeated card.
        if (card != 0 && countCards && !seen.insert(card).second) {
            problem = "card " + std::string(code) + " lies twice on the table";
            return false;
        }
    }
    return true;
}

// Checks one table picture: the pile lines in table order.
bool checkTable(
    const std::vector<std::string_view>& pileLines, bool selectionInFirstFoundation, std::string& problem)
{
    // One set for all lines of the picture finds a card that lies on two different piles. It
    // starts empty for each picture, since the same cards turn up again in the undo steps.
    std::set<int> seen;
    for (std::size_t i = 0; i < pileLines.size(); ++i) {
        // Foundations follow the stock group, so index kStockPileCount is the first foundation's
        // line. Its codes and flags are still checked; only the search for doubled cards is off.
        const bool selectionLine = selectionInFirstFoundation && i == kStockPileCount;
        if (!checkSnapshotLine(pileLines[i], !selectionLine, seen, problem))
            return false;
    }
    return true;
}

// Jokers that take places of their own in the deal; other switch values let them displace cards.
constexpr int kJokersAdded = 1;

// The cards of one table picture (codes other than 0, already checked), sorted.
std::vector<int> cardsOf(const std::vector<std::string_view>& pileLines, bool selectionInFirstFoundation)
{
    std::vector<int> cards;
    for (std::size_t i = 0; i < pileLines.size(); ++i) {
        if (selectionInFirstFoundation && i == kStockPileCount)
            continue;
        const std::string_view line = pileLines[i];
        for (std::size_t k = 0; k + 4 <= line.size(); k += 4) {
            const int card = (line[k] - '0') * 100 + (line[k + 1] - '0') * 10 + (line[k + 2] - '0');
            if (card != 0)
                cards.push_back(card);
        }
    }
    // Sorting drops the pile order, so two pictures with the same cards on different piles compare
    // equal.
    std::sort(cards.begin(), cards.end());
    return cards;
}

bool inDeck(int card, const TSavedGameDeck& deck)
{
    return (card >= 1 && card <= deck.CardCount)
        || (card >= kFirstJokerCode && card < kFirstJokerCode + deck.Jokers);
}

// The table picture of one undo step: its lines of the four stacks, in table order.
std::vector<std::string_view> undoStepPicture(const TSavedGame& game, int step)
{
    const std::array<const StringList*, 4> stacks {
        &game.UndoStock, &game.UndoFoundations, &game.UndoTableau, &game.UndoReserves};
    std::vector<std::string_view> picture;
    for (std::size_t s = 0; s < stacks.size(); ++s)
        for (int k = 0; k < kSavedGameStepLines[s]; ++k)
            picture.emplace_back(stacks[s]->at(step * kSavedGameStepLines[s] + k));
    return picture;
}

// Blanks reserve 1 in the table and in every undo step.
void withoutSequenceRecord(TSavedGame& game)
{
    game.PileLines[kSequenceRecordLine].clear();
    // Visits the first reserve line of each step: 0, 16, 32 and so on. Whole steps have not been
    // tested yet when this runs, so the index is bounded by the line count.
    for (int step = 0; step * kReservePileCount < game.UndoReserves.count(); ++step)
        game.UndoReserves.set(step * kReservePileCount, std::string());
}

// The record's codes and face flags, in the table and every undo step.
bool checkSequenceRecords(const TSavedGame& game, std::string& problem)
{
    std::set<int> seen;
    if (!checkSnapshotLine(game.PileLines[kSequenceRecordLine], false, seen, problem))
        return false;
    for (int step = 0; step * kReservePileCount < game.UndoReserves.count(); ++step) {
        if (!checkSnapshotLine(game.UndoReserves.at(step * kReservePileCount), false, seen, problem))
            return false;
    }
    return true;
}

// The names of the four pile kinds in a problem text, in table order.
constexpr std::array<const char*, 4> kPileKindNames {"stock", "foundation", "tableau", "reserve"};

// Names the first pile of the picture that holds a card the game has no pile for.
bool checkPilesFit(const std::vector<std::string_view>& pileLines, const TSavedGameTable& table,
    bool selectionInFirstFoundation, std::string& problem)
{
    // These counts, kPileKindNames and kSavedGameStepLines share one order of pile kinds and must
    // change together.
    const std::array<int, 4> counts {table.StockGroup, table.Foundations, table.Tableau, table.Reserves};
    std::size_t line = 0;
    for (std::size_t kind = 0; kind < counts.size(); ++kind) {
        for (int pile = 0; pile < kSavedGameStepLines[kind]; ++pile, ++line) {
            // With one stock-group pile and a fifth group, stock places 0 and 2 exist but place 1
            // does not, so comparing with the count alone would refuse the fifth group's cards.
            const bool exists
                = pile < counts[kind] || (kind == 0 && pile == kFifthGroupPile && table.FifthGroup);
            const bool selectionLine = selectionInFirstFoundation && line == kStockPileCount;
            // The bound test must stand before pileLines[line]. A line with only empty places
            // yields no cards and passes even where the game has no pile.
            if (exists || selectionLine || line >= pileLines.size()
                || cardsOf({pileLines[line]}, false).empty())
                continue;
            problem = std::string(kPileKindNames[kind]) + " pile " + std::to_string(pile + 1)
                + " holds cards, but the game has " + std::to_string(counts[kind]) + " "
                + kPileKindNames[kind] + " piles";
            return false;
        }
    }
    return true;
}

} // namespace

TSavedGameTable fnSavedGameTable(int rulesId)
{
    std::array<int, 9> rows {Rule::StockGroupCount, Rule::FoundationCount, Rule::TableauCount,
        Rule::ReserveCount, Rule::FifthGroupCount, -1, -1, -1, -1};
    std::array<int, 9> values {};
    fnReadGameParameters(rulesId, rows, values);
    // One unread count is enough to give up: the default result has Known false, and
    // fnCheckSavedGamePiles then accepts the record instead of judging it by a wrong count.
    if (std::any_of(values.begin(), values.begin() + 5, [](int v) { return v == kParameterNotRead; }))
        return {};
    TSavedGameTable table;
    table.Known = true;
    table.StockGroup = values[0];
    table.Foundations = values[1];
    table.Tableau = values[2];
    table.Reserves = values[3];
    table.FifthGroup = values[4] > 0;
    return table;
}

bool fnCheckSavedGamePiles(const TSavedGame& game, const TSavedGameTable& table,
    bool selectionInFirstFoundation, std::string& problem)
{
    if (!table.Known)
        return true;
    const std::vector<std::string_view> picture(game.PileLines.begin(), game.PileLines.end());
    if (!checkPilesFit(picture, table, selectionInFirstFoundation, problem))
        return false;
    const int steps = game.UndoStock.count() / kSavedGameStepLines[0];
    for (int step = 0; step < steps; ++step) {
        if (!checkPilesFit(undoStepPicture(game, step), table, selectionInFirstFoundation, problem)) {
            problem = "undo step " + std::to_string(step + 1) + ": " + problem;
            return false;
        }
    }
    return true;
}

TSavedGameDeck fnSavedGameDeck(int rulesId)
{
    std::array<int, 9> rows {Rule::CardCount, Rule::JokersEnabled, Rule::JokerCount, Rule::StrippedDeckMode,
        Rule::DealType, Rule::GameId, -1, -1, -1};
    std::array<int, 9> values {};
    fnReadGameParameters(rulesId, rows, values);
    if (std::any_of(values.begin(), values.begin() + 6, [](int v) { return v == kParameterNotRead; }))
        return {};
    TSavedGameDeck deck;
    deck.CardCount = std::max(0, values[0]);
    // The switch outranks the count: with JokersEnabled 0, a JokerCount of 2 still gives no
    // jokers. The clamp keeps the range in inDeck within the kJokerCodeCount joker codes.
    deck.Jokers = values[1] != 0 ? std::clamp(values[2], 0, kJokerCodeCount) : 0;
    // Only a whole deck is held to its exact size later. A deal that leaves cards out must not
    // count as whole, or its saved games would be refused.
    deck.Whole = values[3] == 0 && (values[1] == 0 || values[1] == kJokersAdded)
        && !fnDealLeavesCardsOut(values[4], values[5]);
    return deck;
}

bool fnCheckSavedGameDeck(
    const TSavedGame& game, const TSavedGameDeck& deck, bool selectionInFirstFoundation, std::string& problem)
{
    if (deck.CardCount <= 0)
        return true;
    const std::vector<std::string_view> table(game.PileLines.begin(), game.PileLines.end());
    const std::vector<int> cards = cardsOf(table, selectionInFirstFoundation);
    for (int card : cards) {
        if (!inDeck(card, deck)) {
            problem = "card " + fnZeroPad(card, 3) + " is not a card of the game's deck";
            return false;
        }
    }
    const std::size_t deckSize = static_cast<std::size_t>(deck.CardCount + deck.Jokers);
    // With no card doubled and each one in the deck, equal numbers prove that none is missing: 52
    // cards and 2 jokers need 54 on the table.
    if (deck.Whole && cards.size() != deckSize) {
        problem = "the table holds " + std::to_string(cards.size()) + " of the " + std::to_string(deckSize)
            + " cards of the game's deck";
        return false;
    }
    const int steps = game.UndoStock.count() / kSavedGameStepLines[0];
    for (int step = 0; step < steps; ++step) {
        // The table's cards have already passed inDeck, so a step with an equal list needs no deck
        // test of its own.
        if (cardsOf(undoStepPicture(game, step), selectionInFirstFoundation) != cards) {
            problem = "undo step " + std::to_string(step + 1) + " does not hold the cards of the table";
            return false;
        }
    }
    return true;
}

bool fnValidateSavedGame(
    const TSavedGame& game, bool selectionInFirstFoundation, bool knownGame, std::string& problem)
{
    if (!knownGame) {
        problem = "game " + std::to_string(game.GameId) + " is not one of the program's games";
        return false;
    }
    std::vector<std::string_view> table(game.PileLines.begin(), game.PileLines.end());
    if (!checkTable(table, selectionInFirstFoundation, problem))
        return false;

    const std::array<const StringList*, 4> stacks {
        &game.UndoStock, &game.UndoFoundations, &game.UndoTableau, &game.UndoReserves};
    // The division rounds down and the comparison below catches the remainder: at 3 stock lines
    // per step, 7 lines give 2 steps, and 2 * 3 is not 7. Four empty stacks make 0 steps, which is
    // valid.
    const int steps = game.UndoStock.count() / kSavedGameStepLines[0];
    for (std::size_t s = 0; s < stacks.size(); ++s) {
        if (stacks[s]->count() != steps * kSavedGameStepLines[s]) {
            problem = "the undo history is not made of whole steps";
            return false;
        }
    }
    for (int step = 0; step < steps; ++step) {
        if (!checkTable(undoStepPicture(game, step), selectionInFirstFoundation, problem)) {
            problem = "undo step " + std::to_string(step + 1) + ": " + problem;
            return false;
        }
    }

    const std::string& log = game.UndoLog;
    // The loop below closes a group at each comma, so text after the last comma would go unseen
    // without this test. An empty log passes and has no groups.
    if (!log.empty() && log.back() != ',') {
        problem = "the undo log is not ended by a comma";
        return false;
    }
    int groups = 0;
    std::size_t start = 0;
    for (std::size_t comma = log.find(','); comma != std::string::npos; comma = log.find(',', start)) {
        const std::string_view group = std::string_view(log).substr(start, comma - start);
        // Three digits make one event code: "012045,013," holds a group of two codes and a group
        // of one. An empty group passes and is counted like the others.
        if (group.size() % 3 != 0
            || !std::all_of(group.begin(), group.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            problem = "the undo log holds a group that is not made of event codes";
            return false;
        }
        ++groups;
        start = comma + 1;
    }
    if (groups != steps) {
        problem = "the undo log has " + std::to_string(groups) + " groups for " + std::to_string(steps)
            + " undo steps";
        return false;
    }
    return true;
}

bool fnReadSavedGameFile(
    const std::string& path, TSavedGame& game, TSavedGameUpgrades steps, std::string& problem)
{
    StringList lines;
    QString error;
    if (!lines.loadFromFile(fnResolvePath(path), kSavedGameFileCap, &error)) {
        problem = error.toStdString();
        return false;
    }
    // The caller's record is overwritten here, before the checks, so after a false result it may
    // hold refused data.
    if (!fnParseSavedGame(std::move(lines), game, steps, problem))
        return false;

    // The selection of the select-to-play games lies on the first foundation as references to cards
    // of other piles; those cards count once.
    int rulesId = game.GameId;
    int baseId = -1;
    std::string overrides;
    bool known = gMainGame && gMainGame->CatalogueIndex(game.GameId) >= 0;
    if (gMainGame && !known && game.GameId >= kFirstCustomGameId
        && gMainGame->GetCustomGame(game.GameId, baseId, overrides)) {
        // A customized game is judged by the rules of its base game, so the later lookups go by
        // baseId. It counts as known only when that base is in the catalogue.
        known = gMainGame->CatalogueIndex(baseId) >= 0;
        rulesId = baseId;
    }
    bool selection = false;
    int keyedId = rulesId;
    if (known) {
        std::array<int, 9> rows {Rule::SelectionGroupSum, Rule::GameId, -1, -1, -1, -1, -1, -1, -1};
        std::array<int, 9> values {};
        fnReadGameParameters(rulesId, rows, values);
        // The id held in the rules may differ from the id they were looked up by. The family and
        // AceToKing tests use the one in the rules and fall back on rulesId when it was not read.
        keyedId = values[1] == kParameterNotRead ? rulesId : values[1];
        selection = (values[0] != 0 && values[0] != kParameterNotRead)
            || fnIsGameInFamily(TGameFamily::FoundationSelection, keyedId);
    }
    if (keyedId == GameId::AceToKing) {
        // The sequence game's record on reserve 1 names cards that lie on the tableau: the cards are
        // checked without it, the record only for its codes.
        TSavedGame cards = game;
        // Only the copy is blanked, so the caller's record keeps the sequence record.
        withoutSequenceRecord(cards);
        return checkSequenceRecords(game, problem) && fnValidateSavedGame(cards, selection, known, problem)
            && fnCheckSavedGameDeck(cards, fnSavedGameDeck(rulesId), selection, problem)
            && fnCheckSavedGamePiles(cards, fnSavedGameTable(rulesId), selection, problem);
    }
    // fnValidateSavedGame has to come first: the other two rely on its valid digits, its cards
    // that lie only once and its whole undo steps.
    return fnValidateSavedGame(game, selection, known, problem)
        && fnCheckSavedGameDeck(game, fnSavedGameDeck(rulesId), selection, problem)
        && fnCheckSavedGamePiles(game, fnSavedGameTable(rulesId), selection, problem);
}
