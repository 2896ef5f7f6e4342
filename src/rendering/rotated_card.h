#pragma once

#include <QImage>
#include <QRectF>
#include <QRgb>

// Renders a card image turned by an angle (degrees, clockwise on the screen for positive angles), with
// smooth edges, for the rotated-card cache. The card turns about its centre, which lands right of and
// below the middle of a frame of 1.8 card widths by 1.3 card heights, at ((W - 1) / 1.1, (H - 1) / 1.5)
// for a W x H card; the frame's top-left corner is what the cache places at a pile's position.

// The frame size for a card of that size.
QSize fnRotatedCardFrameSize(QSize card);

// The frame is cleared to `ground` (alpha included), then `result`'s current picture, when it holds
// one, is put at the frame's top-left corner, and the card is drawn over it turned by `angle`, its
// one-pixel border made transparent so that the turned edges blend into what lies beneath. `bounds`
// receives the turned card's bounding rectangle in frame coordinates. When `result` is given it takes
// the frame's picture (in its own format when it had one, else 32-bit ARGB); without it only the
// bounds are worked out.
void fnDrawRotatedCard(const QImage& card, QRgb ground, QImage* result, QRectF& bounds, float angle);
