#pragma once

#include "foundation/files.h"
#include "model/pile_ref.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Drag-and-drop moves: a card released over the table (or sent off by a click or by automatic play)
// becomes one move. The piles the dragged card overlaps are ranked, the rules are asked for each in turn,
// and the first pile that takes the card receives it through the move executor. A refused card goes back
// to its pile.

// The drop candidates: the piles a drop may go to, best first (waste, tableau, foundation or reserve);
// kind None is an empty place.
inline constexpr int kDropCandidateLimit = 4;
using TDropCandidates = std::array<TPileRef, kDropCandidateLimit>;

// The sort text of a candidate: 6 digits of overlap measure, 3 of the kind's number, 3 of index,
// zero-filled.
std::string fnDropCandidateText(int measure, TPileKind kind, int index);

// Ranks candidate texts: the largest overlap first, at equal overlap the higher kind (reserve,
// foundation, tableau, waste), then the higher index; at most four are kept.
TDropCandidates fnRankDropTexts(const std::vector<std::string>& texts);

// Collects the piles the drag rectangle overlaps, best first. False when there is none.
bool fnCollectDropTargets(const TRect& drag, TDropCandidates& candidates);

// How a card is dropped.
struct TDropOptions {
    // Take the card off its pile first (automatic moves).
    bool Lift = false;
    // Animate the card onto the pile.
    bool Animate = false;
    // An automatic move: the foundation is named "Dest_Autoplay" + nn and the first-move mark stays.
    bool Autoplay = false;
    // The player's own move, as the tutor sees it.
    bool TutorCheck = false;
    // Only mark the pile that would take the card; nothing moves.
    bool MarkOnly = false;
};

// Drops the card: on the forced pile, or with a forced kind of None on the candidates under the drag
// rectangle, each tried in turn with fnDoMove. True when the card moved (or was marked).
bool fnDropCard(int card, const TRect& drag, TPileRef forced, const TDropOptions& options);

// One attempt on one target.
bool fnDoMove(int card, const TRect& drag, TPileRef target, const TDropOptions& options);

// Puts the card (with the run above it) back onto the pile that holds it.
void fnReturnCardToPile(int card);

// The step of fnReturnCardToPile for one pile: true when the card lies on it.
bool fnMoveCardsAnimated(int card, std::string_view pileLine, std::string_view pileName, int x, int y,
    int pileIndex, TPileKind kind);

// Draws the image of the held card (or of the run from it) into gDragBitmap.
void fnRenderDragImage();

// The valid-target mark while a card is dragged: the pile that would take the held card is marked.
void fnMarkValidTargetWhileDragging(const TRect& drag);

// The message of a drop on the tableau while the stock still holds cards, in a game that builds on the
// tableau only once the stock is empty.
inline constexpr std::string_view kTableauBuildMessage
    = "Building on the tableau is allowed only when the stock is empty.";
