/*
 * Keeps the table's piles as text lines of three-character slots and searches, extends, cuts and
 * backs them up. Searches by card go through findSlot, which reads slots with fnPileSlotCount and
 * fnPileSlotCode. Changes to a pile build new text and store it with setLine, which refuses an
 * index outside the list. The routines share the global pile lists, while face flags go to
 * gCardsTable. fnSavePileLists must run before fnRestorePileLists, or the restore writes the older
 * backup, which is empty at the start.
 */
#include "model/pile_model.h"

#include "foundation/card_codes.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_ref.h"
#include "platform/one_based.h"

#include <algorithm>
#include <array>

TPileList gMazzoPiles(kStockPileCount);
TPileList gDestPiles(kFoundationPileCount);
TPileList gFilaPiles(kTableauPileCount);
TPileList gAppoggPiles(kReservePileCount);

TPileList gSavedMazzoPiles(kStockPileCount);
TPileList gSavedDestPiles(kFoundationPileCount);
TPileList gSavedFilaPiles(kTableauPileCount);
TPileList gSavedAppoggPiles(kReservePileCount);

StringList gUndoMazzoPiles;
StringList gUndoDestPiles;
StringList gUndoFilaPiles;
StringList gUndoAppoggPiles;
StringList gRedoMazzoPiles;
StringList gRedoDestPiles;
StringList gRedoFilaPiles;
StringList gRedoAppoggPiles;

namespace {

// The two constants belong together: the blank must be exactly one slot wide, or putting it in
// place of a card would shift the cards above.
constexpr int kSlotWidth = 3;
const std::string kEmptySlot = "000";

// The number of the game's tableau piles (rules parameter 387) and reserves (388), kept within the lists:
// the counts come from the catalogue and must never send a loop past a list.
int usedTableauCount()
{
    return std::clamp(gGameRules[Rule::TableauCount], 0, kTableauPileCount);
}

int usedReserveCount()
{
    return std::clamp(gGameRules[Rule::ReserveCount], 0, kReservePileCount);
}

// The 0-based slot of the first occurrence of `code` in the line, or -1.
int findSlot(std::string_view line, int code)
{
    // An unreadable slot reads as -1, so without this test a search for -1 would match it. Code 0
    // passes and finds the first empty slot.
    if (code < 0)
        return -1;
    const int slotCount = fnPileSlotCount(line);
    for (int slot = 0; slot < slotCount; ++slot) {
        if (fnPileSlotCode(line, slot) == code)
            return slot;
    }
    return -1;
}

std::size_t offsetOf(int slot)
{
    return static_cast<std::size_t>(slot) * kSlotWidth;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TPileList

TPileList::TPileList(int lineCount)
    : mLines(static_cast<std::size_t>(std::max(lineCount, 0)))
{
}

const std::string& TPileList::line(int index) const
{
    // The result is a reference, so the empty line must outlive the call. For a valid index it
    // refers to the stored text, and a later setLine changes what the caller sees.
    static const std::string empty;
    if (index < 0 || index >= count())
        return empty;
    return mLines[static_cast<std::size_t>(index)];
}

bool TPileList::setLine(int index, std::string text)
{
    if (index < 0 || index >= count())
        return false;
    mLines[static_cast<std::size_t>(index)] = std::move(text);
    return true;
}

void TPileList::clear()
{
    // The strings are emptied one by one, because clearing the vector would bring count() to 0 and
    // make later writes fail.
    for (auto& text : mLines)
        text.clear();
}

void TPileList::assign(const TPileList& other)
{
    const int shared = std::min(count(), other.count());
    for (int i = 0; i < shared; ++i)
        mLines[static_cast<std::size_t>(i)] = other.line(i);
}

// ---------------------------------------------------------------------------------------------------------
// Pile lines

int fnPileSlotCount(std::string_view line)
{
    // The division drops a remainder: a line of 7 characters has 2 slots.
    return static_cast<int>(line.size()) / kSlotWidth;
}

int fnPileSlotCode(std::string_view line, int slot)
{
    if (slot < 0 || slot >= fnPileSlotCount(line))
        return -1;
    int value = 0;
    // Builds the code digit by digit: "045" goes 0, 4, 45. The range check must come first, since
    // substr throws when its start lies past the end of the line.
    for (const char c : line.substr(offsetOf(slot), kSlotWidth)) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

int fnPileNumberInName(std::string_view name, int wordLength)
{
    // Copy counts from 1, so wordLength + 1 is the first character after the word. "Fila3" yields
    // "3" and so 3; "Fila3x" yields "3x" and so 0.
    const std::string digits = Copy(name, wordLength + 1, 2);
    if (digits.empty())
        return 0;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

void fnSetPileFaces(std::string_view line, int mode, std::string_view flag)
{
    const int slotCount = fnPileSlotCount(line);
    auto setFace = [&](int slot, std::string_view face) {
        fnSetCardFace(gCardsTable, fnPileSlotCode(line, slot), face);
    };
    // With 5 slots, mode 2 sets slots 3 and 4; with 1 slot, max holds the start at slot 0. The
    // modes below ignore `flag`.
    if (mode >= 1) {
        for (int slot = std::max(slotCount - mode, 0); slot < slotCount; ++slot)
            setFace(slot, flag);
        return;
    }
    switch (mode) {
    case -1:
    case -2:
    case -4: {
        // Counting from 1, the odd cards get the first face, the even cards the other.
        const std::string_view odd = mode == -1 ? "1" : "0";
        const std::string_view even = mode == -1 ? "0" : "1";
        for (int slot = 0; slot < slotCount; ++slot)
            setFace(slot, slot % 2 == 0 ? odd : even);
        // Must follow the alternating pass to override it: 3 slots first get 0, 1, 0 and then 0,
        // 1, 1.
        if (mode == -4 && slotCount > 0)
            setFace(slotCount - 1, "1");
        break;
    }
    case -3:
        for (int slot = 0; slot < slotCount; ++slot)
            setFace(slot, slot == 0 ? "1" : "0");
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Adding cards

bool fnAppendCardToPile(TPileList& list, int index, int code, std::string_view flag)
{
    // Code 0 is accepted and appends an empty slot. Padding keeps the slots aligned: code 7 on
    // "012" gives "012007".
    if (code < 0 || code > kLastCardCode || index < 0 || index >= list.count())
        return false;
    list.setLine(index, list.line(index) + fnZeroPad(code, kSlotWidth));
    if (code != 0 && !flag.empty())
        fnSetCardFace(gCardsTable, code, flag);
    return true;
}

// The appends pass an empty flag, so the face is set once, at the end. A numbered name without a
// readable number parses to index -1, which fnAppendCardToPile refuses.
void fnAddCardToNamedPile(std::string_view name, int code, std::string_view flag)
{
    // Only the four names below take cards; the stock, the third stock pile and unknown names take none,
    // but the card's face flag is set all the same.
    if (fnIsPileOfKind(name, TPileKind::Tableau))
        fnAppendCardToPile(gFilaPiles, TPileRef::Parse(name).Index, code, "");
    else if (fnIsPileOfKind(name, TPileKind::Foundation))
        fnAppendCardToPile(gDestPiles, TPileRef::Parse(name).Index, code, "");
    else if (fnIsPileOfKind(name, TPileKind::Waste))
        fnAppendCardToPile(gMazzoPiles, kWasteLine, code, "");
    else if (fnIsPileOfKind(name, TPileKind::Reserve))
        fnAppendCardToPile(gAppoggPiles, TPileRef::Parse(name).Index, code, "");
    if (!flag.empty())
        fnSetCardFace(gCardsTable, code, flag);
}

// ---------------------------------------------------------------------------------------------------------
// Finding cards

bool fnPileFindCard(TPileList& list, int index, int code, int operation)
{
    // Edits a copy that is stored once at the end; a miss, or an operation that only finds,
    // returns before that.
    std::string line = list.line(index);
    const int slot = findSlot(line, code);
    if (slot < 0)
        return false;
    const std::size_t at = offsetOf(slot);
    switch (operation) {
    case kFindRemove:
        line.erase(at, kSlotWidth);
        break;
    case kFindBlank:
        line.replace(at, kSlotWidth, kEmptySlot);
        break;
    case kFindRemoveWithGap: {
        line.erase(at, kSlotWidth);
        // The gap just below the card, or, when the card was the bottom card, the gap now standing first.
        const std::size_t below = at >= kSlotWidth ? at - kSlotWidth : 0;
        // Removing 45 from "012000045" leaves "012000"; the slot at offset 3 is a gap and goes
        // too, leaving "012". If the line is now empty, comparing at offset 0 is still valid and
        // does not match.
        if (line.compare(below, kSlotWidth, kEmptySlot) == 0)
            line.erase(below, kSlotWidth);
        break;
    }
    case kFindFiveGaps:
        // One slot becomes five, so the cards above move up by four: with the card in slot 1, the
        // one from slot 2 lands in slot 6.
        line.replace(at, kSlotWidth, std::string(5 * kSlotWidth, '0'));
        break;
    default:
        return true;
    }
    list.setLine(index, std::move(line));
    return true;
}

// Stops at the first pile that holds the code, so an operation changes at most one pile even when
// the code stands in several. The order then decides: a card on a tableau pile in play that is
// also listed on a foundation is taken off the tableau. The reserve loop covers all lines, not
// just those in play.
TPileKind fnFindCardPileKind(int code, int operation)
{
    if (fnPileFindCard(gMazzoPiles, kWasteLine, code, operation))
        return TPileKind::Waste;
    for (int i = 0; i < usedTableauCount(); ++i) {
        if (fnPileFindCard(gFilaPiles, i, code, operation))
            return TPileKind::Tableau;
    }
    for (int i = 0; i < kFoundationPileCount; ++i) {
        if (fnPileFindCard(gDestPiles, i, code, operation))
            return TPileKind::Foundation;
    }
    if (fnPileFindCard(gMazzoPiles, kStockLine, code, operation))
        return TPileKind::Stock;
    if (fnPileFindCard(gMazzoPiles, kThirdStockLine, code, operation))
        return TPileKind::ThirdStock;
    for (int i = 0; i < kReservePileCount; ++i) {
        if (fnPileFindCard(gAppoggPiles, i, code, operation))
            return TPileKind::Reserve;
    }
    return TPileKind::None;
}

void fnRemoveCardFromPiles(int code)
{
    fnFindCardPileKind(code, kFindRemove);
}

void fnBlankCardInPiles(int code)
{
    fnFindCardPileKind(code, kFindBlank);
}

// Looks without changing anything, and in another order than fnFindCardPileKind: the foundations
// come before the tableau, so a card listed on both is reported at the foundation.
int fnLocateCard(int code)
{
    auto holds = [code](const TPileList& list, int index) { return findSlot(list.line(index), code) >= 0; };
    if (holds(gMazzoPiles, kStockLine))
        return kLocationStock;
    if (holds(gMazzoPiles, kWasteLine))
        return kLocationWaste;
    if (holds(gMazzoPiles, kThirdStockLine))
        return kLocationThirdStock;
    for (int i = 0; i < kFoundationPileCount; ++i) {
        if (holds(gDestPiles, i))
            return -(i + 1);
    }
    for (int i = 0; i < usedTableauCount(); ++i) {
        if (holds(gFilaPiles, i))
            return i + 1;
    }
    for (int i = 0; i < usedReserveCount(); ++i) {
        if (holds(gAppoggPiles, i))
            return -21 - i;
    }
    return kLocationNone;
}

void fnLocateCardPile(int code, TPileKind& kind, int& index)
{
    const int location = fnLocateCard(code);
    kind = TPileKind::None;
    index = 0;
    // Undoes the coding of fnLocateCard: 12 gives tableau index 11, and -23 gives reserve index 2.
    // Stock, third stock and foundation locations match no branch and keep the None set above.
    if (location >= 1 && location <= kTableauPileCount) {
        kind = TPileKind::Tableau;
        index = location - 1;
    } else if (location >= -41 && location <= -21) {
        kind = TPileKind::Reserve;
        index = -location - 21;
    } else if (location == kLocationWaste) {
        kind = TPileKind::Waste;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Runs

bool fnPileLineRun(TPileList& list, int index, int code, bool cut, StringList& out)
{
    const std::string& line = list.line(index);
    const int slot = findSlot(line, code);
    StringList run;
    if (slot >= 0) {
        if (cut) {
            // substr makes its own string before setLine replaces the text that `line` refers to.
            // Cutting at 45 in "012045078" leaves "012".
            list.setLine(index, line.substr(0, offsetOf(slot)));
        } else {
            // The same line would give "045" and "078", from the card upwards; gaps above it are
            // collected as "000".
            for (int k = slot; k < fnPileSlotCount(line); ++k)
                run.append(line.substr(offsetOf(k), kSlotWidth));
        }
    }
    // Assigned on a miss and on a cut too, so both leave the caller an empty list instead of old
    // entries.
    out = std::move(run);
    return slot >= 0;
}

// A card in the stock group or on a foundation gives false. With `cut` the cards are not returned,
// so a caller that needs them must collect the run before cutting it.
bool fnFindCardRun(StringList& out, int code, bool cut)
{
    out.clear();
    for (int i = 0; i < usedTableauCount(); ++i) {
        if (fnPileLineRun(gFilaPiles, i, code, cut, out))
            return true;
    }
    for (int i = 0; i < usedReserveCount(); ++i) {
        if (fnPileLineRun(gAppoggPiles, i, code, cut, out))
            return true;
    }
    return false;
}

void fnCollectCardRun(StringList& out, int code)
{
    out.clear();
    fnFindCardRun(out, code, false);
}

void fnCutCardRun(int code)
{
    StringList scratch;
    fnFindCardRun(scratch, code, true);
}

// ---------------------------------------------------------------------------------------------------------
// Backups

void fnSavePileLists()
{
    // There is one set of backups, so a second save overwrites the first.
    gSavedMazzoPiles.assign(gMazzoPiles);
    gSavedDestPiles.assign(gDestPiles);
    gSavedFilaPiles.assign(gFilaPiles);
    gSavedAppoggPiles.assign(gAppoggPiles);
}

void fnRestorePileLists()
{
    gMazzoPiles.assign(gSavedMazzoPiles);
    gDestPiles.assign(gSavedDestPiles);
    gFilaPiles.assign(gSavedFilaPiles);
    gAppoggPiles.assign(gSavedAppoggPiles);
}

void fnClearPileLists()
{
    // The backups keep their text, so a restore after this brings the saved table back.
    gMazzoPiles.clear();
    gDestPiles.clear();
    gFilaPiles.clear();
    gAppoggPiles.clear();
}

// ---------------------------------------------------------------------------------------------------------
// Whole-table queries

void fnStripTrailingGaps()
{
    for (int i = 0; i < usedTableauCount(); ++i) {
        std::string line = gFilaPiles.line(i);
        // Gaps between cards stay: "012000045000" becomes "012000045". A line of gaps alone
        // becomes empty.
        while (line.size() >= kSlotWidth && line.ends_with(kEmptySlot))
            line.resize(line.size() - kSlotWidth);
        gFilaPiles.setLine(i, std::move(line));
    }
}

namespace {

int longestLine(const TPileList& list, int used)
{
    // Gaps count as slots, so this measures the positions a pile takes up, not its cards.
    int longest = 0;
    for (int i = 0; i < used; ++i)
        longest = std::max(longest, fnPileSlotCount(list.line(i)));
    return longest;
}

} // namespace

int fnLongestTableauLength()
{
    return longestLine(gFilaPiles, usedTableauCount());
}

int fnLongestReserveLength()
{
    return longestLine(gAppoggPiles, usedReserveCount());
}

bool fnAllTableauCardsFaceUp()
{
    for (int i = 0; i < usedTableauCount(); ++i) {
        const std::string& line = gFilaPiles.line(i);
        for (int slot = 0; slot < fnPileSlotCount(line); ++slot) {
            const int code = fnPileSlotCode(line, slot);
            // Gaps (0) and unreadable slots (-1) have no face to test, so a tableau without cards
            // gives true.
            if (code > 0 && fnIsCardFaceDown(code))
                return false;
        }
    }
    return true;
}

bool fnAnyTableauEmpty()
{
    for (int i = 0; i < usedTableauCount(); ++i) {
        // Tests the text itself, so a pile of gaps does not count as empty until
        // fnStripTrailingGaps has run.
        if (gFilaPiles.line(i).empty())
            return true;
    }
    return false;
}

bool fnFoundationOneIsSelection()
{
    static constexpr std::array kSelectionGames {3, 4, 33, 67, 83, 87, GameId::GridRunsOfFour,
        GameId::GridRunsOfFive, GameId::RunDiscard, GameId::Baccarat};
    // Either condition is enough: a non-zero group sum decides without a look at the list.
    return gGameRules[Rule::SelectionGroupSum] != 0
        || std::ranges::find(kSelectionGames, gGameRules[Rule::GameId]) != kSelectionGames.end();
}

const std::string& fnFoundationLineShown(int i)
{
    // Static because the function returns a reference. Foundations other than the first show their
    // stored line whatever the game.
    static const std::string kNothing;
    return i == 0 && fnFoundationOneIsSelection() ? kNothing : gDestPiles.line(i);
}
