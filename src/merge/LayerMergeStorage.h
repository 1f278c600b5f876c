#pragma once
// The merge storage: a row of owned slots ("merge_storage_count", 3 to 100, more bought with
// coins) each holding one item with its generator state, stored as chain and level pairs under
// "merge_storage" and the five generator fields per slot under "merge_storage_birth". Stored
// items count in the board's census and serve orders and builds. The window shows the slots, takes
// items back onto the board and sells the next slot. The slot rules live in
// LayerMergeStorageModel.cpp.

#include "src/merge/MergeItemData.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <vector>

namespace eng::ui
{
class ScrollPanel;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeMergeItem;

class LayerMergeStorage : public eng::Node
{
public:
    static constexpr int kFirstSlots = 3;
    static constexpr int kMaxSlots = 100;
    static constexpr const char* kNodeName = "LayerMergeStorage";
    static constexpr const char* kCountKey = "merge_storage_count";
    static constexpr const char* kCountChanged = "merge_storage_count_changed";

    // --- the slots -----------------------------------------------------------------------------

    static std::vector<int> types, levels, birthCount, birthRefreshEndTime, isPutIns, putInCount0s, putInCount1s;

    static void load();
    static void save();
    /// "merge_storage_count" held to 3..100.
    static int getSlotCount();
    /// Coins for buying slot i; 0 for a negative slot and the three first slots.
    static int getSlotPrice(int slot);
    /// The slot count + n, held to 3..100; posts "merge_storage_count_changed".
    static void addSlots(int n);
    /// The item of an owned slot; (0, 0) for an empty slot or one outside the loaded lists.
    static MergeItemData slotItem(int slot);
    /// A generator field of a slot; 0 outside its list.
    static int slotField(const std::vector<int>& list, int slot);
    /// Puts the item and its generator state into the first empty owned slot; false (the item
    /// stays where it is) when every owned slot holds one.
    static bool storeItem(const NodeMergeItem* item);
    /// Empties the first owned slot holding the item; whether one did.
    static bool takeItem(int type, int level);
    static void clearSlot(int slot);
    static bool hasFreeSlot();
    /// How many owned slots hold the item.
    static int countItem(int type, int level);
    /// Appends one {type, level, 1} per slot, empty ones included, to the board's census.
    static void addToCensus();
    /// Offers every slot's item to the build mode's ready list, in slot order.
    static void offerItemsToBuild();
    /// Stores the empty string under "merge_storage"; the slot count stays.
    static void reset();

    // --- the window ----------------------------------------------------------------------------

    static LayerMergeStorage* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeStorage"; }
    void updateView();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::ScrollPanel* scroll() const { return scroll_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::ScrollPanel* scroll_ = nullptr;
    bool closing_ = false;
};
