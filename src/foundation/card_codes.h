#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Card-code arithmetic. A card code is 1..212: 1..208 are four 52-card decks in sequence (inside a deck
// hearts, diamonds, clubs, spades, each ace to king), 209..212 are the four jokers, and 0 marks an empty
// slot inside a pile. Piles and files write a code as three digits, and a code list is such three-digit
// codes written back to back ("001014027" holds the codes 1, 14 and 27).
//
// Every routine here is a pure function of its arguments, except fnReorderCardList, which re-orders the
// list it is given. Codes outside 0..212 never cause undefined behaviour; each routine states what it
// gives for them.

// The ranks by name, and the shape of the deck.
inline constexpr int kAce = 1;
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;
inline constexpr int kCardsPerSuit = 13;
inline constexpr int kSuitsPerDeck = 4;
inline constexpr int kCardsPerDeck = 52;
inline constexpr int kLastDeckCode = 4 * kCardsPerDeck; // 208, the last card of the fourth deck
inline constexpr int kFirstJokerCode = kLastDeckCode + 1; // 209
inline constexpr int kJokerCodeCount = 4;
inline constexpr int kLastCardCode = kLastDeckCode + kJokerCodeCount; // 212, the fourth joker

// The rank of a joker.
inline constexpr int kJokerRank = 100;

// The suit 0..3 (hearts, diamonds, clubs, spades) of the code within its deck; -1 for every code above
// 208 (the jokers included); 0 for codes of 0 or less.
int fnCardSuit(std::int16_t code);

// The rank 1 (ace) .. 13 (king); kJokerRank for a joker; -1 for any other code above 208; codes of 0 or
// less give the code itself (0 for an empty slot).
int fnCardRank(int code);

// True for the jokers 209..212.
bool fnIsJoker(int code);

// The rank below `rank`, wrapping from the ace to the king.
int fnPrevRank(int rank);
// The rank above `rank`, wrapping from the king to the ace.
int fnNextRank(int rank);

// "A", "J", "Q", "K" for 1, 11, 12, 13; the empty text for 0; the decimal number for any other value.
std::string fnRankLabel(std::int16_t rank);

// True for a jack, queen or king of any suit of the four decks; false for jokers and invalid codes.
bool fnIsFaceCard(int code);

// True for the red suits (hearts and diamonds) of each deck; codes of 0 or less count as red, jokers
// and codes above 212 do not.
bool fnIsFirstColorCard(int code);

// The card's index 0..51 within its deck (the position of its face in a card-face strip); 52 for every
// code above 208; codes of 0 or less give code - 1.
std::int16_t fnCardIndexInDeck(int code);

// True when one of the three-character pieces of `list` (starting at the 1-based positions 1, 4, 7, ...
// while the start lies before the list's last character) has the numeric value of `code` ("14" finds
// "014"). A code or a piece that is not a number matches nothing.
bool fnCodeInList(std::string_view code, std::string_view list);

// The number of three-character codes in `list`: its length divided by 3, truncated.
int fnCodeCount(std::string_view list);

// True when no rank 1..13 occurs twice among the whole three-character codes of `list`. Empty slots,
// jokers, invalid codes and pieces that are not numbers are not counted.
bool fnNoRankRepeated(std::string_view list);

// Re-orders a list of code texts in place, the deterministic shuffle of a deal: the order depends only
// on the codes in the list. Walking the list, the next entry taken is chosen from the rank of the entry
// that is first at that moment, so the same list always gives the same order. An entry that is not a
// valid code sends the walk back to the front of the list instead of outside it; an empty list stays
// empty.
void fnReorderCardList(std::vector<std::string>& list);

// True for the negative item codes (-1002, -1001, -103) that the card-set and card-back choosers give
// to their special entries.
bool fnIsSpecialItemCode(int itemCode);

// The resource name of the tree-view glyph of a game type (2..28, or 800 for customized games) in the
// program's resource module; the empty text for any other number.
std::string fnGameTypeImageName(int gameType);
