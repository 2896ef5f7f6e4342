/*
 * Searches the foundations for the first joker, works out from the cards next to it which card it
 * replaces, and writes that above its foundation. fnShowJokerCaption runs the search, erases the
 * captions of the other foundations and passes the result to fnDrawJokerCaption, which stores the
 * key in gMainGame->JokerCaptionCard. A later call compares its new key with that field and
 * returns early when they match.
 */
#include "rendering/table_notes.h"

#include "foundation/card_codes.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/window_metrics.h"
#include "rendering/card_sets.h"
#include "rendering/note_boxes.h"
#include "rendering/pile_drawing.h"

#include <array>
#include <string>

namespace {

constexpr int kCaptionWidth = 59;
constexpr int kNoValue = 14;
constexpr std::array<const char*, 4> kSuitImages {
    "SUIT_HEARTS", "SUIT_DIAMONDS", "SUIT_CLUBS", "SUIT_SPADES"};

bool atDesignResolution()
{
    return gWindowMetrics.PixelsPerInch == 96;
}

} // namespace

int fnCaptionLineHeight()
{
    return atDesignResolution() ? 16 : 17;
}

bool fnFindJokerCaption(TJokerCaption& caption)
{
    caption = {};
    for (int f = 0; f < fnFoundationPilesInPlay(); ++f) {
        const std::string& line = gDestPiles.line(f);
        const int slots = fnPileSlotCount(line);
        for (int k = 0; k < slots; ++k) {
            if (!fnIsJoker(fnPileSlotCode(line, k)))
                continue;
            caption.Foundation = f;
            // A card takes three characters in the line, so a joker in slot 4 of the second
            // foundation (f = 1) gives 200 + 12 + 1 = 213.
            caption.Key = (f + 1) * 100 + k * 3 + 1;
            if (k > 0) {
                // The search starts at the bottom, so no card under this joker is a joker itself.
                // A seven below gives rank 8.
                const int below = fnPileSlotCode(line, k - 1);
                caption.Rank = fnCardRank(below) + 1;
                caption.Suit = fnCardSuit(static_cast<std::int16_t>(fnPileSlotCode(line, 0)));
                // A joker on a king counts as an ace while the pile holds fewer than fourteen cards.
                if (caption.Rank == kNoValue && line.size() < 42)
                    caption.Rank = 1;
            } else if (slots > 1) {
                // A bottom joker counts down from the card above it: a five gives 4, an ace gives
                // 0, which the range test below turns into no value. A lone joker keeps the
                // default 14.
                const int above = fnPileSlotCode(line, 1);
                caption.Rank = fnCardRank(above) - 1;
                caption.Suit = fnCardSuit(static_cast<std::int16_t>(above));
            }
            if (caption.Rank < 1 || caption.Rank > 13)
                caption.Rank = kNoValue;
            return true;
        }
    }
    return false;
}

std::string fnJokerCaptionText(int rank)
{
    const std::string label = fnRankLabel(static_cast<std::int16_t>(rank));
    const std::string prefix = atDesignResolution() ? "Joker" : "J";
    const std::string separator = label.size() == 2 ? "=" : label == "Q" ? "= " : " = ";
    return prefix + separator + label;
}

void fnShowJokerCaption()
{
    if (gMainGame == nullptr)
        return;
    TJokerCaption caption;
    const bool found = fnFindJokerCaption(caption);
    if (caption.Key == gMainGame->JokerCaptionCard)
        return;
    const int y = gMainGame->FoundationFaceY[0] - 20;
    // After a failed search caption.Foundation is still -1, so the loop erases the area above each
    // foundation in play.
    for (int f = 0; f < fnFoundationPilesInPlay(); ++f) {
        if (f != caption.Foundation)
            fnDrawJokerCaption(f, y, 0, caption.Key, kNoValue);
    }
    // With no joker left nothing is shown any more; the next call then has nothing to erase.
    if (!found) {
        gMainGame->JokerCaptionCard = -1;
        return;
    }
    // The key of a bottom joker stays the same when a card lands on it. Storing -1 keeps the next
    // call from returning early, so the caption appears once the joker gains a value.
    if (caption.Rank == kNoValue)
        gMainGame->JokerCaptionCard = -1;
    fnDrawJokerCaption(caption.Foundation, y, caption.Suit, caption.Key, caption.Rank);
}

void fnDrawJokerCaption(int i, int y, int suit, int key, int rank)
{
    if (gMainGame == nullptr || i < 0 || i >= static_cast<int>(gMainGame->FoundationFaceX.size()))
        return;
    const int h = fnCaptionLineHeight();
    // Centres the 59-pixel box on the card: with a card 80 wide at x 100 the box starts at 40 +
    // 100 - 29 = 111.
    const int x = gCardWidth / 2 + gMainGame->FoundationFaceX[static_cast<std::size_t>(i)] - 29;
    if (rank < 1 || rank > 13) {
        fnRestoreNoteArea(x, y, x + kCaptionWidth, y + h);
        return;
    }
    gMainGame->JokerCaptionCard = static_cast<std::int16_t>(key);
    fnDrawWhiteBox(x, y, x + kCaptionWidth, y + h);
    QImage suitImage;
    if (suit >= 0 && suit < static_cast<int>(kSuitImages.size()))
        fnLoadModuleBitmap(suitImage, kSuitImages[static_cast<std::size_t>(suit)]);
    fnDrawNoteText(x + 2, y, fnJokerCaptionText(rank));
    fnDrawNoteImage(x + 48, y + 2, suitImage);
}
