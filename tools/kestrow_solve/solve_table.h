#pragma once

#include "model/game_rules.h"

#include <array>
#include <cstdint>
#include <string>

// The table as the solver keeps it: the 75 pile lines (stock group, foundations, tableau, reserves) packed
// two bytes per slot (code times two plus 1 for a face-up card), each line ended by two 0xFF bytes. A
// card code never exceeds 212, so a packed slot never reads 0xFFFF. A last line holds the two game values of
// the game object, which some games' rules read.

// The per-pile rules blocks of a tableau pile: what an empty pile takes, direction, build code, wrap and
// stock deal. Two tableau piles with the same values in all of them play alike.
inline constexpr std::array<int, 5> kTableauPileRuleBlocks = {Rule::TableauStartRank, Rule::TableauDirection,
    Rule::TableauBuildCode, Rule::TableauWrapMode, Rule::TableauStockDealCode};

// The per-pile rules blocks of a foundation: what an empty one takes, direction, build code, the card the deal
// lays on it and when it is complete.
inline constexpr std::array<int, 5> kFoundationPileRuleBlocks = {Rule::FoundationStartRank,
    Rule::FoundationDirection, Rule::FoundationBuildCode, Rule::FoundationBaseCard, Rule::FoundationCompleteCount};

// True when every foundation in play takes any card when empty and all have the same rules: which of them
// a card starts makes no difference to the game.
bool fnFreeFoundationsInterchangeable();

// True when the tableau piles are places on a board or in a grid (or hold one card each, as the cells of a
// board do): the same cards in other piles make another table there.
bool fnTableauPilesArePlaces();

// The current table packed.
std::string fnPackSolveTable();

// Makes the table `target`, given that it stands as `current` now: only the lines that differ are
// rewritten, with the face flags of their cards.
void fnRestoreSolveTable(const std::string& target, const std::string& current);

// The key under which the search remembers a position. Tables that only differ in the order of
// interchangeable piles have the same key: free cells always, and tableau piles with the same rules once
// the stock group is empty and no redeal gathers the tableau again (then no later move depends on which
// pile holds what), and foundations that any card starts (fnFreeFoundationsInterchangeable). On a board of alike cards (fnBoardCardsAreAlike) only the places' occupancy and the
// number of cards taken off count. The stock pass counts where the passes are limited.
std::uint64_t fnSolveStateKey(const std::string& packed, std::int16_t stockPass);
