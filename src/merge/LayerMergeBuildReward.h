#pragma once
// The first build mode's reward popup: the finished building's coins count up, and the claim
// pays them and starts the next building in one store write ("merge_build_all" after the last).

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

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* coins_ = nullptr;
    eng::ui::Button* claim_ = nullptr;
    int reward_ = 0;
    bool claimed_ = false;
};
