/*
 * Builds the game catalogue as a list of lines from the compiled games, with every section walking
 * the same vector in the same order. That shared order ties a game's row in the first section to
 * its cell in each matrix row, so the vector must not be reordered between the sections.
 */
#include "catalogue_compiler/games_file_writer.h"

#include "foundation/catalogue_check.h"
#include "foundation/scramblers.h"
#include "foundation/text_routines.h"

#include <algorithm>

namespace {

// The part of matrix row n from column 6 on, unscrambled: blanks up to the first cell, then the cells
// separated by a blank.
std::string matrixRowText(const std::vector<TCatalogueGame>& games, int n)
{
    // The blanks fill columns 6 to 16, 17 - 6 = 11 of them, because the caller puts the
    // five-character row number in front.
    std::string text = fnSpaces(kMatrixFirstCellColumn - 6);
    for (std::size_t c = 0; c < games.size(); ++c) {
        if (c > 0)
            text += ' ';
        // Padding to 10 plus one blank gives a step of 11, so the third game's cell starts at
        // column 17 + 2 * 11 = 39.
        text += fnPadRight(std::to_string(games[c].Rows[static_cast<std::size_t>(n)]), kMatrixCellWidth);
    }
    return text;
}

} // namespace

std::string fnCatalogueRow(const TCatalogueGame& game)
{
    return fnZeroPad(game.TypeCode, 3) + " " + fnZeroPad(game.Id, 3) + " "
        + (game.NeedsWideScreen ? "1" : "0") + (game.IsNew ? "1" : "0") + game.Name;
}

StringList fnBuildGamesFile(const std::vector<TCatalogueGame>& games)
{
    StringList file;
    file.append("[Sect1]");
    for (const auto& game : games)
        file.append(fnScrambleShift(fnCatalogueRow(game)));

    file.append("[Sect2]");
    for (int n = kFirstCatalogueRow; n <= kLastCatalogueRow; ++n)
        file.append(fnZeroPad(n, 4) + " " + fnScrambleShift(matrixRowText(games, n)));

    for (std::size_t group = 0; group < kChooserGroups.size(); ++group) {
        file.append(std::string(kChooserGroups[group].SectionHeader));
        for (const auto& game : games) {
            const bool member
                = std::find(game.ChooserGroups.begin(), game.ChooserGroups.end(), static_cast<int>(group))
                != game.ChooserGroups.end();
            if (member)
                file.append(fnScrambleShift(std::to_string(game.Id)));
        }
    }
    fnAppendCatalogueCheck(file);
    return file;
}
