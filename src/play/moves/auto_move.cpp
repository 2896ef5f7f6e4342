/*
 * Tries a card on one candidate pile after another and stops at the first drop that is accepted.
 * fnAutoMoveCard first fills the held-card and drag-rectangle state, then runs the helpers in a
 * fixed order: foundations, tableau piles, reserves, waste. The helpers work out a landing point
 * for each pile and pass it to dropOn, whose result alone decides whether the search goes on. Once
 * set, the held card is cleared again whether or not the card moved.
 */
#include "play/moves/auto_move.h"

#include "model/cards_table.h"
#include "model/drag_state.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "play/commands/drag_drop.h"
#include "play/moves/move_validity.h"
#include "play/session/form_updates.h"
#include "rendering/card_position.h"
#include "rendering/pile_drawing.h"

#include <string>

namespace {

struct Offer {
    int Card;
    bool Autoplay;
    bool TutorCheck;
};

// The card is lifted and flies to the pile; the drag rectangle is the point (x, y).
bool dropOn(const Offer& offer, TPileRef pile, int x, int y)
{
    return fnDropCard(offer.Card, {x, y, x, y}, pile,
        {.Lift = true, .Animate = true, .Autoplay = offer.Autoplay, .TutorCheck = offer.TutorCheck});
}

// Under automatic play nothing goes to the foundations while every foundation is empty and waits for
// the start rank codes 92 or 93, which take their base card only from the player.
bool foundationsWaitForPlayer()
{
    // One foundation that holds a card, or one with another start rank, is enough to let automatic
    // play go on.
    for (int i = 0; i < fnFoundationPilesInPlay(); ++i) {
        const int startRank = gGameRules[Rule::FoundationStartRank + i];
        if (!gDestPiles.line(i).empty() || (startRank != 92 && startRank != 93))
            return false;
    }
    return true;
}

bool toFoundations(const Offer& offer)
{
    if (offer.Autoplay && foundationsWaitForPlayer())
        return false;
    const int rule = gGameRules[Rule::AutoplayFoundationRule];
    for (int i = 0; i < fnFoundationPilesInPlay(); ++i) {
        // Rule 0 offers every foundation and rule 1 only those that already hold a card; any other
        // value skips them all.
        if (rule != 0 && (rule != 1 || gDestPiles.line(i).empty()))
            continue;
        const std::string name = fnFoundationPile(i).Name();
        int x = fnPileCardLeft(name, i, 0, false);
        int y = fnPileCardTop(name, i, 0, false);
        // A turned foundation gets its landing point moved by half the size of its bounding
        // rectangle: bounds of 80 by 120 shift it by 40 and 60.
        if (gMainGame->GetFoundationAngle(i) != 0) {
            TRect bounds {};
            gMainGame->GetFoundationRect(i, bounds);
            x += (bounds.Right - bounds.Left) / 2;
            y += (bounds.Bottom - bounds.Top) / 2;
        }
        if (dropOn(offer, fnFoundationPile(i), x, y))
            return true;
    }
    return false;
}

bool toTableauPile(const Offer& offer, int index, int ownPile)
{
    // ownPile is -1 for a card from outside the tableau, so then no pile is skipped.
    if (index == ownPile)
        return false;
    const std::string name = fnTableauPile(index).Name();
    return dropOn(offer, fnTableauPile(index), fnPileCardLeft(name, index, 0, false),
        fnPileCardTop(name, index, 0, false));
}

bool toTableaus(const Offer& offer, int ownPile)
{
    const int order = gGameRules[Rule::AutoplayTableauOrder];
    // Any other order value switches the tableau piles off as targets; the caller then goes on to
    // its next group.
    if (order != 0 && order != 1)
        return false;
    // Order 0 goes round twice, first over the piles that hold cards and then over the empty ones,
    // so an empty pile is used only when no occupied one takes the card. Order 1 goes round once
    // by index and treats both alike.
    for (int pass = 0; pass < (order == 0 ? 2 : 1); ++pass) {
        for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
            const bool empty = gFilaPiles.line(i).empty();
            if (order == 0 && empty != (pass == 1))
                continue;
            if (toTableauPile(offer, i, ownPile))
                return true;
        }
    }
    return false;
}

bool toReserves(const Offer& offer)
{
    for (int i = 0; i < fnReservePilesInPlay(); ++i) {
        const std::string name = fnReservePile(i).Name();
        if (dropOn(
                offer, fnReservePile(i), fnPileCardLeft(name, i, 0, false), fnPileCardTop(name, i, 0, false)))
            return true;
    }
    return false;
}

} // namespace

bool fnAutoMoveCard(int card, const TRect& rect, const TAutoMoveOptions& options)
{
    if (gMainGame == nullptr || card <= 0)
        return false;
    if (fnFaceDownCardStays(card))
        return false;
    const int location = fnLocateCard(card);
    // Tableau locations count from 1, so location 1 is pile index 0.
    const int ownPile = fnIsTableauLocation(location) ? location - 1 : -1;
    if (options.SingleCard) {
        gDragHeight = gCardHeight;
    } else {
        // A run can start only on a tableau pile; a card from elsewhere is refused before any drag
        // state is touched.
        if (ownPile < 0)
            return false;
        const std::string name = fnTableauPile(ownPile).Name();
        gDragHeight = fnPileCardTop(name, ownPile, 0, false) + gCardHeight - rect.Top;
    }
    // The drag state has to be in place before the first offer, since every drop below works on
    // this held card.
    gMainGame->HeldCard = static_cast<std::int16_t>(card);
    gMainGame->HeldRunPile = 0;
    fnSetDragRects(rect.Left, rect.Top, rect.Right, rect.Bottom);
    gMainGame->DragX = 0;
    gMainGame->DragY = 0;

    const Offer offer {card, options.Autoplay, options.TutorCheck};
    bool moved = false;
    if (options.ToFoundations && options.SingleCard)
        moved = toFoundations(offer);
    if (!moved && options.ToTableaus)
        moved = toTableaus(offer, ownPile);
    if (!moved && options.ToReserves && options.SingleCard)
        moved = toReserves(offer);
    // The waste is the last resort, tried after the reserves although it shares the tableau
    // switch.
    if (!moved && options.ToTableaus)
        moved = dropOn(offer, kWastePile, gMainGame->GetStockX(kWasteLine), gMainGame->GetStockY(kWasteLine));

    gMainGame->HeldCard = 0;
    gMainGame->HeldRunPile = 0;
    if (moved)
        fnUpdateMainForm();
    return moved;
}
