#pragma once
// The chest of a completed area: it jumps in, opens, hands over to the reward list and closes the
// build popup.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

class FarmLayerChestRewardBox : public eng::Node
{
public:
    static FarmLayerChestRewardBox* create();
    bool init() override;
    const char* typeName() const override { return "FarmLayerChestRewardBox"; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Ptr<eng::ui::Timeline> chestTimeline_;
};
