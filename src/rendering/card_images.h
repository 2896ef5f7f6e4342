#pragma once

#include "foundation/files.h"

#include <QImage>

#include <array>

// The card images of the loaded card set, filled by the card-set loader (C_TCardsLoad) and copied by
// every drawing routine. The faces are kept pristine: drawing works on copies, so the images always hold
// the set exactly as it was loaded (and as the card-image cache writes it).

// The number of face images: 52 faces and the joker.
inline constexpr int kCardImageCount = 53;
// The index of the joker's face image.
inline constexpr int kJokerImageIndex = 52;
// The number of corner images of a card size.
inline constexpr int kCornerImageCount = 17;

// The 53 face images of card size: index 13 x suit + (rank - 1) for the suits hearts, diamonds, clubs
// and spades and the ranks ace to king, and 52 for the joker.
extern std::array<QImage, kCardImageCount> gCardBitmaps;
// The card back of the current choice at the card size.
extern QImage gCardBackBitmap;
// (0, 0, card width, card height), set before each load of the card set.
extern TRect gCardSourceRect;

// The face image of a card code (fnCardIndexInDeck: faces 0..51, 52 for a joker); nullptr for a code
// without a face (0 or less).
const QImage* fnCardFace(int cardCode);
// The face image of that index 0..52; nullptr for any other index.
QImage* fnMutableCardFace(int index);
// The current card back.
const QImage& fnCardBackImage();
// Corner image 0..16 of the current card size (the game object's CornerImages); nullptr for any other
// index or while there is no game object.
const QImage* fnCornerImage(int index);
