/*
 * Decides whether a card may land on a foundation, a tableau pile or a reserve. fnCanDropOnPile
 * turns the pile name into a number and passes it on, 0-based to the foundation and tableau tests,
 * 1-based to the reserve test. Those two first apply limits from the rules record and then mostly
 * ask the shared building rule, while reserves look their rule code up in a table of small
 * predicates. The answers depend on the rules record, the pile lists and the current drag, so the
 * drag must already describe the card when a test is called.
 */
#include "play/moves/move_validity.h"

#include "foundation/card_codes.h"
#include "foundation/history_log.h"
#include "model/cards_table.h"
#include "model/drag_state.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "platform/one_based.h"
#include "play/rows/paired_halves.h"
#include "rules/board_tests.h"
#include "rules/move_rules.h"
#include "rules/round_counter.h"

#include <functional>
#include <unordered_map>

namespace {

int gameId()
{
    return gGameRules[Rule::GameId];
}

// Holds a card code, not a pile number: fnCanDropOnTableau compares it with the top card of the
// target pile. The 0 given without a game object counts there as no run held.
int heldRunPile()
{
    return gMainGame ? gMainGame->HeldRunPile : 0;
}

// The top card of a pile line as the building rules take it: -1 for an empty pile.
int topForRules(std::string_view line)
{
    return line.empty() ? -1 : fnPileTopCode(line);
}

// ---------------------------------------------------------------------------------------------------------
// Foundations

// Code 22: the card may go up only while a tableau pile still shows a higher card of its suit (or an ace)
// on top, so the foundation never takes a card that the tableau still needs.
bool higherCardOfSuitOnTableau(int card)
{
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        const int top = fnPileTopCode(gFilaPiles.line(i));
        // A code of 0 or less is no card, so the pile is passed over before a suit is read from
        // it.
        if (top <= 0
            || fnCardSuit(static_cast<std::int16_t>(top)) != fnCardSuit(static_cast<std::int16_t>(card)))
            continue;
        // For a 9 of hearts, a jack of hearts on top of a pile answers true and a 5 of hearts does
        // not. The ace needs its own test because its rank is 1 and would otherwise compare as the
        // lowest.
        if (fnCardRank(top) > fnCardRank(card) || fnCardRank(top) == 1)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Reserves

// What a reserve rule reads: the target reserve and where the card comes from.
struct TReserveDrop {
    int reserve = 0; // 1-based
    int card = 0;
    int location = 0;
    bool single = true;
    // A reference, so a drop serves only for the one test it is built for. Rules that read top()
    // check empty() first.
    const std::string& line;

    bool empty() const { return line.empty(); }
    int top() const { return fnPileTopCode(line); }
};

using TReserveRule = std::function<bool(const TReserveDrop&)>;

// Looks at the first reserve whichever reserve is the target, so codes 8 and 13 limit by that one
// pile.
int reserveOneCards()
{
    return fnPileSlotCount(gAppoggPiles.line(0));
}

bool sameSuit(int a, int b)
{
    return fnCardSuit(static_cast<std::int16_t>(a)) == fnCardSuit(static_cast<std::int16_t>(b));
}

// Code 236: four pairs of tableau piles (3 and 6, 9 and 12, 13 and 16, 19 and 22) must each show one suit
// on top, and the card must have the suit of pile 3's top card.
bool pairedPilesMatch(int card)
{
    constexpr int kPairs[4][2] = {{3, 6}, {9, 12}, {13, 16}, {19, 22}};
    for (const auto& pair : kPairs) {
        const int a = fnPileTopCode(gFilaPiles.line(pair[0] - 1));
        const int b = fnPileTopCode(gFilaPiles.line(pair[1] - 1));
        if (a <= 0 || b <= 0 || !sameSuit(a, b))
            return false;
    }
    // Pile 3 surely has a top card here, because the loop has already passed its pair.
    return sameSuit(card, fnPileTopCode(gFilaPiles.line(2)));
}

// The table is built on the first call and kept. A code without an entry falls back to the plain
// rule in fnCanDropOnReserve (one card on an empty reserve), which is why code 4, refusing
// everything, has to be listed.
const std::unordered_map<int, TReserveRule>& reserveRules()
{
    static const std::unordered_map<int, TReserveRule> rules {
        {4, [](const TReserveDrop&) { return false; }},
        {8,
            [](const TReserveDrop& d) {
                return d.single && fnCardRank(d.card) == 13 && reserveOneCards() < 3;
            }},
        {9, [](const TReserveDrop& d) { return d.empty() && d.single && fnIsFaceCard(d.card); }},
        {12, [](const TReserveDrop&) { return true; }},
        {13, [](const TReserveDrop& d) { return d.single && reserveOneCards() < 5; }},
        {81,
            [](const TReserveDrop& d) {
                // This code goes through the same building rule as the other pile groups, with -1
                // as the top of an empty pile and the reserve number made 0-based.
                return d.empty() && d.single
                    && fnCanPlaceCard(-1, d.card, -1, -1, -1, 81, 1, true, d.reserve - 1, 1);
            }},
        {85, [](const TReserveDrop& d) { return d.location == kLocationWaste; }},
        {88, [](const TReserveDrop& d) { return d.single && d.empty() && fnCardRank(d.card) == 11; }},
        {89, [](const TReserveDrop& d) { return d.single && d.empty() && fnCardRank(d.card) == 12; }},
        {90, [](const TReserveDrop& d) { return d.single && d.empty() && fnCardRank(d.card) == 13; }},
        {103, [](const TReserveDrop& d) { return d.empty() && fnIsCardFreeToMove(d.card); }},
        {107,
            [](const TReserveDrop& d) {
                return fnCardRank(d.card) == 1
                    && (d.empty() || fnIsFirstColorCard(d.top()) != fnIsFirstColorCard(d.card));
            }},
        {119,
            [](const TReserveDrop& d) {
                // The foundation with the same number as the reserve must already hold a card; its
                // bottom card names the suit, and only the rank 12 card of that suit may enter.
                const int base = fnPileBottomCode(gDestPiles.line(d.reserve - 1));
                return d.empty() && base > 0 && sameSuit(d.card, base) && fnCardRank(d.card) == 12;
            }},
        {145,
            [](const TReserveDrop& d) {
                // Builds upward in suit: on a 7 of clubs only the 8 of clubs goes.
                return d.empty()
                    || (fnCardRank(d.card) == fnCardRank(d.top()) + 1 && sameSuit(d.card, d.top()));
            }},
        {146,
            [](const TReserveDrop& d) {
                return fnHistoryCountCode(1, kHistoryModeFlag) >= 1 && gMazzoPiles.line(kStockLine).empty()
                    && d.empty() && d.location == kLocationWaste;
            }},
        {154,
            [](const TReserveDrop& d) {
                return !fnIsTableauLocation(d.location) && !fnIsReserveLocation(d.location) && gMainGame
                    && gMainGame->StockPass < 3;
            }},
        {161,
            [](const TReserveDrop& d) {
                return !gMazzoPiles.line(kStockLine).empty() && d.empty() && fnTableauGapsRuleOk();
            }},
        {193,
            [](const TReserveDrop& d) {
                // A 5 takes the 8 of its suit and the reverse. A card of rank 13 has no partner,
                // so it can enter only an empty reserve.
                return d.empty()
                    || (fnCardRank(d.card) + fnCardRank(d.top()) == 13 && sameSuit(d.card, d.top()));
            }},
        {211, [](const TReserveDrop& d) { return fnIsNextRowPileEmpty(d.card) && d.empty(); }},
        {233,
            [](const TReserveDrop& d) {
                return d.empty() && (d.location == kLocationStock || d.location == kLocationWaste);
            }},
        {236,
            [](const TReserveDrop& d) {
                return d.reserve <= 4 && fnIsReserveLocation(d.location) && pairedPilesMatch(d.card)
                    && d.empty();
            }},
        {252, [](const TReserveDrop& d) { return gMazzoPiles.line(kWasteLine).empty() && d.empty(); }},
    };
    return rules;
}

// Game 49: a pile takes any card while it is empty; a pile whose only card is not of its start rank
// takes only a card of that rank, which then takes the waiting card's place. True when that decides,
// with the answer in `accepted`; a started pile builds by its build code.
bool guardedPileDecides(const std::string& line, int index, int card, bool& accepted)
{
    if (gameId() != GameId::GuardedPilesOfFour)
        return false;
    const int startRank = gGameRules[Rule::TableauStartRank + index];
    if (line.empty()) {
        accepted = true;
        return true;
    }
    // With start rank 5 and a lone 9 on the pile, a 5 is accepted and a 10 refused. Once the lone
    // card has the start rank, or a second card lies there, `accepted` is left untouched and the
    // caller goes on to the build code.
    if (fnPileSlotCount(line) == 1 && fnCardRank(fnPileSlotCode(line, 0)) != startRank) {
        accepted = fnCardRank(card) == startRank;
        return true;
    }
    return false;
}

} // namespace

bool fnFaceDownCardStays(int card)
{
    return fnIsCardFaceDown(card) && gameId() != GameId::MoveForTheGoal;
}

bool fnCanDropOnPile(int card, std::string_view pileName)
{
    if (fnIsPileOfKind(pileName, TPileKind::Foundation)) {
        const int number = TPileRef::Parse(pileName).Index + 1;
        return number >= 1 && number <= kFoundationPileCount
            && fnCanDropOnFoundation(gDestPiles, number - 1, card);
    }
    if (fnIsPileOfKind(pileName, TPileKind::Tableau)) {
        const int number = TPileRef::Parse(pileName).Index + 1;
        if (number < 1 || number > kTableauPileCount)
            return false;
        // The paired-halves game puts cards on its tableau only in pairs that go on to the foundations.
        if (gameId() == GameId::PairedHalves) {
            // The pair test fills these three results, but only its yes or no is used here.
            int source = 0;
            int targetFoundation = 0;
            int cardFoundation = 0;
            return fnCanPairOntoTableauCard(card, number - 1, source, targetFoundation, cardFoundation);
        }
        return fnCanDropOnTableau(gFilaPiles, number - 1, card);
    }
    // No range check is needed before this call, since the reserve test refuses numbers outside
    // its list itself.
    if (fnIsPileOfKind(pileName, TPileKind::Reserve))
        return fnCanDropOnReserve(TPileRef::Parse(pileName).Index + 1, card);
    return false;
}

bool fnCanDropOnFoundation(const TPileList& piles, int index, int card)
{
    if (index < 0 || index >= kFoundationPileCount)
        return false;
    // In this game a tableau card goes up only while the round counter is at its start; cards from
    // other places are not held back by it.
    if (gameId() == GameId::SevensRow && fnIsTableauLocation(fnLocateCard(card))
        && !fnIsRoundCounterAtStart())
        return false;
    // Foundations take one card at a time, so a dragged run is refused before any build code is
    // looked at.
    if (!fnIsSingleCardDrag())
        return false;

    const std::string& line = piles.line(index);
    const int cards = fnPileSlotCount(line);
    const int code = gGameRules[Rule::FoundationBuildCode + index];
    // Codes 10 and 22 decide alone and never reach the building rule. Code 20 replaces the card
    // limit of the rules record with 52, and code 29 has no limit here. For the rest the limit
    // comes from the record: with 13, a pile of 12 cards goes on to the building rule and one of
    // 13 is refused.
    switch (code) {
    case 10:
        return line.empty() && fnCardRank(card) == 12;
    case 22:
        // An ace itself is refused under this code, although an ace on the tableau counts as a
        // higher card.
        return fnCardRank(card) != 1 && higherCardOfSuitOnTableau(card);
    case 20:
        if (cards >= 52)
            return false;
        break;
    case 29:
        break;
    default:
        if (cards >= gGameRules[Rule::FoundationCardLimit])
            return false;
        break;
    }
    // The pile's own start rank fills both rank arguments; the tableau test passes the tableau
    // pile's rank and then that of the first foundation.
    return fnCanPlaceCard(topForRules(line), card, gGameRules[Rule::FoundationStartRank + index],
        gGameRules[Rule::FoundationStartRank + index], gGameRules[Rule::FoundationDirection + index], code, 1,
        true, index, 1);
}

bool fnCanDropOnTableau(const TPileList& piles, int index, int card)
{
    if (index < 0 || index >= kTableauPileCount)
        return false;
    const std::string& line = piles.line(index);
    const int top = topForRules(line);
    // A gap on top of a grid pile is no face-down card.
    if (top > 0 && fnIsCardFaceDown(top)) {
        // In these three games a face-down top card does not refuse the drop by itself; the later
        // tests still apply.
        const int id = gameId();
        if (id != GameId::Clock && id != GameId::SuitRowClock && id != GameId::MoveForTheGoal)
            return false;
    }
    // A limit of -1 means that there is none.
    if (gGameRules[Rule::TableauCardLimit] != -1
        && fnPileSlotCount(line) >= gGameRules[Rule::TableauCardLimit])
        return false;

    bool waiting = false;
    if (guardedPileDecides(line, index, card, waiting))
        return waiting;
    const int code = gGameRules[Rule::TableauBuildCode + index];
    // From here on the verdict is only narrowed: each later test can turn an acceptance into a
    // refusal, never the reverse.
    bool accepted = fnCanPlaceCard(top, card, gGameRules[Rule::TableauStartRank + index],
        gGameRules[Rule::FoundationStartRank], gGameRules[Rule::TableauDirection + index], code, 0,
        gGameRules[Rule::TableauWrapMode + index] > 0, index, 1);
    const bool single = fnIsSingleCardDrag();
    // Under code 34 a run may go only to an empty pile; a pile with cards takes single cards.
    if (code == 34 && !line.empty() && !single)
        accepted = false;
    if (accepted && gGameRules[Rule::RunLinkRule] != 0 && !single)
        accepted = fnIsValidRun(card, index);
    // The size of the run is judged as at the pick-up, but only asked here: the run was recorded when it
    // was taken, so the test need not record it again.
    if (accepted && gGameRules[Rule::TakeRule] == -5 && !single && line.empty())
        accepted = fnCanTakeRun(card, true, false);
    // If the recorded top card of the held run is still the top of this pile, the run lies on this
    // very pile, and dropping it there is no move.
    const int held = heldRunPile();
    if (!line.empty() && held > 0 && top == held)
        return false;
    return accepted;
}

bool fnCanDropOnReserve(int reserve, int card)
{
    if (reserve < 1 || reserve > kReservePileCount)
        return false;
    const TReserveDrop drop {
        reserve, card, fnLocateCard(card), fnIsSingleCardDrag(), gAppoggPiles.line(reserve - 1)};
    const auto& rules = reserveRules();
    // The reserve number is 1-based, hence the -1: reserve 1 reads the parameter ReserveRuleCode
    // itself and reserve 3 the one two places further.
    if (const auto rule = rules.find(gGameRules[Rule::ReserveRuleCode - 1 + reserve]); rule != rules.end())
        return rule->second(drop);
    return drop.empty() && drop.single;
}

bool fnRestrictTableauDrop(int card, std::string_view pileName, std::span<TPileRef> candidates)
{
    // The restriction ends as soon as the count leaves 0, and it does not apply without a game
    // object; the candidates then stay as they are.
    if (gGameRules[Rule::FirstMoveRestricted] != 1 || !gMainGame || gMainGame->FillTableausCount != 0)
        return true;
    if (!fnIsTableauLocation(fnLocateCard(card)))
        return false;
    if (!pileName.empty() && !fnIsPileOfKind(pileName, TPileKind::Foundation))
        return false;
    // Struck entries are overwritten in place, so the span keeps its length and order and the
    // caller has to pass over those of kind None.
    for (TPileRef& candidate : candidates) {
        if (candidate.Kind != TPileKind::Foundation)
            candidate.Kind = TPileKind::None;
    }
    return true;
}

bool fnIsTopCardOfTableauOrReserve(int card)
{
    // Without this test a code that stands for no card could match a pile that has no top card.
    if (card <= 0)
        return false;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        if (fnPileTopCode(gFilaPiles.line(i)) == card)
            return true;
    }
    for (int i = 0; i < fnReservePilesInPlay(); ++i) {
        if (fnPileTopCode(gAppoggPiles.line(i)) == card)
            return true;
    }
    return false;
}
