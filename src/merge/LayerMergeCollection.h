#pragma once
// The merge collection: one bit per (chain, level) at 17 x chain + level for every item that has
// appeared on the board ("merge_item_unlock") and one per chest opened ("merge_item_claim"), each
// stored as "1"/"0" joined by "*"; and its popup, a row per chain with a cell per level, where the
// chests of levels 3 and 5 and above open once for coins or a merge chest. The bit rules live in
// LayerMergeCollectionModel.cpp.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <vector>

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMergeCollection : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerMergeSet";
    static constexpr const char* kChangedNotification = "merge_chest_count_change";
    static constexpr int kChains = 15;

    // --- the bits ------------------------------------------------------------------------------

    /// Sets the item's bit to `seen` when it lies inside the list and differs; stores the list
    /// and posts "merge_chest_count_change".
    static void markSeen(int type, int level, bool seen);
    static bool isUnlocked(int type, int level);
    static bool isClaimed(int type, int level);
    /// Levels whose cell carries a chest: 3, and 5 and above.
    static bool isChestLevel(int level);
    /// Discovered chests not opened yet.
    static int getChestCount();
    /// The chest's reward: level 5 a kind-0 merge chest (reward item 45), the others coins.
    static int chestCoins(int level);
    /// Opens the chest of (type, level) when it is ready: its reward (and for level 5 one more
    /// kind-0 chest) and its claim bit in one write; false when it is not ready.
    static bool claimChest(int type, int level, eng::Node* popupParent);
    /// The content height by the first build mode's index.
    static int getContentHeight();
    static void loadUnlocks();
    static void saveUnlocks();
    static void loadClaims();
    static void saveClaims();
    /// Forgets the loaded bits, so the next access reads the store.
    static void unload();
    /// Empties the bits and stores the empty string under "merge_item_claim" and
    /// "merge_item_unlock".
    static void reset();

    // --- the popup -----------------------------------------------------------------------------

    static LayerMergeCollection* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeCollection"; }
    void updateView();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// The row of chain t (1..15) and its cell i (0-based).
    eng::Node* row(int t) const;
    eng::Node* cell(int t, int i) const;

private:
    static std::vector<bool>& unlocks();
    static std::vector<bool>& claims();
    static void ensureLoaded();

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* content_ = nullptr;
    bool closing_ = false;
};
