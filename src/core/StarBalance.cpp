/*
 * Reads and writes the star balance under one key, storing a negative amount as 0.
 */
#include "src/core/StarBalance.h"

#include "src/core/GameUtils.h"

#include "engine/base/Log.h"

int StarBalance::getTopStarNum()
{
    return getUserInt(kTopStarNumKey, 0);
}

void StarBalance::setTopStarNum(int n)
{
    if (n < 0)
    {
        ENG_LOGW("star balance: %d stored as 0", n);
        n = 0;
    }
    setIntDefault(kTopStarNumKey, n);
}
