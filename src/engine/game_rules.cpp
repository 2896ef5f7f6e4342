/*
 * Holds the one rules table that the engine indexes by Rule.
 */
#include "engine/game_rules.h"

TGameRules gGameRules;
