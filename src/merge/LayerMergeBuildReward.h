#pragma once
// The build modes' reward popup: the finished building's coins count up, and the claim pays them
// and starts the next building in one store write ("merge_build_all" after the first mode's last).

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMergeBuildReward : public eng::Node
{
public:
    static constexpr int kCountUpTicks = 120;

    /// The coins the next opened popup pays.
    static int rewardCoins;
    /// Second build mode: a reward popup was opened for the current building; cleared only when
    /// the mode moves to its next building, so one building never opens two.
    static bool bShow;
    static constexpr const char* kChestRewardName = "LayerMergePinkChestReward";

    static LayerMergeBuildReward* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeBuildReward"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// Pays the coins and moves the build mode on; once.
    void claim();

    eng::ui::Text* coinText() const { return coins_; }
    eng::ui::Button* claimButton() const { return claim_; }

private:
    void countUp();
    /// Season 1: the coins, the building marked collected and (buildings 0 and 1) the chest of
    /// kind 3 in one write; then the chest popup or the map's step to the next building.
    void claimSecondMode(eng::Node* shell);

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* coins_ = nullptr;
    eng::ui::Button* claim_ = nullptr;
    int reward_ = 0;
    bool claimed_ = false;
};
