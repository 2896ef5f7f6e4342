/*
 * Defines the one shared hook table, in which every callback starts empty.
 */
#include "rules/score_hooks.h"

TScoreHooks gScoreHooks;
