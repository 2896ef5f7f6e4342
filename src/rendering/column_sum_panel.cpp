/*
 * Offers the panel's drawing call, which returns without drawing.
 */
#include "rendering/column_sum_panel.h"

void fnDrawColumnSumPanel() { }
