/*
 * Answers small yes-or-no questions about a placement query by handing its cards, ranks and pile
 * index to the shared suit, rank and pile-count helpers.
 */
#include "rules/query_steps.h"

#include "foundation/card_codes.h"
#include "model/pile_model.h"
#include "rules/rule_predicates.h"

bool fnUpInSuit(const TPlaceQuery& q)
{
    return fnSameSuit(q.TargetTopCard, q.MovingCard) && fnIsOneUp(q.targetRank(), q.movingRank());
}

bool fnDownInSuit(const TPlaceQuery& q)
{
    return fnSameSuit(q.TargetTopCard, q.MovingCard) && fnIsOneDown(q.targetRank(), q.movingRank());
}

int fnMovingLocation(const TPlaceQuery& q)
{
    return fnLocateCard(q.MovingCard);
}

bool fnTargetFoundationEmpty(const TPlaceQuery& q)
{
    return fnFoundationCardCount(q.PileIndex) == 0;
}

bool fnTargetTableauEmpty(const TPlaceQuery& q)
{
    return fnTableauCardCount(q.PileIndex) == 0;
}

bool fnAceThenUpInSuit(const TPlaceQuery& q)
{
    // The empty foundation is settled first because it has no top card for fnUpInSuit to compare.
    return fnTargetFoundationEmpty(q) ? q.movingRank() == kAce : fnUpInSuit(q);
}
