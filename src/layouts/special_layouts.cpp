#include "layouts/layout_run.h"

#include <array>

namespace {

struct TSpecialLayoutEntry {
    int Number;
    TSpecialLayoutRecipe Recipe;
};

// The special tableau layouts this build has, by number. A special number without an entry places
// nothing, and the run says so in its outcome.
constexpr std::array<TSpecialLayoutEntry, 0> kSpecialLayouts {};

} // namespace

bool fnIsSpecialLayoutNumber(int number)
{
    return number >= 51 && number <= 340 && number != 102 && number != 242;
}

TSpecialLayoutRecipe fnFindSpecialLayout(int number)
{
    for (const TSpecialLayoutEntry& entry : kSpecialLayouts) {
        if (entry.Number == number)
            return entry.Recipe;
    }
    return nullptr;
}
