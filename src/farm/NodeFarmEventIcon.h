#pragma once
// The farm event icon of the map (shows the farm event with the farm screens).

#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
}

class NodeFarmEventIcon : public eng::Node
{
public:
    static NodeFarmEventIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeFarmEventIcon"; }

    eng::ui::Button* button() const { return button_; }

private:
    eng::ui::Button* button_ = nullptr;
};
