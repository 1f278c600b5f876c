#pragma once
// The stage reward of the panda maze's build screen: two, three or four distinct rewards by stage
// (boosters or coins), paid with the build that completed the stage; its collect flies them.
// After the last stage it leads on to the building-finished popup.

#include "src/boardgames/PandaMazePopup.h"
#include "src/core/GameItem.h"

#include "engine/scene/Node.h"

#include <array>
#include <vector>

namespace eng::ui
{
class Button;
}

class LayerPandaMazeComplete : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerPandaMazeBuildComplete";
    static constexpr const char* kRootName = "PandaMazeStageRewardRoot";

    /// Rewards of the stage ended at a build count: 2 at 4 and 8, 3 at 13 and 18, 4 at 24 and 30.
    static int rewardCountFor(int buildIndex);
    /// Draws that many distinct rewards from the pool: boosters 0..6 once each, or 2,000 to 5,000
    /// coins.
    static std::vector<Item> drawRewards(int buildIndex);

    static LayerPandaMazeComplete* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaMazeComplete"; }
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    const std::vector<Item>& rewards() const { return rewards_; }
    eng::ui::Button* collectButton() const { return collect_; }

private:
    MazePopupParts parts_;
    std::vector<Item> rewards_;
    std::array<eng::Node*, 4> holders_{};
    eng::Node* node_ = nullptr;
    eng::ui::Button* collect_ = nullptr;
};
