/*
 * Turns a press on the stock into deals, a turn-over of the waste or a redeal, by reading the deal
 * codes in the rules of the current game. fnStockPress offers the press to the special games
 * first, then branches on the game id; the default and several named games go on to the general
 * deal, which splits by whether a waste is in use. The helpers hand their cards to fnMoveToPile
 * and compare the undo step count and move counter before and after, so a deal of several cards
 * can be folded together. fnGeneralStockCommand makes the same choices without moving anything, so
 * a changed deal condition has to be changed in both places.
 */
#include "interaction/stock_clicks.h"

#include "foundation/card_codes.h"
#include "foundation/files.h"
#include "foundation/history_log.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "foundation/stopwatch.h"
#include "foundation/text_routines.h"
#include "interaction/special_clicks.h"
#include "model/cards_table.h"
#include "model/game_families.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "play/commands/stock_commands.h"
#include "play/commands/stock_guards.h"
#include "play/deal/redeal.h"
#include "play/moves/move_executor.h"
#include "play/session/game_end.h"
#include "play/special/cribbage_rounds.h"
#include "rendering/card_bitmaps.h"
#include "rendering/pile_drawing.h"
#include "rendering/special_panels.h"
#include "rendering/status_bar.h"

#include <QImage>

#include <algorithm>

namespace {

// Deal codes of tableau pile 1 (rules parameter 298 + n) and reserve 1 (354 + r).
int tableauCode(int n)
{
    // n counts from 1, so tableauCode(1) reads Rule::TableauStockDealCode itself and
    // tableauCode(3) the entry two further on.
    return gGameRules[Rule::TableauStockDealCode - 1 + n];
}
int reserveCode(int r)
{
    return gGameRules[Rule::ReserveStockDealCode - 1 + r];
}
int lastTableau()
{
    // The floor of 1 matters because a count of 0 would make tableauCode read the parameter just
    // before the first deal code.
    return std::max(1, static_cast<int>(gGameRules[Rule::TableauCount]));
}
int lastReserve()
{
    return std::max(1, static_cast<int>(gGameRules[Rule::ReserveCount]));
}

int stockTop()
{
    // A negative answer for the top card becomes 0, so the executor is handed 0 rather than a
    // negative code when there is no card to name.
    return std::max(0, fnPileTopCode(gMazzoPiles.line(kStockLine)));
}
bool stockEmpty()
{
    return gMazzoPiles.line(kStockLine).empty();
}
int stockCount()
{
    return fnPileSlotCount(gMazzoPiles.line(kStockLine));
}

std::string twoDigits(int n)
{
    return fnZeroPad(n, 2);
}

void refuse(const std::string& text)
{
    // Refusals speak only to a player; the move demonstration stays silent.
    if (!gMainGame || gMainGame->TutorMode == 0)
        fnShowInfoMessage(text);
}

// Runs the deal as one player action: whatever undo steps it pushes become one, and with `oneMove` the
// move counter goes up by exactly one for it. True when something was dealt.
template <typename Work> bool asOneDeal(bool oneMove, Work work)
{
    // Both counters are read before the work, because only their growth tells what the deal did.
    // If three cards push three steps and count three moves, pushed is 3 and two steps are
    // dropped, leaving the earliest; counted is 3, so fnDecMoves(2) leaves a rise of one.
    const int steps = fnSnapshotStepCount(1);
    const int moves = fnGetIntValue(kIntMoves);
    work();
    const int pushed = fnSnapshotStepCount(1) - steps;
    if (pushed > 1)
        fnDropLastUndoSteps(pushed - 1);
    // A deal that pushed nothing leaves the move counter alone. With oneMove false the moves stay
    // as the executor counted them.
    if (pushed > 0 && oneMove) {
        const int counted = fnGetIntValue(kIntMoves) - moves;
        if (counted != 1)
            fnDecMoves(counted - 1);
    }
    return pushed > 0;
}

void markStockDeal()
{
    // This rewrites the latest history entry, so it has to come after the move that made that
    // entry. wasteGameDeal counts these marks to know how many row deals have been made.
    fnHistoryReplaceLast(kHistoryStockDeal);
}

// One card onto tableau pile n (from 1), while the stock lasts.
bool dealToTableau(int n, int running)
{
    if (stockEmpty())
        return false;
    // The tableau target has two digits, so pile 3 gives Add_Tableau_03, while the reserve target
    // below is written without padding, as Add_Reserve_3. running is passed on as the number of
    // the card within the deal.
    return fnMoveToPile(running, "Add_Tableau_" + twoDigits(n));
}

bool dealToReserve(int r, int running)
{
    if (stockEmpty())
        return false;
    return fnMoveToPile(running, "Add_Reserve_" + std::to_string(r));
}

// The waste deal of tableau code 9: tableau piles of fewer than three cards are topped up to three, the
// waste turned over first where the stock ran out.
void dealCodeNine()
{
    // turnedOver and dealt decide at the end whether the waste still gets its own deal and which
    // undo steps are merged.
    bool turnedOver = false;
    int dealt = 0;
    const int steps = fnSnapshotStepCount(1);
    const int moves = fnGetIntValue(kIntMoves);
    for (int n = 1; n <= fnTableauPilesInPlay(); ++n) {
        while (fnPileSlotCount(gFilaPiles.line(n - 1)) < 3) {
            // The waste is turned over only when the stock is empty, the waste has cards and a
            // pass is left; a StockPasses value of -1 sets no limit.
            if (stockEmpty() && !gMazzoPiles.line(kWasteLine).empty()
                && (gGameRules[Rule::StockPasses] == -1
                    || gMainGame->StockPass < gGameRules[Rule::StockPasses])) {
                // The step of the turn-over is dropped only when this deal had already pushed one.
                // Starting from 10 steps with two cards dealt, before is 12 and the thirteenth
                // step goes; if the turn-over comes first, before is still 10 and its step stays
                // as the start of the deal.
                const int before = fnSnapshotStepCount(1);
                gMainGame->StockPressed = 1;
                fnMoveToPile(stockTop(), fnPileWord(TPileKind::Waste));
                gMainGame->StockPressed = 0;
                if (fnSnapshotStepCount(1) > before && before > steps)
                    fnDropLastUndoSteps(1);
                // The turn-over is taken back out of the move count, since it happens inside the
                // filling of the piles.
                fnDecMoves(1);
                turnedOver = true;
            }
            // Without this break a pile short of three cards would keep the loop running for ever
            // once the stock is out and cannot be refilled.
            if (stockEmpty() || !dealToTableau(n, dealt + 1))
                break;
            ++dealt;
        }
    }
    const int pushed = fnSnapshotStepCount(1) - steps;
    if (dealt > 1) {
        if (pushed > 1)
            fnDropLastUndoSteps(pushed - 1);
        // The counter is brought back to one above its starting value: three cards counted as
        // three moves give fnDecMoves(2).
        fnDecMoves(fnGetIntValue(kIntMoves) - moves - 1);
    }
    // A press that turned the waste over ends here, so the renewed stock does not also deal to the
    // waste.
    if (turnedOver)
        return;
    // The waste deal joins the step of the filling only if at least two cards were dealt and the
    // stock still has some. Otherwise it keeps an undo step of its own.
    const bool merge = dealt > 1 && !stockEmpty();
    const int before = fnSnapshotStepCount(1);
    fnMoveToPile(stockTop(), fnPileWord(TPileKind::Waste));
    if (merge && fnSnapshotStepCount(1) > before)
        fnDropLastUndoSteps(1);
}

void wasteGameDeal()
{
    const int code = tableauCode(1);
    if (code == 9) {
        dealCodeNine();
        return;
    }
    if (code == 15) {
        // The first three marked presses deal a row to the tableau; once the history holds three
        // marks, further presses go to the waste.
        if (fnHistoryCountCode(1, kHistoryStockDeal) < 3) {
            asOneDeal(false, [] {
                fnMoveToPile(1, "Add_Tableaus");
                markStockDeal();
            });
        } else {
            fnMoveToPile(stockTop(), fnPileWord(TPileKind::Waste));
        }
        return;
    }
    const bool wasteEmpty = gMazzoPiles.line(kWasteLine).empty();
    const int condition = gGameRules[Rule::WasteDealCondition];
    // Condition 0 deals on each press, 1 only onto an empty waste, and 2 onto an empty waste or
    // from the third pass on. With condition 2 and cards in the waste, a press in pass 2 does
    // nothing and one in pass 3 deals. Any other value deals nothing.
    const bool deal = condition == 0 || (condition == 1 && wasteEmpty)
        || (condition == 2 && (wasteEmpty || gMainGame->StockPass > 2));
    if (deal)
        fnMoveToPile(stockTop(), fnPileWord(TPileKind::Waste));
}

bool everyTableauHoldsCards()
{
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        if (gFilaPiles.line(i).empty())
            return false;
    }
    return true;
}

// Searches the whole pile and not just its top card, because deal code 17 passes over a column
// wherever its face-up king lies.
bool tableauHasFaceUpKing(int i)
{
    const std::string& line = gFilaPiles.line(i);
    for (int slot = 0; slot < fnPileSlotCount(line); ++slot) {
        const int card = fnPileSlotCode(line, slot);
        if (card > 0 && fnCardRank(card) == 13 && !fnIsCardFaceDown(card))
            return true;
    }
    return false;
}

// The deal of the games without a waste: the first row of the deal-code table that matches.
void otherGameDeal()
{
    // The order of the branches is part of the rules: a redeal is tested before the deal codes,
    // and a game whose codes match several branches gets the first one.
    const int kind = gGameRules[Rule::RedealKind];
    const int first = tableauCode(1);
    const int last = tableauCode(lastTableau());
    const int reserve = reserveCode(1);
    const int lastRes = reserveCode(lastReserve());
    // Redeal kinds 6 and 30 act even while the stock has cards; the other positive kinds wait
    // until it is empty.
    if ((kind > 0 && stockEmpty()) || kind == 6 || kind == 30) {
        fnMoveToPile(stockTop(), kRedealTarget);
    } else if (first == 1 || last == 1) {
        // With reserve code 5 the rows to the tableau and to the reserves are two commands, and
        // wrapping them lets one undo take back both.
        asOneDeal(false, [reserve] {
            fnMoveToPile(1, "Add_Tableaus");
            if (reserve == 5)
                fnMoveToPile(1, "Add_Reserves");
        });
    } else if (first == 2 || last == 2) {
        if (everyTableauHoldsCards())
            fnMoveToPile(1, "Add_Tableaus");
        else
            refuse("Fill in any gaps in the tableau before dealing.");
    } else if (reserve == 1 || lastRes == 1) {
        fnMoveToPile(1, "Add_Reserves");
    } else if (reserve == 3) {
        // The last eight cards go to the tableau by a command of their own; with any other count,
        // two rows go to the reserves as one undo step.
        if (stockCount() == 8) {
            fnMoveToPile(1, "Add_Tableaus_Last");
        } else {
            asOneDeal(false, [] {
                fnMoveToPile(1, "Add_Reserves");
                fnMoveToPile(1, "Add_Reserves");
            });
        }
    } else if (reserve == 4) {
        if (stockEmpty())
            return;
        // The deal counter alternates the target: odd deals give three cards to reserve 1, even
        // deals give three to reserve 2. The check for an empty stock comes first, so a press
        // without cards does not shift the alternation.
        const int deals = fnGetIntValue(kIntStockDeals) + 1;
        fnSetIntValue(kIntStockDeals, deals);
        asOneDeal(true, [deals] {
            for (int i = 1; i <= 3; ++i)
                dealToReserve(deals % 2 == 0 ? 2 : 1, i);
            markStockDeal();
        });
    } else if (first == 8 || tableauCode(9) == 8) {
        // The sound loops for as long as the dealing lasts, so fnStopSounds has to follow on the
        // way out of this branch.
        fnPlaySoundLoop("Shuffle", fnGetSetting(TSettingsStore::SoundsTableau) == "Y");
        asOneDeal(true, [] {
            int running = 0;
            for (int n = 1; n <= fnTableauPilesInPlay(); ++n) {
                if (tableauCode(n) != 8)
                    continue;
                // Each pile with code 8 gets up to four cards. The deal sits in the loop
                // condition, so an empty stock or a refused move ends the loop for that pile.
                for (int i = 0; i < 4 && dealToTableau(n, ++running); ++i) { }
            }
        });
        fnStopSounds();
    } else if (first == 10) {
        if (stockEmpty())
            return;
        // Each deal opens the next block of eight piles. For the second deal the loop runs over
        // piles 9 to 16, and subtracting 8 numbers the cards 1 to 8.
        const int deals = fnGetIntValue(kIntStockDeals) + 1;
        fnSetIntValue(kIntStockDeals, deals);
        asOneDeal(true, [deals] {
            for (int n = 8 * (deals - 1) + 1; n <= 8 * deals; ++n)
                dealToTableau(n, n - 8 * (deals - 1));
            markStockDeal();
        });
    } else if (first == 11) {
        if (stockEmpty())
            return;
        fnSetIntValue(kIntStockDeals, fnGetIntValue(kIntStockDeals) + 1);
        asOneDeal(true, [] {
            for (int n = 1; n <= fnTableauPilesInPlay(); ++n)
                dealToTableau(n, n);
            markStockDeal();
        });
    } else if (first == 13) {
        // The first press fills piles 1 and 2, the next one pile 3; after that a press deals
        // nothing until one of the tested piles is empty again. The score box is redrawn in either
        // case.
        if (gFilaPiles.line(0).empty()) {
            asOneDeal(true, [] {
                dealToTableau(1, 1);
                dealToTableau(2, 2);
            });
        } else if (gFilaPiles.line(2).empty()) {
            asOneDeal(true, [] { dealToTableau(3, 1); });
        }
        fnShowPartialScoreBox(gFilaPiles.line(0) + gFilaPiles.line(1) + gFilaPiles.line(2));
    } else if (first == 14) {
        // While the stock holds more cards than there are piles, a full row is dealt. The
        // remainder is split so that the last four go to the reserves: 10 cards left with 12 piles
        // give tableau piles 1 to 6 and reserves 1 to 4 one card each.
        const int cards = stockCount();
        if (cards > fnTableauPilesInPlay()) {
            fnMoveToPile(1, "Add_Tableaus");
        } else {
            asOneDeal(true, [cards] {
                int running = 0;
                for (int n = 1; n <= cards - 4; ++n)
                    dealToTableau(n, ++running);
                for (int r = 1; r <= 4; ++r)
                    dealToReserve(r, ++running);
            });
        }
    } else if (reserve == 16) {
        bool empty = true;
        for (int r = 0; r < 5; ++r)
            empty = empty && gAppoggPiles.line(r).empty();
        if (empty) {
            asOneDeal(true, [] {
                for (int r = 1; r <= 5; ++r)
                    dealToReserve(r, r);
            });
        } else {
            refuse("You must play all the cards from the Reserve piles before dealing.");
        }
    } else if (first == 17) {
        asOneDeal(true, [] {
            // At most ten piles take part, and empty ones or those with a face-up king are
            // skipped. The card number handed on is that of the pile, so skipped piles leave gaps
            // in the numbering.
            for (int n = 1; n <= std::min(10, fnTableauPilesInPlay()); ++n) {
                if (!stockEmpty() && !gFilaPiles.line(n - 1).empty() && !tableauHasFaceUpKing(n - 1))
                    dealToTableau(n, n);
            }
        });
    } else if (first == 18) {
        // A wholly empty tableau gets no deal. Otherwise the gaps are filled first and then a row
        // goes over all piles, so a former gap ends with two cards while the stock lasts.
        bool anyCards = false;
        for (int i = 0; i < fnTableauPilesInPlay(); ++i)
            anyCards = anyCards || !gFilaPiles.line(i).empty();
        if (!anyCards)
            return;
        asOneDeal(true, [] {
            int running = 0;
            for (int n = 1; n <= fnTableauPilesInPlay(); ++n) {
                if (gFilaPiles.line(n - 1).empty())
                    dealToTableau(n, ++running);
            }
            for (int n = 1; n <= fnTableauPilesInPlay(); ++n)
                dealToTableau(n, ++running);
        });
    } else if (gGameRules[Rule::FifthGroupLayout] != 0) {
        fnMoveToPile(stockTop(), kThirdStockHitName);
    }
}

void generalDeal()
{
    if (gGameRules[Rule::WasteInUse] == 1)
        wasteGameDeal();
    else
        otherGameDeal();
}

QImage& stockLook(bool pressed)
{
    // The two images outlive the call, so the marker is loaded again only when the card size
    // changes.
    static QImage down;
    static QImage up;
    return pressed ? down : up;
}

} // namespace

std::string fnGeneralStockCommand()
{
    if (gGameRules[Rule::WasteInUse] == 1) {
        // These codes can take several commands or depend on the history, so no single command
        // stands for them.
        if (tableauCode(1) == 9 || tableauCode(1) == 15)
            return "";
        const bool wasteEmpty = gMazzoPiles.line(kWasteLine).empty();
        const int condition = gGameRules[Rule::WasteDealCondition];
        const bool deal = condition == 0 || (condition == 1 && wasteEmpty)
            || (condition == 2 && (wasteEmpty || (gMainGame && gMainGame->StockPass > 2)));
        return deal ? kWastePile.Name() : "";
    }
    const int kind = gGameRules[Rule::RedealKind];
    if ((kind > 0 && stockEmpty()) || kind == 6 || kind == 30)
        return std::string(kRedealTarget);
    const int first = tableauCode(1);
    const int last = tableauCode(lastTableau());
    // Reserve code 5 is left out because that deal needs a second command for the reserves.
    if ((first == 1 || last == 1) && reserveCode(1) != 5)
        return "Add_Tableaus";
    // A gap gives an empty answer here without the message that the real press would show.
    if (first == 2 || last == 2)
        return everyTableauHoldsCards() ? "Add_Tableaus" : "";
    if (reserveCode(1) == 1 || reserveCode(lastReserve()) == 1)
        return "Add_Reserves";
    return "";
}

bool fnStockPress()
{
    if (!gMainGame)
        return false;
    StringList before;
    // The branches below do not report whether they dealt, so the whole table is compared before
    // and after.
    fnSnapshotTable(before);
    const std::uint8_t pressedBefore = static_cast<std::uint8_t>(gMainGame->StockPressed);
    const int id = gGameRules[Rule::GameId];

    if (!fnSpecialStockPress(stockTop())) {
        switch (id) {
        case GameId::NoDealOverGap:
        case GameId::GuardedPilesOfFour:
            // The guards show their own messages when they refuse; the move demonstration stays silent.
            if (fnStockClickGuardsAllow(gMainGame->TutorMode == 0))
                generalDeal();
            break;
        case GameId::CourtCardColumns:
            if (!stockEmpty())
                generalDeal();
            else if (fnHistoryCountCode(1, kHistoryModeFlag) == 0 && gMainGame->Rules
                && gMainGame->Rules->Redeal) {
                // The deal to the reserves is a step of its own: it marks that step, and an undo takes the
                // mark back with the cards, so the deal may be made again.
                fnPushUndoState(1, 1);
                gMainGame->Rules->Redeal->Redeal();
            }
            break;
        case GameId::Cribbage:
            fnCribbageNextRound();
            break;
        case GameId::MonteCarloWithWaste:
            // Both commands belong to one press, so their undo steps are folded into one; the move
            // counter stays as the executor left it.
            asOneDeal(false, [] {
                fnMoveToPile(1, "Stock_To_Pile_Monte_Carlo");
                generalDeal();
            });
            break;
        default:
            generalDeal();
            break;
        }
    }
    // The win flag is read only after the deal, since the dealt card itself may have decided the
    // game.
    if (fnIsGameInFamily(TGameFamily::GolfStock, id) && fnGetFlag(kFlagGameWon))
        fnEndGame();
    StringList after;
    fnSnapshotTable(after);
    return before != after || gMainGame->StockPressed != pressedBefore;
}

void fnDrawStockPileLook(bool pressed)
{
    if (!gMainGame)
        return;
    const bool stockPile = gGameRules[Rule::StockInUse] == 1;
    if (!stockPile && gGameRules[Rule::WasteInUse] != 1)
        return;
    const int line = stockPile ? kStockLine : kWasteLine;
    // A pile with cards shows its top card, so the marker is drawn only when the pile is empty.
    if (!gMazzoPiles.line(line).empty())
        return;
    QImage& look = stockLook(pressed);
    // A new image has no size and so is loaded on first use; if loading fails, nothing is drawn.
    if (look.width() != gCardWidth || look.height() != gCardHeight) {
        if (!fnLoadPileMarker(look, pressed ? "StockDown" : "StockUp"))
            return;
    }
    fnDrawCardBitmap(look, gMainGame->GetStockX(line), gMainGame->GetStockY(line), 0,
        gMainGame->GetStockAngle(line), DrawSurface::MainWindow);
}

void fnShowStockReleased()
{
    fnDrawStockPileLook(false);
    fnWaitMs(50);
}
