/*
 * Gives the stamp object its default construction and destruction, nothing more.
 */
#include "engine/stat_stamp.h"

C_TStat::C_TStat() = default;

C_TStat::~C_TStat() = default;
