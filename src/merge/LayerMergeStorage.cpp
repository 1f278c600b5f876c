#include "src/merge/LayerMergeStorage.h"

#include "src/core/GameUtils.h"
#include "src/core/StarList.h"
#include "src/merge/ItemMergeBuildIcon.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/storage/KeyValueStore.h"

#include <algorithm>

std::vector<int> LayerMergeStorage::types, LayerMergeStorage::levels, LayerMergeStorage::birthCount,
    LayerMergeStorage::birthRefreshEndTime, LayerMergeStorage::isPutIns, LayerMergeStorage::putInCount0s,
    LayerMergeStorage::putInCount1s;

namespace
{
constexpr const char* kItemsKey = "merge_storage";
constexpr const char* kBirthKey = "merge_storage_birth";

std::vector<int> fieldsOf(const char* key)
{
    return StarList::parse(eng::KeyValueStore::shared().getString(key), 0).values;
}

void padTo(std::vector<int>& list, int count)
{
    while (int(list.size()) < count)
        list.push_back(0);
}
} // namespace

int LayerMergeStorage::getSlotCount()
{
    return std::clamp(getUserInt("merge_storage_count", kFirstSlots), kFirstSlots, kMaxSlots);
}

void LayerMergeStorage::load()
{
    types.clear();
    levels.clear();
    const std::vector<int> items = fieldsOf(kItemsKey);
    for (size_t i = 0; i + 1 < items.size(); i += 2)
    {
        types.push_back(items[i]);
        levels.push_back(items[i + 1]);
    }
    const int count = getSlotCount();
    padTo(types, count);
    padTo(levels, count);
    std::vector<int>* birth[] = {&birthCount, &birthRefreshEndTime, &isPutIns, &putInCount0s, &putInCount1s};
    for (std::vector<int>* list : birth)
        list->clear();
    const std::vector<int> fields = fieldsOf(kBirthKey);
    for (size_t i = 0; i + 4 < fields.size(); i += 5)
        for (size_t f = 0; f < 5; ++f)
            birth[f]->push_back(fields[i + f]);
    for (std::vector<int>* list : birth)
        padTo(*list, count);
}

void LayerMergeStorage::save()
{
    std::vector<int> items;
    for (size_t i = 0; i < types.size(); ++i)
    {
        items.push_back(types[i]);
        items.push_back(i < levels.size() ? levels[i] : 0);
    }
    std::vector<int> birth;
    for (size_t i = 0; i < birthCount.size(); ++i)
        for (const std::vector<int>* list :
             {&birthCount, &birthRefreshEndTime, &isPutIns, &putInCount0s, &putInCount1s})
            birth.push_back(i < list->size() ? (*list)[i] : 0);
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    eng::KeyValueStore::Batch batch(store);
    store.setString(kItemsKey, StarList::format(items));
    store.setString(kBirthKey, StarList::format(birth));
    batch.commit();
}

bool LayerMergeStorage::storeItem(const NodeMergeItem* item)
{
    load();
    const int count = getSlotCount();
    for (int i = 0; i < count && item != nullptr; ++i)
    {
        if (types[size_t(i)] != 0)
            continue;
        types[size_t(i)] = item->type();
        levels[size_t(i)] = item->level();
        birthCount[size_t(i)] = item->charges();
        birthRefreshEndTime[size_t(i)] = item->coolDownEnd();
        isPutIns[size_t(i)] = item->putInDone() ? 1 : 0;
        putInCount0s[size_t(i)] = item->putInCount(0);
        putInCount1s[size_t(i)] = item->putInCount(1);
        save();
        return true;
    }
    save();
    return false;
}

bool LayerMergeStorage::hasFreeSlot()
{
    load();
    const int count = getSlotCount();
    for (int i = 0; i < count; ++i)
        if (types[size_t(i)] == 0)
            return true;
    return false;
}

void LayerMergeStorage::addToCensus()
{
    if (levels.empty())
        load();
    for (size_t i = 0; i < types.size(); ++i)
        LayerMergeBoard::itemDatas.push_back({types[i], i < levels.size() ? levels[i] : 0, 1});
}

void LayerMergeStorage::offerItemsToBuild()
{
    load();
    for (size_t i = 0; i < types.size(); ++i)
        ItemMergeBuildIcon::addReadyItem(types[i], i < levels.size() ? levels[i] : 0);
}

void LayerMergeStorage::reset()
{
    eng::KeyValueStore::shared().setString(kItemsKey, "");
    // The next census reads the emptied slots.
    types.clear();
    levels.clear();
}
