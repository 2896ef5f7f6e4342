#include "ui/ribbon_bars.h"

C_TRibbonBars::C_TRibbonBars() = default;

C_TRibbonBars::~C_TRibbonBars() = default;
