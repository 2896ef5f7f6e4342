/*
 * Defines the one rules record, zeroed until it is filled.
 */
#include "model/game_rules.h"

TGameRules gGameRules;
