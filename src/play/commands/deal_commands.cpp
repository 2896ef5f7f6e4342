/*
 * Deals cards from the stock to the tableau and the reserves, and closes gaps in the tableau.
 * fnDealFromStockCommand turns a command name into a range of piles, looks up a code for each pile
 * and deals one card at a time. The other two commands share fillEmptyPilesFromStock. All of them
 * work on the global pile lines, where a card is a three-character code, and on the faces in
 * gCardsTable. A stock card changes its line before its flight is drawn, and the undo step must be
 * stored before the first change.
 */
#include "play/commands/deal_commands.h"

#include "foundation/files.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "platform/one_based.h"
#include "play/moves/automatic_discards.h"
#include "play/moves/move_followups.h"
#include "play/moves/tableau_fill.h"
#include "play/session/game_setup.h"
#include "rendering/card_animation.h"
#include "rendering/card_drawing.h"
#include "rendering/card_position.h"
#include "rendering/pile_drawing.h"
#include "rendering/status_bar.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kFirstPileCode = 1;
constexpr int kLastPileCode = 18;
// The two face-down codes are not interchangeable: a 5 on a tableau pile deals an ordinary face-up
// card.
constexpr int kFaceDownReserveCode = 5;
constexpr int kFaceDownTableauCode = 6;
constexpr int kOnlyOnCardsCode = 7;
constexpr int kStockMargin = 16;
// The characters of one card's code in a pile line.
constexpr int kCodeWidth = 3;

bool settingIsYes(SettingField field)
{
    return fnGetSetting(field) == "Y";
}

bool stockEmpty()
{
    return gMazzoPiles.line(kStockLine).empty();
}

int stockTop()
{
    return fnPileTopCode(gMazzoPiles.line(kStockLine));
}

bool tableauHoldsCards(int index)
{
    return fnPileCardCount(gFilaPiles.line(index)) > 0;
}

void invalidateStock()
{
    if (gMainGame == nullptr)
        return;
    const int x = gMainGame->GetStockX(kStockLine);
    const int y = gMainGame->GetStockY(kStockLine);
    // The margin widens the repainted area on all sides: a stock at x 100 with cards 71 wide is
    // repainted from 84 to 187.
    fnInvalidateMainRect(TRect {
        x - kStockMargin, y - kStockMargin, x + gCardWidth + kStockMargin, y + gCardHeight + kStockMargin});
}

int stockX()
{
    return gMainGame ? gMainGame->GetStockX(kStockLine) : 0;
}

int stockY()
{
    return gMainGame ? gMainGame->GetStockY(kStockLine) : 0;
}

// The piles a command deals to and the code each pile's card follows.
struct TDealPlan {
    bool Reserve = false;
    bool SinglePile = false;
    // Pile numbers counted from 1, both ends included. The initial 1 to 0 is an empty range that
    // deals nothing.
    int First = 1;
    int Last = 0;
};

// Returns false only for a name that begins like no deal command. A name that merely resembles one
// returns true with an empty range.
bool planFor(std::string_view target, TDealPlan& plan)
{
    // The full names are compared first, because the Add_Tableau beginning tested further down
    // would match them too.
    if (target == "Add_Tableaus" || target == "Add_Tableaus_Last" || target == "Fill_Tableaus") {
        plan.Last = fnTableauPilesInPlay();
    } else if (target == "Add_Reserves") {
        plan.Reserve = true;
        plan.Last = fnReservePilesInPlay();
    } else if (Copy(target, 1, 12) == "Add_Tableau_") {
        plan.SinglePile = true;
        plan.First = plan.Last = fnPileNumberInName(target, 12);
    } else if (Copy(target, 1, 12) == "Add_Reserve_") {
        plan.Reserve = true;
        plan.SinglePile = true;
        // Copy counts from 1, so 13 characters keep Add_Reserve_ and a single digit.
        plan.First = plan.Last = fnPileNumberInName(Copy(target, 1, 13), 12);
    } else if (Copy(target, 1, 11) == "Add_Tableau" || Copy(target, 1, 11) == "Add_Reserve") {
        // Another name with the same beginning deals to no pile.
        plan.Last = 0;
    } else {
        return false;
    }
    // Pile numbers stay within the pile lists.
    const int limit = plan.Reserve ? kReservePileCount : kTableauPileCount;
    if (plan.First < 1 || plan.Last > limit)
        plan.Last = 0;
    return true;
}

int codeFor(std::string_view target, const TDealPlan& plan, int number)
{
    // These two commands ignore the rules' codes: 1 deals one face-up card, while 0 lies below the
    // first pile code and skips the pile.
    if (target == "Add_Tableaus_Last")
        return 1;
    if (target == "Fill_Tableaus")
        return tableauHoldsCards(number - 1) ? 0 : 1;
    return fnDealPileCode(plan.Reserve, number);
}

// True when a reserve deal of the redeal kind 18 must wait for the tableau gaps to be filled.
bool tableauGapsBlockReserves()
{
    bool gap = false;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i)
        gap = gap || !tableauHoldsCards(i);
    // Only the first three reserves count. While they are all empty the deal goes ahead despite
    // the gaps.
    bool reserveCards = false;
    for (int r = 0; r < 3; ++r)
        reserveCards = reserveCards || fnPileCardCount(gAppoggPiles.line(r)) > 0;
    return gap && reserveCards;
}

// The stock's look once its top card is taken: its edge already as thin as the cards left make it, or
// the last deal of a command would leave the stock drawn one card thicker than it is.
void drawStockBeforeTake()
{
    // Counted with the top card still in place, so 1 means that the stock is about to become
    // empty.
    const int left = fnPileSlotCount(gMazzoPiles.line(kStockLine));
    // Three cards are 9 characters, so the edge is drawn for the 6 that will remain.
    const int lengthAfter = std::max(0, static_cast<int>(gMazzoPiles.line(kStockLine).size()) - kCodeWidth);
    fnDrawPileDepth(DrawSurface::BackBuffer, 0, kStockLine, lengthAfter);
    if (left > 1)
        fnDrawCardBack(stockX(), stockY(), gCardHeight, TPileKind::Stock, 0, DrawSurface::BackBuffer, true);
    else
        fnDrawEmptyPile(TPileKind::Stock, stockX(), stockY(), 0, DrawSurface::BackBuffer, 0, kNoTint);
    invalidateStock();
}

// One card from the stock's top onto the pile, face up or down, flying from the stock; `y` is where it
// lands.
int dealOneCard(bool reserve, int number, bool faceDown, bool travelAsBack, int& y)
{
    // Must run before the card is removed, since it subtracts that card itself.
    drawStockBeforeTake();
    const int card = stockTop();
    fnRemoveCardFromPiles(card);
    // With fan style 8 a first tableau line that is not blank gets an empty slot before the card
    // is added: 012 becomes 012000.
    if (gGameRules[Rule::TableauFanStyle] == 8 && !fnTrimRight(gFilaPiles.line(0)).empty())
        gFilaPiles.setLine(0, gFilaPiles.line(0) + "000");
    const TPileRef pile {reserve ? TPileKind::Reserve : TPileKind::Tableau, number - 1};
    const std::string name = pile.Name();
    fnAddCardToNamedPile(name, card, faceDown ? "0" : "1");
    fnSetCardFace(gCardsTable, card, faceDown ? "0" : "1");
    // The landing place is asked for after the card has joined the pile, so it is measured with
    // the card included.
    const int x = fnPileCardLeft(name, number - 1, 0, false);
    y = fnPileCardTop(name, number - 1, 0, false);
    // A card that travels as a back is passed as -1 instead of its code.
    fnAnimateCardMove(travelAsBack || faceDown ? -1 : card, stockX(), stockY(), x, y, 12, pile.Kind,
        number - 1, false, false, false, true);
    fnRedrawPileByName(name, 0, 0, DrawSurface::BackBuffer);
    return card;
}

void turnReservesFaceUp()
{
    for (int r = 0; r < gGameRules[Rule::ReserveCount] && r < kReservePileCount; ++r) {
        const std::string& line = gAppoggPiles.line(r);
        if (fnPileCardCount(line) == 0)
            continue;
        for (int k = 0; k < fnPileSlotCount(line); ++k) {
            // Empty slots have the code 0 and no face to turn.
            if (const int code = fnPileSlotCode(line, k); code > 0)
                fnSetCardFace(gCardsTable, code, "1");
        }
        fnAutomaticPause(1000);
        const std::string name = fnReservePile(r).Name();
        // Drawn to the window as well as the back buffer, so each reserve appears turned before
        // the next one's pause.
        fnRedrawPileByName(name, 0, 0, DrawSurface::BackBuffer);
        fnRedrawPileByName(name, 0, 0, DrawSurface::MainWindow);
    }
}

// Every empty tableau pile in play takes the stock's top card, face up.
void fillEmptyPilesFromStock(int& lastCard)
{
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        // The stock is tested again for each pile: with two cards left and three gaps, the third
        // gap stays empty.
        if (!tableauHoldsCards(i) && !stockEmpty()) {
            fnDrawPileByName(
                fnPileWord(TPileKind::Stock), TPileKind::Stock, kStockLine, DrawSurface::BackBuffer);
            invalidateStock();
            const int card = stockTop();
            fnPileFindCard(gMazzoPiles, kStockLine, card, kFindRemove);
            // The pile was empty, so the card becomes its whole line: card 7 is stored as 007.
            gFilaPiles.setLine(i, fnZeroPad(card, 3));
            fnSetCardFace(gCardsTable, card, "1");
            fnAnimateCardMove(card, stockX(), stockY(), fnTableauX(i), fnTableauY(i), 1, TPileKind::Tableau,
                i, false, false, false, true);
            fnRedrawPileByName(fnTableauPile(i).Name(), 0, 0, DrawSurface::BackBuffer);
            lastCard = card;
        }
        fnRefreshMainForm();
    }
}

} // namespace

int fnDealPileCode(bool reserve, int number)
{
    // The codes of neighbouring piles are neighbouring parameters, and pile 1 uses the first. The
    // number is not checked here.
    return gGameRules[(reserve ? Rule::ReserveStockDealCode : Rule::TableauStockDealCode) + number - 1];
}

bool fnDealFromStockCommand(std::string_view target, bool& countMove, int& lastCard, int& lowestY)
{
    TDealPlan plan;
    if (stockEmpty() || !planFor(target, plan))
        return false;
    const bool tableauCommand = !plan.Reserve;
    // Without a main form the deal counts as pass 0.
    const int pass = gMainGame ? gMainGame->StockPass : 0;
    if (plan.Reserve) {
        // Once the passes are used up the range becomes empty, but the command still runs to its
        // end and returns true.
        if (gGameRules[Rule::ReserveStockDealCode] == kFaceDownReserveCode
            && pass >= gGameRules[Rule::StockPasses]) {
            plan.Last = -1;
        } else if (gGameRules[Rule::RedealKind] == 18) {
            plan.First = 1;
            // Each pass deals to one reserve fewer: pass 1 to three, pass 2 to two, pass 3 to one.
            // Other passes keep the planned range.
            if (pass >= 1 && pass <= 3)
                plan.Last = 4 - pass;
            // A refused deal changes nothing: no undo step, no move.
            if (tableauGapsBlockReserves()) {
                fnShowInfoMessage("Fill in any gaps in the tableau before dealing.");
                return false;
            }
        }
    }
    // Every refusal returns above this line, so the flag raised here is lowered again at the end.
    if (gMainGame)
        gMainGame->FillingTableaus = 1;
    // Stored before any card moves, so that undo brings back the position before the deal.
    // Fill_Tableaus stores no step here.
    if (target != "Fill_Tableaus")
        fnPushUndoState(1, 1);
    if (plan.SinglePile)
        countMove = false;

    fnPlaySoundLoop("Shuffle", settingIsYes(TSettingsStore::SoundsShuffle));
    fnAutomaticPause(5);
    for (int n = plan.First; n <= plan.Last; ++n) {
        const int code = codeFor(target, plan, n);
        if (code < kFirstPileCode || code > kLastPileCode)
            continue;
        // The stock can run out halfway: five cards for seven piles leave the last two without
        // one.
        if (stockEmpty())
            break;
        if (code == kOnlyOnCardsCode && !tableauHoldsCards(n - 1))
            continue;
        const bool faceDown = (plan.Reserve && code == kFaceDownReserveCode)
            || (target == "Add_Tableaus" && code == kFaceDownTableauCode);
        // This can be true while faceDown is false: under Add_Tableau_3 a code 6 card flies as a
        // back but is stored face up.
        const bool travelAsBack = code == (plan.Reserve ? kFaceDownReserveCode : kFaceDownTableauCode);
        int y = 0;
        lastCard = dealOneCard(plan.Reserve, n, faceDown, travelAsBack, y);
        // Window coordinates grow downwards, so the largest value is the lowest place.
        lowestY = std::max(lowestY, y);
        // Checked after each card, so a run completed by this card is handled before the next pile
        // is dealt to.
        if (tableauCommand)
            fnMoveCompletedRunToFoundation(n - 1);
    }
    fnStopSounds();

    // The discards wait until the whole range has been dealt, then go through the same piles.
    if (gGameRules[Rule::GameId] == GameId::PerpetualMotion) {
        for (int n = plan.First; n <= plan.Last; ++n)
            fnDiscardTopFourOfAKind(n - 1);
    } else if (gGameRules[Rule::ReserveStockDealCode] == kFaceDownReserveCode && stockEmpty()) {
        turnReservesFaceUp();
    }
    if (gMainGame)
        gMainGame->FillingTableaus = 0;
    return true;
}

bool fnFillEmptyTableausFromStock(int& lastCard)
{
    fnDecMoves(1);
    if (!stockEmpty())
        fnPlaySoundLoop("Shuffle", settingIsYes(TSettingsStore::SoundsShuffle));
    fillEmptyPilesFromStock(lastCard);
    fnStopSounds();
    return true;
}

bool fnCloseTableauGapsAndRefill(int& lastCard)
{
    const int piles = fnTableauPilesInPlay();
    bool gap = false;
    for (int i = 0; i < piles; ++i)
        gap = gap || !tableauHoldsCards(i);
    if (gap && stockEmpty()) {
        // Without a stock only an empty pile before a pile with cards is a gap worth closing.
        gap = false;
        int withCards = 0;
        // Going from the last pile back, an empty pile is a gap once a pile with cards has been
        // met. Cards, empty, cards has a gap; cards, cards, empty has none.
        for (int i = piles - 1; i >= 0 && !gap; --i) {
            if (tableauHoldsCards(i))
                ++withCards;
            else if (withCards > 0)
                gap = true;
        }
    }
    if (!gap)
        return true;

    // Stored only once a gap is certain, so a call that changes nothing leaves no undo step.
    fnPushUndoState(1, 1);
    bool doesNotFit = false;
    fnRedrawTable(DrawSurface::BackBuffer, false, false, doesNotFit);
    fnInvalidateMainWindow();
    if (gGameRules[Rule::GameId] != GameId::MonteCarloWithWaste)
        gDestPiles.setLine(0, "");
    fnPlaySoundLoop("Shuffle", settingIsYes(TSettingsStore::SoundsTableau));
    fnAutomaticPause(5);
    // Each gap takes the next pile that holds cards, and the pile it came from becomes a gap for a
    // later turn. A, empty, B, empty, C becomes A, B, empty, empty, C and then A, B, C, empty,
    // empty.
    for (int i = 0; i < piles; ++i) {
        if (tableauHoldsCards(i))
            continue;
        int j = i + 1;
        while (j < piles && !tableauHoldsCards(j))
            ++j;
        // Nothing but empty piles remains from here on.
        if (j >= piles)
            break;
        // The source is drawn empty before the flight, or the card would be seen in both places.
        fnDrawEmptyPile(TPileKind::Tableau, fnTableauX(j), fnTableauY(j), j, DrawSurface::BackBuffer,
            gFilaAngle[static_cast<std::size_t>(j)], kNoTint);
        // Only the bottom card is animated, while the whole line is moved below.
        fnAnimateCardMove(fnPileBottomCode(gFilaPiles.line(j)), fnTableauX(j), fnTableauY(j), fnTableauX(i),
            fnTableauY(i), 1, TPileKind::Tableau, i, false, false, false, true);
        gFilaPiles.setLine(i, gFilaPiles.line(j));
        gFilaPiles.setLine(j, "");
        fnRedrawPileByName(fnTableauPile(i).Name(), 0, 0, DrawSurface::BackBuffer);
    }
    fnStopSounds();
    fnPlaySoundLoop("Shuffle", settingIsYes(TSettingsStore::SoundsShuffle));
    // After the slide the empty piles are all at the end, and the stock fills them from left to
    // right.
    fillEmptyPilesFromStock(lastCard);
    fnStopSounds();
    return true;
}
