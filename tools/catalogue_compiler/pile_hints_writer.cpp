/*
 * Turns each game's hints into scrambled key and value lines, keeping the order of the games and
 * of their hints, with the "=" between them left plain.
 */
#include "catalogue_compiler/pile_hints_writer.h"

#include "foundation/catalogue_check.h"
#include "foundation/scramblers.h"
#include "foundation/text_routines.h"

StringList fnBuildPileHintsFile(const std::vector<TCatalogueGame>& games)
{
    StringList file;
    for (const auto& game : games) {
        for (const auto& [key, value] : game.Hints) {
            file.append(fnAddKeyScramble(fnZeroPad(game.Id, 4) + key, kRulesDataKey) + "="
                + fnAddKeyScramble(value, kRulesDataKey));
        }
    }
    fnAppendCatalogueCheck(file);
    return file;
}
