/*
 * Turns a card let go at a rectangle into at most one move, or into a mark on the pile that would
 * take it. fnDropCard gathers candidates through fnCollectDropTargets, which ranks the overlapped
 * places as sortable texts, and hands them one by one to fnDoMove until one succeeds. fnDoMove
 * sends special targets to their own helpers and checks, animates and executes the ordinary ones.
 * The functions share gDragRect, gDragHeight, gDragBitmap and the held card in gMainGame, so these
 * must describe the current drag before a drop is animated or its image drawn.
 */
#include "play/commands/drag_drop.h"

#include "foundation/card_codes.h"
#include "foundation/history_log.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "foundation/text_routines.h"
#include "model/catalogue.h"
#include "model/drag_state.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "play/commands/valid_target_mark.h"
#include "play/moves/move_executor.h"
#include "play/moves/move_validity.h"
#include "play/moves/special_discards.h"
#include "play/moves/tableau_fill.h"
#include "play/rows/gap_games.h"
#include "play/rows/paired_halves.h"
#include "play/rows/row_selection.h"
#include "play/special/board_exchange.h"
#include "rendering/animation_speed.h"
#include "rendering/card_animation.h"
#include "rendering/card_drawing.h"
#include "rendering/card_images.h"
#include "rendering/card_position.h"
#include "rendering/cards.h"
#include "rendering/drag_frame.h"
#include "rendering/grid_slots.h"
#include "rendering/hit_tests.h"
#include "rendering/pile_drawing.h"
#include "rules/counter_panels.h"

#include <QPainter>

#include <algorithm>

namespace {

// A coordinate below this value means that the pile has no place on the table; exactly -9999 still
// counts as placed in both checks that use it.
constexpr int kUnplaced = -9999;
// The largest number that fits the six measure digits of a candidate text. A seventh digit would
// shift the kind and index fields and spoil the text order.
constexpr int kMeasureLimit = 999999;
// In this style fnCollectDropTargets tests the cards of a tableau pile one by one, and a hit names
// the whole pile.
constexpr int kGridFanStyle = 8;
// In this style the single slots are the targets, and a candidate's index stands for a row and a
// slot together.
constexpr int kRowFanStyle = 9;
// The waste rule under which a card dropped on the waste's card of the same rank pairs with it.
constexpr int kWastePairRule = 231;
// The animation kind whose duration automatic play waits before each card flies.
constexpr int kAutomaticMoveWaitKind = 8;

int gameId()
{
    return gGameRules[Rule::GameId];
}

// The card area of the named pile's top card: where a dropped card has to land.
TRect pileCardArea(std::string_view name, TPileRef pile, int& angle)
{
    const int x = fnPileCardLeft(name, pile.Index, 0, false);
    const int y = fnPileCardTop(name, pile.Index, 0, false);
    TRect area {x, y, x + gCardWidth, y + gCardHeight};
    angle = 0;
    // A rotated foundation does not fill an upright card rectangle, so its right and bottom edges
    // come from its bounds, while left and top stay as computed above. The angle goes back to the
    // caller for the overlap test.
    if (pile.Kind == TPileKind::Foundation && gMainGame) {
        angle = gMainGame->GetFoundationAngle(pile.Index);
        if (angle != 0) {
            TRect bounds;
            gMainGame->GetFoundationRect(pile.Index, bounds);
            area.Right = bounds.Right;
            area.Bottom = bounds.Bottom;
        }
    }
    return area;
}

bool overlaps(const TRect& drag, const TRect& area, int angle)
{
    return fnCardRectsOverlap(drag.Left, drag.Top, drag.Right, drag.Bottom, area.Left, area.Top, area.Right,
        area.Bottom, static_cast<float>(angle));
}

int overlapMeasure(const TRect& drag, const TRect& area)
{
    // The limits are those of a 16-bit integer. Clamping before the cast keeps a far-off
    // coordinate on its own side: 40000 becomes 32767, where the bare cast would turn it into
    // -25536.
    auto clip = [](int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); };
    return fnRectOverlapMeasure(clip(drag.Left), clip(drag.Top), clip(drag.Right), clip(drag.Bottom),
        clip(area.Left), clip(area.Top), clip(area.Right), clip(area.Bottom));
}

void addCandidate(std::vector<std::string>& texts, const TRect& drag, TPileRef pile)
{
    int angle = 0;
    const TRect area = pileCardArea(pile.Name(), pile, angle);
    // The overlap test, which knows the angle, decides whether the pile is a candidate at all; the
    // measure, which does not, only ranks it.
    if (overlaps(drag, area, angle))
        texts.push_back(fnDropCandidateText(overlapMeasure(drag, area), pile.Kind, pile.Index));
}

// The rows of slots: every slot of every row is a place of its own, named by its row and slot.
void addRowSlotCandidates(std::vector<std::string>& texts, const TRect& drag)
{
    for (int row = 0; row < fnTableauPilesInPlay(); ++row) {
        // Empty slots are tested too, since a gap in a row can be the very place a card is dropped
        // on.
        for (int slot = 0; slot < fnPileSlotCount(gFilaPiles.line(row)); ++slot) {
            const int x = fnTableauSlotX(slot, row);
            const int y = fnTableauY(row);
            const TRect area {x, y, x + gCardWidth, y + gCardHeight};
            // Row and slot are packed into one index because a candidate text has a single index
            // field. For the exchange boards fnDoMove unpacks it again with fnRowSlotOfCandidate.
            if (overlaps(drag, area, 0))
                texts.push_back(fnDropCandidateText(
                    overlapMeasure(drag, area), TPileKind::Tableau, fnRowSlotCandidateIndex(row, slot)));
        }
    }
}

// The cell-laid grid: a drop on any of its cards is a drop on its pile.
void addGridCardCandidates(std::vector<std::string>& texts, const TRect& drag)
{
    for (int pile = 0; pile < fnTableauPilesInPlay(); ++pile) {
        const std::string& line = gFilaPiles.line(pile);
        for (int slot = 0; slot < fnPileSlotCount(line); ++slot) {
            const int code = fnPileSlotCode(line, slot);
            int x = 0;
            int y = 0;
            // Gaps and cards without a grid position offer nothing to land on. Each overlapped
            // card adds a text of its own, so one pile may take several of the ranked places.
            if (code <= 0 || !fnGridCardPosition(pile, code, x, y))
                continue;
            const TRect area {x, y, x + gCardWidth, y + gCardHeight};
            if (overlaps(drag, area, 0))
                texts.push_back(fnDropCandidateText(overlapMeasure(drag, area), TPileKind::Tableau, pile));
        }
    }
}

// The drag form of the accordion game: the held card covers the card of the row it overlaps most among
// those it may jump onto.
bool rowJumpDrop(int card, const TRect& drag, bool markOnly)
{
    const std::string& line = gFilaPiles.line(0);
    int best = 0;
    // Starting below zero lets a card whose overlap measures 0 still become the best one.
    int bestMeasure = -1;
    TRect bestArea;
    for (int slot = 0; slot < fnPileSlotCount(line); ++slot) {
        const int code = fnPileSlotCode(line, slot);
        int x = 0;
        int y = 0;
        // The held card is itself part of the row and has to be passed over, or it could be chosen
        // as its own target.
        if (code <= 0 || code == card || !fnGridCardPosition(0, code, x, y))
            continue;
        const TRect area {x, y, x + gCardWidth, y + gCardHeight};
        const int measure = overlapMeasure(drag, area);
        // The last argument false only asks whether the jump is allowed; the call at the end
        // passes true to carry it out. The strict comparison keeps the earlier slot on a tie:
        // measures 300, 500, 500 choose the second card.
        if (overlaps(drag, area, 0) && measure > bestMeasure && fnJumpHeldCardInRow(card, code, false)) {
            best = code;
            bestMeasure = measure;
            bestArea = area;
        }
    }
    if (best == 0)
        return false;
    if (markOnly) {
        fnMarkValidTarget(
            TPileKind::Tableau, 0, card, bestArea.Left, bestArea.Top, bestArea.Right, bestArea.Bottom);
        return true;
    }
    fnTakeValidTargetMarkOff(card);
    return fnJumpHeldCardInRow(card, best, true);
}

// Automatic play with the advanced animation holds each card a moment before it flies.
void waitBeforeAutomaticMove()
{
    if (gAutomaticPauses && gMainGame && gMainGame->Cards)
        C_TCardsSpeed::Wait(gMainGame->Cards->Speed.AnimationDuration(kAutomaticMoveWaitKind));
}

bool wastePlaced()
{
    return gMainGame && gMainGame->GetStockX(kWasteLine) >= kUnplaced;
}

// The card pairs with the waste's top card of its rank: both leave the waste, and the foundations of the
// first row are filled up again from the second.
bool wastePairDrop(int card, int top)
{
    // Cards of different rank are refused before anything is lifted, so the caller can go on to
    // its next candidate with the table unchanged.
    if (fnCardRank(top) != fnCardRank(card))
        return false;
    fnTakeValidTargetMarkOff(card);
    fnLiftCardFromPile(card, fnIsSingleCardDrag());
    // The dropped card has to join the waste first, because the discard that follows works on the
    // pair lying there. The foundations are refilled only after that.
    if (!fnMoveToPile(card, "Stock02"))
        return false;
    fnDiscardWastePair();
    fnRefillFoundationsFromSecondRow();
    return true;
}

// The waste as a drop target: a single card one rank from the waste's top card, in its suit.
bool doWasteMove(int card, const TRect& drag, bool markOnly)
{
    const int rule = gGameRules[Rule::WasteRule];
    // fnCollectDropTargets applies the same two conditions, but a forced waste target does not
    // pass through it, so they are checked here as well.
    if (rule == 4 || !wastePlaced())
        return false;
    const int x = gMainGame->GetStockX(kWasteLine);
    const int y = gMainGame->GetStockY(kWasteLine);
    const TRect area {x, y, x + gCardWidth, y + gCardHeight};
    if (!overlaps(drag, area, gMainGame->GetStockAngle(kWasteLine)))
        return false;
    const int top = fnPileTopCode(gMazzoPiles.line(kWasteLine));
    if (top <= 0)
        return false;
    // This rule leaves before the suit and build checks below, and a mark-only pass gets false, so
    // a possible pair is not marked.
    if (rule == kWastePairRule)
        return !markOnly && wastePairDrop(card, top);
    // Building may go either way: on a 7 both a 6 and an 8 are adjacent. What happens at the ends
    // of the suit is up to fnNextRank and fnPrevRank.
    const bool adjacent
        = fnNextRank(fnCardRank(top)) == fnCardRank(card) || fnPrevRank(fnCardRank(top)) == fnCardRank(card);
    if (gGameRules[Rule::WasteBuildRule] != 2 || !fnIsSingleCardDrag() || !adjacent
        || fnCardSuit(top) != fnCardSuit(card))
        return false;
    if (markOnly) {
        fnMarkValidTarget(TPileKind::Waste, kWasteLine, card, area.Left, area.Top, area.Right, area.Bottom);
        return true;
    }
    fnTakeValidTargetMarkOff(card);
    return fnMoveToPile(card, "Stock02");
}

// A drop on a tableau pile of the paired-halves game: the pairing decides, and moves the pair itself.
bool pairedHalvesDrop(int card, int index, const TRect& area, bool markOnly)
{
    if (markOnly) {
        // The question fills in these three values, but marking needs only its yes or no. The real
        // drop below leaves the whole decision to fnPairOntoTableauCard.
        int source = 0;
        int targetFoundation = 0;
        int cardFoundation = 0;
        if (!fnCanPairOntoTableauCard(card, index, source, targetFoundation, cardFoundation))
            return false;
        fnMarkValidTarget(TPileKind::Tableau, index, card, area.Left, area.Top, area.Left + gCardWidth,
            area.Top + gCardHeight);
        return true;
    }
    fnTakeValidTargetMarkOff(card);
    return fnPairOntoTableauCard(card, index, false);
}

} // namespace

std::string fnDropCandidateText(int measure, TPileKind kind, int index)
{
    // Fixed widths make text order equal to number order. Measure 1520 with kind number 2 and
    // index 3 gives "001520002003". A negative measure is raised to 0, as a minus sign would break
    // that order.
    return fnZeroPad(std::clamp(measure, 0, kMeasureLimit), 6) + fnZeroPad(static_cast<int>(kind), 3)
        + fnZeroPad(index, 3);
}

TDropCandidates fnRankDropTexts(const std::vector<std::string>& texts)
{
    std::vector<std::string> sorted = texts;
    // The sort is ascending, so the loop below walks from the end to meet the largest overlap
    // first.
    std::sort(sorted.begin(), sorted.end());
    TDropCandidates candidates;
    int taken = 0;
    // Only accepted texts raise the count, so a malformed one does not use up a place.
    for (auto it = sorted.rbegin(); it != sorted.rend() && taken < kDropCandidateLimit; ++it) {
        int kind = -1;
        int index = -1;
        // The length is tested first because substr throws when its start lies beyond the end of
        // the text. Fields that are not numbers, or a number that names no pile kind, also drop
        // the text.
        if (it->size() != 12 || !fnTryStrToInt(it->substr(6, 3), kind)
            || !fnTryStrToInt(it->substr(9, 3), index) || fnPileKindOfNumber(kind) == TPileKind::None)
            continue;
        candidates[static_cast<std::size_t>(taken++)] = {fnPileKindOfNumber(kind), index};
    }
    return candidates;
}

bool fnCollectDropTargets(const TRect& drag, TDropCandidates& candidates)
{
    std::vector<std::string> texts;
    for (int i = 0; i < fnFoundationPilesInPlay(); ++i)
        addCandidate(texts, drag, fnFoundationPile(i));
    // The fan style decides what counts as a target on the tableau: single slots, the cards of a
    // grid, or just the top card area of each pile.
    if (gGameRules[Rule::TableauFanStyle] == kRowFanStyle)
        addRowSlotCandidates(texts, drag);
    else if (gGameRules[Rule::TableauFanStyle] == kGridFanStyle)
        addGridCardCandidates(texts, drag);
    else {
        for (int i = 0; i < fnTableauPilesInPlay(); ++i)
            addCandidate(texts, drag, fnTableauPile(i));
    }
    for (int i = 0; i < fnReservePilesInPlay(); ++i)
        addCandidate(texts, drag, fnReservePile(i));
    if (gGameRules[Rule::WasteRule] != 4 && wastePlaced())
        addCandidate(texts, drag, kWastePile);
    candidates = fnRankDropTexts(texts);
    // Ranking fills the places from the front, so an empty first place means that there is no
    // candidate at all.
    return candidates[0].Kind != TPileKind::None;
}

bool fnDoMove(int card, const TRect& drag, TPileRef target, const TDropOptions& options)
{
    const TPileKind kind = target.Kind;
    const int index = target.Index;
    // The waste has its own rules and its own overlap test, so it leaves before the shared checks,
    // and the Lift and Animate options have no effect on it.
    if (kind == TPileKind::Waste)
        return doWasteMove(card, drag, options.MarkOnly);
    if (kind != TPileKind::Foundation && kind != TPileKind::Tableau && kind != TPileKind::Reserve)
        return false;
    // The exchange boards and the gap rows take a drop cell by cell.
    if (kind == TPileKind::Tableau && fnIsExchangeBoard()) {
        // Here the index is the packed row and slot, not a pile number. These boards and the gap
        // rows answer a mark-only pass with false, so no cell is marked.
        int row = 0;
        int firstSlot = 0;
        fnRowSlotOfCandidate(index, row, firstSlot);
        return !options.MarkOnly && fnDropOnBoard(card, drag, row, firstSlot);
    }
    if (kind == TPileKind::Tableau && fnIsGapRowGame())
        return !options.MarkOnly && fnDropIntoRowSlots(card, drag, index);
    // The target's index is not used: rowJumpDrop searches the row again for the card to cover.
    if (kind == TPileKind::Tableau && gameId() == GameId::IdleYear)
        return rowJumpDrop(card, drag, options.MarkOnly);

    const std::string name = target.Name();
    int angle = 0;
    const TRect area = pileCardArea(name, target, angle);
    if (kind == TPileKind::Reserve && area.Left < kUnplaced)
        return false;
    // The pairing has its own rule, so this game must branch off before fnCanDropOnPile is asked.
    if (kind == TPileKind::Tableau && gameId() == GameId::PairedHalves)
        return overlaps(drag, area, angle) && pairedHalvesDrop(card, index, area, options.MarkOnly);
    // The overlap is required of a forced target too, so a caller that names a pile must also pass
    // a rectangle lying on it.
    if (!overlaps(drag, area, angle) || !fnCanDropOnPile(card, name))
        return false;
    // Everything from here on changes the table or the screen, so a mark-only pass has to leave at
    // this point.
    if (options.MarkOnly) {
        fnMarkValidTarget(
            kind, index, card, area.Left, area.Top, area.Left + gCardWidth, area.Top + gCardHeight);
        return true;
    }
    fnTakeValidTargetMarkOff(card);
    // A point-and-click move drops its selection and is not a drag.
    const bool pointAndClick = gMainGame
        && (gMainGame->MoveMode == 1 || (gMainGame->MoveMode == 2 && gMainGame->SelectedCard != 0));
    if (pointAndClick)
        gMainGame->SelectedCard = 0;
    if (options.Lift) {
        fnLiftCardFromPile(card, fnIsSingleCardDrag());
        fnRenderDragImage();
    }
    // Any value other than "N" turns the animation on, including a setting that was not stored as
    // "Y". The flight comes before the move itself, while the pile still has its old contents.
    if (options.Animate && fnGetSetting(TSettingsStore::CardsAnimate) != "N") {
        const bool advanced = gMainGame && gMainGame->Animation_Type != 0;
        if (options.Autoplay && advanced)
            waitBeforeAutomaticMove();
        // A dragged card rises from where it was let go before it flies; a rotated foundation takes it as
        // it lies.
        if (!pointAndClick && angle == 0)
            fnSettleDragImage();
        // Without the advanced animation the speed is 1; with it, automatic play uses 2 and the
        // player's own moves 3.
        const int speed = !advanced ? 1 : (options.Autoplay ? 2 : 3);
        // The end point is asked for again instead of taken from the drop area, because for a
        // tableau pile the last argument is true here and false in pileCardArea.
        const int endX = fnPileCardLeft(name, index, 0, kind == TPileKind::Tableau);
        const int endY = fnPileCardTop(name, index, 0, kind == TPileKind::Tableau);
        fnAnimateCardMove(
            card, gDragRect.Left, gDragRect.Top, endX, endY, speed, kind, index, false, false, false, false);
    }
    std::string moveTarget = name;
    // The executor tells automatic foundation moves by this other name. Its number counts from 1,
    // so foundation index 2 ends in "03".
    if (kind == TPileKind::Foundation && options.Autoplay)
        moveTarget = std::string(kAutoplayFoundationWord) + fnZeroPad(index + 1, 2);
    const bool moved = fnMoveToPile(card, moveTarget);
    // This must follow a successful move: the history entry being replaced is the last one, and
    // the panel should show the new state.
    if (moved && gameId() == GameId::SevensRow) {
        if (kind == TPileKind::Tableau)
            fnHistoryReplaceLast(kHistoryMove);
        fnDrawRoundCounterPanel();
    }
    return moved;
}

bool fnDropCard(int card, const TRect& drag, TPileRef forced, const TDropOptions& options)
{
    TDropCandidates candidates;
    // A forced pile becomes the only candidate and skips the collecting, but it still goes through
    // the restrictions below and the checks of fnDoMove.
    if (forced.Kind != TPileKind::None)
        candidates[0] = forced;
    else if (!fnCollectDropTargets(drag, candidates)) {
        fnTakeValidTargetMarkOff(card);
        return false;
    }

    // While no tableau fill has been counted, the restriction sees the whole candidate list and
    // can end the drop before any pile is tried.
    if (gGameRules[Rule::FirstMoveRestricted] != 0 && gMainGame && gMainGame->FillTableausCount == 0) {
        if (!fnRestrictTableauDrop(card, "", candidates))
            return false;
    }

    bool tableauStruck = false;
    // Taken from the best-ranked candidate, whatever its kind; the message condition further down
    // needs it.
    const int firstIndex = candidates[0].Index;
    // While the stock holds cards, tableau candidates are emptied but keep their places.
    // Foundations, reserves and the waste can still take the card.
    if (gGameRules[Rule::TableauBuildCode] == 129 && !gMazzoPiles.line(kStockLine).empty()) {
        for (TPileRef& candidate : candidates) {
            if (candidate.Kind == TPileKind::Tableau) {
                candidate.Kind = TPileKind::None;
                tableauStruck = true;
            }
        }
    }

    bool moved = false;
    // The order is the ranking, so a refusal by the most overlapped pile passes the card to the
    // next one, and the first success ends the search.
    for (const TPileRef& candidate : candidates) {
        if (candidate.Kind == TPileKind::None)
            continue;
        if (fnDoMove(card, drag, candidate, options)) {
            moved = true;
            break;
        }
    }

    // The message appears only when a tableau candidate was struck and no other pile took the
    // card. With TutorCheck it also needs the best candidate's index to be 0; otherwise the caller
    // just gets false.
    if (!moved && tableauStruck && !options.MarkOnly && (!options.TutorCheck || firstIndex == 0)) {
        fnReturnCardToPile(card);
        fnShowInfoMessage(std::string(kTableauBuildMessage));
    }
    // The mark only rises from below 1 to 1, so later moves leave it alone, and neither automatic
    // play nor marking counts as a first move.
    if (moved && !options.Autoplay && !options.MarkOnly && gMainGame && gMainGame->FirstMoveMark < 1)
        gMainGame->FirstMoveMark = 1;
    // A mark-only pass that found no pile, and every real drop, leave no mark behind.
    if (!options.MarkOnly || !moved)
        fnTakeValidTargetMarkOff(card);
    return moved;
}

bool fnMoveCardsAnimated(int card, std::string_view pileLine, std::string_view pileName, int x, int y,
    int pileIndex, TPileKind kind)
{
    // Finding the card in the pile's line is what decides the result, so the caller can offer pile
    // after pile and stop at the first true.
    bool found = false;
    for (int slot = 0; slot < fnPileSlotCount(pileLine) && !found; ++slot)
        found = fnPileSlotCode(pileLine, slot) == card;
    if (!found)
        return false;
    // The flight starts at gDragRect, the place where the card was let go, so that rectangle must
    // still be current.
    if (fnGetSetting(TSettingsStore::CardsAnimate) != "N")
        fnAnimateCardMove(
            card, gDragRect.Left, gDragRect.Top, x, y, 1, kind, pileIndex, false, false, false, false);
    // The back buffer is brought up to date first, then the window, so both show the returned
    // card.
    fnDrawPileByName(pileName, kind, pileIndex, DrawSurface::BackBuffer);
    fnDrawPileByName(pileName, kind, pileIndex, DrawSurface::MainWindow);
    if (fnGetSetting(TSettingsStore::CardsShadowed) != "N")
        fnPlaySound("card_down", fnGetSetting(TSettingsStore::SoundsCardDown) == "Y");
    return true;
}

void fnReturnCardToPile(int card)
{
    // The card is looked up in the pile lines, so a return works only while the model still lists
    // it on its old pile. A card found on none of the piles below is left as it is.
    auto tryPile = [card](const TPileList& list, TPileRef pile) {
        const std::string name = pile.Name();
        const int x = fnPileCardLeft(name, pile.Index, 0, false);
        const int y = fnPileCardTop(name, pile.Index, 0, false);
        return fnMoveCardsAnimated(card, list.line(pile.Index), name, x, y, pile.Index, pile.Kind);
    };
    if (tryPile(gMazzoPiles, kWastePile))
        return;
    // The loops run over every pile the model has room for, not just those in play; piles without
    // the card simply answer false.
    for (int i = 0; i < kTableauPileCount; ++i) {
        if (tryPile(gFilaPiles, fnTableauPile(i)))
            return;
    }
    for (int i = 0; i < kFoundationPileCount; ++i) {
        if (tryPile(gDestPiles, fnFoundationPile(i)))
            return;
    }
    for (int i = 0; i < kReservePileCount; ++i) {
        if (tryPile(gAppoggPiles, fnReservePile(i)))
            return;
    }
}

void fnRenderDragImage()
{
    // At least one pixel each way keeps the image valid even before the card size or the drag
    // height is set.
    const int width = std::max(gCardWidth, 1);
    const int height = std::max(gDragHeight, 1);
    // A bitmap that is taller than needed is kept, so it must be cleared below or parts of an
    // earlier, longer run would remain.
    if (gDragBitmap.width() != width || gDragBitmap.height() < height)
        gDragBitmap = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    gDragBitmap.fill(Qt::transparent);
    // The card comes from gMainGame, not from an argument, so HeldCard must be set before the
    // call. Without a face the image stays transparent.
    const int held = gMainGame ? gMainGame->HeldCard : 0;
    const QImage* heldFace = fnCardFace(held);
    if (heldFace == nullptr || heldFace->isNull())
        return;
    const auto drawFace = [](const QImage& face, int y) {
        // The painter lives only inside this lambda, so it has finished with the bitmap before the
        // bitmap is copied or blended. Source mode replaces the pixels, transparent ones included,
        // instead of blending them.
        QPainter painter(&gDragBitmap);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, y), face, QRect(0, 0, gCardWidth, gCardHeight));
    };
    drawFace(*heldFace, 0);
    // The drag rectangle holds only the card under the pointer while a run is picked up; the held
    // image's height tells a run.
    if (height <= gCardHeight)
        return;

    // A run: the cards above the held one follow at their places on the pile, each with its top corners
    // showing the card below it.
    const int location = fnLocateCard(held);
    std::string name;
    int index = -1;
    // Location numbers from 1 up are tableau piles and those from -21 down are reserves: 3 gives
    // tableau index 2, and -23 gives reserve index 2. A card anywhere else has no run to draw.
    if (location >= 1 && location <= kTableauPileCount) {
        index = location - 1;
        name = fnTableauPile(index).Name();
    } else if (location <= -21 && location > -21 - kReservePileCount) {
        index = -location - 21;
        name = fnReservePile(index).Name();
    } else {
        return;
    }
    const std::string& line = location >= 1 ? gFilaPiles.line(index) : gAppoggPiles.line(index);
    const int slots = fnPileSlotCount(line);
    int first = -1;
    for (int slot = 0; slot < slots && first < 0; ++slot) {
        if (fnPileSlotCode(line, slot) == held)
            first = slot;
    }
    if (first < 0)
        return;
    // The third argument is the number of cards above the one asked for. With five slots and the
    // held card in slot 2 (from 0) it is 2, and for the top card it is 0. Subtracting this top
    // turns table positions into positions in the bitmap.
    const int top = fnPileCardTop(name, index, slots - 1 - first, false);
    for (int slot = first + 1; slot < slots; ++slot) {
        const QImage* face = fnCardFace(fnPileSlotCode(line, slot));
        const int y = fnPileCardTop(name, index, slots - 1 - slot, false) - top;
        // A missing face, or a card that would not fit into the bitmap, ends the run here, and the
        // cards drawn so far stay.
        if (face == nullptr || face->isNull() || y < 0 || y + gCardHeight > gDragBitmap.height())
            break;
        // The copy must be taken before the next face is drawn, as drawing replaces the pixels
        // that the rounded corners have to show again.
        const QImage beneath = gDragBitmap.copy();
        drawFace(*face, y);
        const QRect place(0, y, gCardWidth, gCardHeight);
        fnBlitRoundedTop(beneath, place, gDragBitmap, place);
    }
}

void fnMarkValidTargetWhileDragging(const TRect& drag)
{
    // Nothing is marked without a running game or with the highlight setting at 0, which also
    // spares the candidate search during the drag.
    if (!gMainGame || !fnGetFlag(kFlagGameInProgress) || gMainGame->HighLights_Valid_Tableau_Mark == 0)
        return;
    // The empty forced pile makes fnDropCard search under the rectangle, so the mark follows the
    // same ranking and rules as a real drop.
    fnDropCard(gMainGame->HeldCard, drag, {}, {.MarkOnly = true});
}
