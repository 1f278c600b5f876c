#pragma once
// The family of chest popups that open by themselves and pay a fixed number of rewards: the chest
// animates, the rewards appear at 2.35 s, fly to their targets at 4.35 s and the popup leaves at
// 4.68 s. Each reward is granted when it is added (in the store batch of what earned it); the
// popup and its flights only show it, so an app ended at any frame loses nothing.
// LayerChestOpen, LayerRewardClaim and LayerRewardClaim3 set the member's layout, number of
// rewards and default targets.

#include "src/core/GameItem.h"

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <vector>

namespace eng::ui
{
class LayoutRoot;
} // namespace eng::ui

class LayerChestClaim : public eng::Node
{
public:
    struct Config
    {
        int rewards; // rewards paid
        int layout;  // string-table entries: layout, box animation node, box timeline file
        int boxAnimation;
        int boxTimeline;
        bool threeSounds; // the opening sound at 0.5 s only, or at 0.5, 0.967 and 1.583 s
        int firstCell;    // the cell of the first reward (cells are numbered from 1)
    };
    struct Entry
    {
        Item reward;
        eng::Vec2 target{-1000, -1000};
    };

    /// The point all rewards fly to; (0, 0) leaves it unset.
    void setFlyTarget(eng::Vec2 p) { flyTarget_ = p; }
    const std::vector<Entry>& entries() const { return entries_; }
    /// Where the entry's reward flies.
    eng::Vec2 targetOf(size_t index);
    /// True once the rewards' flight has started.
    bool isPaid() const { return paid_; }

protected:
    bool initClaim(const Config& config);
    /// Grants the reward at once and shows it in the next cell; flown to `target` (or the default).
    void addEntry(GameItem item, int count, eng::Vec2 target);
    /// The member's target for an entry while no fly target is set.
    virtual eng::Vec2 defaultTarget(const Entry& entry) = 0;

private:
    void reveal();
    void flight();
    eng::Node* cell(size_t index) const;

    Config config_{};
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Ptr<eng::ui::Timeline> boxTimeline_;
    eng::Node* box_ = nullptr;
    eng::Node* burstParent_ = nullptr;
    std::vector<Entry> entries_;
    eng::Vec2 flyTarget_{};
    bool paid_ = false;
};
