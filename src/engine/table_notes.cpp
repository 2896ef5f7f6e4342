/*
 * Works out which card a joker on a foundation stands for and keeps the key of its caption in the
 * game object. fnShowJokerCaption runs the search and stores the key only when it changed;
 * fnJokerCaptionText builds the wording separately from a rank.
 */
#include "engine/table_notes.h"

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_model.h"
#include "engine/pile_reading.h"
#include "foundation/card_codes.h"

#include <string>

int gMainFormPixelsPerInch = 96;

int fnCaptionLineHeight()
{
    return gMainFormPixelsPerInch == 96 ? 16 : 17;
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
            // A slot takes three characters: the third card (k = 2) of the second foundation gives
            // 200 + 7 = 207.
            caption.Key = (f + 1) * 100 + k * 3 + 1;
            if (k > 0) {
                const int below = fnPileSlotCode(line, k - 1);
                caption.Rank = fnCardRank(below) + 1;
                caption.Suit = fnCardSuit(static_cast<std::int16_t>(fnPileSlotCode(line, 0)));
                // A joker on a king counts as an ace while the pile holds fewer than fourteen cards.
                if (caption.Rank == 14 && line.size() < 42)
                    caption.Rank = 1;
            } else if (slots > 1) {
                // A joker at the bottom has no card below it, so it takes its value from the card
                // above: under a 5 it counts as 4.
                const int above = fnPileSlotCode(line, 1);
                caption.Rank = fnCardRank(above) - 1;
                caption.Suit = fnCardSuit(static_cast<std::int16_t>(above));
            }
            // A joker alone, under an ace or on a king in a full pile has no value; key -1 means
            // no caption, yet the result is still true.
            if (caption.Rank < 1 || caption.Rank > 13) {
                caption.Rank = 14;
                caption.Key = -1;
            }
            return true;
        }
    }
    return false;
}

std::string fnJokerCaptionText(int rank)
{
    const std::string label = fnRankLabel(static_cast<std::int16_t>(rank));
    const std::string prefix = gMainFormPixelsPerInch == 96 ? "Joker" : "J";
    // A label of Q gives "Joker= Q", a two-character label loses both spaces.
    const std::string separator = label.size() == 2 ? "=" : label == "Q" ? "= " : " = ";
    return prefix + separator + label;
}

void fnShowJokerCaption()
{
    if (gMainGame == nullptr)
        return;
    TJokerCaption caption;
    // The result can be ignored, since the key stays -1 when no joker is found.
    fnFindJokerCaption(caption);
    // The table renderer draws the caption of the key kept here; an unchanged key redraws nothing.
    if (caption.Key != gMainGame->JokerCaptionCard)
        gMainGame->JokerCaptionCard = static_cast<std::int16_t>(caption.Key);
}
