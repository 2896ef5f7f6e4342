/*
 * Turns a number of moved cards into points on the stored score, then shows the total and writes
 * it back as text; between calls the score lives only in the settings store.
 */
#include "play/moves/move_score.h"

#include "foundation/settings_store.h"
#include "model/game_families.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/score_caption.h"

#include <charconv>
#include <string>

namespace {

constexpr int kPointsPerCard = 5;

// The stored score; a field that does not hold a number counts as 0.
int storedScore()
{
    const std::string text = fnGetSetting(TSettingsStore::Score);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Both tests count: "12x" parses without error but stops at the x, so it gives 0, as does an
    // empty or overflowing text.
    return error == std::errc() && stop == end ? value : 0;
}

bool keepsOwnScore(int gameId)
{
    return fnIsGameInFamily(TGameFamily::CountedHands, gameId);
}

} // namespace

void fnScoreAfterMove(int count)
{
    if (keepsOwnScore(gGameRules[Rule::GameId]))
        return;
    int score = storedScore();
    if (fnGetSetting(TSettingsStore::ScoringType) == "01")
        score += kPointsPerCard * count;
    const std::string text = std::to_string(score);
    fnShowScore(text);
    fnSetSetting(TSettingsStore::Score, text);
}
