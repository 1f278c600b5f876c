#pragma once
// The shared popup that shows the items a player has just received: the items laid out in one or
// two rows, then flown to the coin counter. They are granted all at once when the popup is shown
// (inside the caller's store batch, with what earned them); the flight only shows them, and the
// coin counters count the coins in as the last copy lands. So an app ended or a scene changed at
// any frame neither loses nor doubles a reward.

#include "src/core/GameItem.h"
#include "src/core/HeldCoins.h"
#include "src/core/RewardPopupSupport.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>
#include <vector>

namespace eng::ui
{
class LayoutRoot;
class Timeline;
} // namespace eng::ui

class LayerRewardItems : public eng::Node
{
public:
    static LayerRewardItems* create();
    bool init() override;
    const char* typeName() const override { return "LayerRewardItems"; }

    /// Adds count to the item's entry; an item outside 0..68 is refused (logged).
    void addItem(GameItem item, int count);
    /// Grants the items, lays them out and starts the timed flow.
    void show();
    /// The same for items the caller paid already, when they were decided: nothing is granted
    /// again and the coin counters are not held back.
    void showPaid();

    /// The place of the t-th of p shown items in the container.
    static eng::Vec2 cellPosition(int t, int p);

    /// When a screen that may lie below the popup shows what was paid again.
    enum class Refresh
    {
        Shown,  // as the items are paid
        Landed, // as the last flight lands
    };
    /// A feature's screen below (the host's child named by string-table entry `nameEntry`) that
    /// `refresh` updates; each moment runs its screens in the order they were registered.
    static void registerScreenBelow(Refresh when, int nameEntry, void (*refresh)(eng::Node* screen));

    int count(GameItem item) const { return isValidItem(item) ? counts_[size_t(toInt(item))] : 0; }
    const std::vector<eng::Node*>& rowCells() const { return rowCells_; }
    bool isGranted() const { return granted_; }

private:
    void startFlight();
    void onArrival(size_t index);
    void grantAll();

    std::array<int, kGameItemCount> counts_{};
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* container_ = nullptr;
    std::vector<eng::Node*> rowCells_;
    std::vector<eng::Node*> flyCopies_;
    bool shown_ = false;
    bool granted_ = false;
    bool prepaid_ = false;
    HeldCoins heldCoins_; // paid at show, shown on the counters when the last copy lands
    AliveToken alive_;
};
