#pragma once
// The merge storage's slots as the board uses them: a row of owned slots ("merge_storage_count",
// 3 at the start) each holding one item with its generator state, stored as chain and level
// pairs under "merge_storage" and the five generator fields per slot under
// "merge_storage_birth". Stored items count in the board's census. The storage window, its slot
// widgets and the slot purchase grow here.

#include <vector>

class NodeMergeItem;

class LayerMergeStorage
{
public:
    static constexpr int kFirstSlots = 3;
    static constexpr int kMaxSlots = 100;

    static std::vector<int> types, levels, birthCount, birthRefreshEndTime, isPutIns, putInCount0s, putInCount1s;

    static void load();
    static void save();
    static int getSlotCount();
    /// Puts the item and its generator state into the first empty owned slot; false (the item
    /// stays where it is) when every owned slot holds one.
    static bool storeItem(const NodeMergeItem* item);
    static bool hasFreeSlot();
    /// Appends one {type, level, 1} per slot, empty ones included, to the board's census.
    static void addToCensus();
    /// Offers every slot's item to the build mode's ready list, in slot order.
    static void offerItemsToBuild();
    /// Stores the empty string under "merge_storage"; the slot count stays.
    static void reset();
};
