#include "play/session/headless_game.h"

#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "model/cards_table.h"
#include "model/catalogue.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/undo_snapshots.h"
#include "play/deal/initial_deal.h"
#include "play/session/game_setup.h"
#include "play/session/game_start.h"

#include <algorithm>

namespace {

std::string gameText(int id)
{
    return "game " + std::to_string(id);
}

} // namespace

bool fnIsGameNumberText(std::string_view text)
{
    return !text.empty() && text.size() <= static_cast<std::size_t>(kGameNumberDigits)
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool fnSetUpGameHeadless(int id, std::string_view number, std::string& reason)
{
    if (!gMainGame) {
        reason = "there is no game object";
        return false;
    }
    if (!fnIsGameNumberText(number)) {
        // Built by appending: the optimiser of our compiler warns wrongly about a chain of + here.
        reason.assign(1, '"');
        reason.append(number);
        reason.append("\" is not a game number (1 to 13 digits)");
        return false;
    }
    if (gMainGame->CatalogueRows->empty()) {
        reason = "the game catalogue holds no games";
        return false;
    }
    // An id of neither the catalogue nor the customized games would otherwise only show up as rules
    // that cannot be loaded; the player of the tool deserves the plainer answer.
    if (id < 0 || gMainGame->GameNameById(id).empty()) {
        reason = gameText(id) + " is not in the game catalogue";
        return false;
    }

    fnSetSetting(TSettingsStore::GameId, std::to_string(id));
    std::string padded(static_cast<std::size_t>(kGameNumberDigits) - number.size(), '0');
    padded.append(number);
    fnSetSetting(TSettingsStore::GameNumber, padded);
    if (!fnLoadGameRules()) {
        reason = "the rules of " + gameText(id) + " cannot be read from the game catalogue";
        return false;
    }
    return true;
}

bool fnDealGameHeadless(int id, std::string_view number, std::string& reason)
{
    if (!fnSetUpGameHeadless(id, number, reason))
        return false;

    // The table of a new deal: nothing on the piles, no history, every card face up until the deal
    // turns it, and the counters and the game's own values of a game that has not begun.
    fnClearTable(false, true);
    fnFillCardsTable(gCardsTable);
    fnResetDealCounters();
    fnResetGameValues();

    fnDealCards();

    const int jokers = gGameRules[Rule::JokersEnabled] != 0 ? gGameRules[Rule::JokerCount] : 0;
    std::string problem;
    if (!fnCheckDeckInvariant(gGameRules[Rule::CardCount], jokers, &problem)) {
        reason = "the deal of " + gameText(id) + " is faulty: " + problem;
        fnClearPileLists();
        return false;
    }
    return true;
}
