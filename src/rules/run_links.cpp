/*
 * Turns the cards from a given card to the top of its pile into a list of codes and judges that
 * list pair by pair. The validity test and the length both start from the same list, so whatever
 * is trimmed from it changes both answers.
 */
#include "rules/run_links.h"

#include "model/cards_table.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "rules/move_rules.h"

#include <algorithm>

std::vector<int> fnRunCodesFrom(int card)
{
    StringList texts;
    fnCollectCardRun(texts, card);
    std::vector<int> run;
    run.reserve(static_cast<std::size_t>(texts.count()));
    for (int i = 0; i < texts.count(); ++i)
        run.push_back(std::max(fnPileSlotCode(texts.at(i), 0), 0));
    // Gaps left on top of a pile are no part of the run that starts below them.
    if (gGameRules[Rule::GameId] == GameId::GapKeepingFans) {
        // Only gaps at the end are cut; a gap between two cards stays in the list as 0 and counts
        // in the length.
        while (!run.empty() && run.back() == 0)
            run.pop_back();
    }
    return run;
}

bool fnIsValidRun(int card, int tableauIndex)
{
    if (tableauIndex < 0 || tableauIndex >= kTableauPileCount)
        return false;
    const std::vector<int> run = fnRunCodesFrom(card);
    // A single card has no link to check, and an empty list passes as well.
    if (run.size() < 2)
        return true;

    const int linkRule = gGameRules[Rule::RunLinkRule];
    if (linkRule == 12)
        return true;
    const int i = tableauIndex;
    for (std::size_t k = 0; k + 1 < run.size(); ++k) {
        const int lower = run[k];
        const int upper = run[k + 1];
        // While the code stays -1 the placement test is skipped and only the face-down test
        // applies.
        int code = -1;
        switch (linkRule) {
        // Rule 1 takes the build code of the pile named by `tableauIndex`, which need not be the
        // pile the run lies on.
        case 1:
            code = gGameRules[Rule::TableauBuildCode + i];
            break;
        case 10:
            code = 0;
            break;
        case 11:
            code = 1;
            break;
        default:
            break;
        }
        // The lower card plays the target and the upper one the moving card, as if the run were
        // being built again card by card.
        if (code >= 0
            && !fnCanPlaceCard(lower, upper, gGameRules[Rule::TableauStartRank + i],
                gGameRules[Rule::FoundationStartRank], gGameRules[Rule::TableauDirection + i], code, 0,
                gGameRules[Rule::TableauWrapMode + i] > 0, i, 0))
            return false;
        if (fnIsCardFaceDown(lower))
            return false;
    }
    return true;
}

int fnRunLength(int card)
{
    return static_cast<int>(fnRunCodesFrom(card).size());
}
