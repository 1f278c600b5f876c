#include "src/merge/LayerMergeEntry.h"

#include "engine/storage/KeyValueStore.h"
#include "src/cardgame/LevelData.h"
#include "src/core/GameUtils.h"

#include <cmath>

int LayerMergeEntry::getSecondsLeft()
{
    if (LevelData::level() < kFirstLevel)
        return -1;
    const double stored = eng::KeyValueStore::shared().getDouble("merge_endtime", 0.0);
    if (!std::isfinite(stored) || stored <= 0.0 || stored > 2147483647.0)
        return -1;
    const long long left = static_cast<long long>(stored) - getGameTime();
    return left > 0 && left <= kRunSeconds ? static_cast<int>(left) : -1;
}
