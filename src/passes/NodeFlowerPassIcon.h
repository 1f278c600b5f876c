#pragma once
// The level pass's map icon (from level 36): the levels done towards the next tier (the claim
// form's text once the pass is over), the number of claimable items on its badge, a light behind
// it; a tap opens the pass screen. It refreshes on "update_farm_pass_icon".

#include "src/passes/NodePassIcon.h"

#include <string>

class NodeFlowerPassIcon : public NodePassIcon
{
public:
    static constexpr const char* kRootName = "FlowerPassIconRoot";
    /// The layout of a UI theme.
    static std::string layoutFile(int uiTheme);

    NodeFlowerPassIcon();
    static NodeFlowerPassIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeFlowerPassIcon"; }

    void updateView() override;
};
