/*
 * Keeps the moves shown to the player as one string of fixed-length records and answers whether a
 * move, or its reverse, is already there. Logging and lookup both take the card's source from
 * where it lies at the time of the call and build their text with the same helper, so a plain
 * string comparison is enough. Stopping the demonstration resets the tutor state and the held card
 * but leaves the log alone.
 */
#include "interaction/shown_moves.h"

#include "foundation/text_routines.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "rendering/card_overlays.h"
#include "rendering/pile_drawing.h"

std::string gShownMoves;
TDemoHooks gDemoHooks;

namespace {

// The tutor's automatic state, in which the log keeps every record.
constexpr int kTutorAutomatic = 3;

int tutorState()
{
    // Without a game object the state reads as 0, so the log can be trimmed before a game exists.
    return gMainGame ? gMainGame->TutorMode : 0;
}

// The widths must add up to kShownMoveRecordLength, since trimming and searching step by that
// length. Card 12 from kind 2, index 3 to kind 4, index 1 gives "0120200304001".
std::string record(int card, TPileKind sourceKind, int sourceIndex, TPileKind targetKind, int targetIndex)
{
    return fnZeroPad(card, 3) + fnZeroPad(static_cast<int>(sourceKind), 2) + fnZeroPad(sourceIndex, 3)
        + fnZeroPad(static_cast<int>(targetKind), 2) + fnZeroPad(targetIndex, 3);
}

// A record names a reserve without its index.
int recordedIndex(TPileKind kind, int index)
{
    return kind == TPileKind::Reserve ? 0 : index;
}

} // namespace

void fnClearShownMoves(bool all)
{
    if (all) {
        gShownMoves.clear();
        return;
    }
    // The size test also keeps the subtraction below from wrapping around on an empty log.
    if (tutorState() == kTutorAutomatic
        || gShownMoves.size() <= static_cast<std::size_t>(kShownMoveRecordLength))
        return;
    gShownMoves = gShownMoves.substr(gShownMoves.size() - kShownMoveRecordLength);
}

void fnLogShownMove(int card, TPileKind targetKind, int targetIndex)
{
    TPileKind sourceKind = TPileKind::None;
    int sourceIndex = 0;
    fnLocateCardPile(card, sourceKind, sourceIndex);
    gShownMoves += record(card, sourceKind, sourceIndex, targetKind, recordedIndex(targetKind, targetIndex));
    // The limit is 13 * 30 = 390 characters; a 31st record makes 403, and the oldest 13 are cut
    // from the front.
    const std::size_t limit = static_cast<std::size_t>(kShownMoveRecordLength) * kShownMovesLimit;
    if (gShownMoves.size() > limit)
        gShownMoves = gShownMoves.substr(gShownMoves.size() - limit);
}

bool fnIsRecordInShownMoves(std::string_view record)
{
    if (record.size() != static_cast<std::size_t>(kShownMoveRecordLength))
        return false;
    // Records are compared at record boundaries only, so a match never straddles two records.
    for (std::size_t at = 0; at + record.size() <= gShownMoves.size(); at += kShownMoveRecordLength) {
        if (std::string_view(gShownMoves).substr(at, record.size()) == record)
            return true;
    }
    return false;
}

bool fnWasMoveShown(int card, TPileKind targetKind, int targetIndex)
{
    if (targetKind == TPileKind::Waste)
        return false;
    TPileKind sourceKind = TPileKind::None;
    int sourceIndex = 0;
    fnLocateCardPile(card, sourceKind, sourceIndex);
    const int target = recordedIndex(targetKind, targetIndex);
    const int source = recordedIndex(sourceKind, sourceIndex);
    // The second lookup catches a move back: once a card logged from A to B lies on B, asking
    // about A finds the A to B record.
    return fnIsRecordInShownMoves(record(card, sourceKind, sourceIndex, targetKind, target))
        || fnIsRecordInShownMoves(record(card, targetKind, target, sourceKind, source));
}

void fnStopDemo(bool always)
{
    if (!gMainGame)
        return;
    TMainGame& game = *gMainGame;
    if (!always && game.TutorMode != 1 && game.TutorMode != 2)
        return;
    // Both early returns come before this pause, so each pause is paired with the resume at the
    // end.
    if (gDemoHooks.PauseClock)
        gDemoHooks.PauseClock(true);
    game.TutorMode = 0;
    game.HeldCard = 0;
    if (game.HighLights_Mouse_Over_Card != 0 || game.HighLights_Suggest_A_Move != 0)
        fnRemoveSuggestedMoveMarks(true);
    else
        fnFlipBackBuffer();
    if (gDemoHooks.PauseClock)
        gDemoHooks.PauseClock(false);
}
