#include "play/commands/selection_commands.h"

#include "foundation/card_codes.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/game_families.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "play/moves/card_bounce.h"
#include "play/moves/move_followups.h"
#include "play/moves/tableau_fill.h"
#include "play/rows/row_gaps.h"
#include "play/session/game_setup.h"
#include "rendering/card_animation.h"
#include "rendering/card_position.h"
#include "rendering/pile_drawing.h"
#include "rendering/table_erase.h"
#include "rules/score.h"

#include <string>
#include <vector>

namespace {

// Stands for no pile being emptied. It fails isGroupedIndex, so the range tests reject it without
// a case of their own.
constexpr int kNoGroup = -1000;
constexpr int kGroupSize = 7;
// Three groups of seven: piles 0 to 6, 7 to 13 and 14 to 20.
constexpr int kGroupedPiles = 21;
// Characters per card in the row's text: two slots of three, the card and its gap.
constexpr int kRowStep = 6;
// More passes than there are cards on a table: a guard, never reached by a sound table.
constexpr int kMaxPasses = 4 * 212;

enum class TDestination { ThirdStockUp, ThirdStockDown, Reserve };

int gameId()
{
    return gGameRules[Rule::GameId];
}

bool isGroupedIndex(int index)
{
    return index >= 0 && index < kGroupedPiles;
}

bool holdsCards(int index)
{
    return fnPileCardCount(gFilaPiles.line(index)) > 0;
}

// The selection is a run of three-character card codes; an empty string means that no card is left
// to handle.
std::string selection()
{
    return gDestPiles.line(0);
}

// Replaces the whole selection with one card. A code of 0 or less, as an empty pile may give,
// clears it.
void setSelection(int code)
{
    gDestPiles.setLine(0, code > 0 ? fnZeroPad(code, 3) : std::string());
}

// A card's place on the table, for the order of the row's cards.
struct TPlace {
    // 0 marks a place not filled yet; fnDiscardSelection and closeRow both test for it.
    int Card = 0;
    int Left = 0;
    int Top = 0;
};

TPlace placeOf(int card)
{
    TPlace place;
    place.Card = card;
    int bottom = 0;
    int right = 0;
    fnFindCardRect(card, place.Left, place.Top, bottom, right);
    return place;
}

// The card leaves its pile as the fan style wants; in the one-row tableau it stays in the row for now and
// is listed instead.
void takeOffPile(int card, int fanStyle, std::vector<int>& rowCards)
{
    fnLiftCardFromPile(card, true);
    if (fanStyle == 4) {
        const int location = fnLocateCard(card);
        if (location == kLocationStock || location == kLocationWaste)
            fnRemoveCardFromPiles(card);
        else
            fnBlankCardInPiles(card);
    } else if (fanStyle == 8) {
        // Fan style 8 leaves the card in the row, because closeRow still has to find its position
        // there.
        rowCards.push_back(card);
    } else {
        fnRemoveCardFromPiles(card);
    }
}

void landOnDestination(int card, TDestination destination)
{
    const bool reserve = destination == TDestination::Reserve;
    if (reserve)
        fnAppendCardToPile(gAppoggPiles, 0, card, "1");
    else
        fnAppendCardToPile(gMazzoPiles, kThirdStockLine, card, "1");
    // The face follows the destination: down for ThirdStockDown, up for the other two.
    fnSetCardFace(gCardsTable, card, destination == TDestination::ThirdStockDown ? "0" : "1");
    fnDrawPileByName(
        fnPileWord(TPileKind::Stock), TPileKind::ThirdStock, kThirdStockLine, DrawSurface::BackBuffer);
}

// The window shows the third stock pile again from the back buffer.
void showThirdStockPile()
{
    // gMainGame must be set here; the callers test it first. The margin of 16 pixels on every side
    // means a pile at x = 100 is refreshed from 84.
    const int x = gMainGame->GetStockX(kThirdStockLine);
    const int y = gMainGame->GetStockY(kThirdStockLine);
    fnInvalidateMainRect(TRect {x - 16, y - 16, x + gCardWidth + 16, y + gCardHeight + 16});
}

// Affects the display alone: without a main game it returns at once, and the piles have been
// changed all the same.
void flyToDestination(const TPlace& from, TDestination destination)
{
    if (gMainGame == nullptr)
        return;
    if (destination == TDestination::Reserve) {
        fnAnimateCardMove(from.Card, from.Left, from.Top, gMainGame->GetReserveX(0),
            gMainGame->GetReserveY(0), 1, TPileKind::Reserve, 0, false, false, false, true);
        fnRedrawPileByName(fnReservePile(0).Name(), 0, 0, DrawSurface::BackBuffer);
    } else {
        const int x = gMainGame->GetStockX(kThirdStockLine);
        const int y = gMainGame->GetStockY(kThirdStockLine);
        fnAnimateCardMove(destination == TDestination::ThirdStockDown ? -1 : from.Card, from.Left, from.Top,
            x, y, 1, TPileKind::ThirdStock, kThirdStockLine, false, false, false, true);
        showThirdStockPile();
    }
}

// The game that discards whole piles: picks the working card from the group pile, or gives 0 when the
// pass must start again.
int groupWorkingCard(int& groupPile, int working)
{
    if (groupPile == kNoGroup) {
        const std::string chosen = selection();
        if (fnPileSlotCount(chosen) >= 2) {
            const int a = fnPileSlotCode(chosen, 0);
            const int b = fnPileSlotCode(chosen, 1);
            gDestPiles.setLine(0, "");
            // Of two selected cards, the one in the higher-numbered pile goes first, and the
            // selection becomes the top card of the pile before it. With cards in piles 4 and 5
            // (indexes 3 and 4), index 4 is emptied first.
            working = std::abs(fnLocateCard(a)) > std::abs(fnLocateCard(b)) ? a : b;
            groupPile = fnLocateCard(working) - 1;
            if (isGroupedIndex(groupPile - 1))
                setSelection(fnPileTopCode(gFilaPiles.line(groupPile - 1)));
        }
        fnPileFindCard(gDestPiles, 0, working, kFindRemove);
        groupPile = fnLocateCard(working) - 1;
    }
    // An emptied pile ends its turn here. The 0 makes the caller stop if the selection is empty,
    // or else start another pass that chooses a new pile.
    if (!isGroupedIndex(groupPile) || !holdsCards(groupPile)) {
        groupPile = kNoGroup;
        return 0;
    }
    return fnPileTopCode(gFilaPiles.line(groupPile));
}

// The one-row tableau: the listed cards leave the row with the gap before each, and the row closes up
// from the place of the one that lies first.
void closeRow(const std::vector<int>& rowCards, const TPlace& first, const TPlace& last, int anchor,
    bool rowEndSelected)
{
    // With a single card last stays unfilled, and the anchor passed in, the last card worked on,
    // is kept.
    if (first.Card > 0 && last.Card > 0) {
        const bool firstLeads = first.Top < last.Top || (first.Top == last.Top && first.Left <= last.Left);
        anchor = firstLeads ? first.Card : last.Card;
    }
    const std::string row = gFilaPiles.line(0);
    int position = static_cast<int>(row.size()) + 1;
    for (int p = 1; p <= static_cast<int>(row.size()); p += kRowStep) {
        if (fnPileSlotCode(row, (p - 1) / 3) == anchor) {
            position = p;
            break;
        }
    }
    // Goes back one card and gap for every listed card beyond the first: with two cards and the
    // anchor at position 13, the row closes up from 7.
    position -= kRowStep * (static_cast<int>(rowCards.size()) - 1);
    for (const int code : rowCards) {
        if (!fnPileFindCard(gFilaPiles, 0, code, kFindRemoveWithGap) && gameId() == GameId::CourtCardRuns)
            fnRemoveCardFromPiles(code);
    }
    fnAnimateRowCloseUp(position);
    if (!rowEndSelected) {
        fnEraseTable(DrawSurface::BackBuffer);
        bool doesNotFit = false;
        fnRedrawTable(DrawSurface::BackBuffer, false, false, doesNotFit);
        fnFlipBackBuffer();
    }
}

} // namespace

// Counts the filled piles in the index's group without asking whether the index is the filled one;
// fnDiscardSelection passes the pile it has just emptied. An index outside the grouped piles gives
// false.
bool fnIsOnlyPileInGroup(int index)
{
    if (!isGroupedIndex(index))
        return false;
    const int first = index / kGroupSize * kGroupSize;
    int withCards = 0;
    for (int i = first; i < first + kGroupSize; ++i)
        withCards += holdsCards(i) ? 1 : 0;
    return withCards == 1;
}

// Moves later piles into earlier gaps, keeping their order and staying within the group. If 7 and
// 9 are empty while 8 and 10 hold cards, 8 goes to 7, then 10 to 8.
void fnCloseGroupGaps(int index)
{
    if (!isGroupedIndex(index))
        return;
    const int first = index / kGroupSize * kGroupSize;
    const int end = first + kGroupSize;
    for (int i = first; i < end; ++i) {
        if (holdsCards(i))
            continue;
        int j = i + 1;
        while (j < end && !holdsCards(j))
            ++j;
        if (j >= end)
            return;
        fnMoveTableauPileCards(j, i);
        i = first - 1;
    }
}

// An unknown target returns false before the sound, the undo state or any pile is touched.
// sourceWasTableau is only ever set to true here, so the caller must initialise it.
bool fnDiscardSelection(std::string_view target, int card, int& lastCard, bool& sourceWasTableau)
{
    TDestination destination;
    if (target == "Selezionate_Dest")
        destination = TDestination::ThirdStockUp;
    else if (target == "Selezionate_Dest_Deck")
        destination = TDestination::ThirdStockDown;
    else if (target == "Selezionate_Reserve")
        destination = TDestination::Reserve;
    else
        return false;

    const int id = gameId();
    const int fanStyle = gGameRules[Rule::TableauFanStyle];
    fnPlaySound("Pairing", fnGetSetting(TSettingsStore::SoundsPairing) == "Y");
    const std::string& row = gFilaPiles.line(0);
    // Worked out before the loop, which uses up the selection.
    const bool rowEndSelected
        = fanStyle == 8 && !row.empty() && fnCodeInList(row.substr(row.size() - 3), selection());
    // Pushed before the first change to the piles, so that one undo state covers the whole
    // discard.
    fnPushUndoState(1, 1);
    if (!fnIsGameInFamily(TGameFamily::PyramidPairs, id))
        fnAutomaticPause(150);
    if (id == GameId::Baccarat && (holdsCards(0) || holdsCards(1))) {
        std::string bottoms;
        for (int i = 0; i < 3; ++i) {
            if (const int code = fnPileBottomCode(gFilaPiles.line(i)); code > 0)
                bottoms += fnZeroPad(code, 3);
        }
        // The bottom cards of the first three piles replace whatever was selected; empty piles add
        // nothing, so codes 5 and 17 give "005017".
        gDestPiles.setLine(0, bottoms);
    }

    int groupPile = kNoGroup;
    TPlace first;
    TPlace last;
    std::vector<int> rowCards;
    int working = card;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        // With nothing selected, the first pass works on the card passed in.
        if (!selection().empty())
            working = fnPileBottomCode(selection());
        if (id == GameId::ThreeBlocksOfSeven && fanStyle != 8) {
            working = groupWorkingCard(groupPile, working);
            if (working <= 0) {
                if (selection().empty())
                    break;
                continue;
            }
        } else {
            fnPileFindCard(gDestPiles, 0, working, kFindRemove);
        }
        // Must be read before takeOffPile, while the card still lies in its pile; the flight
        // starts from here. The first pass fills first, and later ones overwrite last.
        const TPlace place = placeOf(working);
        (first.Card == 0 ? first : last) = place;
        takeOffPile(working, fanStyle, rowCards);
        if (fanStyle != 8)
            landOnDestination(working, destination);
        flyToDestination(place, destination);
        lastCard = working;

        bool done = selection().empty();
        // An empty selection does not end the work in this game, since the pile being emptied may
        // still hold cards.
        if (id == GameId::ThreeBlocksOfSeven && fanStyle != 8) {
            done = false;
            if (selection().empty() && (!isGroupedIndex(groupPile) || !holdsCards(groupPile))) {
                // The pile before follows while it is the only pile of the group that still holds cards.
                if (isGroupedIndex(groupPile) && groupPile % kGroupSize != 0
                    && fnIsOnlyPileInGroup(groupPile)) {
                    setSelection(fnPileTopCode(gFilaPiles.line(groupPile - 1)));
                    groupPile = kNoGroup;
                } else {
                    done = true;
                }
            }
        }
        fnRefreshMainForm();
        if (done)
            break;
    }

    if (fanStyle == 8) {
        closeRow(rowCards, first, last, working, rowEndSelected);
        // The cards land only after closeRow, whose fallback removal would otherwise search piles
        // that already hold them in their new place.
        for (const int code : rowCards)
            landOnDestination(code, destination);
        // The row's cards do not fly: the pile they landed on is drawn on the back buffer only.
        if (gMainGame && destination != TDestination::Reserve)
            showThirdStockPile();
    } else if (id == GameId::ThreeBlocksOfSeven) {
        if (isGroupedIndex(groupPile) && groupPile > 0)
            fnRedrawPileByName(fnTableauPile(groupPile - 1).Name(), 0, 0, DrawSurface::BackBuffer);
        fnCloseGroupGaps(groupPile);
        fnUpdateScore();
    }
    if (id == GameId::FaceDownRankPairs || id == GameId::FaceDownElevens)
        sourceWasTableau = true;
    if (id == GameId::GridChain)
        fnFillEmptyTableaus();
    if (gMainGame && gMainGame->FirstMoveMark < 1)
        gMainGame->FirstMoveMark = 1;
    return true;
}
