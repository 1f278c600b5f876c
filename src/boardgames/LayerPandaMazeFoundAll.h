#pragma once
// The panda maze build chain's popup after the last stage: the building is finished; its button leads to the congratulation.

#include "src/boardgames/PandaMazeChainPopup.h"

class LayerPandaMazeFoundAll : public PandaMazeChainPopup
{
public:
    static constexpr const char* kNodeName = "LayerPandaMazeBuildFoundAll";
    static constexpr const char* kRootName = "PandaMazeFoundAllRoot";

    static LayerPandaMazeFoundAll* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaMazeFoundAll"; }

protected:
    void onTap() override;
};
