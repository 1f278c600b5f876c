#pragma once
// The farm map button of the map's bottom row (opens the farm map with the farm screens).

#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
}

class NodeFarmMapButton : public eng::Node
{
public:
    static NodeFarmMapButton* create();
    bool init() override;
    const char* typeName() const override { return "NodeFarmMapButton"; }

    eng::ui::Button* button() const { return button_; }

private:
    eng::ui::Button* button_ = nullptr;
};
