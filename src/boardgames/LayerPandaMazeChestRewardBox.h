#pragma once
// The stage chest of the panda maze's build screen: it opens on its own when a build completes a
// stage and hands over to the stage reward.

#include "src/boardgames/PandaMazePopup.h"

#include "engine/scene/Node.h"

class LayerPandaMazeChestRewardBox : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerPandaMazeChestRewardBox";
    static constexpr const char* kRootName = "PandaMazeChestRoot";

    static LayerPandaMazeChestRewardBox* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaMazeChestRewardBox"; }

private:
    MazePopupParts parts_;
};
