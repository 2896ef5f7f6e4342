#pragma once

// Moves the image of a card (code -1 for a card back) or of the dragged run in straight steps from
// (startX, startY) to (endX, endY) over the table and returns when it has arrived. `kind` picks the step
// delay; the target pile's kind and index, a shortened step, keeping the image, the landing shadow and
// preparing the run image shape the frames. It never changes a pile line.
//
// The table is not drawn yet and the engine runs headless, so the animation shows nothing for now.
void fnAnimateCardMove(int card, int startX, int startY, int endX, int endY, int kind, int pileKind,
    int pileIndex, bool shortStep, bool keepImage, bool landingShadow, bool prepareRun);
