#pragma once

// The small tests every build rule is made of: suits and colours of two cards, rank steps, where a card
// lies, and the card counts of piles. Each test exists once; a rule calls it rather than repeating it.
// Cards are card codes; an absent card (0 or less) reads as the card routines read it: its rank is the
// code itself, its suit hearts and its colour the first group.

// Suits and colours.
bool fnSameSuit(int cardA, int cardB);
bool fnSameColourGroup(int cardA, int cardB);

// The board of forty places in four rows of ten: the card of tableau pile `pile` (from 0) has the rank of
// its column and the suit of its row (hearts, clubs, diamonds, spades from the top).
bool fnIsOwnRowPlaceCard(int card, int pile);

// Rank steps between the rank of the target's top card and the rank of the moving card, without wrap.
bool fnIsOneUp(int targetRank, int movingRank);
bool fnIsOneDown(int targetRank, int movingRank);
// The two wraps at the ends of the ranks: an ace on a king, a king on an ace.
bool fnIsAceOnKing(int targetRank, int movingRank);
bool fnIsKingOnAce(int targetRank, int movingRank);
// One up or one down; the second form also takes the wraps at both ends of the ranks.
bool fnIsOneUpOrDown(int targetRank, int movingRank);
bool fnIsOneUpOrDownWithWrap(int targetRank, int movingRank);
// A step of k with the king followed by the ace: movingRank is targetRank + k or (targetRank + k) mod 13.
bool fnIsStepWithWrap(int targetRank, int movingRank, int k);

// Location codes of fnLocateCard by kind of pile (the tableau and the reserves: engine/pile_reading.h).
bool fnIsFoundationLocation(int location); // -1..-20
bool fnIsStockGroupLocation(int location); // stock, waste or third stock pile
// The 0-based tableau pile or reserve the card lies on; -1 when it lies elsewhere.
int fnTableauPileOf(int card);
int fnReserveOf(int card);

// Piles. A pile's card count is the number of its slots (gaps included); its top card is the code of its
// last slot and its bottom card that of its first, 0 for an empty pile or a gap.
int fnFoundationCardCount(int foundation);
int fnTableauCardCount(int pile);
int fnStockCardCount();
int fnWasteCardCount();
int fnFoundationTopCard(int foundation);
int fnFoundationBottomCard(int foundation);
int fnTableauTopCard(int pile);
int fnTableauBottomCard(int pile);
int fnReserveCardCount(int reserve);

// Rules-record values of a pile by its 0-based index.
int fnFoundationStartRank(int foundation); // parameter 59 + foundation
int fnFoundationDirection(int foundation); // parameter 75 + foundation
int fnTableauStartRank(int pile); // parameter 139 + pile
int fnTableauDirection(int pile); // parameter 179 + pile
int fnTableauWrapMode(int pile); // parameter 259 + pile
// The number of the current pass through the stock (1 in the first pass); 0 while no game object exists.
int fnCurrentStockPass();

// Rank steps either way: adjacent means one up or one down; with wrap the King and the Ace also follow
// each other both ways.
bool fnIsAdjacent(int targetRank, int movingRank);
bool fnIsAdjacentWithWrap(int targetRank, int movingRank);
// One up, or an ace on a king; one down, or a king on an ace.
bool fnIsUpOrAceOnKing(int targetRank, int movingRank);
bool fnIsDownOrKingOnAce(int targetRank, int movingRank);
