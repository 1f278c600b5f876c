// The merge storage's slots: their stored form, prices, taking and giving items, and their part
// in the board's census and the build mode's ready list.

#include "src/core/GameUtils.h"
#include "src/core/StarList.h"
#include "src/merge/ItemMergeBuildIcon.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeStorage.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <array>

// Seven parallel lists: index i in each describes slot i, and type 0 marks it empty. They are a
// working copy of the store, so a method that changes a slot loads them, edits them and saves them
// again.
std::vector<int> LayerMergeStorage::types, LayerMergeStorage::levels, LayerMergeStorage::birthCount,
    LayerMergeStorage::birthRefreshEndTime, LayerMergeStorage::isPutIns, LayerMergeStorage::putInCount0s,
    LayerMergeStorage::putInCount1s;

namespace
{
constexpr const char* kItemsKey = "merge_storage";
constexpr const char* kBirthKey = "merge_storage_birth";

// Slot prices in coins for slots 0..17; from slot 18 on the prices of slots 11..17 repeat,
// times 10, 20, 30 ... per group of seven.
constexpr std::array<int, 18> kCosts = {0,     0,     0,      100,    500,    1500,   6000,   12000,  24000,
                                        36000, 50000, 100000, 150000, 200000, 250000, 300000, 400000, 500000};

std::vector<int> fieldsOf(const char* key)
{
    return StarList::parse(eng::KeyValueStore::shared().getString(key), 0).values;
}

void padTo(std::vector<int>& list, int count)
{
    // Grows a list but never shortens it, so entries stored beyond the owned slots survive a load
    // and save.
    while (int(list.size()) < count)
        list.push_back(0);
}

std::array<std::vector<int>*, 5> birthLists()
{
    // This order is also the order of the five stored fields per slot, used by both load and save.
    // Changing it would misread data already stored.
    return {&LayerMergeStorage::birthCount, &LayerMergeStorage::birthRefreshEndTime, &LayerMergeStorage::isPutIns,
            &LayerMergeStorage::putInCount0s, &LayerMergeStorage::putInCount1s};
}

void setField(std::vector<int>& list, int slot, int value)
{
    // Makes room up to the slot first. The slot must not be negative, which the callers ensure.
    padTo(list, slot + 1);
    list[size_t(slot)] = value;
}

void emptySlot(int slot)
{
    // Zeros are written in place instead of erasing the entry, so the slots after it keep their
    // index.
    setField(LayerMergeStorage::types, slot, 0);
    setField(LayerMergeStorage::levels, slot, 0);
    for (std::vector<int>* list : birthLists())
        setField(*list, slot, 0);
}
} // namespace

int LayerMergeStorage::getSlotCount()
{
    return std::clamp(getUserInt(kCountKey, kFirstSlots), kFirstSlots, kMaxSlots);
}

int LayerMergeStorage::getSlotPrice(int slot)
{
    if (slot < 0)
        return 0;
    if (slot < int(kCosts.size()))
        return kCosts[size_t(slot)];
    // Slot 18 costs 100000 * 10 = 1000000, slot 24 costs 500000 * 10 = 5000000, and slot 25 starts
    // the next group at 100000 * 20 = 2000000, so the price drops where a group begins.
    const long long group = (slot - 18) / 7;
    const long long price = static_cast<long long>(kCosts[size_t(11 + (slot - 18) % 7)]) * (10 * group + 10);
    // The product is computed in 64 bits and held to the largest int, so a very high slot number
    // cannot wrap to a negative price.
    return int(std::min<long long>(price, 2147483647));
}

void LayerMergeStorage::addSlots(int n)
{
    // The sum is widened before it is clamped, so a huge n cannot overflow. A negative n takes
    // slots away, down to the first three.
    const long long count = std::clamp<long long>(static_cast<long long>(getSlotCount()) + n, kFirstSlots, kMaxSlots);
    eng::KeyValueStore::shared().setInt(kCountKey, int(count));
    // Posted after the write, because listeners read the count again.
    eng::Notifications::instance().post(kCountChanged);
}

void LayerMergeStorage::load()
{
    types.clear();
    levels.clear();
    const std::vector<int> items = fieldsOf(kItemsKey);
    // Values come in pairs of type and level; a single value left at the end is dropped.
    for (size_t i = 0; i + 1 < items.size(); i += 2)
    {
        types.push_back(items[i]);
        levels.push_back(items[i + 1]);
    }
    const int count = getSlotCount();
    // Slots with nothing stored become empty: two stored pairs with five owned slots leave slots 2
    // to 4 at type 0.
    padTo(types, count);
    padTo(levels, count);
    for (std::vector<int>* list : birthLists())
        list->clear();
    const std::vector<int> fields = fieldsOf(kBirthKey);
    // Reads whole groups of five only: 13 stored values fill two slots and the last three are
    // ignored.
    for (size_t i = 0; i + 4 < fields.size(); i += 5)
        for (size_t f = 0; f < 5; ++f)
            birthLists()[f]->push_back(fields[i + f]);
    for (std::vector<int>* list : birthLists())
        padTo(*list, count);
}

void LayerMergeStorage::save()
{
    std::vector<int> items;
    for (size_t i = 0; i < types.size(); ++i)
    {
        items.push_back(types[i]);
        items.push_back(slotField(levels, int(i)));
    }
    std::vector<int> birth;
    for (size_t i = 0; i < birthCount.size(); ++i)
        for (const std::vector<int>* list : birthLists())
            birth.push_back(slotField(*list, int(i)));
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    // Items and generator fields are written in one batch, so an item is not stored without the
    // state that belongs to it.
    eng::KeyValueStore::Batch batch(store);
    store.setString(kItemsKey, StarList::format(items));
    store.setString(kBirthKey, StarList::format(birth));
    batch.commit();
}

int LayerMergeStorage::slotField(const std::vector<int>& list, int slot)
{
    return slot >= 0 && size_t(slot) < list.size() ? list[size_t(slot)] : 0;
}

MergeItemData LayerMergeStorage::slotItem(int slot)
{
    const int type = slotField(types, slot);
    return type == 0 ? MergeItemData{} : MergeItemData{type, slotField(levels, slot)};
}

bool LayerMergeStorage::storeItem(const NodeMergeItem* item)
{
    load();
    const int count = getSlotCount();
    for (int i = 0; i < count && item != nullptr; ++i)
    {
        if (slotItem(i).type != 0)
            continue;
        setField(types, i, item->type());
        setField(levels, i, item->level());
        setField(birthCount, i, item->charges());
        setField(birthRefreshEndTime, i, item->coolDownEnd());
        setField(isPutIns, i, item->putInDone() ? 1 : 0);
        setField(putInCount0s, i, item->putInCount(0));
        setField(putInCount1s, i, item->putInCount(1));
        save();
        return true;
    }
    // Reached when all owned slots are taken or the item is null. The lists go back without a new
    // item.
    save();
    return false;
}

bool LayerMergeStorage::takeItem(int type, int level)
{
    load();
    const int count = getSlotCount();
    bool found = false;
    // Stops at the first match, so duplicates in later slots stay. Type 0 is refused because empty
    // slots would match it. The generator fields are wiped with the item, so a caller that needs
    // them must read them beforehand.
    for (int i = 0; i < count && !found; ++i)
        if (type != 0 && slotItem(i) == MergeItemData{type, level})
        {
            emptySlot(i);
            found = true;
        }
    save();
    return found;
}

void LayerMergeStorage::clearSlot(int slot)
{
    load();
    if (slot >= 0 && slot < getSlotCount())
        emptySlot(slot);
    save();
}

bool LayerMergeStorage::hasFreeSlot()
{
    load();
    const int count = getSlotCount();
    for (int i = 0; i < count; ++i)
        if (slotItem(i).type == 0)
            return true;
    return false;
}

int LayerMergeStorage::countItem(int type, int level)
{
    load();
    int n = 0;
    const int count = getSlotCount();
    for (int i = 0; i < count; ++i)
        if (type != 0 && slotItem(i) == MergeItemData{type, level})
            ++n;
    return n;
}

void LayerMergeStorage::addToCensus()
{
    // Reads the store only when the lists are empty; otherwise the census relies on the copy that
    // the other methods keep current.
    if (levels.empty())
        load();
    // Only owned slots hold items the player can reach; a longer stored list keeps the rest.
    const int count = getSlotCount();
    for (int i = 0; i < count; ++i)
        LayerMergeBoard::itemDatas.push_back({slotField(types, i), slotField(levels, i), 1});
}

void LayerMergeStorage::offerItemsToBuild()
{
    load();
    const int count = getSlotCount();
    for (int i = 0; i < count; ++i)
        ItemMergeBuildIcon::addReadyItem(slotField(types, i), slotField(levels, i));
}

void LayerMergeStorage::reset()
{
    eng::KeyValueStore::shared().setString(kItemsKey, "");
    // The next census reads the emptied slots.
    types.clear();
    // Empty levels are what makes addToCensus load again; without this it would go on counting the
    // old items.
    levels.clear();
}
