/*
 * The three panel functions have empty bodies, so calls draw nothing.
 */
#include "rules/info_panels.h"

void fnDrawFoundationNextRankLabels() { }

void fnDrawFoundationNextRankBox() { }

void fnDrawColumnSumPanel() { }
