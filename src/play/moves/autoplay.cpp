/*
 * Sends cards to the foundations in repeated cycles, turns up face-down tableau cards and keeps an
 * Autoplay switch for each game. A cycle of fnAutoplayRun tries the reserves, then the waste, then
 * the tableau. The three steps share two flags: `nothingMoved`, which ends the run if a whole
 * cycle leaves it set, and `stop`, raised once the game-ended flag is seen. fnFillAndAutoplay
 * alternates such runs with filling empty piles. Turning a card pushes an undo step of its own,
 * which the automatic callers drop at once so that the turn belongs to the move before it.
 */
#include "play/moves/autoplay.h"

#include "foundation/app_config.h"
#include "foundation/ini_file.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "platform/one_based.h"
#include "play/moves/auto_move.h"
#include "play/moves/move_executor.h"
#include "play/moves/tableau_fill.h"
#include "play/rows/grid_columns.h"
#include "play/session/game_end.h"
#include "rendering/animation_speed.h"
#include "rendering/card_animation.h"
#include "rendering/card_drawing.h"
#include "rendering/card_flip.h"
#include "rendering/card_overlays.h"
#include "rendering/card_position.h"
#include "rendering/cards.h"
#include "rendering/pile_drawing.h"
#include "rendering/table_erase.h"

#include <algorithm>
#include <string>

TAutoplaySwitch gAutoplaySwitch;

namespace {

// Automatic play sends single cards to the foundations only.
constexpr TAutoMoveOptions kAutoplayToFoundations {.Autoplay = true, .ToFoundations = true};

TAutoplayClickHandler gClickHandler = nullptr;
// Set for the length of fnAutoplayRun. The loops there leave by break and not by return, so the
// reset at its end is always reached.
bool gRunning = false;

constexpr const char* kAutoplaySection = "Autoplay";

// No more cards than the deck holds can go to the foundations in one run; a pass that claims more
// progress than that is not trusted to end.
constexpr int kPassLimit = 2 * kCardsTableLines;

bool autoplayOn()
{
    return gAutoplaySwitch.Down && gAutoplaySwitch.Enabled;
}

// A disabled switch counts as no per-game switch, so its state is neither stored nor replaced.
bool perGameSwitch()
{
    return gMainGame != nullptr && gMainGame->AutoPlay_All_Games == 2 && gAutoplaySwitch.Enabled;
}

std::string customGameKey(int gameId)
{
    return "Cust_" + fnZeroPad(gameId, 4);
}

void paint()
{
    gMainGame->ProcessPaintMessages();
}

// Offers the top card of a pile line to the foundations. -1 when the top is no card code (the pass ends
// or skips), 1 when the card moved, 0 when it stayed.
int offerTop(std::string_view line)
{
    // An empty line gives card 0 and so reports that nothing moved, which lets the caller go on to
    // the next pile.
    const int slots = fnPileSlotCount(line);
    const int card = slots == 0 ? 0 : fnPileSlotCode(line, slots - 1);
    if (card < 0)
        return -1;
    if (card == 0)
        return 0;
    int left = 0;
    int top = 0;
    int bottom = 0;
    int right = 0;
    // fnFindCardRect fills bottom before right, while the rectangle below takes right before
    // bottom; keep the two orders apart when editing.
    fnFindCardRect(card, left, top, bottom, right);
    return fnAutoMoveCard(card, {left, top, right, bottom}, kAutoplayToFoundations) ? 1 : 0;
}

// Makes one pass over the reserves and returns whether it moved a card. `nothingMoved` is only
// ever cleared here, never set, because it gathers the result of the whole cycle.
bool tryReserves(bool& nothingMoved, bool& stop, bool firstOnly)
{
    bool moved = false;
    for (int i = 0; i < fnReservePilesInPlay(); ++i) {
        const std::string line = gAppoggPiles.line(i);
        if (!line.empty()) {
            const int offered = offerTop(line);
            // A negative code ends the pass for the remaining reserves as well, but a move made
            // earlier in the pass still counts.
            if (offered < 0)
                break;
            if (offered > 0) {
                paint();
                nothingMoved = false;
                moved = true;
                if (firstOnly)
                    break;
            }
        }
        // Checked after each reserve, because the move just made may have ended the game.
        if (fnGetFlag(kFlagGameEnded)) {
            stop = true;
            break;
        }
    }
    // One pause for the whole pass, however many cards it moved.
    if (moved)
        fnAutomaticPause(20);
    return moved;
}

bool tryWaste(bool& nothingMoved, bool& stop)
{
    bool moved = false;
    const std::string line = gMazzoPiles.line(kWasteLine);
    // A waste that lies face down is not offered.
    if (!line.empty() && gGameRules[Rule::WasteFaceDown] == 0 && offerTop(line) > 0) {
        paint();
        nothingMoved = false;
        moved = true;
    }
    if (fnGetFlag(kFlagGameEnded))
        stop = true;
    if (moved)
        fnAutomaticPause(20);
    return moved;
}

bool automaticFaceUpAllowed()
{
    // Any value other than "N", an empty one included, leaves the automatic turn switched on.
    return fnGetSetting(TSettingsStore::AutomaticFaceUp) != "N";
}

bool tryTableau(bool& nothingMoved, bool& stop, bool firstOnly)
{
    bool moved = false;
    const bool grid = gGameRules[Rule::GridRows] > 0 && gGameRules[Rule::GridColumns] > 0;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        const std::string line = gFilaPiles.line(i);
        if (line.empty())
            continue;
        // In the game that keeps gaps the pile's top card lies before the gaps that follow it.
        const int card = fnPileSlotCode(line, std::max(fnPileTopSlot(line), 0));
        if (card < 0)
            break;
        if (card == 0)
            continue;
        int left = 0;
        int top = 0;
        int bottom = 0;
        int right = 0;
        fnFindCardRect(card, left, top, bottom, right);
        // The card is turned before it is offered, since a face-down card may be refused by
        // fnAutoMoveCard. This needs the rule to be exactly 1, whereas fnAutoFaceUpTableau accepts
        // any value but 0.
        if (automaticFaceUpAllowed() && gGameRules[Rule::AutoFaceUp] == 1 && fnIsCardFaceDown(card)) {
            fnTurnCardFaceUp(card, left, top, i);
            // Takes away the step that fnTurnCardFaceUp has just pushed, so one undo covers the
            // turn and the move before it.
            fnDropLastUndoSteps(1);
            paint();
        }
        if (grid && !fnIsColumnEmptyBelow(fnTableauPile(i).PaddedName()))
            break;
        if (fnAutoMoveCard(card, {left, top, right, bottom}, kAutoplayToFoundations)) {
            paint();
            nothingMoved = false;
            moved = true;
            if (firstOnly)
                break;
        }
        if (fnGetFlag(kFlagGameEnded)) {
            stop = true;
            break;
        }
    }
    if (moved)
        fnAutomaticPause(20);
    return moved;
}

void waitFaceUpDuration(int times)
{
    if (!gAutomaticPauses || gMainGame == nullptr || gMainGame->Cards == nullptr)
        return;
    // The factor is widened before the multiplication, so the product is formed in 64 bits.
    C_TCardsSpeed::Wait(static_cast<std::int64_t>(times) * gMainGame->Cards->Speed.AnimationDuration(13));
}

} // namespace

void fnSetAutoplayClickHandler(TAutoplayClickHandler handler)
{
    gClickHandler = handler;
}

bool fnAutoplayIsRunning()
{
    return gRunning;
}

bool fnAutoplayRun()
{
    if (gMainGame == nullptr || gMainGame->TableDrawn != 1 || !autoplayOn() || !fnGetFlag(kFlagGameInProgress)
        || fnTableauPilesInPlay() + fnReservePilesInPlay() == 0)
        return false;
    gRunning = true;
    // Highlighting is off during the run, and the player's value is put back at the end.
    const std::uint8_t highlight = gMainGame->HighlightEnabled;
    gMainGame->HighlightEnabled = 0;
    const bool hasReserves = gGameRules[Rule::ReserveCount] > 0;
    // A flag left over from earlier would stop the first cycle after its first check.
    fnSetFlag(kFlagGameEnded, false);

    bool result = false;
    bool stop = false;
    for (int cycle = 0; !stop && cycle < kPassLimit; ++cycle) {
        bool nothingMoved = true;
        // The reserves are gone through again until a pass moves nothing, because one card on a
        // foundation can make room for the next.
        for (int pass = 0; pass < kPassLimit && tryReserves(nothingMoved, stop, false); ++pass) { }
        if (stop)
            break;
        tryWaste(nothingMoved, stop);
        if (stop)
            break;
        // In a game with reserves the tableau gives up one card at most, so that the next cycle
        // offers the reserves again first.
        tryTableau(nothingMoved, stop, hasReserves);
        if (stop || nothingMoved)
            break;
        // Reached only when a cycle moved something and the game goes on. If cycle 1 moves a card
        // and cycle 2 none, the run returns true; if the game ends in cycle 1, it returns false.
        result = true;
    }

    paint();
    // The end of a won game is handled while gRunning is still true, so fnAutoplayIsRunning
    // reports a run during it.
    if (fnGetFlag(kFlagGameWon))
        fnEndGame();
    fnSetFlag(kFlagGameEnded, false);
    gMainGame->HighlightEnabled = highlight;
    gRunning = false;
    return result;
}

void fnFillAndAutoplay()
{
    // The first fill happens even when Autoplay is off; only the rounds after it depend on the
    // switch.
    fnFillEmptyTableaus();
    for (int round = 0; round < kPassLimit && autoplayOn() && fnAutoplayRun(); ++round)
        fnFillEmptyTableaus();
}

void fnAutoFaceUpTableau()
{
    if (!automaticFaceUpAllowed() || gGameRules[Rule::AutoFaceUp] == 0)
        return;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        const int card = fnPileTopCode(gFilaPiles.line(i));
        if (card <= 0 || !fnIsCardFaceDown(card))
            continue;
        int left = 0;
        int top = 0;
        int bottom = 0;
        int right = 0;
        fnFindCardRect(card, left, top, bottom, right);
        fnTurnCardFaceUp(card, left, top, i);
        fnDropLastUndoSteps(1);
    }
}

void fnTurnCardFaceUp(int card, int x, int y, int pileIndex)
{
    if (card <= 0 || gMainGame == nullptr)
        return;
    waitFaceUpDuration(1);
    // The state is saved before the face changes, so undo brings back the face-down card.
    fnPushUndoState(1, 1);
    fnSetCardFace(gCardsTable, card, "1");
    const TMainGame& game = *gMainGame;
    const bool flip = game.Animation_Type == 1;
    // Without the flip the card is lifted off the pile face up (by half a shadow when cards cast
    // shadows) and dropped back into its place.
    const bool shadowed = fnGetSetting(TSettingsStore::CardsShadowed) != "N";
    // Without shadows the lift is 0 and the lifted place equals the resting place, which is why
    // the drop back is animated only for shadowed cards.
    const int lift = shadowed ? game.DragShadowOffset : 0;
    const int liftedX = x - lift;
    const int liftedY = y - lift;
    fnClearOverlaysInRect(TRect {liftedX, liftedY, liftedX + gCardWidth, liftedY + gCardHeight});
    // The card is still in the line at this point: slots - 1 is the card itself and slots - 2 the
    // one beneath it.
    const std::string& line = gFilaPiles.line(pileIndex);
    const int slots = fnPileSlotCount(line);
    const bool underFaceUp = slots > 1 && !fnIsCardFaceDown(fnPileSlotCode(line, slots - 2));
    if (slots == 1 || underFaceUp || flip)
        fnLiftCardFromPile(card, true);
    const int angle = pileIndex >= 0 && pileIndex < kTableauPositionCount
        ? gFilaAngle[static_cast<std::size_t>(pileIndex)]
        : 0;
    if (!flip) {
        fnDrawCardFace(card, liftedX, liftedY, TPileKind::Tableau, pileIndex, DrawSurface::MainWindow, false,
            angle, kNoTint);
        if (shadowed)
            fnAnimateCardMove(
                card, liftedX, liftedY, x, y, 1, TPileKind::Tableau, pileIndex, false, false, false, true);
    }
    fnPlaySound("Face_up", fnGetSetting(TSettingsStore::SoundsFaceUp) == "Y");
    if (flip)
        fnAnimateCardFlip(card, x, y, x, y);
    // The back buffer must hold the finished card before the rectangle is invalidated, as the
    // window is repainted from it.
    fnDrawCardFace(card, x, y, TPileKind::Tableau, pileIndex, DrawSurface::BackBuffer, false, angle, kNoTint);
    // The window shows the card as the back buffer now holds it, with no trace of the lifted image or its
    // shadow.
    fnInvalidateMainRect(
        TRect {liftedX, liftedY, x + gCardWidth + game.ShadowSize, y + gCardHeight + game.ShadowSize});
    if (slots == 1)
        fnEraseTableauBase(pileIndex);
    waitFaceUpDuration(4);
}

void fnAutoFillTableausOnce()
{
    if (gMainGame == nullptr || gGameRules[Rule::AutoFillAfterFirstMove] != 1
        || gMainGame->FillTableausCount != 1)
        return;
    // Set before the command runs, so a further call, even one made from inside it, finds 2 and
    // does nothing.
    gMainGame->FillTableausCount = 2;
    // The command runs inside the player's first move: its undo steps join that move's step.
    const int stepsBefore = fnSnapshotStepCount(1);
    fnMoveToPile(1, "Fill_Tableaus");
    // Only the steps added by the command are dropped: with 5 steps before and 8 after, the last 3
    // go.
    const int pushed = fnSnapshotStepCount(1) - stepsBefore;
    if (pushed > 0)
        fnDropLastUndoSteps(pushed);
}

bool fnReadAutoplayGameSetting(int gameId)
{
    if (gameId < 0)
        return true;
    const C_TIni ini = fnSettingsFile();
    if (gameId > 7999)
        return CharAt(ini.ReadString(kAutoplaySection, customGameKey(gameId), "Y"), 1) != 'N';
    // Positions count from 1, so game 0 is read from the first character.
    return CharAt(ini.ReadString(kAutoplaySection, "Games", ""), gameId + 1) != 'N';
}

void fnSaveAutoplayGameSetting(int gameId)
{
    if (!perGameSwitch() || gameId < 0)
        return;
    const std::string value = gAutoplaySwitch.Down ? "Y" : "N";
    C_TIni ini = fnSettingsFile();
    if (gameId > 7999) {
        ini.WriteString(kAutoplaySection, customGameKey(gameId), value);
        return;
    }
    std::string games = ini.ReadString(kAutoplaySection, "Games", "");
    // A list that is too short is padded with "Y", the default, and cut to gameId + 10 characters.
    // For game 5 and a stored "YN" it grows to 15 characters, the old two stay in front, and
    // position 6 then takes the new value.
    if (gameId + 1 >= static_cast<int>(games.size()))
        games = Copy(games + fnRepeatChar('Y', gameId + 10), 1, gameId + 10);
    games = fnReplaceAt(games, gameId + 1, 1, value);
    ini.WriteString(kAutoplaySection, "Games", games);
}

void fnApplyAutoplayGameSetting(int gameId)
{
    if (!perGameSwitch())
        return;
    const bool stored = fnReadAutoplayGameSetting(gameId);
    // An unchanged switch ends here, so the click handler, which can start a run, is not called
    // without need.
    if (stored == gAutoplaySwitch.Down)
        return;
    // The switch is changed before the handler runs, so the handler already sees the new state.
    gAutoplaySwitch.Down = stored;
    if (gClickHandler != nullptr)
        gClickHandler();
}
