/*
 * Works out which rank a foundation needs next and draws it as a small label above the pile. The
 * text functions read only the rules record and the foundation lines, while the drawing functions
 * also need the game object for positions. An empty text means nothing is needed, and drawing it
 * clears the old label.
 */
#include "rules/next_rank_panels.h"

#include "foundation/card_codes.h"
#include "foundation/card_sizes.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "rules/label_boxes.h"

namespace {

constexpr int kLabelWidth = 21;
constexpr int kLabelRise = 19;
constexpr int kBoxWidth = 34;
constexpr int kBoxRise = 23;
constexpr int kRanks = 13;
constexpr int kSumFoundationFull = 12;
constexpr int kCardsPerRank = 4;
constexpr int kOneFoundationFull = 52;

int foundationCards(int i)
{
    return fnPileSlotCount(gDestPiles.line(i));
}

int foundationTopRank(int i)
{
    const std::string& line = gDestPiles.line(i);
    const int n = fnPileSlotCount(line);
    return n > 0 ? fnCardRank(fnPileSlotCode(line, n - 1)) : 0;
}

// A rank sum taken round the deck: 14 is an Ace again; a multiple of 13 is a King.
std::string wrappedRankLabel(int v)
{
    if (v > kRanks)
        v %= kRanks;
    if (v == 0)
        v = kRanks;
    return fnRankLabel(static_cast<std::int16_t>(v));
}

std::size_t index(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

std::string fnFoundationNextRankText(int i)
{
    const int count = gGameRules[Rule::FoundationCount];
    if (gGameRules[Rule::GameId] == GameId::BetsyRoss) {
        if (foundationCards(i) >= kSumFoundationFull)
            return {};
        // The upper half of the foundations is paired with the lower half: with 8 foundations,
        // number 4 reads its step from number 0.
        const int base = i - count / 2;
        if (base < 0 || foundationCards(base) == 0)
            return {};
        // Each card adds the base's top rank, and an empty pile starts at twice that rank. A base
        // of 3 asks for 6, 9, 12, then 15, which wraps to 2.
        const int v = foundationCards(i) == 0 ? 2 * foundationTopRank(base)
                                              : foundationTopRank(i) + foundationTopRank(base);
        return wrappedRankLabel(v);
    }
    const int cards = foundationCards(i);
    if (cards < 1 || cards >= gGameRules[Rule::FoundationCardLimit])
        return {};
    // Foundation `i` builds in steps of `i + 1`: at index 2, a queen on top gives 3 + 12 = 15,
    // shown as a 2.
    return wrappedRankLabel(i + 1 + foundationTopRank(i));
}

void fnDrawFoundationNextRankLabels()
{
    if (gMainGame == nullptr)
        return;
    const int count = gGameRules[Rule::FoundationCount];
    int first = 0;
    int last = 3;
    if (gGameRules[Rule::GameId] == GameId::BetsyRoss) {
        first = count / 2;
        last = count - 1;
    }
    // All labels share the height of the first foundation drawn.
    const int y = gMainGame->FoundationFaceY[index(first)] - kLabelRise;
    for (int i = first; i <= last && i < count; ++i) {
        const int x = gCardWidth / 2 + gMainGame->FoundationFaceX[index(i)] - kLabelWidth / 2;
        fnDrawCentredLabel(x, y, kLabelWidth, fnFoundationNextRankText(i));
    }
}

std::string fnFoundationNextRankBoxText()
{
    const int d = foundationCards(0);
    if (d == 0 || d >= kOneFoundationFull)
        return {};
    // While a group of four is unfinished, the top card's rank is still the one needed.
    int rank = foundationTopRank(0);
    // A rank is complete after four cards: the next one is then needed, four times.
    if (d % kCardsPerRank == 0)
        rank = rank == kRanks ? 1 : rank + 1;
    // Six cards with a 3 on top give 3 with (2) left; eight give 4 with (4).
    return fnRankLabel(static_cast<std::int16_t>(rank)) + " (" + std::to_string(kCardsPerRank - d % kCardsPerRank)
        + ")";
}

void fnDrawFoundationNextRankBox()
{
    if (gMainGame == nullptr)
        return;
    const int x = (gCardWidth - kBoxWidth) / 2 + gMainGame->FoundationFaceX[0];
    const int y = gMainGame->FoundationFaceY[0] - kBoxRise;
    fnDrawCentredLabel(x, y, kBoxWidth, fnFoundationNextRankBoxText());
}
