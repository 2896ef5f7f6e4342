/*
 * Turns the pile lines into readable text and back, and checks that they could come from the deck
 * in play. dumpedPiles ties each pile name to its list and index, and the dump, the load and the
 * check walk that same table, so a pile added there reaches all three. The text keeps rank, suit
 * and face but not the deck a card came from, so a reload may pick another copy: a lone 62 is
 * written as TH and comes back as 10. Loading replaces the table, and a failed load leaves the
 * pile lists cleared.
 */
#include "model/cards_table.h"
#include "foundation/card_codes.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_ref.h"
#include "play/special/memory_games.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kDeckSize = 52;
constexpr int kDeckCount = 4;
// A letter's place in these two strings is its number inside the card code, for writing and for
// reading alike, so reordering either one would change which card a code names.
constexpr std::string_view kRankLetters = "A23456789TJQK";
constexpr std::string_view kSuitLetters = "HDCS";

// A pile of the table as the dump names it.
struct DumpedPile {
    TPileList* list;
    int index;
    std::string name;
};

// The order here is the order of the rows in the dump. An entry points at its list instead of
// copying the line, while the number of entries is fixed by the counts at the time of the call.
std::vector<DumpedPile> dumpedPiles()
{
    std::vector<DumpedPile> piles {{&gMazzoPiles, kStockLine, kStockPile.Name()},
        {&gMazzoPiles, kWasteLine, kWastePile.Name()},
        {&gMazzoPiles, kThirdStockLine, kThirdStockPile.Name()}};
    auto addNumbered = [&piles](TPileList& list, TPileKind kind) {
        for (int i = 0; i < list.count(); ++i)
            piles.push_back({&list, i, TPileRef {kind, i}.Name()});
    };
    addNumbered(gDestPiles, TPileKind::Foundation);
    addNumbered(gFilaPiles, TPileKind::Tableau);
    addNumbered(gAppoggPiles, TPileKind::Reserve);
    return piles;
}

// The code of a card token ("TH", "th", "JK", ".."), taking the first code of that card not yet used;
// -1 for a token that names no card or a card whose every copy is used.
int tokenCode(const std::string& token, std::array<bool, kLastCardCode + 1>& used, bool& faceDown)
{
    // A gap has no copies to use up, so it is not marked as used and may repeat; faceDown keeps
    // the value the caller gave it.
    if (token == "..")
        return 0;
    if (token.size() != 2)
        return -1;
    // Lower-case letters mark a face-down card; a token mixing the cases names none.
    bool anyLower = false;
    bool anyUpper = false;
    std::string upper = token;
    for (char& c : upper) {
        const auto letter = static_cast<unsigned char>(c);
        // A digit is neither lower nor upper case, so in a token such as "9d" the suit letter
        // alone decides the face.
        anyLower = anyLower || std::islower(letter) != 0;
        anyUpper = anyUpper || std::isupper(letter) != 0;
        c = static_cast<char>(std::toupper(letter));
    }
    if (anyLower && anyUpper)
        return -1;
    faceDown = anyLower;
    std::vector<int> candidates;
    if (upper == "JK") {
        for (int code = kFirstJokerCode; code <= kLastCardCode; ++code)
            candidates.push_back(code);
    } else {
        const auto rank = kRankLetters.find(upper[0]);
        const auto suit = kSuitLetters.find(upper[1]);
        if (rank == std::string_view::npos || suit == std::string_view::npos)
            return -1;
        // The same card lies 52 codes apart from deck to deck: "TH" has suit 0 and rank 9, which
        // gives 10, 62, 114 and 166.
        for (int deck = 0; deck < kDeckCount; ++deck)
            candidates.push_back(deck * kDeckSize + static_cast<int>(suit * 13 + rank) + 1);
    }
    // The lowest free code wins, so a second "TH" in the same text becomes 62 and a fifth one is
    // refused.
    for (const int code : candidates) {
        if (!used[static_cast<std::size_t>(code)]) {
            used[static_cast<std::size_t>(code)] = true;
            return code;
        }
    }
    return -1;
}

// Clears the lists so that a half-read table is never left behind, and returns false so that the
// loader can report and leave in one statement. The error pointer may be null.
bool fail(std::string* error, const std::string& message)
{
    fnClearPileLists();
    if (error)
        *error = message;
    return false;
}

} // namespace

std::string fnDumpCard(int code)
{
    if (code == 0)
        return "..";
    std::string text;
    // Undoes the numbering of tokenCode: 62 gives (62 - 1) % 52 = 9, so rank 9 is T and suit 0 is
    // H.
    if (code >= 1 && code < kFirstJokerCode) {
        const int inDeck = (code - 1) % kDeckSize;
        text = {kRankLetters[static_cast<std::size_t>(inDeck % 13)],
            kSuitLetters[static_cast<std::size_t>(inDeck / 13)]};
    } else if (code >= kFirstJokerCode && code <= kLastCardCode) {
        text = "JK";
    } else {
        // The loader refuses this mark, so a dump with a code outside the card range cannot be
        // loaded again.
        return "??";
    }
    if (fnIsCardFaceDown(code)) {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string fnDumpPile(std::string_view line)
{
    std::string text;
    // Gaps are written as tokens of their own, which keeps the cards after them in their slots on
    // a reload.
    for (int slot = 0; slot < fnPileSlotCount(line); ++slot) {
        if (slot > 0)
            text += ' ';
        text += fnDumpCard(fnPileSlotCode(line, slot));
    }
    return text;
}

std::string fnDumpTable()
{
    std::string text;
    for (const auto& pile : dumpedPiles()) {
        const std::string& line = pile.list->line(pile.index);
        // Empty piles get no row; the loader clears the table first, so a pile without a row comes
        // back empty.
        if (!line.empty())
            text += pile.name + ": " + fnDumpPile(line) + "\n";
    }
    return text;
}

bool fnLoadTableDump(std::string_view text, std::string* error)
{
    fnClearPileLists();
    const auto piles = dumpedPiles();
    // Shared by the rows of the whole text, so copies of a card on different piles get different
    // codes.
    std::array<bool, kLastCardCode + 1> used {};
    std::istringstream lines {std::string(text)};
    std::string row;
    while (std::getline(lines, row)) {
        // Without this a blank row ending in CR LF would not count as blank and would fail for
        // want of a pile name.
        if (!row.empty() && row.back() == '\r')
            row.pop_back();
        if (row.find_first_not_of(' ') == std::string::npos)
            continue;
        const auto colon = row.find(':');
        if (colon == std::string::npos)
            return fail(error, "no pile name in \"" + row + "\"");
        const std::string name = row.substr(0, colon);
        // The name must match exactly, case and spaces included. Two rows naming the same pile
        // append to it one after the other.
        const auto pile
            = std::ranges::find_if(piles, [&name](const DumpedPile& p) { return p.name == name; });
        if (pile == piles.end())
            return fail(error, "unknown pile \"" + name + "\"");
        std::istringstream tokens(row.substr(colon + 1));
        std::string token;
        while (tokens >> token) {
            bool faceDown = false;
            const int code = tokenCode(token, used, faceDown);
            if (code < 0)
                return fail(error, "unknown or repeated card \"" + token + "\" on " + name);
            fnAppendCardToPile(*pile->list, pile->index, code, faceDown ? "0" : "1");
        }
    }
    return true;
}

// Finds damaged lines, codes foreign to the deck and cards that lie twice, and stops at the first
// problem. Cards absent from the table are not reported.
bool fnCheckDeckInvariant(int cardCount, int jokers, std::string* problem)
{
    const int lastDeckCode = std::clamp(cardCount, 0, kDeckCount * kDeckSize);
    // With no jokers this is one less than the first joker code, so the joker range below is
    // empty.
    const int lastJoker = kFirstJokerCode - 1 + std::clamp(jokers, 0, kLastCardCode - kFirstJokerCode + 1);
    // While these hold, the first foundation or the first reserve is left out, and its codes may
    // repeat cards of other piles.
    const bool skipFoundationOne = fnFoundationOneIsSelection();
    const bool skipReserveOne = fnReserveOneIsRecord();
    // The pile on which each code was first met; an empty name means not met yet.
    std::array<std::string, kLastCardCode + 1> holder;
    for (const auto& pile : dumpedPiles()) {
        if ((skipFoundationOne && pile.list == &gDestPiles && pile.index == 0)
            || (skipReserveOne && pile.list == &gAppoggPiles && pile.index == 0))
            continue;
        const std::string& line = pile.list->line(pile.index);
        auto report = [&](const std::string& what) {
            if (problem)
                *problem = pile.name + ": " + what;
            return false;
        };
        if (line.size() % 3 != 0)
            return report("the line \"" + line + "\" is not whole three-digit codes");
        for (int slot = 0; slot < fnPileSlotCount(line); ++slot) {
            const int code = fnPileSlotCode(line, slot);
            if (code == 0)
                continue;
            // Also keeps the index into holder within bounds, so it has to come before the lookup.
            const bool inDeck
                = (code >= 1 && code <= lastDeckCode) || (code >= kFirstJokerCode && code <= lastJoker);
            if (!inDeck)
                return report("code " + std::to_string(code) + " is not a card of the deck");
            std::string& first = holder[static_cast<std::size_t>(code)];
            if (!first.empty())
                return report("code " + std::to_string(code) + " also lies on " + first);
            first = pile.name;
        }
    }
    return true;
}

void fnAssertDeckInvariant()
{
#ifndef NDEBUG
    const int cardCount = gGameRules[Rule::CardCount];
    // Without a card count there is no deck to check against.
    if (cardCount <= 0)
        return;
    std::string problem;
    const bool whole = fnCheckDeckInvariant(
        cardCount, gGameRules[Rule::JokersEnabled] != 0 ? gGameRules[Rule::JokerCount] : 0, &problem);
    assert(whole && "a card lies twice on the table or a pile line is damaged");
    static_cast<void>(whole);
#endif
}
