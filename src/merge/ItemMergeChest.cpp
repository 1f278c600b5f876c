#include "src/merge/ItemMergeChest.h"

#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <climits>

bool ItemMergeChest::bUpdate = false;

namespace
{
constexpr const char* kTicketKey = "merge_ticket";

long long clampToInt(long long v, long long lo)
{
    return std::clamp<long long>(v, lo, INT_MAX);
}
} // namespace

std::string ItemMergeChest::countKey(int kind)
{
    return "merge_chest_count" + std::to_string(kind);
}

int ItemMergeChest::count(int kind)
{
    return eng::KeyValueStore::shared().getInt(countKey(kind), kind == 0 ? 2 : 0);
}

void ItemMergeChest::addChests(int n, int kind)
{
    const long long sum = static_cast<long long>(count(kind)) + n;
    eng::KeyValueStore::shared().setInt(countKey(kind), int(clampToInt(sum, 0)));
    bUpdate = false;
    eng::Notifications::instance().post("daily_merge_reward_chest_times_change");
    eng::Notifications::instance().post("merge_chest_changed");
}

int ItemMergeChest::getTickets()
{
    return std::max(0, eng::KeyValueStore::shared().getInt(kTicketKey, 0));
}

void ItemMergeChest::addTickets(int n)
{
    const int stored = eng::KeyValueStore::shared().getInt(kTicketKey, 0);
    const long long sum = static_cast<long long>(std::max(stored, 0)) + n;
    eng::KeyValueStore::shared().setInt(kTicketKey, int(clampToInt(sum, INT_MIN)));
}

void ItemMergeChest::reset()
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    eng::KeyValueStore::Batch batch(store);
    for (int kind = 0; kind < 4; ++kind)
        store.setInt(countKey(kind), kind == 0 ? 2 : 0);
    batch.commit();
}
