#pragma once

// The court cards: a framed, double-headed figure for each jack, queen and king. Every rank has its
// own headwear and every suit its own colours and the thing the figure holds, so all twelve can be
// told apart at a glance.

#include "art/card_sources.h"
#include "art/card_style.h"

#include <QPainter>

// Paints the court card (suit 0..3, rank 11..13) on a painter set to the design grid.
void fnPaintCourtCard(
    QPainter& painter, const TCardStyle& style, const TCardArtSources& sources, int suit, int rank);
