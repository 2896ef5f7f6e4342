#pragma once

#include <string_view>

// Tests of the base cards of the foundations: the first card a foundation receives decides which suit or
// colour it collects, and several games forbid two foundations of the same suit, or demand colours that
// balance or alternate along the foundation row. The building rules ask these while a card is only being
// tested, so each is a pure question: it reads the foundations and the rules record and changes nothing.
//
// A foundation's base is its bottom card; its top card is its last one. An empty foundation has neither.
// Only the foundations in play (rules parameter 386) are read, except where a routine names its
// foundations by index. A joker has no suit and does not belong to the red colour group.

// The empty-foundation rules of the start ranks 79, 80, 81, 84, 85 and 90. The card's rank comes first:
// 80, 81 and 85 take only an ace, 84 a king, 90 a two, 79 any rank. Then, over the n foundations whose
// start rank is `startCode` (empty ones counted in n), the card and the bases of those foundations may
// hold at most n / 2 red and n / 2 black cards; for 79, 84, 85 and 90 no suit may occur twice either.
bool fnFoundationSuitRuleOk(int startCode, int card);

// No suit occurs twice among the top cards of foundations a, b, c and d once the card is put in: for a
// position 0..3 the card takes the place of that foundation's top card, for any other position it is
// counted in addition. An empty foundation counts no suit.
bool fnFoundationRowSuitsDiffer(int a, int b, int c, int d, int card, int position);

// Among the card and the top cards of foundations a, b, c and d at most two are red and at most two are
// black. The position and the last argument are accepted for the callers' sake and not used.
bool fnFoundationRowColoursBalanced(int a, int b, int c, int d, int card, int position = 0, int unused = 0);

// No suit occurs twice among the card and the first four cards of the pile line (gaps are no cards).
bool fnPileSuitsDiffer(std::string_view pileLine, int card);

// Fewer than two foundations have a base of the card's suit. The count is accepted for the callers'
// sake and not used.
bool fnSuitOnFewerThanTwoFoundations(int card, int count = 0);

// The number of distinct suits among the card and the bases of the foundations is at most `limit`.
bool fnFoundationSuitsWithinLimit(int card, int limit);

// The colours of the foundation row alternate: each based foundation keeps its base's colour, and the
// empty ones are given, from the first based foundation forward and then backward, the colour opposite
// to their neighbour's. True when no foundation has a base, otherwise when the colour at `foundation`
// (0-based) is the card's colour; false for an index outside the foundations in play.
bool fnFoundationColoursAlternate(int card, int foundation);
