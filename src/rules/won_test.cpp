/*
 * Decides whether the current game is won by reading the piles, the rules record and, for some
 * games, the stored score. fnIsGameWon switches on the game id and builds each condition from
 * small tests of one pile, which everyTableau, everyFoundation and everyReserve run over the piles
 * in play and filaRange over fixed pile numbers. Ids without a case go to the generic test that
 * the table is cleared. Conditions that read the stored score need it brought up to date first, or
 * they answer for the position before the move.
 */
#include "rules/won_test.h"

#include "foundation/card_codes.h"
#include "foundation/program_state.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/game_families.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/sum_puzzles.h"
#include "platform/message_box.h"
#include "play/session/form_updates.h"
#include "play/special/memory_games.h"
#include "rules/score.h"

#include <functional>
#include <optional>

namespace {

// Piles by their 1-based numbers, as the conditions name them.
const std::string& fila(int n)
{
    return gFilaPiles.line(n - 1);
}

const std::string& dest(int n)
{
    return gDestPiles.line(n - 1);
}

// Counts slots, and a gap (code 0) takes up a slot like a card: a row of twelve cards and a
// closing gap gives 13.
int cards(std::string_view line)
{
    return fnPileSlotCount(line);
}

bool stockEmpty()
{
    return gMazzoPiles.line(kStockLine).empty();
}

bool wasteEmpty()
{
    return gMazzoPiles.line(kWasteLine).empty();
}

bool stockAndWasteEmpty()
{
    return stockEmpty() && wasteEmpty();
}

using TLineTest = std::function<bool(const std::string&)>;

// A condition over every pile in play of a group; true when the group has no pile in play.
bool everyTableau(const TLineTest& test)
{
    // Piles are visited in order and the first failure ends the walk; bottomsShareOneColour
    // depends on that order, because its test remembers the first card it met.
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        if (!test(gFilaPiles.line(i)))
            return false;
    }
    return true;
}

bool everyFoundation(const TLineTest& test)
{
    for (int i = 0; i < fnFoundationPilesInPlay(); ++i) {
        if (!test(gDestPiles.line(i)))
            return false;
    }
    return true;
}

// With no reserve in play the loop does not run and the answer is true, so conditions that ask for
// empty reserves also work for games without any.
bool everyReserve(const TLineTest& test)
{
    for (int i = 0; i < fnReservePilesInPlay(); ++i) {
        if (!test(gAppoggPiles.line(i)))
            return false;
    }
    return true;
}

// Tableau piles `first` to `last` (1-based, whatever the tableau count) pass the test.
bool filaRange(int first, int last, const TLineTest& test)
{
    // The pile numbers are not checked against the piles in play, so a caller has to name piles
    // that the game really lays out.
    for (int n = first; n <= last; ++n) {
        if (!test(fila(n)))
            return false;
    }
    return true;
}

// Looks at the stored text, so a row that still keeps gap slots is not empty here; the games with
// such rows use fnIsAllZeros instead.
bool isEmpty(const std::string& line)
{
    return line.empty();
}

bool holdsCard(const std::string& line)
{
    return !line.empty();
}

TLineTest holdsExactly(int n)
{
    // The count is captured by value because the returned test is run after this call has ended.
    return [n](const std::string& line) { return cards(line) == n; };
}

int rankAt(std::string_view line, int slot)
{
    return fnCardRank(fnPileSlotCode(line, slot));
}

bool sameSuit(int a, int b)
{
    return fnCardSuit(static_cast<std::int16_t>(a)) == fnCardSuit(static_cast<std::int16_t>(b));
}

// The games whose grid rows keep gaps in place: a row of gaps counts as empty in the generic test.
bool gapRowsCountEmpty(int gameId)
{
    return fnIsGameInFamily(TGameFamily::PyramidPairs, gameId) || gameId == GameId::TwinPyramidGolf;
}

// Game 74: for each of the 13 slots, the ranks of the four rows add up to exactly 30, or to 0 or less. A
// gap met after the sum has become positive spoils the column (a gap below a card), gaps above the first
// card are ignored.
bool columnSumsReached()
{
    for (int slot = 0; slot < 13; ++slot) {
        int sum = 0;
        for (int row = 1; row <= 4; ++row) {
            const int code = fnPileSlotCode(fila(row), slot);
            if (code <= 0) {
                // Ranks only add to the sum, so from 100 it can never come back to 30. King,
                // queen, five, with the gap in the top row, gives 13 + 12 + 5 = 30 and passes;
                // king, gap, queen, five gives 100 + 12 + 5 = 117 and fails.
                if (sum > 0)
                    sum = 100;
                continue;
            }
            sum += fnCardRank(code);
        }
        // A column made up of gaps alone keeps the sum 0 and passes, so an empty column does not
        // block the win.
        if (sum != 30 && sum > 0)
            return false;
    }
    return true;
}

// Game 73: every tableau pile holds exactly a king, a queen and a jack from the bottom up.
bool kingQueenJackPiles()
{
    return everyTableau([](const std::string& line) {
        // The slot count is tested first, so the three rank reads stay inside the pile. Suits are
        // not compared.
        return cards(line) == 3 && rankAt(line, 0) == 13 && rankAt(line, 1) == 12 && rankAt(line, 2) == 11;
    });
}

// Game 134: every foundation holds ace to king of one suit.
bool foundationsCompleteInSuit()
{
    return everyFoundation([](const std::string& line) {
        if (cards(line) != 13 || rankAt(line, 0) != 1)
            return false;
        // Starting from the ace, twelve steps of one rank in the same suit must end on the king,
        // so the king needs no test of its own.
        for (int k = 1; k < 13; ++k) {
            const int below = fnPileSlotCode(line, k - 1);
            const int card = fnPileSlotCode(line, k);
            if (!sameSuit(card, below) || fnCardRank(card) != fnCardRank(below) + 1)
                return false;
        }
        return true;
    });
}

// Game 99: the bottom cards of the tableau piles that hold a card all belong to the colour group of the
// first such pile.
bool bottomsShareOneColour()
{
    // Kept outside the test and captured by reference, so that all pile visits share it. It stays
    // unset until a pile with a card is met; if every pile is empty, the answer is true.
    std::optional<bool> firstColour;
    return everyTableau([&firstColour](const std::string& line) {
        if (line.empty())
            return true;
        const bool colour = fnIsFirstColorCard(fnPileSlotCode(line, 0));
        if (!firstColour)
            firstColour = colour;
        return colour == *firstColour;
    });
}

// Shown from inside the win test while the game-won flag is clear. The caller must set that flag
// after a win, or the next test shows the box again.
void showSequenceWonBox()
{
    TMessageRequest request;
    request.Kind = TMessageKind::Information;
    request.Caption = "Game won";
    request.Text = "Your sequence is equal to 91.\rThe game is won.";
    fnShowMessageBox(request);
    fnUpdateMainForm();
}

bool wonByScore()
{
    // Reads the stored score and does not compute it anew; passing the target counts as well as
    // hitting it.
    return fnReadStoredScore() >= gGameRules[Rule::TargetScore];
}

} // namespace

bool fnIsGameWonGeneric()
{
    const bool gapsCountEmpty = gapRowsCountEmpty(gGameRules[Rule::GameId]);
    const bool tableauEmpty = everyTableau([gapsCountEmpty](const std::string& line) {
        return gapsCountEmpty ? fnIsAllZeros(line) : line.empty();
    });
    // The allowance for gaps covers the tableau alone: a reserve pile has to be truly empty in
    // every game.
    return stockAndWasteEmpty() && tableauEmpty && everyReserve(isEmpty);
}

bool fnTopCardsSumIs91()
{
    int sum = 0;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        const std::string& line = gFilaPiles.line(i);
        // The sum stops at the first hole, and piles beyond it do not count. As six kings give
        // only 6 * 13 = 78, at least seven piles must be filled before the hole; thirteen piles
        // showing ace to king give 91.
        if (line.empty())
            break;
        sum += fnCardRank(fnPileTopCode(line));
    }
    return sum == 91;
}

bool fnQuartetBottomsDiffer(int a, int b, int c, int d)
{
    const int quartet[4] = {a, b, c, d};
    int bottoms[4] = {};
    for (int k = 0; k < 4; ++k) {
        const std::string& line = gFilaPiles.line(quartet[k]);
        // An empty pile has no bottom card to compare, so it fails the whole quartet at once.
        if (line.empty())
            return false;
        bottoms[k] = fnPileBottomCode(line);
    }
    // Only neighbours are compared, three pairs in all. King of spades, queen of hearts, king of
    // clubs, jack of hearts passes although the first and third ranks are equal.
    for (int k = 0; k < 3; ++k) {
        if (fnCardRank(bottoms[k]) == fnCardRank(bottoms[k + 1]) || sameSuit(bottoms[k], bottoms[k + 1]))
            return false;
    }
    return true;
}

bool fnAllQuartetBottomsDiffer()
{
    for (int first = 0; first < 16; first += 4) {
        if (!fnQuartetBottomsDiffer(first, first + 1, first + 2, first + 3))
            return false;
    }
    return true;
}

bool fnTopCardsColourIs(int first, int last, bool firstColour)
{
    for (int i = first; i <= last; ++i) {
        const int top = fnPileTopCode(gFilaPiles.line(i));
        // The colour is judged only after the code has proved to be a face-up card, so a table
        // that shows no such card passes for either colour.
        if (top > 0 && !fnIsCardFaceDown(top) && fnIsFirstColorCard(top) != firstColour)
            return false;
    }
    return true;
}

bool fnIsCountdownPileComplete(int index)
{
    const int tableaus = fnTableauPilesInPlay();
    const int d = tableaus == 3 ? 9 : tableaus == 4 ? 13 : 0;
    const std::string& line = gFilaPiles.line(index);
    // The test for d == 0 is needed: without it an empty pile would match a length of 0, skip the
    // loop and count as complete.
    if (d == 0 || cards(line) != d)
        return false;
    for (int k = 0; k < d; ++k) {
        // With three piles d is 9, so slot 0 must be a nine, slot 1 an eight and slot 8 an ace.
        // Suits do not matter.
        if (rankAt(line, k) != d - k)
            return false;
    }
    return true;
}

int fnRowRunFromTwo(std::string_view row)
{
    const int slotTotal = cards(row);
    if (slotTotal == 0 || rankAt(row, 0) != 2)
        return 0;
    int run = 1;
    // The two in slot 0 is already counted and the last slot is left out. A row of 13 slots is
    // followed through index 11, so the longest run is 12: two to king.
    for (int k = 1; k <= slotTotal - 2; ++k) {
        const int below = fnPileSlotCode(row, k - 1);
        const int card = fnPileSlotCode(row, k);
        // A gap ends the run before its code is compared with the card to its left.
        if (card <= 0 || !sameSuit(card, below) || fnCardRank(card) != fnCardRank(below) + 1)
            break;
        ++run;
    }
    return run;
}

bool fnColourPatternSlotMatches(std::string_view pile, int slot)
{
    // Slots outside the pattern or beyond the end of the pile are refused before the pile is read,
    // so a caller may ask about a short pile.
    if (slot < 0 || slot >= 4 || slot >= cards(pile))
        return false;
    return fnIsFirstColorCard(fnPileSlotCode(pile, slot)) == (slot % 2 == 0);
}

bool fnCourtRowSlotMatches(std::string_view row, int slot)
{
    // The 0 in the middle only holds the place of the gap; slot 3 is answered before the table is
    // used.
    constexpr int kRanks[7] = {13, 12, 11, 0, 11, 12, 13};
    if (slot < 0 || slot >= 7 || slot >= cards(row))
        return false;
    const int code = fnPileSlotCode(row, slot);
    if (slot == 3)
        return code == 0;
    // Slots 0 to 2 need the first colour group and slots 4 to 6 the second. The suit within the
    // group is free.
    return code > 0 && fnCardRank(code) == kRanks[slot] && fnIsFirstColorCard(code) == (slot < 3);
}

bool fnIsGameWon()
{
    // Takes the score that the tests shared with the scoring write out; only their true or false
    // result is used here.
    int scratch = 0;
    switch (gGameRules[Rule::GameId]) {
    case GameId::Golf:
        if (gGameRules[Rule::Variant] != 3)
            return fnIsGameWonGeneric();
        // In this variant each pile may keep one card, and neither the stock nor the waste is
        // looked at.
        return everyTableau([](const std::string& line) { return cards(line) <= 1; });
    case GameId::Pyramid:
        if (gGameRules[Rule::JokerCount] != 1)
            return fnIsGameWonGeneric();
        // 52 cards and one joker make 53, so the third stock pile may be one short of that total
        // and the game still counts as won.
        return cards(gMazzoPiles.line(kThirdStockLine)) == 52
            || cards(gMazzoPiles.line(kThirdStockLine)) == 53;
    case GameId::PokerSquares:
    case GameId::PokerSquaresVariant:
    case GameId::FillEveryPile:
    case GameId::EveryPileOccupiedTwoDecks:
    case GameId::EveryPileOccupied:
        // Having every pile occupied is enough: which cards lie there, and what is left in the
        // stock, plays no part.
        return everyTableau(holdsCard);
    case GameId::OpenRoyalMarriage:
    case GameId::RoyalMarriage:
    case GameId::BetweenNeighbours:
    case GameId::GridRoyalMarriage:
        // The first pile may keep up to four slots, none included; the waste is not asked about.
        return stockEmpty() && cards(fila(1)) <= 4;
    case GameId::OneCardPerPile:
        return everyTableau(holdsExactly(1)) && stockAndWasteEmpty();
    case GameId::AcesUp:
        return stockEmpty()
            && everyTableau([](const std::string& line) { return cards(line) == 1 && rankAt(line, 0) == 1; });
    case GameId::Montana:
    case GameId::TwoSidedMontana:
        return everyTableau([](const std::string& row) {
            const int slotTotal = cards(row);
            // Two slots are the least that can hold a card and the closing gap, and the count test
            // keeps an empty row from being read at slot -1. In a row of 13 the last slot must be
            // a gap and the run must be 12 long.
            return slotTotal >= 2 && fnPileSlotCode(row, slotTotal - 1) == 0
                && fnRowRunFromTwo(row) == slotTotal - 1;
        });
    case GameId::PutThemInOrder:
    case GameId::OnlyOneLeft:
    case GameId::AceToKing:
    case GameId::Pairs:
    case GameId::Concentration:
    case GameId::Clock:
    case GameId::AscendingColumns:
    case GameId::ThreeBlocksOfSeven:
    case GameId::SuitRowClock:
    case GameId::PegSolitaire:
        // These games are judged by the stored score alone; the piles are not read here.
        return wonByScore();
    case GameId::CourtCardRuns:
        // Starts at index 1: what lies on the first foundation does not matter, but every other
        // one must be empty.
        for (int i = 1; i < fnFoundationPilesInPlay(); ++i) {
            if (!gDestPiles.line(i).empty())
                return false;
        }
        return true;
    case GameId::TowerOfHanoi:
        for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
            // One complete pile anywhere wins; the other piles are not required to be empty.
            if (fnIsCountdownPileComplete(i))
                return true;
        }
        return false;
    case GameId::NinetyOne:
        if (!fnTopCardsSumIs91())
            return false;
        if (!fnGetFlag(kFlagGameWon))
            showSequenceWonBox();
        return true;
    case GameId::AcesSquare: {
        int holding = 0;
        for (int i = 0; i < fnTableauPilesInPlay(); ++i)
            holding += gFilaPiles.line(i).empty() ? 0 : 1;
        // Exactly four occupied piles win; three or five do not.
        return holding == 4;
    }
    case GameId::CircularMontana:
        // Computes the score afresh from the rows, so unlike wonByScore it does not depend on the
        // stored value.
        return fnScoreRowRunsFromAce() >= gGameRules[Rule::TargetScore];
    case GameId::Accordion:
    case GameId::IdleYear:
        return stockEmpty() && fnPileCardCount(fila(1)) == 1;
    case GameId::GuardedPilesOfFour:
    case GameId::PilesOfFour:
        return filaRange(1, 24, holdsExactly(4));
    case GameId::EightToReserve:
        return everyTableau(isEmpty) && stockAndWasteEmpty() && cards(gAppoggPiles.line(0)) == 8;
    case GameId::SuitSelection:
        return stockEmpty();
    case GameId::FourSums:
        return fnFourGroupSumsReached(scratch);
    case GameId::FiveCardSum:
        return fnFiveCardSumReached(scratch);
    case GameId::ReservesAndFoundations:
        return stockEmpty() && filaRange(1, 9, isEmpty);
    case GameId::Baccarat:
        return stockEmpty() && filaRange(1, 3, isEmpty);
    case GameId::ChosenSuitFoundations:
    case GameId::StockAndWasteCleared:
    case GameId::StockAndWasteClearedTwo:
    case GameId::StockAndWasteClearedThree:
        return stockAndWasteEmpty();
    case GameId::FiveCardsPerPile:
        return everyTableau(holdsExactly(5));
    case GameId::CourtCardColumns:
        // Each foundation needs ten slots and each tableau pile its king, queen and jack. Only the
        // number on the foundations is tested here, not their order.
        return stockAndWasteEmpty() && everyFoundation(holdsExactly(10)) && kingQueenJackPiles();
    case GameId::ColumnsToThirty:
        return columnSumsReached();
    case GameId::ClearTheTable:
        return stockAndWasteEmpty() && everyTableau(isEmpty) && everyReserve(isEmpty);
    case GameId::ReversibleColumns:
        return fnScoreKingDownRuns(scratch);
    case GameId::MagicSquare:
        return fnMagicSquareComplete(scratch);
    case GameId::EightBuildingPiles:
    case GameId::ReservesCleared:
    case GameId::AdditionTriangle:
    case GameId::ReservesClearedScored:
    case GameId::ReservesClearedScoredTwo:
        return stockAndWasteEmpty() && everyReserve(isEmpty);
    case GameId::Triplets: {
        int holding = 0;
        for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
            // No pile may hold more than one slot, and all piles together no more than one, so a
            // single card may be left over.
            const int n = cards(gFilaPiles.line(i));
            if (n > 1)
                return false;
            holding += n;
        }
        return holding <= 1;
    }
    case GameId::ClearThePyramid:
    case GameId::TwinPyramidGolf:
        return everyTableau([](const std::string& line) { return fnIsAllZeros(line); });
    case GameId::ChessExchange:
        return everyTableau([](const std::string& line) {
            for (int k = 0; k < cards(line); ++k) {
                // Slot 0 must be an ace, slot 1 a two and so on, in any suits. Length is not
                // tested, so an empty pile passes.
                if (rankAt(line, k) != k + 1)
                    return false;
            }
            return true;
        });
    case GameId::SmallChessExchange:
        return everyTableau([](const std::string& pile) {
            for (int k = 0; k < 4; ++k) {
                if (!fnColourPatternSlotMatches(pile, k))
                    return false;
            }
            return true;
        });
    case GameId::KnightsErrant:
        return bottomsShareOneColour();
    case GameId::FaceCardExchange:
        return everyTableau([](const std::string& row) {
            for (int k = 0; k < 7; ++k) {
                if (!fnCourtRowSlotMatches(row, k))
                    return false;
            }
            return true;
        });
    case GameId::TwentyTwoPiles:
        return stockEmpty() && filaRange(17, 22, isEmpty);
    case GameId::RefilledTableau:
        return wasteEmpty();
    case GameId::FeederPiles:
        return stockAndWasteEmpty() && filaRange(9, 12, isEmpty);
    case GameId::MoveForTheGoal:
        // Only the bottom cards of the four king piles are read; their suits and any cards above
        // them are ignored.
        return fila(13).empty() && rankAt(fila(8), 0) == 13 && rankAt(fila(12), 0) == 13
            && rankAt(fila(14), 0) == 13 && rankAt(fila(18), 0) == 13;
    case GameId::TowerOfPisa:
        return stockAndWasteEmpty() && filaRange(31, 33, isEmpty);
    case GameId::StrippedSixteenFoundations:
        // Foundations 9 to 16 may each keep at most one card, while the first eight are not
        // examined.
        for (int n = 9; n <= 16; ++n) {
            if (cards(dest(n)) > 1)
                return false;
        }
        return stockAndWasteEmpty();
    case GameId::SumEquation:
        return stockAndWasteEmpty() && filaRange(1, 6, isEmpty);
    case GameId::FoundationPairs:
        // The foundations themselves must end empty here, unlike in the generic test, which
        // ignores them.
        return stockAndWasteEmpty() && everyFoundation(isEmpty);
    case GameId::SixteenCourtCards:
        return fnAllQuartetBottomsDiffer();
    case GameId::FiftyPerCard:
        for (int n = 1; n <= 4; ++n) {
            if (dest(n).empty())
                return false;
        }
        return true;
    case GameId::AllOntoFirstPile:
        return cards(fila(1)) == 52;
    case GameId::ColourBlocks:
        // The 32 piles form four blocks of eight with alternating colour groups. Empty piles pass,
        // so only the face-up top cards present can prevent the win.
        return fnTopCardsColourIs(0, 7, true) && fnTopCardsColourIs(8, 15, false)
            && fnTopCardsColourIs(16, 23, true) && fnTopCardsColourIs(24, 31, false);
    case GameId::RegatheredFoundations:
        return foundationsCompleteInSuit();
    case GameId::RankFoundationsExchange:
        // Needs 8 * 13 = 104 slots filled; neither rank nor suit is tested.
        return filaRange(1, 8, holdsExactly(13));
    case GameId::EightToFirstFoundation:
        return cards(dest(1)) == 8;
    case GameId::ThirteenToFirstFoundation:
        return cards(dest(1)) == 13;
    default:
        return fnIsGameWonGeneric();
    }
}
