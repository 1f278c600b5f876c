#pragma once
// The farm build button of the map's bottom row (the farm map's build with the farm screens).

#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
}

class NodeFarmBuildButton : public eng::Node
{
public:
    static NodeFarmBuildButton* create();
    bool init() override;
    const char* typeName() const override { return "NodeFarmBuildButton"; }

    eng::ui::Button* button() const { return button_; }

private:
    eng::ui::Button* button_ = nullptr;
};
