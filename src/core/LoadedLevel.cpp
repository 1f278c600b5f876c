/*
 * The price lookup treats a level list shorter than four as absent, so level prices and defaults
 * never mix.
 */
#include "src/core/LoadedLevel.h"

#include <cstddef>

int LoadedLevel::getBoosterCost(int item)
{
    static constexpr int kDefaults[4] = {2500, 3000, 4000, 4000};
    if (item < 3 || item > 6)
        return 0;
    const size_t k = static_cast<size_t>(item - 3);
    return boosterCost.size() >= 4 ? boosterCost[k] : kDefaults[k];
}
