#pragma once

#include "model/pile_ref.h"

#include <vector>

// Moving the image of a card, a card back or a dragged run across the table, frame by frame, paced by the
// animation speed. Each frame is a drag frame, so a moving card looks like a dragged one. The animation
// runs inside the handler that started it; the caller keeps input blocked meanwhile.

// One frame position of a move.
struct TMoveFrame {
    int x = 0;
    int y = 0;
    bool operator==(const TMoveFrame&) const = default;
};

// The path of a move from (x1, y1) to (x2, y2): the positions of the frames drawn on the way (possibly none)
// and the last frame, which is exactly the end point. End points of -10000 or less are replaced by three
// card widths or heights off the table. `dealMode` shortens the steps by a tenth; `curved` (the advanced
// animation) halves them outside the deal and swings the card out to one side and back.
struct TMovePath {
    std::vector<TMoveFrame> frames;
    TMoveFrame last;
    int step = 0;
};
TMovePath fnCardMovePath(
    int x1, int y1, int x2, int y2, bool dealMode, bool curved, int cardWidth, int cardHeight);

// The step length in pixels of a move whose longer axis spans `distance` pixels.
int fnCardMoveStep(int distance, bool dealMode, bool curved);

// The full move: `card` is a card code, -1 for the back, or the run already rendered by the caller;
// `settle` leaves the image on the back buffer; `dealMode` belongs to the deal animation; `liftedLanding`
// lands half a shadow up-left first; `renderImage` builds the image from `card` first; `angle`, `kind` and
// `pileIndex` describe the target pile; `delayKind` picks the step delay (7, 12, else 10).
void fnAnimateCardMove(int card, int x1, int y1, int x2, int y2, bool settle, bool dealMode,
    bool liftedLanding, bool renderImage, int angle, TPileKind kind, int pileIndex, int delayKind);

// The engine's form of the same move (target pile upright): `kind` picks the step delay; `shortStep` is the
// deal's shortened step, `keepImage` settles the image, `landingShadow` lands lifted, and `prepareRun`
// renders the image from `card` first. It never changes a pile line.
void fnAnimateCardMove(int card, int startX, int startY, int endX, int endY, int kind, TPileKind pileKind,
    int pileIndex, bool shortStep, bool keepImage, bool landingShadow, bool prepareRun);
