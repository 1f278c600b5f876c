#pragma once
// The merge board's single-reward popup: one reward with a claim button. The claim grants it at
// once (merge items go to the plate list of items waiting to be placed) and flies it to the coin
// counter; "merge_reward_item_complete" follows when the flight's time is up.

#include "src/core/GameItem.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMergeRewardList : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerMergeRewardItem";
    static constexpr const char* kCompleteNotification = "merge_reward_item_complete";

    static LayerMergeRewardList* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeRewardList"; }
    void setReward(GameItem item, int count);
    /// The same for a reward the caller already granted with what earned it: the claim only
    /// shows it flying.
    void setPaidReward(GameItem item, int count);
    /// Grants the reward the way the claim does (merge items to the plate list), in the caller's
    /// store batch.
    static void grant(GameItem item, int count);
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// Grants the reward and starts its flight; once.
    void claim();
    eng::ui::Button* claimButton() const { return claim_; }

private:
    GameItem item_ = GameItem::None;
    int count_ = 0;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* holder_ = nullptr;
    eng::ui::Button* claim_ = nullptr;
    bool claimed_ = false;
    bool paid_ = false;
};
