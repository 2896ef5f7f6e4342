// The pile-hint file: the lines of the games it names loaded as a game is set up, and the status
// bar's wording of each kind of pile looked up and split into text and suit icons.

#include "support/fuzz_support.h"

#include "foundation/scramblers.h"
#include "foundation/text_routines.h"
#include "model/catalogue.h"
#include "model/main_game.h"
#include "platform/one_based.h"
#include "platform/string_list.h"
#include "play/session/play_hooks.h"
#include "rendering/status_bar.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The status bar's key of a pile's wording: game id, pile letter, pile number.
std::string hintKey(int gameId, char letter, const std::string& rest)
{
    return fnAddKeyScramble(fnZeroPad(gameId, 4) + letter + rest, kRulesDataKey);
}

void lookUpWording(int gameId)
{
    for (const char letter : {'T', 'F', 'R', 'S'}) {
        for (const std::string& rest : {std::string("000"), std::string("001"), std::string("D00")}) {
            std::string value;
            if (!gMainGame->FindPileHint("Main", hintKey(gameId, letter, rest), value))
                continue;
            std::vector<TSuitTextRun> runs;
            fnSplitTextWithSuits(value, letter == 'S', runs);
            const int comma = Pos(",", value);
            if (comma > 0) {
                Copy(value, 1, comma - 1);
                Copy(value, comma + 1, 2);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fnStartFuzzProcess();
    fnInstallPlayHooks();
    gMainGame = std::make_unique<TMainGame>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fnStartFuzzInput();
    fnWriteSealedFuzzFile(fnFuzzProgramFolder() + "qelr.dat", data, size);
    StringList lines;
    lines.setText(std::string_view(reinterpret_cast<const char*>(data), size));
    // The games the file names, as the key of each line reads once unscrambled.
    std::set<int> games;
    for (const std::string& line : lines) {
        int id = 0;
        if (fnTryStrToInt(fnSubtractKeyScramble(Copy(line, 1, 4), kRulesDataKey), id) && games.size() < 4)
            games.insert(id);
    }
    for (const int gameId : games) {
        gMainGame->LoadPileHints(gameId);
        lookUpWording(gameId);
    }
    return 0;
}
