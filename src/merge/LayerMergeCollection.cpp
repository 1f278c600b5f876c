#include "src/merge/LayerMergeCollection.h"

#include "src/core/StarList.h"
#include "src/merge/MergeConfig.h"

#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"

#include <string>

namespace
{
constexpr const char* kUnlockKey = "merge_item_unlock";
constexpr const char* kClaimKey = "merge_item_claim";

size_t bitCount()
{
    return size_t(MergeConfig::getCollectionSetCount()) * 17;
}

size_t bitOf(int type, int level)
{
    return size_t(17 * type + level);
}
} // namespace

std::vector<bool>& LayerMergeCollection::unlocks()
{
    static std::vector<bool> bits;
    return bits;
}

void LayerMergeCollection::ensureLoaded()
{
    if (unlocks().size() < bitCount())
        loadUnlocks();
}

void LayerMergeCollection::loadUnlocks()
{
    std::vector<bool>& bits = unlocks();
    bits.clear();
    const std::vector<int> fields =
        StarList::parse(eng::KeyValueStore::shared().getString(kUnlockKey), int(bitCount())).values;
    for (int v : fields)
        bits.push_back(v != 0);
}

void LayerMergeCollection::saveUnlocks()
{
    std::vector<int> fields;
    for (bool bit : unlocks())
        fields.push_back(bit ? 1 : 0);
    eng::KeyValueStore::shared().setString(kUnlockKey, StarList::format(fields));
}

void LayerMergeCollection::unload()
{
    unlocks().clear();
}

void LayerMergeCollection::markSeen(int type, int level, bool seen)
{
    if (type < 0 || level < 0)
        return;
    ensureLoaded();
    const size_t bit = bitOf(type, level);
    std::vector<bool>& bits = unlocks();
    if (bit >= bits.size() || bits[bit] == seen)
        return;
    bits[bit] = seen;
    saveUnlocks();
    eng::Notifications::instance().post("merge_chest_count_change");
}

bool LayerMergeCollection::isUnlocked(int type, int level)
{
    if (type < 0 || level < 0)
        return false;
    ensureLoaded();
    const size_t bit = bitOf(type, level);
    return bit < unlocks().size() && unlocks()[bit];
}

void LayerMergeCollection::reset()
{
    unlocks().clear();
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    eng::KeyValueStore::Batch batch(store);
    store.setString(kClaimKey, "");
    store.setString(kUnlockKey, "");
    batch.commit();
}
