/*
 * Works out the score of the current game from the table as it stands, then shows and stores it.
 * Most games start from a debit, often the number of cards, and earn points for cards in the right
 * place, so taking a move back needs no separate bookkeeping. fnUpdateScore is the entry that has
 * effects: it picks the way of scoring, tests two clock games for a loss and asks the optional
 * hooks to redraw their panels. fnComputeScore holds the formula of each game and neither shows
 * nor stores its result.
 */
#include "rules/score.h"

#include "foundation/card_codes.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/form_updates.h"
#include "model/game_families.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/score_caption.h"
#include "model/sum_puzzles.h"
#include "rules/memory_counts.h"
#include "rules/poker_scoring.h"
#include "rules/rule_predicates.h"
#include "rules/score_hooks.h"
#include "rules/won_test.h"

#include <functional>
#include <string>

namespace {

// ---------------------------------------------------------------------------------------------------------
// Counting

int cardCount()
{
    return gGameRules[Rule::CardCount];
}

int moves()
{
    return fnGetIntValue(kIntMoves);
}

int memoryMisses()
{
    return gMainGame ? gMainGame->FaceDownTurns : 0;
}

int cards(std::string_view line)
{
    return fnPileSlotCount(line);
}

const std::string& fila(int n)
{
    return gFilaPiles.line(n - 1);
}

const std::string& dest(int n)
{
    return gDestPiles.line(n - 1);
}

const std::string& thirdPile()
{
    return gMazzoPiles.line(kThirdStockLine);
}

// Counts slots, so a gap counts like a card. Games whose piles keep gaps use tableauCardSlots
// where only cards should score.
int tableauCards()
{
    int total = 0;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i)
        total += cards(gFilaPiles.line(i));
    return total;
}

int foundationCards()
{
    int total = 0;
    for (int i = 0; i < fnFoundationPilesInPlay(); ++i)
        total += cards(gDestPiles.line(i));
    return total;
}

int reserveCards()
{
    int total = 0;
    for (int i = 0; i < fnReservePilesInPlay(); ++i)
        total += cards(gAppoggPiles.line(i));
    return total;
}

// Cards on tableau piles `first` to `last` (1-based, whatever the tableau count).
int filaCards(int first, int last)
{
    int total = 0;
    for (int n = first; n <= last; ++n)
        total += cards(fila(n));
    return total;
}

// Reads the foundations by number, even beyond those in play, as filaCards does for the tableau.
int destCards(int first, int last)
{
    int total = 0;
    for (int n = first; n <= last; ++n)
        total += cards(dest(n));
    return total;
}

// Slots of the tableau in play that hold a card (gaps left out).
int tableauCardSlots()
{
    int total = 0;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i)
        total += fnPileCardCount(gFilaPiles.line(i));
    return total;
}

int rankAt(std::string_view line, int slot)
{
    return fnCardRank(fnPileSlotCode(line, slot));
}

bool faceUpAt(std::string_view line, int slot)
{
    const int code = fnPileSlotCode(line, slot);
    // A gap is neither face up nor face down; it is ruled out before the card is asked for its
    // side.
    return code > 0 && !fnIsCardFaceDown(code);
}

// ---------------------------------------------------------------------------------------------------------
// Rules of single games

// Game 34: 10 for each pile from the first whose bottom card is the ace-to-king card of the pile's number
// in hearts or diamonds, up to the first empty pile or the first that fails.
int orderedBottomPoints()
{
    int points = 0;
    for (int n = 1; n <= fnTableauPilesInPlay(); ++n) {
        const std::string& line = fila(n);
        const int bottom = fnPileBottomCode(line);
        // Pile 3 accepts code 3 or 16. If piles 1 and 2 are right and pile 3 is wrong, the result
        // is 20, even when pile 4 is right again.
        if (line.empty() || (bottom != n && bottom != n + 13))
            break;
        points += 10;
    }
    return points;
}

// Game 40: face-up cards of rank n on tableau pile n.
int clockPoints()
{
    int points = 0;
    for (int n = 1; n <= fnTableauPilesInPlay(); ++n) {
        const std::string& line = fila(n);
        for (int k = 0; k < cards(line); ++k) {
            if (faceUpAt(line, k) && rankAt(line, k) == n)
                points += 5;
        }
    }
    return points;
}

// Game 42: every card standing where the ascending sequence from its pile's bottom card puts it, wrapping
// from king to ace.
int ascendingPlacePoints()
{
    int points = 0;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        const std::string& line = gFilaPiles.line(i);
        if (line.empty())
            continue;
        const int bottomRank = rankAt(line, 0);
        // The bottom card sets the sequence, so it is in place by definition and earns its 5
        // unconditionally.
        points += 5;
        for (int k = 1; k < cards(line); ++k) {
            // With a queen (12) at the bottom, k = 1 gives 12 % 13 + 1 = 13 and k = 2 gives 13 %
            // 13 + 1 = 1. A card out of place earns nothing but does not stop the count.
            if (rankAt(line, k) == (bottomRank - 1 + k) % 13 + 1)
                points += 5;
        }
    }
    return points;
}

// Game 73: a face-up king at the bottom, then a face-up queen, then a face-up jack.
int courtPilePoints()
{
    constexpr int kCourt[3] = {13, 12, 11};
    int points = 0;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        const std::string& line = gFilaPiles.line(i);
        for (int k = 0; k < 3; ++k) {
            // The first slot that fails ends the pile, so a queen in slot 1 earns nothing unless
            // the king is below it. A pile can bring 15 at most.
            if (!faceUpAt(line, k) || rankAt(line, k) != kCourt[k])
                break;
            points += 5;
        }
    }
    return points;
}

// Game 74: 20 for each of the 13 columns whose four cards add up to exactly 30 (a gap spoils it).
int columnThirtyPoints()
{
    int points = 0;
    for (int slot = 0; slot < 13; ++slot)
        points += fnColumnRankSum(slot) == 30 ? 20 : 0;
    return points;
}

// Game 96: cards of rank k in slot k, weighted by rank.
int rankSlotPoints()
{
    int points = 0;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        const std::string& line = gFilaPiles.line(i);
        // Here k counts from 1 to match the ranks, hence the k - 1 when the slot is read. Ace to
        // king in order brings 62: 18 for the six odd ranks up to the jack, 25 for the five even
        // ranks up to ten, 9 for the queen and 10 for the king.
        for (int k = 1; k <= cards(line); ++k) {
            if (rankAt(line, k - 1) != k)
                continue;
            if (k == 13)
                points += 10;
            else if (k == 12)
                points += 9;
            else if (k % 2 == 0 && k <= 10)
                points += 5;
            else
                points += 3;
        }
    }
    return points;
}

int colourPatternPoints()
{
    int points = 0;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        for (int k = 0; k < 4; ++k)
            points += fnColourPatternSlotMatches(gFilaPiles.line(i), k) ? 10 : 0;
    }
    return points;
}

// The middle slot of the seven, number 3, earns nothing, so a pile can bring 60 at most.
int courtRowPoints()
{
    int points = 0;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        for (int k = 0; k < 7; ++k) {
            if (k != 3 && fnCourtRowSlotMatches(gFilaPiles.line(i), k))
                points += 10;
        }
    }
    return points;
}

// Game 100: a face-up bottom card of rank ((n - 1) mod 10) + 1 on pile n.
int tenPileBottomPoints()
{
    int points = 0;
    for (int n = 1; n <= fnTableauPilesInPlay(); ++n) {
        const std::string& line = fila(n);
        // Pile 11 wants an ace again, like pile 1. Only the rank is compared here, while the test
        // for a stopped clock also asks for the suit of the row.
        if (faceUpAt(line, 0) && rankAt(line, 0) == (n - 1) % 10 + 1)
            points += 5;
    }
    return points;
}

int twoRunPoints()
{
    int points = 0;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i)
        points += 5 * fnRowRunFromTwo(gFilaPiles.line(i));
    return points;
}

int countdownPilePoints()
{
    int points = 0;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        // A pile earns nothing until it is complete; then each of its cards brings 25, so a
        // complete pile of four gives 100.
        if (fnIsCountdownPileComplete(i))
            points += 25 * cards(gFilaPiles.line(i));
    }
    return points;
}

int kingBottomPoints()
{
    int points = 0;
    for (const int n : {8, 12, 14, 18})
        points += rankAt(fila(n), 0) == 13 ? 80 : 0;
    return points;
}

// Cards are worth more with each pass, and a new pass also pays back 52. With 20 cards on the
// foundations the result is -32 in pass 1, 40 in pass 2 and 164 in pass 3.
int passScore()
{
    const int onFoundations = destCards(1, 8);
    const int pass = gMainGame ? gMainGame->StockPass : 0;
    // The pass after the third keeps the third's count, so that the last pass scores its cards too.
    if (pass >= 3 || fnGetFlag(kFlagGameWon))
        return -52 + 156 + 3 * onFoundations;
    if (pass == 2)
        return -52 + 52 + 2 * onFoundations;
    if (pass == 1)
        return -52 + onFoundations;
    return -52;
}

int pairsOnThirdPile()
{
    // Each card takes three characters in the line, so six make a pair; a single card left over is
    // rounded away.
    return static_cast<int>(thirdPile().size() / 6);
}

// ---------------------------------------------------------------------------------------------------------
// Lost games

int facingKingsOnPile13()
{
    const std::string& line = fila(13);
    int kings = 0;
    for (int k = 0; k < cards(line); ++k)
        kings += faceUpAt(line, k) && rankAt(line, k) == 13 ? 1 : 0;
    return kings;
}

// The clock of forty places has stopped when no place holds more than one card and every card shown lies
// on its own place. The deal (also when an undo gives it back) shows one card on a place not its own.
bool suitRowClockStopped()
{
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        const std::string& line = gFilaPiles.line(i);
        // A lone face-down card does not keep the clock running here, since only a card that shows
        // is compared with its place.
        if (cards(line) > 1 || (faceUpAt(line, 0) && !fnIsOwnRowPlaceCard(fnPileSlotCode(line, 0), i)))
            return false;
    }
    return true;
}

// A hook that nobody has set is an empty function, and calling it would throw.
void showPanel(const std::function<void()>& draw)
{
    if (draw)
        draw();
}

void showAndStore(int score)
{
    const std::string text = std::to_string(score);
    fnShowScore(text);
    fnSetSetting(TSettingsStore::Score, text);
}

void declareLost()
{
    fnShowInfoMessage(kGameLostMessage);
    fnUpdateMainForm();
    if (gScoreHooks.EndLostGame)
        gScoreHooks.EndLostGame();
}

void applyLostRules(int gameId, int score)
{
    // A table may be scored when no game is running; no loss is declared then.
    if (!fnGetFlag(kFlagGameInProgress))
        return;
    // Four kings showing on pile 13 stop the clock, but with the full score reached this is no
    // loss.
    if (gameId == GameId::Clock && facingKingsOnPile13() >= 4 && score != gGameRules[Rule::FullScore]) {
        declareLost();
    } else if (gameId == GameId::SuitRowClock && suitRowClockStopped() && moves() > 0
        && score < gGameRules[Rule::TargetScore]) {
        // The final score goes out before the loss ends the game, because fnUpdateScore stores it
        // only after this function returns.
        showAndStore(score);
        declareLost();
    }
}

bool scoresOwnHands(int gameId)
{
    return fnIsGameInFamily(TGameFamily::PokerHands, gameId);
}

} // namespace

int fnStartingScore()
{
    return -cardCount();
}

int fnPointsPerCard()
{
    return 5;
}

// The general formula, also used for any game without a case in fnComputeScore. With 52 cards,
// mode 0, 5 per card and no extras, it runs from -52 with empty foundations to 208 with all cards
// on them. Any scoring type but "01" gives 0.
int fnScoreFoundationCards()
{
    if (fnGetSetting(TSettingsStore::ScoringType) != "01")
        return 0;
    // Only the value 20 is taken from the rules record; anything else counts as 5.
    const int perCard = gGameRules[Rule::PointsPerCard] == 20 ? 20 : 5;
    int debit = 0;
    // The debit is the full card count in mode 0 and a fixed amount in modes 1 to 3, where only
    // mode 1 looks at the size of the pack. Any other mode starts from 0.
    switch (gGameRules[Rule::StrippedDeckMode]) {
    case 0:
        debit = -cardCount();
        break;
    case 1:
        debit = cardCount() == 104 ? -64 : -32;
        break;
    case 2:
        debit = -28;
        break;
    case 3:
        debit = -84;
        break;
    default:
        break;
    }
    // The base count is credited as if it were cards already played, jokers are taken off at the
    // same rate, and the third pile counts like a foundation.
    return debit + perCard * gGameRules[Rule::ScoreBaseCount] - perCard * gGameRules[Rule::JokerCount]
        + perCard * cards(thirdPile()) + perCard * foundationCards();
}

// Reads the table and counters and returns the score without storing it. `score` starts at 0 and
// serves the cases that add up in a loop or let a helper fill it. Only the cases that end in
// fnScoreFoundationCards depend on the scoring type setting.
int fnComputeScore()
{
    const int n = cardCount();
    const int gameId = gGameRules[Rule::GameId];
    int score = 0;
    switch (gameId) {
    case GameId::Golf:
        // Variant 3 scores the cards gone from a tableau of 48: -104 with all in place, 376 when
        // it is empty. The other variants score their foundations.
        if (gGameRules[Rule::Variant] != 3)
            return fnScoreFoundationCards();
        return -104 + 10 * (48 - tableauCardSlots());
    case GameId::PokerSquares:
    case GameId::PokerSquaresVariant:
        // The stored total is handed back unchanged; it is not worked out from the table here.
        return fnReadStoredScore();
    case GameId::Montana:
    case GameId::TwoSidedMontana:
        return -n + 5 * gGameRules[Rule::ScoreBaseCount] + twoRunPoints();
    case GameId::PutThemInOrder:
        return -n + orderedBottomPoints();
    case GameId::OnlyOneLeft:
    case GameId::PegSolitaire:
        if (gGameRules[Rule::Variant] == 0)
            return -n + 10 * cards(thirdPile());
        if (gGameRules[Rule::Variant] == 1)
            return -n + 5 * cards(thirdPile());
        return -n;
    case GameId::AceToKing:
        return -52 + 15 * fnRisingRunLength(gAppoggPiles.line(0)) - memoryMisses();
    case GameId::Pairs:
        // A pair brings 10 and a miss costs 2, so 26 pairs without a miss give 208. Concentration
        // below pays 7 and charges 1, which gives 130 for the same result.
        return -52 - 2 * memoryMisses() + 10 * pairsOnThirdPile();
    case GameId::ForgetMeNot:
        return -n + 10 * fnTwinCardMatches();
    case GameId::Concentration:
        return -52 - memoryMisses() + 7 * pairsOnThirdPile();
    case GameId::Clock:
        return -n + clockPoints();
    case GameId::CourtCardRuns:
        // Starts at 1, so the first foundation is left out, and it is the empty foundations that
        // earn points.
        for (int i = 1; i < fnFoundationPilesInPlay(); ++i)
            score += gDestPiles.line(i).empty() ? 20 : 0;
        return -n + score;
    case GameId::AscendingColumns:
        return -n + ascendingPlacePoints();
    case GameId::TowerOfHanoi:
        return -n + countdownPilePoints();
    case GameId::NinetyOne:
        return fnTopCardsSumIs91() ? 150 : -n;
    case GameId::CircularMontana:
        return fnScoreRowRunsFromAce();
    case GameId::ThreeBlocksOfSeven:
        // An empty tableau credits the whole pack, wherever the cards went; until then only the
        // third pile counts.
        return tableauCards() == 0 ? -n + 5 * n : -n + 5 * cards(thirdPile());
    case GameId::Accordion:
    case GameId::IdleYear:
        return -n + 5 * gGameRules[Rule::ScoreBaseCount] + 5 * cards(dest(2));
    case GameId::GuardedPilesOfFour:
    case GameId::PilesOfFour:
        return -n + 5 * gGameRules[Rule::ScoreBaseCount] + 5 * filaCards(1, 24);
    case GameId::SuitSelection:
    case GameId::RefilledTableau:
    case GameId::ReservesClearedScored:
    case GameId::ReservesClearedScoredTwo:
        return fnStartingScore() + 5 * tableauCards();
    case GameId::FourSums:
        // The helper hands its points back through `score`; the other cases that pass it on work
        // the same way.
        fnFourGroupSumsReached(score);
        return score;
    case GameId::FiveCardSum:
        fnFiveCardSumReached(score);
        return score;
    case GameId::ReservesAndFoundations:
        return -n + 5 * reserveCards() + 5 * foundationCards();
    case GameId::Baccarat:
        return -n + fnThirdPileGroupPoints();
    case GameId::ChosenSuitFoundations:
    case GameId::StockAndWasteClearedThree:
        return -n + 5 * tableauCards() + 5 * foundationCards();
    case GameId::BetweenNeighbours:
    case GameId::GridRoyalMarriage:
        return -n + 5 * gGameRules[Rule::ScoreBaseCount] + 5 * cards(thirdPile());
    case GameId::FiveCardsPerPile:
    case GameId::StockAndWasteClearedTwo:
        return -n + 5 * tableauCards();
    case GameId::CourtCardColumns:
        return -n + 5 * foundationCards() + courtPilePoints();
    case GameId::ColumnsToThirty:
        // Before the table is drawn the score stays 0, so the debit does not show early.
        if (!gMainGame || gMainGame->TableDrawn != 1)
            return 0;
        return -n + 20 + columnThirtyPoints();
    case GameId::Cribbage:
    // Cribbage never reaches this case through fnUpdateScore, which keeps its stored total
    // instead.
    case GameId::FillEveryPile:
        return 0;
    case GameId::ReversibleColumns:
        fnScoreKingDownRuns(score);
        return score;
    case GameId::MagicSquare:
        fnMagicSquareComplete(score);
        return score;
    case GameId::EightBuildingPiles:
        fnScoreByTableauCards(score);
        return score;
    case GameId::SwapCollection:
        return -n + 5 * cards(dest(2));
    case GameId::ChessExchange:
        return -n + rankSlotPoints();
    case GameId::SmallChessExchange:
        return -52 + colourPatternPoints() - 5 * moves();
    case GameId::KnightsErrant:
        return -52 + 20 * cards(thirdPile()) - 5 * moves();
    case GameId::SuitRowClock:
        return -40 + tenPileBottomPoints();
    case GameId::EveryPileOccupiedTwoDecks:
        // A pile counts once when it is occupied, however many cards it holds.
        for (int i = 0; i < fnTableauPilesInPlay(); ++i)
            score += gFilaPiles.line(i).empty() ? 0 : 5;
        return -104 + score;
    case GameId::TwinPyramidGolf:
        // Counts the cards gone from a tableau of 30: from -52 with all in place to 248 when it is
        // empty.
        return -52 + 10 * (30 - tableauCardSlots());
    case GameId::OperatorPuzzle:
        return -36 + 5 * cards(thirdPile());
    case GameId::FaceCardExchange:
        return -52 + courtRowPoints() - moves();
    case GameId::TwentyTwoPiles:
        return -104 + 5 * foundationCards() + 5 * filaCards(1, 16);
    case GameId::FeederPiles:
        return -52 + 5 * filaCards(5, 8);
    case GameId::MoveForTheGoal:
        return -24 + kingBottomPoints() - 5 * moves();
    case GameId::TowerOfPisa:
        return -30 + 5 * filaCards(1, 30);
    case GameId::StrippedSixteenFoundations:
        return -64 + 5 * destCards(1, 8);
    case GameId::FoundationPairs:
        return -52 + 5 * cards(thirdPile());
    case GameId::SixteenCourtCards:
        // Nothing is scored before the win, and the stock and waste must be empty as well. Each
        // move then costs 5, so a win in 32 moves comes to 0 and a longer one falls below it.
        if (gMazzoPiles.line(kStockLine).empty() && gMazzoPiles.line(kWasteLine).empty() && fnIsGameWon())
            return 160 - 5 * moves();
        return 0;
    case GameId::FiftyPerCard:
        return 50 * destCards(1, 4);
    case GameId::AllOntoFirstPile:
        return -52 + 5 * cards(fila(1));
    case GameId::ColourBlocks:
        score = -52;
        // The 32 piles form four blocks of eight, by 0-based index, and the colour flag alternates
        // from block to block. Each call adds to the same `score`, so the debit must be set first.
        fnAddTopCardColourPoints(0, 7, true, score);
        fnAddTopCardColourPoints(8, 15, false, score);
        fnAddTopCardColourPoints(16, 23, true, score);
        fnAddTopCardColourPoints(24, 31, false, score);
        return score - 2 * moves();
    case GameId::RegatheredFoundations:
        return passScore();
    case GameId::RankFoundationsExchange:
        return -104 + 5 * filaCards(1, 8);
    case GameId::ReservesCleared:
        return fnStartingScore() + fnPointsPerCard() * (tableauCards() + foundationCards());
    case GameId::EveryPileOccupied:
        return fnStartingScore() + 10 * tableauCards();
    case GameId::AdditionTriangle:
        return fnStartingScore() + 5 * tableauCards() + 5 * cards(thirdPile());
    default:
        return fnScoreFoundationCards();
    }
}

// Call this after a change to the table. It has three ways of scoring: poker hands are handed over
// whole, Cribbage keeps its stored total, and all other games are computed anew. Only the last way
// can declare a loss.
void fnUpdateScore()
{
    const int gameId = gGameRules[Rule::GameId];
    if (scoresOwnHands(gameId)) {
        fnScorePokerHands(-1);
    } else if (gameId == GameId::Cribbage) {
        // Each round adds its points when it is scored; the table cannot give the total back, so the stored
        // total stands (an undo or redo carries it over the round it changes).
        showAndStore(fnReadStoredScore());
    } else {
        const int score = fnComputeScore();
        // The panel is asked for only once the table is drawn, the same condition under which this
        // game has a score.
        if (gameId == GameId::ColumnsToThirty && gMainGame && gMainGame->TableDrawn == 1)
            showPanel(gScoreHooks.DrawColumnSumPanel);
        // The test for a loss needs the fresh score, so it follows the computation.
        applyLostRules(gameId, score);
        showAndStore(score);
    }

    // These panels are redrawn whichever way the score was found, as they depend on the game and
    // not on its points.
    if (gameId == GameId::Calculation || gameId == GameId::BetsyRoss)
        showPanel(gScoreHooks.DrawFoundationNextRankLabels);
    else if (gameId == GameId::FourOfEachRank)
        showPanel(gScoreHooks.DrawFoundationNextRankBox);
    // The joker caption goes by the foundation build code instead of the game id, so any game with
    // code 72 or 75 gets it.
    if (gGameRules[Rule::FoundationBuildCode] == 72 || gGameRules[Rule::FoundationBuildCode] == 75)
        showPanel(gScoreHooks.ShowJokerCaption);
}
