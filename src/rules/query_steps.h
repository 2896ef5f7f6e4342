#pragma once

#include "rules/build_rule.h"

// The conditions most build-rule codes are made of, asked of one query: the moving card against the
// target's top card, and the state of the target pile.

// One up or one down in the suit of the target's top card.
bool fnUpInSuit(const TPlaceQuery& q);
bool fnDownInSuit(const TPlaceQuery& q);

// The location code of the moving card (fnLocateCard).
int fnMovingLocation(const TPlaceQuery& q);

// The target pile, taken as a foundation or as a tableau pile, holds no card.
bool fnTargetFoundationEmpty(const TPlaceQuery& q);
bool fnTargetTableauEmpty(const TPlaceQuery& q);

// The target foundation takes an Ace when empty, otherwise the next card of its suit.
bool fnAceThenUpInSuit(const TPlaceQuery& q);
