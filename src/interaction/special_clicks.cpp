/*
 * Offers a mouse press to the handlers of games with their own click rules, one entry point for
 * each kind of press. Handlers are tried in a fixed order, and the first to return true claims the
 * press and keeps the later ones from running. A false result means that none of them wanted it.
 */
#include "interaction/special_clicks.h"

#include "foundation/program_state.h"
#include "interaction/discard_clicks.h"
#include "interaction/gap_clicks.h"
#include "interaction/group_clicks.h"
#include "interaction/memory_clicks.h"
#include "interaction/next_rank_clicks.h"
#include "interaction/pair_clicks.h"
#include "interaction/point_clicks.h"
#include "interaction/take_limits.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_ref.h"
#include "play/commands/stock_play_through.h"
#include "play/session/game_end.h"
#include "play/special/cycle_games.h"

// The games whose own presses are built answer here; every other press goes on as a plain one.

bool fnSelectionGamePress(bool leftButton, std::string_view pileName, int card, const TRect& rect)
{
    return fnGroupSelectionPress(leftButton, pileName, card, rect);
}

bool fnSpecialTableauPress(std::string_view pileName, int card, const TRect& rect, bool& take)
{
    // Cleared first, because only the discard and limited-tableau handlers receive it; a press
    // claimed further down the chain leaves it false.
    take = false;
    return fnDiscardGamePress(pileName, card, take) || fnLimitedTableauPress(pileName, card, take)
        || fnNextRankPress(pileName, card, rect, false) || fnPairGamePress(pileName, card, rect)
        || fnMemoryGamePress(pileName, card, rect);
}

bool fnSpecialPilePress(std::string_view pileName, int card, const TRect& rect, bool& take)
{
    take = false;
    // Such a press counts as handled even when no card moved. The win is tested here, after the
    // cards have gone to the foundation whose index is parsed from the pile name.
    if (gGameRules[Rule::GameId] == GameId::RankFoundationsExchange
        && fnIsPileOfKind(pileName, TPileKind::Foundation)) {
        fnEmptyReserveToFoundations(TPileRef::Parse(pileName).Index);
        if (fnGetFlag(kFlagGameWon))
            fnEndGame();
        return true;
    }
    // The final argument, true here and false for tableau presses, marks a press on the waste. If
    // declined, the press still reaches the two handlers below.
    if (fnIsPileOfKind(pileName, TPileKind::Waste) && fnNextRankPress(pileName, card, rect, true))
        return true;
    if (fnPointGameThirdPilePress(pileName))
        return true;
    return fnPairGamePress(pileName, card, rect);
}

bool fnSpecialRightPress(std::string_view pileName, int card, const TRect&)
{
    return fnGapGameRightPress(pileName, card);
}

bool fnSpecialStockPress(int)
{
    // With an empty stock this game falls through to the pair and row-gap handlers instead of
    // playing a card.
    if (gGameRules[Rule::GameId] == GameId::PlayThroughClock && !gMazzoPiles.line(kStockLine).empty()) {
        fnPlayStockCard();
        if (fnGetFlag(kFlagGameWon))
            fnEndGame();
        return true;
    }
    return fnPairGameStockPress() || fnRowGapStockPress();
}
