#pragma once
// The panda maze build chain's popup after the last stage: the congratulation of a finished building: its tap flies the 120,000 coins the last build paid and shows part 1 again.

#include "src/boardgames/PandaMazeChainPopup.h"

class LayerPandaMazeCongrats : public PandaMazeChainPopup
{
public:
    static constexpr const char* kNodeName = "LayerPandaMazeBuildCongrats";
    static constexpr const char* kRootName = "PandaMazeCongratsRoot";

    static LayerPandaMazeCongrats* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaMazeCongrats"; }

protected:
    void onTap() override;
};
