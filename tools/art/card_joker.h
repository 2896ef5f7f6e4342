#pragma once

#include "art/card_sources.h"
#include "art/card_style.h"

#include <QImage>

// The joker at the largest card size ("JOKER_Z"): a jester with "JOKER" written down two corners.
QImage fnDrawJoker(const TCardStyle& style, const TCardArtSources& sources);
