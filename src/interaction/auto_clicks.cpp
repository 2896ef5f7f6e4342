/*
 * Turns double clicks and right clicks into automatic card moves, and shows the whole face of a
 * partly covered card. Both kinds of click end in fnDropCardOnPile, each guarded by its own pair
 * of foundation and tableau settings. The peek moves nothing: it draws over the window and records
 * the spot in gPeekX and gPeekY.
 */
#include "interaction/auto_clicks.h"

#include "foundation/program_state.h"
#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_ref.h"
#include "play/commands/table.h"
#include "play/moves/autoplay.h"
#include "play/moves/move_validity.h"
#include "rendering/card_drawing.h"
#include "rendering/hit_tests.h"
#include "rendering/pile_drawing.h"
#include "rendering/table_erase.h"

#include <string>

namespace {

// The card is a face-up card of the pile line (covered or not).
bool faceUpOnLine(const std::string& line, int card)
{
    // The card code itself tells which side is up, so the first match settles the answer; a card
    // missing from the line counts as not face up.
    for (int slot = 0; slot < fnPileSlotCount(line); ++slot) {
        if (fnPileSlotCode(line, slot) == card)
            return !fnIsCardFaceDown(card);
    }
    return false;
}

} // namespace

void fnTableDblClick()
{
    if (!gMainGame)
        return;
    TMainGame& game = *gMainGame;
    // A held card or a running autoplay means a move is under way, and a second one must not start
    // on top of it.
    if (game.HeldCard != 0 || fnAutoplayIsRunning())
        return;
    if (game.LastUpDropped != 0) {
        // The first click already dropped a card: the second press is ignored and its release only
        // finishes the move.
        fnSetFlag(kFlagDoubleClickPending, true);
        return;
    }
    std::string pileName;
    TRect rect {};
    // Looked up where the button was pressed; the pile name and rectangle from this hit test serve
    // the steps below.
    const int card = fnCardAtPoint(game.PressX, game.PressY, false, pileName, rect);
    // The two clicks of a double click on the stock have dealt twice already.
    if (fnIsPileOfKind(pileName, TPileKind::Stock))
        return;
    // Comes before the settings are checked, so highlights under the card are invalidated even
    // when no move follows.
    if (game.Table && game.Table->HighLightCards)
        game.Table->HighLightCards->InvalidateHighlightsInRect(rect);
    // One enabled setting is enough to go on; only both at 0 stop the move here.
    if (card <= 0 || (game.DoubleClick_To_Foundations == 0 && game.DoubleClick_To_Tableaus == 0))
        return;
    fnDropCardOnPile(true, false, rect.Left, rect.Top, rect.Right, rect.Bottom, card, pileName, false, true);
}

bool fnRightClickCard(std::string_view pileName, int card, int left, int top, int right, int bottom)
{
    if (!gMainGame || (gMainGame->RightClick_To_Foundations == 0 && gMainGame->RightClick_To_Tableaus == 0))
        return false;
    if (card <= 0)
        return false;
    // The first two arguments tell the kinds of click apart: true, false for a double click and
    // false, true for a right click.
    return fnDropCardOnPile(false, true, left, top, right, bottom, card, pileName, false, true);
}

void fnPeekCoveredCard(std::string_view pileName, int card, const TRect& rect)
{
    // Cleared first, because the test at the end reads them to learn whether this call drew
    // anything.
    gPeekX = 0;
    gPeekY = 0;
    if (gMainGame && gMainGame->Show_Partial_Hidden_Card != 0 && card > 0) {
        const int fan = gGameRules[Rule::TableauFanStyle];
        // A tableau with one of these four fan styles also fails the reserve test below, so it
        // ends in the beep.
        if (fnIsPileOfKind(pileName, TPileKind::Tableau) && fan != 8 && fan != 9 && fan != 12 && fan != 13) {
            const int index = TPileRef::Parse(pileName).Index;
            if (faceUpOnLine(gFilaPiles.line(index), card)) {
                fnDrawCardFace(card, rect.Left, rect.Top, TPileKind::Tableau, index, DrawSurface::MainWindow,
                    false, 0, -1);
                gPeekX = rect.Left;
                gPeekY = rect.Top;
            }
        } else if (fnIsPileOfKind(pileName, TPileKind::Reserve)
            && (gGameRules[Rule::ReserveFanStyle] == 1 || gGameRules[Rule::ReserveFanStyle] == 2)) {
            const int index = TPileRef::Parse(pileName).Index;
            if (faceUpOnLine(gAppoggPiles.line(index), card)) {
                fnDrawCardFace(card, rect.Left, rect.Top, TPileKind::Reserve, index, DrawSurface::MainWindow,
                    false, 0, -1);
                gPeekX = rect.Left;
                gPeekY = rect.Top;
            }
        }
    }
    // Reached with both still 0 when the setting is off, the pile or fan style does not qualify,
    // or the card is not face up on its line; a card drawn at 120, 40 stays silent.
    if (gPeekX <= 0 && gPeekY <= 0)
        fnBeep(0);
}
