#pragma once
// The gift reward popup: rewards arrive one by one from points on the screen and gather into a
// centred row; the collect button flies them to the coin counter (coins as a coin shower, other
// items as their icons). Each reward is granted when it is added, in the store batch of what
// earned it; the popup and its flights only show it, so an app ended at any point loses nothing.

#include "src/core/GameItem.h"
#include "src/core/HeldCoins.h"
#include "src/core/RewardPopupSupport.h"

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <vector>

namespace eng::ui
{
class Button;
class LayoutRoot;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerGiftReward : public eng::Node
{
public:
    /// The child name under which the map keeps its one gift popup (string-table entry 770).
    static std::string childName();

    static LayerGiftReward* create();
    bool init() override;
    const char* typeName() const override { return "LayerGiftReward"; }

    /// Grants the reward at once and shows its cell at `from` (popup space, which is world space);
    /// may come before and after show. Counts below 1 and items outside 0..68 are refused (logged).
    void addReward(GameItem item, int count, eng::Vec2 from);
    /// Makes the popup visible and gathers every cell into the row of the current count.
    void show();
    /// The place of reward index of count in the row at y = 410.
    static eng::Vec2 getRewardPosition(int count, int index);
    /// A popup that waits for the gift to close and opens in place of the map's popup chain: its
    /// number and the probe that says it waits. The feature that queues it registers both.
    static void registerWaitingPopup(int popup, bool (*waiting)());

    void onCollect(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::Button* collectButton() const { return button_; }
    const std::vector<eng::Node*>& rewardCells() const { return cells_; }
    bool isCollected() const { return collected_; }

private:
    void closeStepA();
    void closeStepB();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    std::vector<eng::Node*> cells_;
    std::vector<GameItem> items_;
    std::vector<int> counts_;
    HeldCoins heldCoins_;
    bool collected_ = false;
    AliveToken alive_;
};
