#include "play/moves/move_validity.h"

#include "foundation/card_codes.h"
#include "foundation/files.h"
#include "foundation/history_log.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/drag_state.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "play/moves/move_executor.h"
#include "rendering/card_animation.h"
#include "rendering/pile_drawing.h"
#include "rules/board_tests.h"
#include "rules/move_rules.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kTakeRuleDraw = -17;

// The codes of the run from the card to the top of its tableau or reserve pile (gaps read as 0).
std::vector<int> runFrom(int card)
{
    StringList texts;
    fnCollectCardRun(texts, card);
    std::vector<int> run;
    run.reserve(static_cast<std::size_t>(texts.count()));
    for (int i = 0; i < texts.count(); ++i)
        run.push_back(std::max(fnPileSlotCode(texts.at(i), 0), 0));
    // Gaps left on top of a pile are no part of the run that starts below them.
    if (gGameRules[Rule::GameId] == GameId::GapKeepingFans) {
        while (!run.empty() && run.back() == 0)
            run.pop_back();
    }
    return run;
}

// The line of the tableau pile or reserve that holds the card; the empty line for any other place.
const std::string& lineHolding(int location)
{
    static const std::string none;
    if (fnIsTableauLocation(location))
        return gFilaPiles.line(location - 1);
    if (fnIsReserveLocation(location))
        return gAppoggPiles.line(-location - 21);
    return none;
}

// Take rule -16: in the card's own row every slot before it, or every slot after it, is a gap. A card on a
// reserve is judged on the reserve's line the same way.
bool rowOpensBesideCard(int card, int location)
{
    const std::string& line = lineHolding(location);
    const int slotTotal = fnPileSlotCount(line);
    int at = -1;
    for (int k = 0; k < slotTotal && at < 0; ++k) {
        if (fnPileSlotCode(line, k) == card)
            at = k;
    }
    if (at < 0)
        return false;
    auto gapsOnly = [&](int from, int to) {
        for (int k = from; k < to; ++k) {
            if (fnPileSlotCode(line, k) != 0)
                return false;
        }
        return true;
    };
    return gapsOnly(0, at) || gapsOnly(at + 1, slotTotal);
}

// The start rank of a tableau pile that any card may fill.
constexpr int kAnyCardFills = -1;

// The most cards that may be moved at once by the free cells and empty piles (take rules -5, -6 and the
// other negative codes without a rule of their own). The limits stand for moving the run card by card, so
// only an empty pile that any card may fill counts: a pile that only a King fills never holds a card of
// the run on the way, and with such piles the limit stays the free cells plus one.
int freeCellLimit(int takeRule, bool toEmptyPile)
{
    int emptyTableaus = 0;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        const bool anyCardFills = gGameRules[Rule::TableauStartRank + i] == kAnyCardFills;
        emptyTableaus += anyCardFills && gFilaPiles.line(i).empty() ? 1 : 0;
    }
    int emptyReserves = 0;
    for (int i = 0; i < fnReservePilesInPlay(); ++i)
        emptyReserves += gAppoggPiles.line(i).empty() ? 1 : 0;

    switch (takeRule) {
    case -5:
        if (emptyTableaus == 0)
            return emptyReserves + 1;
        return emptyTableaus + emptyReserves + (toEmptyPile ? 0 : 1);
    case -6:
        return emptyTableaus == 0 ? emptyReserves + 1 : emptyTableaus + emptyReserves;
    default:
        return std::max(emptyTableaus, 1);
    }
}

// The one-time Draw of take rule -17: after the last redeal, a covered tableau card may once be brought to
// the top of its own pile. The pick-up itself is refused in every case.
void performDraw(int card)
{
    if (!gMainGame)
        return;
    if (gMainGame->StockPass != 3) {
        fnShowInfoMessage(std::string(kDrawNotYetMessage));
        return;
    }
    if (gMainGame->GameValue1 == 1) {
        fnShowInfoMessage(std::string(kDrawUsedMessage));
        return;
    }
    const int location = fnLocateCard(card);
    if (!fnIsTableauLocation(location))
        return;

    const int index = location - 1;
    const std::string name = fnTableauPile(location - 1).PaddedName();
    // Only the card jumps, whatever was dragged last.
    const int draggedHeight = gDragHeight;
    gDragHeight = gCardHeight;
    const bool moved = fnMoveToPile(card, name);
    gDragHeight = draggedHeight;
    if (!moved)
        return;

    const int x = fnTableauX(index);
    fnAnimateCardMove(card, x, fnTableauY(index), x, fnPileBottom(name) - gCardHeight, 1, TPileKind::Tableau,
        index, false, false, false, false);
    fnRedrawPileByName(name, x, fnTableauY(index), DrawSurface::MainWindow);
    fnRedrawPileByName(name, x, fnTableauY(index), DrawSurface::BackBuffer);
    gMainGame->GameValue1 = 1;
    fnHistoryReplaceLast(kHistoryModeFlag);
}

} // namespace

bool fnIsValidRun(int card, int tableauIndex)
{
    if (tableauIndex < 0 || tableauIndex >= kTableauPileCount)
        return false;
    const std::vector<int> run = runFrom(card);
    if (run.size() < 2)
        return true;

    const int linkRule = gGameRules[Rule::RunLinkRule];
    if (linkRule == 12)
        return true;
    const int i = tableauIndex;
    for (std::size_t k = 0; k + 1 < run.size(); ++k) {
        const int lower = run[k];
        const int upper = run[k + 1];
        int code = -1;
        switch (linkRule) {
        case 1:
            code = gGameRules[Rule::TableauBuildCode + i];
            break;
        case 10:
            code = 0;
            break;
        case 11:
            code = 1;
            break;
        default:
            break;
        }
        if (code >= 0
            && !fnCanPlaceCard(lower, upper, gGameRules[Rule::TableauStartRank + i],
                gGameRules[Rule::FoundationStartRank], gGameRules[Rule::TableauDirection + i], code, 0,
                gGameRules[Rule::TableauWrapMode + i] > 0, i, 0))
            return false;
        if (fnIsCardFaceDown(lower))
            return false;
    }
    return true;
}

int fnRunLength(int card)
{
    return static_cast<int>(runFrom(card).size());
}

bool fnCanTakeRun(int card, bool toEmptyPile, bool interactive)
{
    const std::vector<int> run = runFrom(card);
    if (run.empty())
        return false;
    if (interactive && gMainGame)
        gMainGame->HeldRunPile = static_cast<std::int16_t>(run.back());

    const int size = static_cast<int>(run.size());
    const bool single = size == 1;
    const int location = fnLocateCard(card);
    const int pileCards = fnPileSlotCount(lineHolding(location));
    const int takeRule = gGameRules[Rule::TakeRule];
    switch (takeRule) {
    case -1:
    case -19:
        return true;
    case -12:
        return single || fnCardRank(card) == 13;
    case -13:
        return fnIsTableauLocation(location) && (single || size == pileCards);
    case -15:
        return fnIsCardFreeToMove(card);
    case -16:
        return rowOpensBesideCard(card, location);
    case kTakeRuleDraw:
        if (!single && interactive)
            performDraw(card);
        return single;
    case -18:
        return fnIsCardFreeInThreeRows(card);
    case -20:
        return single || (fnIsTableauLocation(location) && fnMixedTableauPileKind(location - 1) == 1);
    case -22:
        return single || run[1] == 0;
    case -23:
        return single && (!fnIsTableauLocation(location) || pileCards == 1);
    case -24:
        return single && !(location >= 1 && location <= 4);
    case -25:
        return !(location >= 1 && location <= 8 && pileCards == 1);
    default:
        if (takeRule >= 0)
            return size <= takeRule;
        return size <= freeCellLimit(takeRule, toEmptyPile);
    }
}
