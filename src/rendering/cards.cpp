#include "rendering/cards.h"

C_TCards::C_TCards() = default;

C_TCards::~C_TCards() = default;
