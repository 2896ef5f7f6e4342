#include "rendering/card_animation.h"

void fnAnimateCardMove(int, int, int, int, int, int, int, int, bool, bool, bool, bool) { }
