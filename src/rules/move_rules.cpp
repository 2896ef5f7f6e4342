#include "rules/move_rules.h"

#include "model/foundation_base_tests.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "rules/build_rule.h"
#include "rules/rule_predicates.h"

#include <array>
#include <cstdint>

namespace {

// Build-rule codes from 0 to kLastTableCode have a row in the dispatch table; codes below it (negative
// ones included) and above it use the generic rule.
constexpr int kLastTableCode = 281;

// The codes of the table that build by the generic rule unchanged (codes 0 to 3 do as well).
constexpr std::array kGenericRuleCodes {6, 8, 9, 10, 13, 22, 59, 65, 66, 74, 84, 85, 88, 89, 90, 103, 107,
    119, 145, 146, 154, 161, 180, 201, 233, 236, 260};

TRuleOutcome useGenericRule(const TPlaceQuery& q)
{
    return fnThenGeneric(q);
}

// A code of the table whose own rule this program does not know refuses every card: accepting would let
// the player and the deal build piles that no game allows.
TRuleOutcome refuseUnknownRule(const TPlaceQuery&)
{
    return fnDecided(false);
}

using TDispatchTable = std::array<TBuildRule, kLastTableCode + 1>;

TDispatchTable makeDispatchTable()
{
    TDispatchTable table {};
    for (int code = 0; code <= kLastTableCode; ++code)
        table[static_cast<std::size_t>(code)] = code <= 3 ? useGenericRule : refuseUnknownRule;
    for (const int code : kGenericRuleCodes)
        table[static_cast<std::size_t>(code)] = useGenericRule;
    for (const auto rows : {fnRankStepRules(), fnCardSourceRules(), fnFoundationSequenceRules(),
             fnCellRules(), fnTableauStepRules(), fnRowRules(), fnPileGroupRules(), fnFoundationStepRules(),
             fnFoundationRowRules(), fnJokerFoundationRules(), fnBoardRules(), fnFoundationOrderRules(),
             fnLinkedFoundationRules(), fnFedPileRules(), fnRankRules()}) {
        for (const TBuildRuleEntry& row : rows) {
            if (row.Code >= 0 && row.Code <= kLastTableCode && row.Rule != nullptr)
                table[static_cast<std::size_t>(row.Code)] = row.Rule;
        }
    }
    return table;
}

TBuildRule ruleForCode(int code)
{
    static const TDispatchTable table = makeDispatchTable();
    if (code < 0 || code > kLastTableCode)
        return useGenericRule;
    return table[static_cast<std::size_t>(code)];
}

// The waste mode of rules parameter 37: 1, 2 or 3; 0 for any other value.
int wasteMode()
{
    const int mode = gGameRules[Rule::WasteMode];
    return mode >= 1 && mode <= 3 ? mode : 0;
}

// The prologue that holds for every code. True when it settles the answer, which is then in `result`.
bool prologueDecides(const TPlaceQuery& q, bool& result)
{
    result = false;
    if (static_cast<std::int16_t>(q.TargetTopCard) == static_cast<std::int16_t>(q.MovingCard))
        return true;
    const int mode = wasteMode();
    if ((q.IsFoundation && mode == 1) || mode == 2 || mode == 3) {
        if (fnStockCardCount() + fnWasteCardCount() > 0 && fnIsTableauLocation(fnLocateCard(q.MovingCard)))
            return true;
    }
    if (!q.IsFoundation && (mode == 2 || mode == 3) && fnWasteCardCount() > 0) {
        if (fnLocateCard(q.MovingCard) == kLocationWaste)
            result = fnWasteTargetPileOk(mode == 2, q.PileIndex);
        return true;
    }
    return false;
}

// The foundation-row check of rules parameter 53, made when a card has been accepted on an empty
// foundation. The target lies empty, so putting the card in its place and counting it in addition
// give the same answer.
bool foundationRowAllows(const TPlaceQuery& q)
{
    const int card = q.MovingCard;
    const int target = q.PileIndex;
    switch (gGameRules[Rule::FoundationRowMode]) {
    case 1:
        return fnFoundationRowSuitsDiffer(0, 1, 2, 3, card, target);
    case 2:
        return fnFoundationColoursAlternate(card, target);
    case 3:
        return target <= 3 ? fnFoundationRowColoursBalanced(0, 1, 2, 3, card)
                           : fnFoundationRowColoursBalanced(4, 5, 6, 7, card);
    case 4:
        return fnFoundationRowSuitsDiffer(8, 9, 10, 11, card, target - 8);
    default:
        return true;
    }
}

} // namespace

bool fnCanPlaceCard(int targetTopCard, int movingCard, int startRank, int secondStartRank, int direction,
    int buildRuleCode, bool isFoundation, bool wrapFlag, int pileIndex, int)
{
    const TPlaceQuery q {targetTopCard, movingCard, startRank, secondStartRank, direction, buildRuleCode,
        isFoundation, wrapFlag, pileIndex};
    bool result = false;
    if (!prologueDecides(q, result)) {
        const TRuleOutcome outcome = ruleForCode(buildRuleCode)(q);
        result = outcome.Decided ? outcome.Result
                                 : fnGenericRule(q, outcome.BuildRuleCode, outcome.Direction, outcome.Result);
    }
    if (result && isFoundation && gDestPiles.line(pileIndex).empty())
        result = foundationRowAllows(q);
    return result;
}

bool fnWasteTargetPileOk(bool modeTwo, int pileIndex)
{
    int named = 0;
    if (modeTwo) {
        const int played = gGameRules[Rule::WasteInitialCards] - fnWasteCardCount();
        named = played % 12;
    } else {
        const int piles = fnTableauPilesInPlay();
        int best = fnTableauCardCount(0);
        named = best > 0 ? 1 : 0;
        for (int i = 1; i < piles; ++i) {
            if (best <= fnTableauCardCount(i)) {
                best = fnTableauCardCount(i);
                named = i + 1;
            }
        }
        if (named > piles - 1)
            named = 0;
    }
    return pileIndex == named;
}
