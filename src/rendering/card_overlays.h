#pragma once

#include "foundation/files.h"

// Soft glows and frames drawn over a card to mark it without redrawing the table: the mouse-over glow, the
// point-and-click selection, the suggested-move marks and the count glow. The images are made once per card
// size from grey-scale templates of the graphics module; before an overlay is drawn the table under it is
// saved, and removing it copies the saved table back.

// The size of an overlay image and its margin around the card.
struct TOverlaySize {
    int width = 0;
    int height = 0;
    int margin = 0;
    bool operator==(const TOverlaySize&) const = default;
};

// The glow (mouse-over and count) and the mark (selection and suggested move) of a card of that size: the
// card scaled by 160/146 x 212/198 and 174/146 x 226/198, each made larger by one when the excess over the
// card is odd.
TOverlaySize fnGlowSize(int cardWidth, int cardHeight);
TOverlaySize fnMarkSize(int cardWidth, int cardHeight);

// Makes every overlay and shadow image of the game object for the current card size.
void fnBuildCardOverlays();

// The mouse-over glow for the table point (x, y); with `tracking` a point equal to the last one does nothing.
void fnShowHoverHighlight(int x, int y, bool tracking);
void fnRemoveHoverHighlight();
// The window is about to show the back buffer over `rect`: a glow that overlaps it would be cut in two, or
// kept over a table that changed, so it is given up. The answer is `rect` grown by the glow's rectangle,
// the area to show for the glow to vanish whole.
TRect fnReleaseHoverHighlightIn(const TRect& rect);
// The whole window is about to show the back buffer: the glow is given up.
void fnForgetHoverHighlight();

// The point-and-click selection around the card rectangle (nothing when left equals right).
void fnShowSelectionHighlight(int left, int top, int right, int bottom, int card);
void fnDrawSelectionOverlay(bool twice);
void fnRemoveSelectionHighlight(bool forget);

// The suggested-move marks of the move tutor: the source card, a pause, then the target.
void fnShowSuggestedMoveMarks(const TRect& source, const TRect& target, int sourceCard, int targetPile);
void fnDrawSuggestedMoveMark(const TRect& rect, bool withHover, bool fan);
void fnRemoveSuggestedMoveMarks(bool forget);

void fnRemoveCountHighlight(bool forget);

// Removes the glows that overlap the rectangle (before a card is turned face up in place).
void fnClearOverlaysInRect(const TRect& rect);

// The colour under `under` modulated (multiplied channel by channel) with `over`, and `over` blended by its
// alpha; the two ways overlays are drawn.
unsigned fnModulatePixel(unsigned under, unsigned over);
