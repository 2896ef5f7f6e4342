#include "interaction/next_rank_clicks.h"

#include "foundation/card_codes.h"
#include "foundation/program_state.h"
#include "foundation/stopwatch.h"
#include "model/cards_table.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "platform/message_box.h"
#include "play/moves/autoplay.h"
#include "play/moves/move_executor.h"
#include "play/moves/tableau_fill.h"
#include "play/session/form_updates.h"
#include "play/session/game_end.h"
#include "play/special/memory_games.h"
#include "rendering/card_animation.h"
#include "rendering/status_bar.h"
#include "rules/rule_predicates.h"
#include "rules/won_test.h"

namespace {

// The pause that lets the player see the wrong card before the tableau turns face down.
constexpr int kWrongGuessPauseMs = 50;
constexpr int kCardsDealtAfterMiss = 2;

void takeBackMoves(int n)
{
    if (n > 0)
        fnDecMoves(n);
}

bool followsFoundationTop(int card)
{
    return fnIsStepWithWrap(fnCardRank(fnFoundationTopCard(0)), fnCardRank(card), 1);
}

bool lastPass()
{
    return gMazzoPiles.line(kStockLine).empty() && gMainGame->StockPass >= gGameRules[Rule::StockPasses];
}

// The right guess goes to the first foundation; the guess is not counted as a move.
void playToFoundation(int card, const TRect& rect)
{
    const int moves = fnGetIntValue(kIntMoves);
    fnLiftCardFromPile(card, true);
    fnAnimateCardMove(card, rect.Left, rect.Top, gMainGame->FoundationFaceX[0], gMainGame->FoundationFaceY[0],
        4, TPileKind::Foundation, 0, false, false, false, true);
    fnMoveToPile(card, "Dest01");
    takeBackMoves(fnGetIntValue(kIntMoves) - moves);
}

// A wrong guess: the tableau turns face down again and two cards are dealt to the waste, one move.
void missGuess()
{
    // A search or a replay has no one to watch: it does not wait.
    if (gAutomaticPauses)
        fnWaitProcessMessages(kWrongGuessPauseMs);
    const int moves = fnGetIntValue(kIntMoves);
    fnTurnTableauCardsFaceDown();
    // Only the cards the stock holds are dealt: a deal from an empty stock would turn the waste over.
    for (int i = 0; i < kCardsDealtAfterMiss && !gMazzoPiles.line(kStockLine).empty(); ++i)
        fnMoveToPile(fnPileTopCode(gMazzoPiles.line(kStockLine)), fnPileWord(TPileKind::Waste));
    takeBackMoves(fnGetIntValue(kIntMoves) - moves - 1);
}

void endWhenWon()
{
    fnSetFlag(kFlagGameWon, fnIsGameWon());
    if (fnGetFlag(kFlagGameWon))
        fnEndGame();
}

} // namespace

bool fnNextRankPress(std::string_view pileName, int card, const TRect& rect, bool fromWaste)
{
    if (gGameRules[Rule::GameId] != GameId::GuessTheNextRank || !gMainGame || card <= 0)
        return false;
    if (fromWaste) {
        if (followsFoundationTop(card)) {
            playToFoundation(card, rect);
            endWhenWon();
        }
        return true;
    }
    // Turning the card up and what the guess sets off are one undo step.
    const int steps = fnSnapshotStepCount(1);
    StringList before;
    fnSnapshotTable(before);
    if (fnIsCardFaceDown(card))
        fnTurnCardFaceUp(card, rect.Left, rect.Top, TPileRef::Parse(pileName).Index);
    const bool right = followsFoundationTop(card);
    if (!right && lastPass()) {
        fnShowInfoMessage("This game is over due to an incorrect move.");
        fnUpdateMainForm();
        fnEndGame();
        return true;
    }
    if (right)
        playToFoundation(card, rect);
    else
        missGuess();
    // A miss once the stock is used up turns the cards back as they were: nothing is left to undo.
    StringList after;
    fnSnapshotTable(after);
    const int kept = after == before ? 0 : 1;
    const int extra = fnSnapshotStepCount(1) - steps - kept;
    if (extra > 0)
        fnDropLastUndoSteps(extra);
    endWhenWon();
    return true;
}
