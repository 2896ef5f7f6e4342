#pragma once

#include "foundation/card_codes.h"

#include <span>

// The frame shared by the build-rule codes. Each code that has a rule of its own is a function from the
// query to an outcome: either the answer, or a hand-over to the generic rule, which then starts from the
// result the code left and may use another build-rule code or direction than the pile's own. The
// move-rules engine looks the function up in one table keyed by the code (move_rules.cpp); each file of
// codes contributes its entries to that table.

// The arguments of one fnCanPlaceCard call.
struct TPlaceQuery {
    int TargetTopCard = 0;
    int MovingCard = 0;
    int StartRank = 0;
    int SecondStartRank = 0;
    int Direction = 0;
    int BuildRuleCode = 0;
    bool IsFoundation = false;
    bool WrapFlag = false;
    int PileIndex = 0;

    // The ranks of the two cards (an absent target card reads as its own code: -1 or 0).
    int targetRank() const { return fnCardRank(TargetTopCard); }
    int movingRank() const { return fnCardRank(MovingCard); }
    // The target pile has no top card. The rules of single codes read an empty target from the code
    // passed; the generic rule reads it from the rank.
    bool targetEmpty() const { return TargetTopCard <= 0; }
};

// What a code's own rule concluded.
struct TRuleOutcome {
    // True: Result is the answer. False: the generic rule continues from Result with the code and the
    // direction below.
    bool Decided = true;
    bool Result = false;
    int BuildRuleCode = 0;
    int Direction = 0;
};

// The code's rule gives the answer itself.
inline TRuleOutcome fnDecided(bool result)
{
    return {true, result, 0, 0};
}

// The generic rule decides with the pile's own code and direction, starting from `result`.
inline TRuleOutcome fnThenGeneric(const TPlaceQuery& q, bool result = false)
{
    return {false, result, q.BuildRuleCode, q.Direction};
}

// The generic rule decides as if the pile had build-rule code `code`, starting from false.
inline TRuleOutcome fnThenGenericWithCode(const TPlaceQuery& q, int code)
{
    return {false, false, code, q.Direction};
}

using TBuildRule = TRuleOutcome (*)(const TPlaceQuery&);

// One row of the dispatch table.
struct TBuildRuleEntry {
    int Code = 0;
    TBuildRule Rule = nullptr;
};

// The generic rule: the empty-pile rule of the start rank, or the suit condition of `code` and the rank
// steps of `direction` with the wrap rules. It starts from `result`; on a pile with a top card a failed
// suit condition, or a direction without steps, leaves `result` as it is.
bool fnGenericRule(const TPlaceQuery& q, int code, int direction, bool result);

// The rows of the build-rule codes 4 to 64 (and 177, 258, which share rules with codes in that range),
// by concept: rank steps, where the card comes from, foundation sequences.
std::span<const TBuildRuleEntry> fnRankStepRules();
std::span<const TBuildRuleEntry> fnCardSourceRules();
std::span<const TBuildRuleEntry> fnFoundationSequenceRules();

// The rows of the build-rule codes 65 to 149 (and 178, 273, which share rules with codes in that range,
// and 274, 275, the board tests of their own), by concept: board cells, tableau steps, rows, groups of
// piles, foundation steps, rows of foundations, foundations with jokers.
std::span<const TBuildRuleEntry> fnCellRules();
std::span<const TBuildRuleEntry> fnTableauStepRules();
std::span<const TBuildRuleEntry> fnRowRules();
std::span<const TBuildRuleEntry> fnPileGroupRules();
std::span<const TBuildRuleEntry> fnFoundationStepRules();
std::span<const TBuildRuleEntry> fnFoundationRowRules();
std::span<const TBuildRuleEntry> fnJokerFoundationRules();

// The rows of the build-rule codes 150 to 281, by concept: board games, unusual foundation orders,
// foundations linked to other foundations, piles fed from certain places, and rank rules.
std::span<const TBuildRuleEntry> fnBoardRules();
std::span<const TBuildRuleEntry> fnFoundationOrderRules();
std::span<const TBuildRuleEntry> fnLinkedFoundationRules();
std::span<const TBuildRuleEntry> fnFedPileRules();
std::span<const TBuildRuleEntry> fnRankRules();
