#include "model/score_caption.h"

#include "foundation/settings_store.h"
#include "foundation/text_routines.h"

#include <charconv>

std::string gScoreCaption;

void fnShowScore(std::string_view text)
{
    // The score is blank-filled to four characters so that the caption keeps its width while the score
    // changes; a longer score is shown whole rather than losing its last digits.
    std::string shown(text);
    if (shown.size() < 4)
        shown.resize(4, ' ');
    gScoreCaption = "Score:  " + shown;
}

int fnReadStoredScore()
{
    const std::string text = fnTrimLeft(fnGetSetting(TSettingsStore::Score));
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? value : 0;
}
