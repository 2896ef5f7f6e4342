#pragma once

#include "foundation/files.h"
#include "model/pile_ref.h"

#include <QImage>

#include <array>

// Rotated piles. A card drawn at an angle is rendered once per angle into a mask (black card on white,
// cut to the rotated card's bounding box within its frame) that drawing and hit tests share. The cache has 15
// slots; an angle of 0.0 marks a free slot and at most 14 are ever filled.

inline constexpr int kRotationCacheSlots = 15;

// The rotated-card cache: the angle in degrees, the mask and the bounding rectangle of each slot.
extern std::array<float, kRotationCacheSlots> gRotationCacheAngles;
extern std::array<QImage, kRotationCacheSlots> gRotationCacheBitmaps;
extern std::array<TRect, kRotationCacheSlots> gRotationCacheRects;

// Empties the rotated-card cache. The masks are rendered at the card size, so the card-size code calls
// this whenever the card size changes.
void fnClearRotationCache();

// The first slot holding that angle, or -1.
int fnRotationCacheIndex(float angle);

// Looks the angle up in the cache, or renders a width x height card rotated by it into the first free
// slot. Fills rect with the bounding rectangle whenever the angle is (or becomes) cached. True only when
// a new slot was filled; a full cache shows "fnAPRM Error 01" and answers false.
bool fnAPRM(int width, int height, TRect& rect, float angle);

// Does any corner of the tested rectangle (testLeft, top, right, bottom), taken relative to the mask's
// origin (pileLeft, pileTop), lie on the card rotated by angle? The corners are tried top-left,
// top-right, bottom-left, bottom-right. An uncached angle shows "Error fnRBIC 01" and answers false.
bool fnRBIC(int cardWidth, int cardHeight, int pileLeft, int bottom, int right, int top, int testLeft,
    int pileTop, float angle);

// The rotation angle of a pile by kind and 0-based index; the tableau, foundation and reserve piles have
// one, every other kind is upright (0).
int fnPileAngle(TPileKind kind, int index);

// The drawn table and the bare background, installed by the renderer (nullptr while there is none).
// The table shows something at a point when the two differ there.
void fnSetTableImages(const QImage* backBuffer, const QImage* background);

// True when the drawn table at (x, y + scroll offset) differs from the bare background at (x, y). A
// point outside either image shows nothing.
bool fnTableShowsAt(int x, int y);

// Draws a card bitmap rotated by a cached angle onto target in the rotated card's frame, whose top-left
// corner is at (x, y) (the pile's position); the card lands at the cached rectangle's offset within the
// frame, where its mask marks it, its edges blended into what lay beneath. An uncached angle shows
// "Error fnDRB 01" and draws nothing.
void fnDRB(const QImage& cardBitmap, QImage& target, int x, int y, float angle);
