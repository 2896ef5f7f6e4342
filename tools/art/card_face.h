#pragma once

// Card faces without their corner indexes: the paper with its rounded edge, the pips of the number
// cards, the aces, and (through card_court.h) the court cards. A face is drawn on the design grid of
// the largest card and scaled to the size asked for.

#include "art/card_sources.h"
#include "art/card_style.h"

#include <QImage>
#include <QPainter>
#include <QSize>

// A blank face: paper, edge and rounded outline. It also serves as the stack face, the image the
// table shows for the edges of a face-up pile.
QImage fnDrawBlankFace(const TCardStyle& style, QSize size);

// The face of the card (suit 0..3, rank 1..13) without its corner indexes.
QImage fnDrawCardFace(
    const TCardStyle& style, const TCardArtSources& sources, int suit, int rank, QSize size);

// A suit sign of `height` design units centred on `centre`, turned upside down when `inverted`.
void fnPaintSuitSign(QPainter& painter, const TCardArtSources& sources, int suit, QPointF centre,
    double height, bool inverted, const QColor& colour);

// The ink of a suit in the style.
QColor fnSuitInk(const TCardStyle& style, int suit);

// Sets the painter up to draw on the design grid of a face of that size.
void fnUseDesignGrid(QPainter& painter, QSize size);
