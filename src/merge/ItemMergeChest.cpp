#include "src/merge/ItemMergeChest.h"

#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <climits>

bool ItemMergeChest::bUpdate = false;

std::string ItemMergeChest::countKey(int kind)
{
    return "merge_chest_count" + std::to_string(kind);
}

int ItemMergeChest::count(int kind)
{
    return eng::KeyValueStore::shared().getInt(countKey(kind), 0);
}

void ItemMergeChest::addChests(int n, int kind)
{
    const long long sum = static_cast<long long>(count(kind)) + n;
    eng::KeyValueStore::shared().setInt(countKey(kind), int(std::clamp<long long>(sum, 0, INT_MAX)));
    bUpdate = false;
    eng::Notifications::instance().post("daily_merge_reward_chest_times_change");
    eng::Notifications::instance().post("merge_chest_changed");
}
