/*
 * Animates tableau cards that bounce, trade places or pass from one pile to another. The animation
 * calls only draw; what a pile holds changes solely through setLine on gFilaPiles, in
 * fnSwapTableauCards and fnMoveTableauPileCards. The two swaps push an undo state before anything
 * else happens to the cards, whereas fnMoveTableauPileCards pushes none. Indexes are 0-based.
 */
#include "play/moves/card_bounce.h"

#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "play/moves/tableau_fill.h"
#include "rendering/card_animation.h"
#include "rendering/card_drawing.h"
#include "rendering/card_position.h"
#include "rendering/pile_drawing.h"

namespace {

// How far the card jumps to the left and up, in table coordinates.
constexpr int kBounce = 30;

bool isTableauIndex(int index)
{
    return index >= 0 && index < kTableauPileCount;
}

int angleOf(int index)
{
    // An index outside the table of angles gives an upright card instead of a read past its end.
    return index >= 0 && index < kTableauPositionCount ? gFilaAngle[static_cast<std::size_t>(index)] : 0;
}

void playCardUp()
{
    fnPlaySound("card_up", fnGetSetting(TSettingsStore::SoundsCardUp) == "Y");
}

} // namespace

void fnBounceCard(int card, int index, int x, int y)
{
    // The card flies out and comes back to where it started, so no pile line changes and no undo
    // step is needed.
    fnAnimateCardMove(
        card, x, y, x - kBounce, y - kBounce, 0, TPileKind::Tableau, index, false, false, false, true);
    fnAutomaticPause(10);
    fnAnimateCardMove(
        card, x - kBounce, y - kBounce, x, y, 0, TPileKind::Tableau, index, false, false, false, true);
    // The card is drawn at rest on both surfaces, so a later repaint from the back buffer agrees
    // with the window.
    fnDrawCardFace(
        card, x, y, TPileKind::Tableau, index, DrawSurface::MainWindow, false, angleOf(index), kNoTint);
    fnDrawCardFace(
        card, x, y, TPileKind::Tableau, index, DrawSurface::BackBuffer, false, angleOf(index), kNoTint);
    // The area is widened by the length of the jump to cover the whole flight: a card at (100,
    // 200) has its rectangle start at (70, 170).
    fnInvalidateMainRect(
        TRect {x - kBounce, y - kBounce, x + gCardWidth + kBounce, y + gCardHeight + kBounce});
    fnAutomaticPause(50);
}

void fnSwapTableauCards(int a, int b)
{
    if (!isTableauIndex(a) || !isTableauIndex(b) || a == b)
        return;
    // The cells of the games that swap hold one card each. A pile of more cards, or a gap, is no cell:
    // writing the other card over its line would lose the cards beneath, so it swaps nothing.
    const std::string& lineA = gFilaPiles.line(a);
    const std::string& lineB = gFilaPiles.line(b);
    if (fnPileSlotCount(lineA) != 1 || fnPileSlotCount(lineB) != 1)
        return;
    // The codes are copied out as numbers here, because lineA and lineB refer to the stored lines
    // that setLine overwrites below.
    const int cardA = fnPileSlotCode(lineA, 0);
    const int cardB = fnPileSlotCode(lineB, 0);
    // Code 0 is a gap; it passes the slot count above and has to be refused here.
    if (cardA <= 0 || cardB <= 0)
        return;
    fnPushUndoState(1, 1);
    playCardUp();
    fnAnimateCardMove(cardA, fnTableauX(a), fnTableauY(a), fnTableauX(b), fnTableauY(b), 0,
        TPileKind::Tableau, b, false, false, false, true);
    fnAnimateCardMove(cardB, fnTableauX(b), fnTableauY(b), fnTableauX(a), fnTableauY(a), 0,
        TPileKind::Tableau, a, false, false, false, true);
    // A slot is three digits wide, so card 7 is written as "007"; a shorter text would break the
    // reading of the line by slots.
    gFilaPiles.setLine(a, fnZeroPad(cardB, 3));
    gFilaPiles.setLine(b, fnZeroPad(cardA, 3));
    fnRedrawPileByName(fnTableauPile(a).Name(), 0, 0, DrawSurface::BackBuffer);
    fnRedrawPileByName(fnTableauPile(b).Name(), 0, 0, DrawSurface::BackBuffer);
}

void fnSwapCardsAnimated(int a, int b)
{
    int leftA = 0, topA = 0, bottomA = 0, rightA = 0;
    int leftB = 0, topB = 0, bottomB = 0, rightB = 0;
    // Both cards must be found before anything starts; otherwise there is no sound, no animation
    // and no undo step.
    if (!fnFindCardRect(a, leftA, topA, bottomA, rightA) || !fnFindCardRect(b, leftB, topB, bottomB, rightB))
        return;
    const int locationA = fnLocateCard(a);
    const int locationB = fnLocateCard(b);
    fnPushUndoState(1, 1);
    playCardUp();
    // Only the flights are shown here. The pile lines stay as they are, so the exchange itself is
    // not made by this function.
    fnAnimateCardMove(
        a, leftA, topA, leftB, topB, 0, TPileKind::Tableau, locationB - 1, false, false, false, true);
    fnAnimateCardMove(
        b, leftB, topB, leftA, topA, 0, TPileKind::Tableau, locationA - 1, false, false, false, true);
}

void fnMoveTableauPileCards(int source, int target)
{
    if (!isTableauIndex(source) || !isTableauIndex(target) || source == target)
        return;
    // The sound loops for as long as the cards travel and is ended by fnStopSounds after the last
    // one.
    fnPlaySoundLoop("Shuffle", fnGetSetting(TSettingsStore::SoundsTableau) == "Y");
    while (!gFilaPiles.line(source).empty()) {
        const std::string& from = gFilaPiles.line(source);
        // Cards leave from the bottom slot and join the end of the target, which keeps their
        // order: "005012" moved onto "020" gives "020005012".
        const int card = fnPileSlotCode(from, 0);
        const bool faceDown = card > 0 && fnIsCardFaceDown(card);
        // The target is extended first, while `from` still refers to the source's old line; after
        // the next statement that text is gone.
        gFilaPiles.setLine(target, gFilaPiles.line(target) + from.substr(0, 3));
        // The limit on the start position keeps substr within a line of fewer than three
        // characters; the rest is then empty and the loop ends.
        gFilaPiles.setLine(source, from.substr(std::min<std::size_t>(3, from.size())));
        // The empty base is drawn before the last card sets off, so the flight starts from a pile
        // that already looks empty.
        if (gFilaPiles.line(source).empty())
            fnDrawEmptyPile(TPileKind::Tableau, fnTableauX(source), fnTableauY(source), source,
                DrawSurface::BackBuffer, angleOf(source), kNoTint);
        // A gap moves along in the line but has nothing to show. A face-down card is passed as -1,
        // so its code is not handed to the animation.
        if (card > 0)
            fnAnimateCardMove(faceDown ? -1 : card, fnTableauX(source), fnTableauY(source),
                fnTableauX(target), fnTableauY(target), 0, TPileKind::Tableau, target, false, false, false,
                true);
        fnAutomaticPause(10);
    }
    // The target is redrawn once, after all cards have arrived, and not for each card.
    fnRedrawPileByName(fnTableauPile(target).Name(), 0, 0, DrawSurface::BackBuffer);
    fnStopSounds();
}
