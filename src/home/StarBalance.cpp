/*
 * Reads and writes the star balance under one key, logging a warning when a negative value is
 * raised to 0.
 */
#include "src/home/StarBalance.h"

#include "engine/base/Log.h"
#include "src/core/GameUtils.h"

#include <string_view>

int StarBalanceGet()
{
    return getUserInt(kStarBalanceKey, 0);
}

void StarBalanceSet(int n)
{
    if (n < 0)
    {
        ENG_LOGW("star balance: %d stored as 0", n);
        n = 0;
    }
    setIntDefault(kStarBalanceKey, n);
}
