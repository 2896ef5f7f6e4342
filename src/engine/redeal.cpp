#include "engine/redeal.h"

C_TRedeal::C_TRedeal() = default;

C_TRedeal::~C_TRedeal() = default;
