#include "play/moves/move_followups.h"

#include "foundation/card_codes.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/text_routines.h"
#include "model/game_families.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "platform/one_based.h"
#include "play/commands/deal_commands.h"
#include "play/commands/selection_commands.h"
#include "play/deal/redeal.h"
#include "play/moves/automatic_discards.h"
#include "play/moves/autoplay.h"
#include "play/moves/card_bounce.h"
#include "play/moves/covered_cards.h"
#include "play/moves/special_discards.h"
#include "play/moves/tableau_fill.h"
#include "play/rows/grid_refills.h"
#include "play/rows/grid_runs.h"
#include "play/rows/row_selection.h"
#include "play/session/game_end.h"
#include "play/special/addition_triangle.h"
#include "play/special/calculation_games.h"
#include "play/special/cribbage_rounds.h"
#include "play/special/cycle_games.h"
#include "play/special/jump_move.h"
#include "play/special/memory_games.h"
#include "rendering/pile_drawing.h"
#include "rendering/pile_overlays.h"
#include "rendering/special_panels.h"
#include "rules/counter_panels.h"
#include "rules/pile_labels.h"
#include "rules/score.h"
#include "rules/won_test.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kMaxGapRun = 5;
// The passes of the game whose full foundations are gathered and dealt again at their end.
constexpr int kRegatheredPasses = 3;

int gameId()
{
    return gGameRules[Rule::GameId];
}

void retestWon()
{
    fnSetFlag(kFlagGameWon, fnIsGameWon());
}

// Runs `work` and folds every undo step it pushed into the step before them: the follow-ups belong to
// the player's move, whose step the executor has already pushed.
template <typename Work> void asPartOfMove(Work work)
{
    const int before = fnSnapshotStepCount(1);
    work();
    const int pushed = fnSnapshotStepCount(1) - before;
    if (pushed > 0 && before > 0)
        fnDropLastUndoSteps(pushed);
}

std::vector<int> slotCodes(std::string_view line)
{
    std::vector<int> codes;
    const int slots = fnPileSlotCount(line);
    codes.reserve(static_cast<std::size_t>(slots));
    for (int k = 0; k < slots; ++k)
        codes.push_back(fnPileSlotCode(line, k));
    return codes;
}

std::string slotLine(const std::vector<int>& codes)
{
    std::string line;
    for (const int code : codes)
        line += fnZeroPad(code, 3);
    return line;
}

// A pile line without a leading gap and without a run of more than five gaps.
std::string tidyGaps(std::string_view text)
{
    std::vector<int> codes = slotCodes(text);
    bool changed = true;
    while (changed) {
        changed = false;
        int run = 0;
        for (std::size_t k = 0; k < codes.size(); ++k) {
            if (codes[k] != 0) {
                run = 0;
                continue;
            }
            if (k == 0 || ++run > kMaxGapRun) {
                codes.erase(codes.begin() + static_cast<std::ptrdiff_t>(k));
                changed = true;
                break;
            }
        }
    }
    return slotLine(codes);
}

// Whether the joker in `slot` of the foundation line stands for the new top card `top`.
bool jokerStandsFor(const std::vector<int>& codes, std::size_t slot, int top, int index)
{
    const int wanted = fnCardRank(top) - 1;
    if (slot > 0)
        return fnCardRank(codes[slot - 1]) == wanted;
    if (codes.size() > 1 && fnCardRank(codes[1]) == gGameRules[Rule::FoundationStartRank + index])
        return true;
    // The first foundation with cards whose bottom card is no joker decides alone.
    for (int f = 0; f < fnFoundationPilesInPlay(); ++f) {
        const int bottom = fnPileBottomCode(gDestPiles.line(f));
        if (bottom <= 0 || fnIsJoker(bottom))
            continue;
        return fnCardRank(bottom) == fnCardRank(top);
    }
    return false;
}

// Game 133, after a waste card was played: the counters go and, in the third variant, the covered tableau
// cards turn face down when the waste has just run out; they come back while it still holds cards.
void capacityWastePlayed()
{
    if (!gMainGame)
        return;
    if (gMazzoPiles.line(kWasteLine).empty()) {
        if (gMainGame->GameValue1 == 0) {
            fnDrawPileCapacityCounters(false);
            if (gGameRules[Rule::Variant] == 3)
                fnSetCoveredTableauCardsFace(true);
            gMainGame->GameValue1 = 1;
        }
    } else {
        fnDrawPileCapacityCounters(true);
        gMainGame->GameValue1 = 0;
    }
    // The waste is in use exactly while it holds cards, in every variant and with or without a window: an
    // empty waste takes no stock command.
    gGameRules.Set(Rule::WasteInUse, gMazzoPiles.line(kWasteLine).empty() ? 0 : 1);
}

} // namespace

bool fnExchangeFoundationJoker(int index)
{
    std::vector<int> codes = slotCodes(gDestPiles.line(index));
    if (codes.size() < 2)
        return false;
    const int top = codes.back();
    if (top <= 0 || fnIsJoker(top) || fnCardRank(top) - 1 == fnCardRank(codes[codes.size() - 2]))
        return false;
    // Only the first joker from the bottom is looked at, whether or not it stands for the card.
    const auto joker = std::find_if(codes.begin(), codes.end() - 1, [](int code) { return fnIsJoker(code); });
    if (joker == codes.end() - 1)
        return false;
    const auto slot = static_cast<std::size_t>(joker - codes.begin());
    if (!jokerStandsFor(codes, slot, top, index))
        return false;
    const int jokerCode = *joker;
    if (gMainGame)
        fnBounceCard(jokerCode, index, gMainGame->GetFoundationX(index), gMainGame->GetFoundationY(index));
    codes.pop_back();
    codes.erase(joker);
    codes.insert(codes.begin() + static_cast<std::ptrdiff_t>(slot), top);
    codes.push_back(jokerCode);
    gDestPiles.setLine(index, slotLine(codes));
    return true;
}

void fnFoundationMoveFollowUps(int card, int index)
{
    if (gGameRules[Rule::SortFoundations] == 1)
        fnSortFoundationPile(index);
    if ((gGameRules[Rule::FoundationBuildCode] == 72 || gGameRules[Rule::FoundationBuildCode] == 75)
        && fnPileSlotCount(gDestPiles.line(index)) >= 2)
        fnExchangeFoundationJoker(index);
    switch (gameId()) {
    case GameId::LabelledFoundations:
        if (fnPileSlotCount(gDestPiles.line(index)) == 1)
            fnDrawFoundationSuitLabels(index);
        break;
    case GameId::SnakeRow:
        asPartOfMove([card] { fnRemoveCardFromRowAndCloseUp(card); });
        fnUpdateScore();
        retestWon();
        break;
    case GameId::FoundationPairs:
        fnDiscardFoundationPair(index);
        fnRefillFoundationsFromSecondRow();
        fnUpdateScore();
        retestWon();
        break;
    case GameId::FoundationCardCounts:
        fnDrawFoundationCardCounts();
        break;
    case GameId::DiminishingReserves:
        fnDrawReserveModePanels();
        break;
    default:
        break;
    }
    if (gMainGame && gMainGame->HighLights_Foundations_Mark != 0)
        fnMarkCompletedFoundations(index);
}

void fnTableauMoveFollowUps(int card, int index, int sourceLocation)
{
    const int id = gameId();
    if (id == GameId::PerpetualMotion)
        fnDiscardTopFourOfAKind(index);
    switch (gGameRules[Rule::TableauBuildCode + index]) {
    case 69:
        asPartOfMove([] { fnDiscardTenCardSequence(); });
        break;
    case 71:
    case 187:
    case 249:
        asPartOfMove([sourceLocation, index] { fnJumpMove(sourceLocation, index); });
        break;
    case 180: {
        // The two cards that change places: the card dropped and the card it was dropped on.
        const std::string& line = gFilaPiles.line(index);
        const int under = fnPileSlotCode(line, fnPileSlotCount(line) - 2);
        if (under > 0)
            asPartOfMove([card, under] { fnSwapCardsAnimated(card, under); });
        break;
    }
    default:
        break;
    }

    switch (id) {
    case GameId::ForgetMeNot:
        fnCheckTwinCardsComplete();
        break;
    case GameId::Clock:
    case GameId::SuitRowClock:
        fnRotatePileTopToBottom(index);
        break;
    case GameId::AscendingColumns:
        fnDrawTableauCardCounts();
        fnUpdateScore();
        retestWon();
        break;
    case GameId::TowerOfHanoi:
    case GameId::NinetyOne:
    case GameId::EightBuildingPiles:
    case GameId::RankFoundationsExchange:
    case GameId::EveryPileOccupied:
    case GameId::ReservesClearedScored:
    case GameId::ReservesClearedScoredTwo:
        fnUpdateScore();
        retestWon();
        break;
    case GameId::FourOfAKind:
        fnDiscardFourOfAKind();
        retestWon();
        break;
    case GameId::FiveCardsPerPile:
    case GameId::CourtCardColumns:
    case GameId::StockAndWasteClearedTwo:
    case GameId::StockAndWasteClearedThree:
        retestWon();
        break;
    case GameId::KnightsErrant:
        fnDiscardBottomOfPair(index);
        retestWon();
        break;
    case GameId::SuitThirteens:
        fnDiscardAllSuitPairsSumming13(index);
        retestWon();
        break;
    case GameId::TopPairs:
        fnCheckMatchingTopPair(index);
        retestWon();
        break;
    case GameId::OperatorPuzzle:
        fnCheckCalculationTarget();
        retestWon();
        break;
    case GameId::SumEquation:
        fnCheckSumEquation();
        retestWon();
        break;
    case GameId::AdditionTriangle:
        fnClearFullTriangle();
        retestWon();
        break;
    case GameId::CapacityPiles:
        if (sourceLocation == kLocationWaste)
            capacityWastePlayed();
        break;
    default:
        break;
    }

    if (fnIsGameInFamily(TGameFamily::PilesOfFour, id)) {
        const std::string line = gFilaPiles.line(index);
        const int source = sourceLocation - 1;
        const bool fromOtherTableau = fnIsTableauLocation(sourceLocation) && source != index;
        const bool fromWaste = sourceLocation == kLocationWaste;
        if ((fromOtherTableau || fromWaste) && fnPileSlotCount(line) == 2
            && fnCardRank(fnPileSlotCode(line, 0)) != gGameRules[Rule::TableauStartRank + index]) {
            fnAutomaticPause(100);
            const int bottom = fnPileSlotCode(line, 0);
            // The bottom card goes back where the moved card came from, on top of what is left there: a
            // card from the waste sends it to the waste, which has no tableau index.
            if (fromWaste) {
                fnAppendCardToPile(gMazzoPiles, kWasteLine, bottom, "1");
                fnRedrawPileByName(fnPileWord(TPileKind::Waste), 0, 0, DrawSurface::BackBuffer);
            } else {
                gFilaPiles.setLine(source, gFilaPiles.line(source) + fnZeroPad(bottom, 3));
                fnRedrawPileByName(fnTableauPile(source).Name(), 0, 0, DrawSurface::BackBuffer);
            }
            gFilaPiles.setLine(index, fnZeroPad(card, 3));
            fnRedrawPileByName(fnTableauPile(index).Name(), 0, 0, DrawSurface::BackBuffer);
        }
        fnUpdateScore();
        retestWon();
    }
    if (id == GameId::ColourExchange && fnIsTableauLocation(sourceLocation)) {
        const std::string& line = gFilaPiles.line(index);
        const int slots = fnPileSlotCount(line);
        if (slots >= 2
            && fnIsFirstColorCard(fnPileSlotCode(line, slots - 1))
                != fnIsFirstColorCard(fnPileSlotCode(line, slots - 2)))
            fnMoveCardUnderTop(sourceLocation - 1, index);
    }
    if (id == GameId::Collection) {
        asPartOfMove([] { fnCollectRankCycleToFoundation(); });
        fnUpdateScore();
        retestWon();
    }
}

void fnReserveMoveFollowUps(int, int index)
{
    if (gameId() == GameId::SuitThirteens) {
        fnDiscardAllSuitPairsSumming13(index);
        retestWon();
    }
}

void fnMovedFollowUps(int)
{
    if (gameId() == GameId::MatchingPiles) {
        asPartOfMove([] { fnDiscardMatchingTableauPiles(); });
        retestWon();
    } else if (gameId() == GameId::CollapsingColumns) {
        fnCollapseGridColumns();
    }
}

void fnClosingFollowUps(int card, std::string_view target, bool moved, int sourceLocation)
{
    const int id = gameId();
    if (id == GameId::JackAndKingFoundations && fnIsPileOfKind(target, TPileKind::Foundation)
        && (fnCardRank(card) == 11 || fnCardRank(card) == 13))
        asPartOfMove([card] { fnPullPredecessorToFoundation(card); });

    switch (id) {
    case GameId::Cribbage:
        if (!gFilaPiles.line(2).empty() && !gFilaPiles.line(3).empty() && gFilaPiles.line(10).empty()) {
            fnCribbageScoreRound();
            if (gMazzoPiles.line(kStockLine).empty()) {
                fnCribbageScoreRound();
                fnEndGame();
            }
        }
        break;
    case GameId::GapFillingRows:
        fnStripTrailingGaps();
        break;
    case GameId::GridRunsOfFour:
        asPartOfMove([] { fnRemoveGridRunOf4(); });
        retestWon();
        break;
    case GameId::GridRunsOfFive:
        asPartOfMove([] { fnRemoveGridRunOf5(); });
        fnDrawStockGroupCounter();
        retestWon();
        break;
    case GameId::SixteenCourtCards:
        fnMarkGameNumberPiles();
        retestWon();
        break;
    case GameId::ColourBlocks:
        asPartOfMove([card, sourceLocation] { fnMoveCardFromUnderTop(card, sourceLocation); });
        retestWon();
        break;
    case GameId::CapacityPiles:
        // The waste runs out as surely when its last card goes to a foundation as onto a pile.
        if (moved && sourceLocation == kLocationWaste && fnIsPileOfKind(target, TPileKind::Foundation))
            capacityWastePlayed();
        break;
    case GameId::RegatheredFoundations:
        // The foundations are gathered again at the end of each of the first three passes; a fourth
        // pass that fills them unsorted leaves them as they lie.
        if (moved && gMainGame && gMainGame->StockPass <= kRegatheredPasses) {
            retestWon();
            bool full = fnFoundationPilesInPlay() > 0;
            for (int f = 0; f < fnFoundationPilesInPlay(); ++f)
                full = full && fnPileSlotCount(gDestPiles.line(f)) == 13;
            C_TRedeal* redeal = gMainGame->Rules ? gMainGame->Rules->Redeal.get() : nullptr;
            if (!gFlags[kFlagGameWon] && full && redeal) {
                redeal->Redeal();
                gMainGame->StockPass = static_cast<std::int16_t>(gMainGame->StockPass + 1);
            }
        }
        break;
    default:
        break;
    }

    if (id == GameId::RefilledTableau) {
        asPartOfMove([] { fnFillEmptyTableaus(); });
        retestWon();
    }
    switch (id) {
    case GameId::AcesUp:
    case GameId::PutThemInOrder:
    case GameId::OnlyOneLeft:
    case GameId::ReversibleColumns:
    case GameId::EveryPileOccupiedTwoDecks:
    // This game keeps no score, so nothing else would ever find it won.
    case GameId::FillEveryPile:
    case GameId::FeederPiles:
    case GameId::MoveForTheGoal:
    case GameId::TowerOfPisa:
    case GameId::AllOntoFirstPile:
        retestWon();
        break;
    case GameId::EightToReserve:
    case GameId::ReservesAndFoundations:
        if (fnIsPileOfKind(target, TPileKind::Reserve))
            retestWon();
        break;
    default:
        break;
    }
}

TPileKind fnRemoveCardKeepingGaps(int card)
{
    const int location = fnLocateCard(card);
    if (!fnIsTableauLocation(location))
        return TPileKind::None;
    const int index = location - 1;
    const TPileKind kind = fnFindCardPileKind(card, kFindFiveGaps);
    gFilaPiles.setLine(index, tidyGaps(gFilaPiles.line(index)));

    // The column is cleared to the background from the pile's top down and drawn again.
    const int x = fnTableauX(index);
    const int y = fnTableauY(index);
    fnEraseTableRect(DrawSurface::BackBuffer, TRect {x, y, x + gCardWidth, y + 4096});
    fnRedrawPileByName(fnTableauPile(index).Name(), 0, 0, DrawSurface::BackBuffer);
    fnInvalidateMainRect(TRect {x, y, x + gCardWidth, y + 4096});
    return kind;
}

bool fnRunDealCommand(int, std::string_view target, bool& countMove, int& lastCard, int& lowestY)
{
    return fnDealFromStockCommand(target, countMove, lastCard, lowestY);
}

bool fnRunSelectionCommand(int card, std::string_view target, int& lastCard)
{
    if (target == "Selezionate_Fila")
        return fnFillEmptyTableausFromStock(lastCard);
    if (target == "Stock_To_Pile_Monte_Carlo")
        return fnCloseTableauGapsAndRefill(lastCard);
    bool sourceWasTableau = false;
    const bool moved = fnDiscardSelection(target, card, lastCard, sourceWasTableau);
    // The executor's face-up step is not reached from here, so the games that want uncovered cards
    // turned up get it at once.
    if (sourceWasTableau)
        fnAutoFaceUpTableau();
    return moved;
}

void fnShowStockPressed()
{
    if (gMainGame == nullptr)
        return;
    gMainGame->StockPressed = 1;
    if (gMazzoPiles.line(kStockLine).empty()) {
        const int x = gMainGame->GetStockX(kStockLine);
        const int y = gMainGame->GetStockY(kStockLine);
        fnDrawEmptyPile(TPileKind::Stock, x, y, 0, DrawSurface::MainWindow,
            gMainGame->GetStockAngle(kStockLine), kNoTint);
        fnInvalidateMainRect(TRect {x, y, x + gCardWidth, y + gCardHeight});
    }
}

void fnTrimTrailingGaps()
{
    if (gMazzoPiles.line(kStockLine).empty())
        fnStripTrailingGaps();
}
