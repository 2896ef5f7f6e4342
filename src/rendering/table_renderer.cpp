/*
 * Paints the card table, either at once through the back buffer or as a deal in which cards fly
 * from an origin pile. fnRedrawTable resets the scroll position, draws the stock group and
 * foundations, then walks the visits of fnDealVisitOrder and sends each one to fnDrawPileCard,
 * which paints one slot and finishes the pile's marker or corners. The origin has to be chosen
 * before the visits, because its kind decides which pile they leave out; that pile is painted at
 * the end. fnRedrawPileCards uses the same slot routine to repaint a single pile.
 */
#include "rendering/table_renderer.h"

#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "foundation/stopwatch.h"
#include "model/cards_table.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_ref.h"
#include "play/commands/table.h"
#include "play/session/scroll_bar.h"
#include "play/special/calculation_games.h"
#include "rendering/card_animation.h"
#include "rendering/card_drawing.h"
#include "rendering/card_position.h"
#include "rendering/cards.h"
#include "rendering/pile_overlays.h"
#include "rendering/rotated_piles.h"
#include "rendering/special_panels.h"
#include "rendering/surfaces.h"
#include "rendering/table_erase.h"
#include "rendering/table_support.h"
#include "rules/score.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>

namespace {

// Pads the 1-based number to two digits: index 0 gives 01, index 8 gives 09 and index 9 gives 10.
std::string numbered(std::string_view word, int index)
{
    return std::string(word) + (index + 1 < 10 ? "0" : "") + std::to_string(index + 1);
}

bool reservePlaced(int i)
{
    return gMainGame && fnIsPlacedPosition(gMainGame->GetReserveX(i))
        && fnIsPlacedPosition(gMainGame->GetReserveY(i));
}

// An index out of range is clamped, not refused: -1 would answer for the first pile, so a caller
// with a parsed index has to test for a negative one first.
bool tableauPlaced(int i)
{
    const auto k = static_cast<std::size_t>(std::clamp(i, 0, kTableauPositionCount - 1));
    return gFilaX[k] > kUnplacedY && gFilaY[k] > kUnplacedY;
}

int tableauAngle(int i)
{
    return gFilaAngle[static_cast<std::size_t>(std::clamp(i, 0, kTableauPositionCount - 1))];
}

// Gives 0 while there is no game or card set, so the waits built on it ask for no delay.
int animationDuration(int kind)
{
    return gMainGame && gMainGame->Cards ? gMainGame->Cards->Speed.AnimationDuration(kind) : 0;
}

// Shows the window's changes and lets it repaint between dealt cards.
void updateWindow()
{
    if (gMainGame)
        gMainGame->ProcessPaintMessages();
}

bool isAnyOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Paints the slots fromSlot to toSlot, both included; fnRedrawTable passes the same slot twice to
// get one. gMainGame must be set, as the reserve positions are read from it without a test.
void drawReserveOrTableauCards(TPileKind kind, int i, const TDealOrigin& origin, bool animate,
    DrawSurface surface, bool& cardOutside, int fromSlot, int toSlot)
{
    const bool reserve = kind == TPileKind::Reserve;
    const std::string name
        = numbered(reserve ? fnPileWord(TPileKind::Reserve) : fnPileWord(TPileKind::Tableau), i);
    const std::string& line = reserve ? gAppoggPiles.line(i) : gFilaPiles.line(i);
    const int x = reserve ? gMainGame->GetReserveX(i) : fnPileCardLeft(name, i, 0, false);
    const int y = reserve ? gMainGame->GetReserveY(i) : fnTableauY(i);
    const int angle = reserve ? gMainGame->GetReserveAngle(i) : tableauAngle(i);
    for (int slot = fromSlot; slot <= toSlot; ++slot) {
        fnDrawPileCard(reserve ? fnPileWord(TPileKind::Reserve) : fnPileWord(TPileKind::Tableau), line, kind,
            i, slot, origin.x, origin.y, x, y, animate, surface, origin.empties, false, angle, cardOutside);
        // Repainting between slots lets the player see one card land before the next one leaves.
        if (animate)
            updateWindow();
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The deal origin and order.

TDealOrigin fnChooseDealOrigin(int windowWidth, int windowHeight)
{
    // The candidates are tried in order, and an x below -3 means that the pile is not on the
    // table. Each later test looks at the x left by the one before, so the first usable pile
    // stays.
    TDealOrigin origin;
    if (!gMainGame)
        return origin;
    const TMainGame& game = *gMainGame;
    const bool stockEmpty = fnStockGroupLine(kStockLine).empty();
    const bool wasteEmpty = fnStockGroupLine(kWasteLine).empty();
    origin = {TPileKind::Stock, game.GetStockX(0), game.GetStockY(0), stockEmpty};
    // A stock that is placed but empty also gives way to the waste, provided the waste holds
    // cards.
    if (origin.x < -3 || (stockEmpty && !wasteEmpty))
        origin = {TPileKind::Waste, game.GetStockX(1), game.GetStockY(1), false};
    // With two or more cards in the first reserve this step is passed over; x stays below -3 and
    // the third stock pile is tried next.
    if (origin.x < -3 && fnLineCardCount(gAppoggPiles.line(0)) <= 1)
        origin = {TPileKind::Reserve, game.GetReserveX(0), game.GetReserveY(0), true};
    if (origin.x < -3)
        origin = {TPileKind::ThirdStock, game.GetStockX(2), game.GetStockY(2), true};
    if (origin.x < -3)
        origin = {TPileKind::Foundation, game.GetFoundationX(0), game.GetFoundationY(0), true};
    // These games deal from below the window only when no earlier candidate was on the table.
    // RankFoundationsExchange, tested further down, does so whatever was chosen.
    const bool belowWindowGame = isAnyOf(fnCurrentGameId(), {46, 74, 96, 98, 113, 131});
    if (origin.x < -3) {
        origin = {TPileKind::Tableau, fnTableauX(0), fnTableauY(0), true};
        if (belowWindowGame) {
            origin.x = (windowWidth - gCardWidth) / 2;
            origin.y = windowHeight + 10;
        }
    }
    // Only the coordinates are replaced. The kind stays, so the closing step of fnRedrawTable
    // still repaints the chosen pile. In a window 1000 wide with cards 80 wide, x becomes 460.
    if (fnCurrentGameId() == GameId::RankFoundationsExchange) {
        origin.x = (windowWidth - gCardWidth) / 2;
        origin.y = windowHeight + 10;
    }
    return origin;
}

std::vector<TDealVisit> fnDealVisitOrder(TPileKind originKind)
{
    std::vector<TDealVisit> visits;
    for (int i = 0; i < fnReserveCount(); ++i) {
        // The origin reserve is left out because fnRedrawTable paints it after the deal. Without
        // animation it passes TPileKind::None, and then no placed pile is skipped.
        if (!reservePlaced(i) || (originKind == TPileKind::Reserve && i == 0))
            continue;
        // The bound includes the count itself, so an empty reserve still gets slot 0, the visit
        // that paints its empty marker.
        for (int slot = 0; slot <= fnLineCardCount(gAppoggPiles.line(i)); ++slot)
            visits.push_back({TPileKind::Reserve, i, slot});
    }
    const int longest = fnLongestTableauLength();
    if (gGameRules[Rule::PileByPileOrder] != 0) {
        for (int i = 0; i < fnTableauCount(); ++i) {
            if (!tableauPlaced(i))
                continue;
            for (int slot = 0; slot <= longest; ++slot)
                visits.push_back({TPileKind::Tableau, i, slot});
        }
    } else {
        // Layer by layer, two placed piles with a longest length of 1 are visited as pile 0 slot
        // 0, pile 1 slot 0, pile 0 slot 1, pile 1 slot 1. Shorter piles also get visits past their
        // own top.
        for (int slot = 0; slot <= longest; ++slot) {
            for (int i = 0; i < fnTableauCount(); ++i) {
                if (tableauPlaced(i) && !(originKind == TPileKind::Tableau && i == 0))
                    visits.push_back({TPileKind::Tableau, i, slot});
            }
        }
    }
    return visits;
}

// ---------------------------------------------------------------------------------------------
// The stock group and the foundations.

void fnDrawStockGroupAndFoundations(
    DrawSurface surface, bool animate, int originX, int originY, TPileKind originKind, bool& cardOutside)
{
    (void)originX;
    (void)originY;
    (void)originKind;
    if (!gMainGame)
        return;
    TMainGame& game = *gMainGame;
    C_TCounter counter;
    counter.Start();
    for (int i = 0; i < 3; ++i) {
        // A pile needs both its base and its face position on the table; one without the other is
        // skipped.
        if (!fnIsPlacedPosition(fnStockBaseX(i)) || !fnIsPlacedPosition(game.GetStockX(i)))
            continue;
        const std::string& line = fnStockGroupLine(i);
        if (i == 1 && fnCurrentGameId() == GameId::CapacityPiles && line.empty())
            continue;
        // The thickness edge goes down before the card, so that the card is painted over it.
        fnDrawPileDepth(surface, 0, i, static_cast<int>(line.size()));
        const int x = game.GetStockX(i);
        const int y = game.GetStockY(i);
        // Three rule parameters in a row, starting at StockFaceDown, say for piles 0, 1 and 2
        // whether their cards lie face down.
        const bool back = gGameRules[Rule::StockFaceDown + i] != 0;
        if (line.empty()) {
            fnDrawEmptyPile(fnStockGroupKind(i), x, y, -1, surface, game.GetStockAngle(i), kNoTint);
        } else if (back) {
            fnDrawCardBack(x, y, gCardHeight, fnStockGroupKind(i), i, surface, true);
        } else {
            fnDrawCardFace(fnLineTopCode(line), x, y, fnStockGroupKind(i), i, surface, true,
                game.GetStockAngle(i), kNoTint);
        }
        // A single card lies straight on the table, so its corners have to show the background.
        // The stock gets this face up or face down, the other two piles only when face up.
        if (fnLineCardCount(line) == 1 && (i == 0 || !back)) {
            const int bx = fnStockBaseX(i);
            const int by = fnStockBaseY(i);
            fnCutCardCorners(surface, bx, by, bx + gCardWidth, by + gCardHeight);
        }
        fnCheckCardFitsTable(x, y, cardOutside);
    }
    // Multiplying before dividing keeps the half step in whole numbers: a duration of 5 gives 7,
    // where 5 / 2 * 3 would give 6.
    if (animate)
        counter.WaitMicroseconds(animationDuration(7) * 3 / 2);

    for (int i = 0; i < kFoundationPileCount; ++i) {
        if (!fnIsPlacedPosition(fnFoundationBaseX(i)) || !fnIsPlacedPosition(game.GetFoundationX(i)))
            continue;
        const std::string& line = fnFoundationLineShown(i);
        // Fan styles 2 and 7 get no thickness edge. The same flag is handed to fnDrawPileCard as
        // bottomFromBackBuffer.
        const bool depth
            = gGameRules[Rule::FoundationFanStyle] != 2 && gGameRules[Rule::FoundationFanStyle] != 7;
        if (depth)
            fnDrawPileDepth(surface, 5, i, static_cast<int>(line.size()));
        const int angle = game.GetFoundationAngle(i);
        // A turned foundation covers a different rectangle from an upright one, so its area is
        // worked out from the card size and angle and stored with the game.
        if (angle != 0) {
            TRect rect {};
            fnAPRM(gCardWidth, gCardHeight, rect, static_cast<float>(angle));
            game.SetFoundationRect(i, rect);
        }
        const int n = fnLineCardCount(line);
        const int x = game.GetFoundationX(i);
        const int y = game.GetFoundationY(i);
        // An empty foundation still runs slot 0, which paints its marker. Unlike the reserve and
        // tableau visits, the loop stops at the top card and does not go one slot past it.
        for (int slot = 0; slot < std::max(n, 1); ++slot) {
            // The lower cards have been painted since the first edge was drawn, so the edge is
            // drawn again just before the top card: with three cards, before slot 2.
            if (depth && slot == n - 1 && n > 1)
                fnDrawPileDepth(surface, 5, i, static_cast<int>(line.size()));
            fnDrawPileCard(fnPileWord(TPileKind::Foundation), line, TPileKind::Foundation, i, slot, 0, 0, x,
                y, false, surface, false, depth, angle, cardOutside);
        }
        updateWindow();
        if (n == 1 && angle == 0) {
            const int bx = fnFoundationBaseX(i);
            const int by = fnFoundationBaseY(i);
            fnCutCardCorners(surface, bx, by, bx + gCardWidth, by + gCardHeight);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// One slot of a pile.

void fnDrawPileCard(std::string_view pileName, std::string_view cards, TPileKind kind, int pileIndex,
    int slot, int originX, int originY, int pileX, int pileY, bool animate, DrawSurface surface,
    bool originEmpties, bool bottomFromBackBuffer, int angle, bool& cardOutside)
{
    // Slots count up from the bottom, while the position helpers take the distance from the top, n
    // - slot. In a pile of five, slot 0 asks for 5 and the top card, slot 4, asks for 1.
    const int n = fnLineCardCount(cards);
    const int card = fnLineCode(cards, slot);
    const std::string name = numbered(pileName, pileIndex);
    const bool tableau = kind == TPileKind::Tableau;
    const int style = tableau ? fnTableauPileKind(pileIndex)
                              : (kind == TPileKind::Reserve ? gGameRules[Rule::ReserveFanStyle]
                                                            : gGameRules[Rule::FoundationFanStyle]);
    const int id = fnCurrentGameId();

    if (card == 0 && slot < n && tableau && style == 12) {
        // An empty slot inside a row: the bare table shows through it.
        const int y = fnPileCardTop(name, pileIndex, n - slot, true);
        const int step = gMainGame ? gMainGame->FanUpY : 0;
        // The bottom slot clears a whole card; a higher one clears just the strip of height step
        // at the lower edge. With y 200, a card height of 100 and a step of 25, that is 275 to
        // 300.
        const int top = slot == 0 ? y : y + gCardHeight - step;
        fnEraseTableRect(surface, {pileX, top, pileX + gCardWidth, y + gCardHeight});
        // Only the pile's top card is drawn again: a redraw of every slot would come back to this gap.
        fnDrawPileByName(name, TPileKind::Tableau, pileIndex, surface);
    } else if (card != 0) {
        const int x = fnPileCardLeft(name, pileIndex, n - slot, true);
        const int y = fnPileCardTop(name, pileIndex, n - slot, true);
        fnCheckCardFitsTable(x, y, cardOutside);
        // While hidden cards are being shown, face-down cards take the face-up path here, in the
        // animation as well.
        const bool hiddenView = gMainGame && gMainGame->HiddenCardsShown != 0;
        const bool faceUp = !fnIsCardFaceDown(card) || hiddenView;
        const int delay = animationDuration(7);
        if (animate) {
            C_TCounter counter;
            counter.Start();
            // The origin is covered with a card back again before each flight. If the origin ends
            // up empty, its corners are cut back to the background on both surfaces.
            fnDrawCardBack(originX, originY, gCardHeight, TPileKind::Stock, 0, DrawSurface::MainWindow, true);
            if (originEmpties)
                fnCutCardCornersOnBoth(originX, originY, originX + gCardWidth, originY + gCardHeight);
            // The flying card starts one seventh of its size right of and below the origin, so it
            // is seen lifting off the pile: a card 70 wide starts 10 pixels to the right.
            const int fromX = originX + gCardWidth / 7;
            const int fromY = originY + gCardHeight / 7;
            if (faceUp)
                fnDrawLooseCardFace(
                    card, fromX, fromY, fnSurfaceImage(DrawSurface::MainWindow), TLooseCorners::Canvas);
            else
                fnDrawCardBack(
                    fromX, fromY, gCardHeight, TPileKind::None, -1, DrawSurface::MainWindow, false);
            counter.WaitMicroseconds(delay);
            fnAnimateCardMove(
                faceUp ? card : -1, fromX, fromY, x, y, true, true, false, true, angle, kind, pileIndex, 7);
            // The loose card was painted on the main window, so the landed card is also put on the
            // back buffer at its final place. Without this, a later copy from the back buffer
            // could wipe it from the window.
            if (faceUp)
                fnDrawCardFace(card, x, y, kind, pileIndex, DrawSurface::BackBuffer, bottomFromBackBuffer,
                    angle, kNoTint);
            else
                fnDrawCardBack(x, y, gCardHeight, kind, pileIndex, DrawSurface::BackBuffer, false);
        } else if (faceUp) {
            fnDrawCardFace(card, x, y, kind, pileIndex, surface, bottomFromBackBuffer, angle, kNoTint);
            // The tint marks cards that would otherwise be hidden: those with a face-down code
            // and, in reserves of fan style 5, those above slot 0.
            const bool shownHidden = fnIsCardFaceDown(card)
                || (kind == TPileKind::Reserve && gGameRules[Rule::ReserveFanStyle] == 5 && slot > 0);
            if (hiddenView && shownHidden) {
                fnDrawPileOverlay(x, y, gCardWidth, gCardHeight, surface, 1, 0, false, 0x80FFFF, kind,
                    pileIndex, card, angle);
                // The value 2 is still nonzero, so the hidden view stays on for the slots that
                // follow.
                gMainGame->HiddenCardsShown = 2;
            }
        } else {
            fnDrawCardBack(x, y, gCardHeight, kind, pileIndex, surface, false);
        }
    }

    // Finishing the pile.
    const auto recut = [&](int left, int top) {
        // An animated card is on both surfaces by now, so its corners are cut on both; otherwise
        // just the surface being drawn is touched.
        if (animate)
            fnCutCardCornersOnBoth(left, top, left + gCardWidth, top + gCardHeight);
        else
            fnCutCardCorners(surface, left, top, left + gCardWidth, top + gCardHeight);
    };
    // The four cases exclude one another: empty pile, bottom card with others above it, higher
    // slot in fan style 3, and single card. Most slots above the bottom match none of them.
    if (slot == 0 && n == 0) {
        if (animate) {
            fnDrawEmptyPile(kind, pileX, pileY, pileIndex, DrawSurface::MainWindow, angle, kNoTint);
            fnDrawEmptyPile(kind, pileX, pileY, pileIndex, DrawSurface::BackBuffer, angle, kNoTint);
        } else {
            fnDrawEmptyPile(kind, pileX, pileY, pileIndex, surface, angle, kNoTint);
        }
    } else if (slot == 0 && n > 1 && angle == 0) {
        // In a tableau pile the bottom card can lie away from the pile position, so its top is
        // asked for again instead of using pileY.
        const int y = tableau ? fnPileCardTop(name, pileIndex, n - slot, true) : pileY;
        if (!isAnyOf(id, {4, 67, 83, 87, 104}))
            recut(pileX, y);
    } else if (slot != 0 && kind != TPileKind::Foundation && style == 3) {
        // There is no test for a card here, so visits past the top of the pile cut these corners
        // too.
        if (!isAnyOf(id, {4, 67, 83, 87, 104, 145}))
            recut(pileX, pileY);
    } else if (slot == 0 && n == 1 && angle == 0) {
        recut(pileX, pileY);
    }
}

void fnRedrawPileCards(std::string_view name, DrawSurface surface)
{
    if (!gMainGame)
        return;
    // The slot routine needs a place to report cards outside the table; for a single pile the
    // answer is dropped.
    bool outside = false;
    if (fnIsPileOfKind(name, TPileKind::Tableau)) {
        const int i = TPileRef::Parse(name).Index;
        // The negative test has to come first, because tableauPlaced clamps its index and would
        // answer for pile 0.
        if (i < 0 || !tableauPlaced(i))
            return;
        const std::string& line = gFilaPiles.line(i);
        // Running one slot past the top lets an empty pile reach slot 0 and get its marker. The
        // zero origin has no effect, as nothing is animated.
        for (int slot = 0; slot <= fnLineCardCount(line); ++slot)
            fnDrawPileCard(fnPileWord(TPileKind::Tableau), line, TPileKind::Tableau, i, slot, 0, 0,
                fnTableauX(i), fnTableauY(i), false, surface, false, false, tableauAngle(i), outside);
    } else if (fnIsPileOfKind(name, TPileKind::Reserve)) {
        const int i = TPileRef::Parse(name).Index;
        if (i < 0 || !reservePlaced(i))
            return;
        const std::string& line = gAppoggPiles.line(i);
        for (int slot = 0; slot <= fnLineCardCount(line); ++slot)
            fnDrawPileCard(fnPileWord(TPileKind::Reserve), line, TPileKind::Reserve, i, slot, 0, 0,
                gMainGame->GetReserveX(i), gMainGame->GetReserveY(i), false, surface, false, false,
                gMainGame->GetReserveAngle(i), outside);
    } else if (fnIsPileOfKind(name, TPileKind::Foundation) && gGameRules[Rule::FoundationFanStyle] != 2) {
        const int i = TPileRef::Parse(name).Index;
        fnDrawPile(name, TPileKind::Foundation, i, surface, fnPileCardLeft(name, i, 0, false),
            fnPileCardTop(name, i, 0, false), kNoTint);
    }
}

// ---------------------------------------------------------------------------------------------
// The full redraw.

void fnRedrawTable(DrawSurface surface, bool animate, bool noCacheWrite, bool& doesNotFit)
{
    const TDrawingTraceScope trace(std::string("fnRedrawTable ") + fnSurfaceTraceName(surface) + " "
        + std::to_string(animate ? 1 : 0) + " " + std::to_string(noCacheWrite ? 1 : 0));
    doesNotFit = false;
    // With no game in progress the table stays as it is and doesNotFit is false.
    if (!gMainGame || !fnGetFlag(kFlagGameInProgress))
        return;
    TMainGame& game = *gMainGame;
    const int id = fnCurrentGameId();

    fnPlaceCribbagePanels();
    // This has to come before the stock group is drawn, where an empty waste in this game gets no
    // marker.
    if (id == GameId::CapacityPiles && fnStockGroupLine(kWasteLine).empty())
        gGameRules.Set(Rule::WasteInUse, 0);
    fnShowOperatorListBoxes(1);
    if (game.Table && game.Table->PointAndClick)
        game.Table->PointAndClick->DiscardSelection();
    // Table images are addressed at y plus the scroll position, so the table is scrolled back to
    // the top before anything is painted.
    if (game.ScrollBar) {
        game.ScrollBar->Position = 0;
        game.ScrollBar->ApplyScrollPosition(false, false);
    }
    game.ScrollOffset = 0;
    game.TableBottom = 0;

    // Just the tableau and reserves count, since these are the cards that fly. If both are empty,
    // an animated redraw has no origin, no flights and no shuffle sound.
    bool hasCards = false;
    for (int i = 0; i < fnTableauCount() && !hasCards; ++i)
        hasCards = !gFilaPiles.line(i).empty();
    for (int i = 0; i < fnReserveCount() && !hasCards; ++i)
        hasCards = !gAppoggPiles.line(i).empty();

    if (animate && gGameRules[Rule::TableauFanStyle] != 4)
        fnDrawEmptyMarkersBeforeDeal(DrawSurface::BackBuffer);
    // Even in a deal this part goes to the back buffer and reaches the window with the flip, so
    // the fixed piles are in view before the first card flies.
    fnDrawStockGroupAndFoundations(DrawSurface::BackBuffer, animate, 0, 0, TPileKind::None, doesNotFit);

    // The default kind None matters when no deal takes place: the visits then skip no origin pile,
    // and the closing switch has nothing to repaint.
    TDealOrigin origin;
    if (animate && hasCards)
        origin = fnChooseDealOrigin(fnClientWidth(), fnClientHeight());

    if (animate) {
        if (hasCards)
            fnDrawCardBack(
                origin.x, origin.y, gCardHeight, TPileKind::Stock, 0, DrawSurface::BackBuffer, true);
        fnFlipBackBuffer();
        if (hasCards) {
            // The back is drawn on the target surface again after the flip, and its corners are
            // cut there if the origin will end up empty.
            fnDrawCardBack(origin.x, origin.y, gCardHeight, TPileKind::Stock, 0, surface, true);
            if (origin.empties)
                fnCutCardCorners(surface, origin.x, origin.y, origin.x + gCardWidth, origin.y + gCardHeight);
        }
        updateWindow();
        // Either the card cache is saved at this point or, when that is not wanted, a pause of 100
        // ms takes its place.
        if (noCacheWrite)
            fnWaitMs(100);
        else if (gMainGame && gMainGame->Cards)
            gMainGame->Cards->Cache.SaveCache();
        // The sound loops until fnStopSounds after the last card; both calls depend on hasCards.
        if (hasCards && fnGetSetting(149, 1) == "Y")
            fnPlaySoundLoop("Shuffle", true);
    } else {
        if (!noCacheWrite && gMainGame && gMainGame->Cards)
            gMainGame->Cards->Cache.SaveCache();
        // This first flip shows the stock group and foundations. The piles are painted on the back
        // buffer afterwards and need the second flip below.
        if (surface != DrawSurface::BackBuffer)
            fnFlipBackBuffer();
    }

    // A deal paints straight onto the target surface so that the flights can be seen; a plain
    // redraw collects the piles in the back buffer first.
    const DrawSurface pileSurface = animate ? surface : DrawSurface::BackBuffer;
    for (const TDealVisit& visit : fnDealVisitOrder(origin.kind))
        drawReserveOrTableauCards(
            visit.kind, visit.pile, origin, animate, pileSurface, doesNotFit, visit.slot, visit.slot);
    if (!animate)
        fnDrawSelectionMarks();
    if (!animate && surface != DrawSurface::BackBuffer)
        fnFlipBackBuffer();

    if (animate) {
        if (hasCards)
            fnStopSounds();
        // During the deal the origin was covered with card backs, so its real contents are painted
        // now, on both surfaces to keep them alike.
        for (DrawSurface finish : {DrawSurface::MainWindow, DrawSurface::BackBuffer}) {
            switch (origin.kind) {
            case TPileKind::Stock:
            case TPileKind::Waste:
                fnDrawPile(fnPileWord(origin.kind), origin.kind, origin.kind == TPileKind::Stock ? 0 : 1,
                    finish, 0, 0, kNoTint);
                break;
            case TPileKind::Reserve:
                fnDrawPile(
                    fnReservePile(0).PaddedName(), origin.kind, 0, finish, origin.x, origin.y, kNoTint);
                break;
            case TPileKind::ThirdStock:
                // The third stock pile is drawn through the stock's name with its line.
                fnDrawPile(fnPileWord(TPileKind::Stock), origin.kind, 2, finish, 0, 0, kNoTint);
                break;
            case TPileKind::Foundation:
                fnDrawPile(
                    fnFoundationPile(0).PaddedName(), origin.kind, 0, finish, origin.x, origin.y, kNoTint);
                break;
            case TPileKind::Tableau:
                // The layered order left this pile out, so the whole pile is painted slot by slot,
                // not just its top card.
                fnRedrawPileCards(fnTableauPile(0).PaddedName(), finish);
                break;
            case TPileKind::None:
                break;
            }
        }
        updateWindow();
    }

    fnDrawSpecialGamePanels();
    if (game.ScrollBar)
        game.ScrollBar->UpdateScrollBar();
    if (game.HighLights_Foundations_Mark != 0)
        fnMarkCompletedFoundations(-1);
    // Set after the piles and panels are painted, so the early return above leaves it unchanged.
    game.TableDrawn = 1;
    if (id == GameId::ColumnsToThirty)
        fnUpdateScore();
}
