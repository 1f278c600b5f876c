#pragma once
// The panda maze build chain's popup after the last stage: back to the maze: its tap closes the build screen, whose next building starts from part 1.

#include "src/boardgames/PandaMazeChainPopup.h"

class LayerPandaMazeStart : public PandaMazeChainPopup
{
public:
    static constexpr const char* kNodeName = "LayerPandaMazeBuildPandaMaze";
    static constexpr const char* kRootName = "PandaMazeNextBuildingRoot";

    static LayerPandaMazeStart* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaMazeStart"; }

protected:
    void onTap() override;
};
