#include "rules/score.h"

#include "engine/cards_table.h"
#include "engine/form_updates.h"
#include "engine/game_end.h"
#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/memory_games.h"
#include "engine/pile_model.h"
#include "engine/pile_reading.h"
#include "engine/score_caption.h"
#include "engine/sum_puzzles.h"
#include "engine/table_notes.h"
#include "foundation/card_codes.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "rules/info_panels.h"
#include "rules/poker_scoring.h"
#include "rules/won_test.h"

#include <string>

namespace {

// ---------------------------------------------------------------------------------------------------------
// Counting

int cardCount()
{
    return gGameRules[390];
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
        points += 5;
        for (int k = 1; k < cards(line); ++k) {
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
    for (int slot = 0; slot < 13; ++slot) {
        int sum = 0;
        bool gap = false;
        for (int row = 1; row <= 4; ++row) {
            const int code = fnPileSlotCode(fila(row), slot);
            gap = gap || code <= 0;
            sum += code > 0 ? fnCardRank(code) : 0;
        }
        if (!gap && sum == 30)
            points += 20;
    }
    return points;
}

// Game 96: cards of rank k in slot k, weighted by rank.
int rankSlotPoints()
{
    int points = 0;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        const std::string& line = gFilaPiles.line(i);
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

int passScore()
{
    const int onFoundations = destCards(1, 8);
    const int pass = gMainGame ? gMainGame->StockPass : 0;
    if (pass == 3 || fnGetFlag(kFlagGameWon))
        return -52 + 156 + 3 * onFoundations;
    if (pass == 2)
        return -52 + 52 + 2 * onFoundations;
    if (pass == 1)
        return -52 + onFoundations;
    return -52;
}

int pairsOnThirdPile()
{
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

bool noTableauPileAboveOneCard()
{
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        if (cards(gFilaPiles.line(i)) > 1)
            return false;
    }
    return true;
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
    fnEndGame();
    fnShowBareTable();
}

void applyLostRules(int gameId, int score)
{
    if (!fnGetFlag(kFlagGameInProgress))
        return;
    if (gameId == 40 && facingKingsOnPile13() >= 4 && score != gGameRules[55]) {
        declareLost();
    } else if (gameId == 100 && noTableauPileAboveOneCard() && moves() > 0 && score < gGameRules[56]) {
        showAndStore(score);
        declareLost();
    }
}

bool scoresOwnHands(int gameId)
{
    return gameId == 9 || gameId == 59;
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

int fnScoreFoundationCards()
{
    if (fnGetSetting(TSettingsStore::ScoringType) != "01")
        return 0;
    const int perCard = gGameRules[54] == 20 ? 20 : 5;
    int debit = 0;
    switch (gGameRules[51]) {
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
    return debit + perCard * gGameRules[50] - perCard * gGameRules[393] + perCard * cards(thirdPile())
        + perCard * foundationCards();
}

int fnComputeScore()
{
    const int n = cardCount();
    const int gameId = gGameRules[57];
    int score = 0;
    switch (gameId) {
    case 2:
        if (gGameRules[58] != 3)
            return fnScoreFoundationCards();
        return -104 + 10 * (48 - tableauCardSlots());
    case 9:
    case 59:
        return fnReadStoredScore();
    case 32:
    case 109:
        return -n + 5 * gGameRules[50] + twoRunPoints();
    case 34:
        return -n + orderedBottomPoints();
    case 35:
    case 102:
        if (gGameRules[58] == 0)
            return -n + 10 * cards(thirdPile());
        if (gGameRules[58] == 1)
            return -n + 5 * cards(thirdPile());
        return -n;
    case 36:
        return -52 + 15 * fnCheckMemorySequence("") - memoryMisses();
    case 37:
        return -52 - 2 * memoryMisses() + 10 * pairsOnThirdPile();
    case 38:
        return -n + 10 * fnCountTwinCardMatches(false);
    case 39:
        return -52 - memoryMisses() + 7 * pairsOnThirdPile();
    case 40:
        return -n + clockPoints();
    case 41:
        for (int i = 1; i < fnFoundationPilesInPlay(); ++i)
            score += gDestPiles.line(i).empty() ? 20 : 0;
        return -n + score;
    case 42:
        return -n + ascendingPlacePoints();
    case 43:
        return -n + countdownPilePoints();
    case 44:
        return fnTopCardsSumIs91() ? 150 : -n;
    case 46:
        return fnScoreRowRunsFromAce();
    case 47:
        return tableauCards() == 0 ? -n + 5 * n : -n + 5 * cards(thirdPile());
    case 48:
        return -n + 5 * gGameRules[50] + 5 * cards(dest(2));
    case 49:
    case 63:
        return -n + 5 * gGameRules[50] + 5 * filaCards(1, 24);
    case 55:
    case 117:
    case 146:
    case 147:
        return fnStartingScore() + 5 * tableauCards();
    case 57:
        fnFourGroupSumsReached(score);
        return score;
    case 58:
        fnFiveCardSumReached(score);
        return score;
    case 62:
        return -n + 5 * reserveCards() + 5 * foundationCards();
    case 64:
        return -n + fnThirdPileGroupPoints();
    case 65:
    case 110:
        return -n + 5 * tableauCards() + 5 * foundationCards();
    case 70:
    case 112:
        return -n + 5 * gGameRules[50] + 5 * cards(thirdPile());
    case 72:
    case 107:
        return -n + 5 * tableauCards();
    case 73:
        return -n + 5 * foundationCards() + courtPilePoints();
    case 74:
        if (!gMainGame || gMainGame->TableDrawn != 1)
            return 0;
        return -n + 20 + columnThirtyPoints();
    case 76:
    case 77:
        return 0;
    case 79:
        fnScoreKingDownRuns(score);
        return score;
    case 81:
        fnMagicSquareComplete(score);
        return score;
    case 82:
        fnScoreByTableauCards(score);
        return score;
    case 91:
        return -n + 5 * cards(dest(2));
    case 96:
        return -n + rankSlotPoints();
    case 98:
        return -52 + colourPatternPoints() - 5 * moves();
    case 99:
        return -52 + 20 * cards(thirdPile()) - 5 * moves();
    case 100:
        return -40 + tenPileBottomPoints();
    case 101:
        for (int i = 0; i < fnTableauPilesInPlay(); ++i)
            score += gFilaPiles.line(i).empty() ? 0 : 5;
        return -104 + score;
    case 104:
        return -52 + 10 * (30 - tableauCardSlots());
    case 108:
        return -36 + 5 * cards(thirdPile());
    case 113:
        return -52 + courtRowPoints() - moves();
    case 116:
        return -104 + 5 * foundationCards() + 5 * filaCards(1, 16);
    case 118:
        return -52 + 5 * filaCards(5, 8);
    case 120:
        return -24 + kingBottomPoints() - 5 * moves();
    case 121:
        return -30 + 5 * filaCards(1, 30);
    case 123:
        return -64 + 5 * destCards(1, 8);
    case 126:
        return -52 + 5 * cards(thirdPile());
    case 128:
        if (gMazzoPiles.line(kStockLine).empty() && gMazzoPiles.line(kWasteLine).empty() && fnIsGameWon())
            return 160 - 5 * moves();
        return 0;
    case 130:
        return 50 * destCards(1, 4);
    case 131:
        return -52 + 5 * cards(fila(1));
    case 132:
        score = -52;
        fnAddTopCardColourPoints(0, 7, true, score);
        fnAddTopCardColourPoints(8, 15, false, score);
        fnAddTopCardColourPoints(16, 23, true, score);
        fnAddTopCardColourPoints(24, 31, false, score);
        return score - 2 * moves();
    case 134:
        return passScore();
    case 137:
        return -104 + 5 * filaCards(1, 8);
    case 139:
        return fnStartingScore() + fnPointsPerCard() * (tableauCards() + foundationCards());
    case 143:
        return fnStartingScore() + 10 * tableauCards();
    case 145:
        return fnStartingScore() + 5 * tableauCards() + 5 * cards(thirdPile());
    default:
        return fnScoreFoundationCards();
    }
}

void fnUpdateScore()
{
    const int gameId = gGameRules[57];
    if (scoresOwnHands(gameId)) {
        fnScorePokerHands(0, -1);
    } else {
        const int score = fnComputeScore();
        if (gameId == 74 && gMainGame && gMainGame->TableDrawn == 1)
            fnDrawColumnSumPanel();
        applyLostRules(gameId, score);
        showAndStore(score);
    }

    if (gameId == 10 || gameId == 50)
        fnDrawFoundationNextRankLabels();
    else if (gameId == 93)
        fnDrawFoundationNextRankBox();
    if (gGameRules[91] == 72 || gGameRules[91] == 75)
        fnShowJokerCaption();
}
