#include "engine/table.h"

C_TMouseOverCard::C_TMouseOverCard() = default;
C_TMouseOverCard::~C_TMouseOverCard() = default;

C_TPointAndClick::C_TPointAndClick() = default;
C_TPointAndClick::~C_TPointAndClick() = default;

C_THighLightCards::C_THighLightCards() = default;
C_THighLightCards::~C_THighLightCards() = default;

C_TAutoplay::C_TAutoplay() = default;
C_TAutoplay::~C_TAutoplay() = default;

C_TTable::C_TTable()
    : MouseOverCard(std::make_unique<C_TMouseOverCard>())
    , PointAndClick(std::make_unique<C_TPointAndClick>())
    , HighLightCards(std::make_unique<C_THighLightCards>())
    , Autoplay(std::make_unique<C_TAutoplay>())
{
}

// The companions go in the order they were made, not in the reverse order members would go in.
C_TTable::~C_TTable()
{
    MouseOverCard.reset();
    PointAndClick.reset();
    HighLightCards.reset();
    Autoplay.reset();
}
