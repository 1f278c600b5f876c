#pragma once
// The farm factories button of the map (opens the factories with the farm screens).

#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
}

class NodeFarmFactoriesButton : public eng::Node
{
public:
    static NodeFarmFactoriesButton* create();
    bool init() override;
    const char* typeName() const override { return "NodeFarmFactoriesButton"; }

    eng::ui::Button* button() const { return button_; }

private:
    eng::ui::Button* button_ = nullptr;
};
