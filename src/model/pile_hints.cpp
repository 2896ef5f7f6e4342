#include "model/catalogue.h"

#include "foundation/catalogue_check.h"
#include "foundation/file_size_caps.h"
#include "foundation/scramblers.h"
#include "foundation/text_routines.h"
#include "model/main_game.h"
#include "platform/one_based.h"

// The pile-hint file of the program folder holds, game after game, lines that begin with a 4-character
// key made from the game id (scrambled with the rules-data key); the rest of a line is a scrambled hint
// key, "=", and a scrambled value. The catalogue's check section closes the file.

void TMainGame::LoadPileHints(int gameId)
{
    PileHints->clear();
    StringList file;
    if (!fnReadCheckedProgramFile(kPileHintsFileName, kPileHintsFileCap, file))
        return;
    const std::string key = fnAddKeyScramble(fnZeroPad(gameId, 4), kRulesDataKey);
    bool inGame = false;
    for (const std::string& line : file) {
        const bool ofGame = Copy(line, 1, 4) == key;
        if (inGame && !ofGame)
            break;
        if (ofGame) {
            inGame = true;
            PileHints->append(line);
        }
    }
}

bool TMainGame::FindPileHint(std::string_view /*section*/, std::string_view key, std::string& value) const
{
    const std::string prefix = std::string(key) + "=";
    for (const std::string& line : *PileHints) {
        if (line.starts_with(prefix)) {
            value = fnSubtractKeyScramble(line.substr(prefix.size()), kRulesDataKey);
            return true;
        }
    }
    value.clear();
    return false;
}
