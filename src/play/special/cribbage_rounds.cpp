/*
 * Runs the cribbage rounds by moving card codes between the stock and tableau lines and adding
 * each scored round to the stored score. A stock click enters fnCribbageNextRound, which gathers
 * and deals; the player then lays cards away before fnCribbageScoreRound counts the table. The
 * number of stock cards steers the deal size, the crib score, the instructions and the end. For
 * undo and redo, fnCribbageMarkStep must be taken before the step and handed to
 * fnCribbageCarryScore after it.
 */
#include "play/special/cribbage_rounds.h"

#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/score_caption.h"
#include "model/undo_snapshots.h"
#include "play/moves/tableau_fill.h"
#include "play/session/game_end.h"
#include "play/session/game_setup.h"
#include "rules/cribbage_hands.h"

#include <string_view>

TCribbageHooks gCribbageHooks;

namespace {

// 0-based tableau indexes.
constexpr int kFirstCribDown = 0;
constexpr int kSecondCribDown = 1;
constexpr int kFirstCribPlace = 2;
constexpr int kSecondCribPlace = 3;
constexpr int kFirstHandPile = 4;
constexpr int kLastPackedHandPile = 7;
constexpr int kLastHandPile = 9;
constexpr int kStarterPile = 10;
// A full deal takes eight cards; the stock loses eight a round, because the starter comes back to
// it.
constexpr int kFullDealMinimum = 5;
constexpr int kEndPauseMs = 400;

// A hook that the window has not set is skipped.
template <typename Hook, typename... Args> void call(const Hook& hook, Args&&... args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

int stockCards()
{
    return fnPileSlotCount(gMazzoPiles.line(kStockLine));
}

// Reads slot 0, which is enough for places that hold one card; an empty place gives -1, not 0.
int pileCard(int i)
{
    const std::string& line = gFilaPiles.line(i);
    return line.empty() ? -1 : fnPileSlotCode(line, 0);
}

void setFace(int card, bool faceUp)
{
    fnSetCardFace(gCardsTable, card, faceUp ? "1" : "0");
}

// Takes the top card off the stock; 0 when it is empty.
int takeStockTop()
{
    const std::string& line = gMazzoPiles.line(kStockLine);
    if (line.empty())
        return 0;
    const int card = fnPileTopCode(line);
    gMazzoPiles.setLine(kStockLine, line.substr(0, line.size() - 3));
    return card;
}

// A line lists its cards from the bottom in three digits each, so a card put in front lies lowest:
// 7 under "012034" gives "007012034".
void putUnder(int stockLine, int card)
{
    gMazzoPiles.setLine(stockLine, fnZeroPad(card, 3) + gMazzoPiles.line(stockLine));
}

// Replaces the whole line, so the place must have been emptied before. With no stock left the
// place stays as it was.
void dealTo(int pile, bool faceUp)
{
    const int card = takeStockTop();
    if (card <= 0)
        return;
    setFace(card, faceUp);
    gFilaPiles.setLine(pile, fnZeroPad(card, 3));
}

TCribbageCards cardsOf(int first, int second, int third, int fourth, int starter)
{
    return {{pileCard(first), pileCard(second), pileCard(third), pileCard(fourth)}, starter};
}

// This order fixes what each index of the Hand and Crib arrays means to the score panel.
std::array<int, 5> parts(const TCribbageScore& score)
{
    return {score.Fifteens, score.Pairs, score.Runs, score.Flush, score.Nobs};
}

// Moves the hand's cards into piles 5 to 8, each empty place taking the next card after it.
void packHand()
{
    // Scoring reads only piles 5 to 8. With piles 5 and 7 laid away, 5 takes the card of 6, 6 that
    // of 8, 7 that of 9 and 8 that of 10, so the hand keeps its order.
    for (int i = kFirstHandPile; i <= kLastPackedHandPile; ++i) {
        if (!gFilaPiles.line(i).empty())
            continue;
        for (int j = i + 1; j <= kLastHandPile; ++j) {
            if (gFilaPiles.line(j).empty())
                continue;
            gFilaPiles.setLine(i, gFilaPiles.line(j));
            gFilaPiles.setLine(j, "");
            break;
        }
    }
}

// The round changes most places at once: the table is drawn again whole, once it has been drawn at all.
void showTable()
{
    if (gMainGame != nullptr && gMainGame->TableDrawn == 1)
        fnRepaintTable(true);
}

// The crib (while the stock holds cards) and the hand as they lie on the table, with the starter.
TCribbageRoundScores roundOnTable()
{
    const int starter = pileCard(kStarterPile);
    TCribbageRoundScores scores;
    // The last round has no crib; its categories then stay 0 and add nothing to the round.
    if (stockCards() > 0)
        scores.Crib = parts(fnScoreCribbageHand(false, cardsOf(0, 1, 2, 3, starter)));
    scores.Hand = parts(fnScoreCribbageHand(true, cardsOf(4, 5, 6, 7, starter)));
    for (std::size_t k = 0; k < scores.Hand.size(); ++k)
        scores.Round += scores.Hand[k] + scores.Crib[k];
    return scores;
}

bool cribLaidAway()
{
    return !gFilaPiles.line(kFirstCribPlace).empty() && !gFilaPiles.line(kSecondCribPlace).empty();
}

void storeScore(int total)
{
    const std::string text = std::to_string(total);
    fnSetSetting(TSettingsStore::Score, text);
    fnShowScore(text);
}

} // namespace

std::string fnCribbageInstruction()
{
    if (stockCards() == 0)
        return {};
    return cribLaidAway() ? kCribbageContinueText : kCribbageLayAwayText;
}

std::string fnCribbageDealsLeft()
{
    // Each round takes eight cards net, hence the steps of eight: after a deal that leaves 12, one
    // more full deal leaves 4, and those make the last hand, so "2" is shown.
    const int c = stockCards();
    if (c >= 44)
        return "6";
    if (c >= 36)
        return "5";
    if (c >= 28)
        return "4";
    if (c >= 20)
        return "3";
    if (c >= 12)
        return "2";
    return c < 4 ? "0" : "1";
}

void fnCribbageDealRound()
{
    for (int i = kFirstCribDown; i <= kStarterPile; ++i) {
        const int card = pileCard(i);
        if (card <= 0)
            continue;
        gFilaPiles.setLine(i, "");
        setFace(card, false);
        // The starter goes back into play at the bottom of the stock; the others leave play, and
        // their growing pile tells fnCribbageCarryScore that a deal was crossed.
        putUnder(i == kStarterPile ? kStockLine : kThirdStockLine, card);
    }
    // Counted after the starter is back: three cards and the starter make four, which gives the
    // short deal.
    if (stockCards() >= kFullDealMinimum) {
        dealTo(kFirstCribDown, false);
        dealTo(kSecondCribDown, false);
        for (int i = kFirstHandPile; i <= kLastHandPile; ++i)
            dealTo(i, true);
    } else {
        // The four cards fill just the places that are scored, and the crib places stay empty.
        for (int i = kFirstHandPile; i <= kLastPackedHandPile; ++i)
            dealTo(i, true);
    }
    showTable();
}

void fnCribbageScoreRound()
{
    packHand();
    // Needs a stock card, so the last round is scored without a starter.
    if (stockCards() > 0)
        dealTo(kStarterPile, true);
    for (const int i : {kFirstCribDown, kSecondCribDown}) {
        if (pileCard(i) > 0)
            setFace(pileCard(i), true);
    }
    TCribbageRoundScores scores = roundOnTable();
    // Read before storeScore overwrites it, so the panel can show the score on both sides of the
    // round.
    scores.Previous = fnReadStoredScore();
    scores.Total = scores.Previous + scores.Round;
    storeScore(scores.Total);
    showTable();
    call(gCribbageHooks.ShowScores, scores);
    call(gCribbageHooks.ShowInstruction, std::string(stockCards() > 0 ? kCribbageContinueText : ""));
}

TCribbageStepMark fnCribbageMarkStep()
{
    // An unscored round counts 0, so the difference between two marks is what the step scored or
    // unscored.
    return {cribLaidAway() ? roundOnTable().Round : 0, fnPileSlotCount(gMazzoPiles.line(kThirdStockLine))};
}

void fnCribbageCarryScore(const TCribbageStepMark& before)
{
    if (gGameRules[Rule::GameId] != GameId::Cribbage)
        return;
    const TCribbageStepMark now = fnCribbageMarkStep();
    // With 40 stored and a round of 12, undoing the scoring stores 40 + 0 - 12 = 28, and redoing
    // it stores 28 + 12 - 0 = 40. An unequal Gathered means the step crossed a deal.
    if (now.Gathered == before.Gathered && now.RoundPoints != before.RoundPoints)
        storeScore(fnReadStoredScore() + now.RoundPoints - before.RoundPoints);
}

void fnCribbageNextRound()
{
    call(gCribbageHooks.HideScores);
    if (gFilaPiles.line(kFirstCribPlace).empty() && gFilaPiles.line(kSecondCribPlace).empty())
        return;
    if (stockCards() == 0) {
        fnCribbageScoreRound();
    } else {
        // The deal is the player's action and one step of its own: an undo goes back to the scored round,
        // not across the deal into the laying away before it.
        fnPushUndoState(1, 1);
        fnCribbageDealRound();
        // Read after the deal, so the deal just made is no longer counted.
        call(gCribbageHooks.ShowDealsLeft, fnCribbageDealsLeft());
    }
    // Cards left in the stock mean the player must lay away first, so scoring waits.
    if (stockCards() > 0) {
        call(gCribbageHooks.ShowInstruction, std::string(kCribbageLayAwayText));
        return;
    }
    call(gCribbageHooks.ShowInstruction, std::string());
    fnCribbageScoreRound();
    // The scores are already on the table here; the pause leaves them in view before the game
    // ends.
    fnAutomaticPause(kEndPauseMs);
    fnEndGame();
}
