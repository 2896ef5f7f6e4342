#pragma once

#include <QImage>
#include <QPoint>
#include <QPolygonF>

#include <vector>

// Cards turning over in perspective: the back narrows to an edge and the face widens again from the
// other side while the card travels from where it was to where it goes. Each frame maps the card image
// onto a quadrilateral inside a work image a little larger than the card, over the table taken from the
// back buffer, and puts the work image on the window. The animation runs inside the handler that started
// it, one frame after another, sleeping between frames; the caller keeps the player's input out and
// draws the card at its place afterwards.

// The three turn-overs: a card turned face up in place or on a short way, and a card dealt face up from
// the stock to a pile that is not below it, or to one that is.
enum class TFlipKind { Card, Stock, StockDown };

// One frame: where the work image's top-left corner goes on the window, whether the face (not yet the
// back) is shown, and the corners the card image is mapped to in the work image (top-left, top-right,
// bottom-right, bottom-left).
struct TFlipFrame {
    QPoint Position;
    bool Face = false;
    QPolygonF Corners;
};

// The size of the work image for a card back of that size.
QSize fnFlipWorkSize(TFlipKind kind, QSize back);

// The 24 frames of a turn-over of a width x height card (whose back is back) with its top-left corner
// travelling from start to end; the last frame puts the card exactly on the end point.
std::vector<TFlipFrame> fnCardFlipFrames(TFlipKind kind, QSize card, QSize back, QPoint start, QPoint end);

// The turn-overs of a card code on the window, the card's top-left corner going from (startX, startY) to
// (endX, endY) (window coordinates).
void fnAnimateCardFlip(int card, int startX, int startY, int endX, int endY);
void fnAnimateStockCardFlip(int card, int startX, int startY, int endX, int endY);
void fnAnimateStockCardFlipDown(int card, int startX, int startY, int endX, int endY);
