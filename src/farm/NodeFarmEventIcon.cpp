#include "src/farm/NodeFarmEventIcon.h"

#include "engine/ui/Button.h"

NodeFarmEventIcon* NodeFarmEventIcon::create()
{
    return eng::makeObject<NodeFarmEventIcon>();
}

bool NodeFarmEventIcon::init()
{
    if (!Node::init())
        return false;
    setName("NodeFarmEventIcon");
    button_ = eng::ui::Button::create();
    button_->setName("Button");
    addChild(button_);
    return true;
}
