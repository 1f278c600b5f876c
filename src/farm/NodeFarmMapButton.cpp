#include "src/farm/NodeFarmMapButton.h"

#include "engine/ui/Button.h"

NodeFarmMapButton* NodeFarmMapButton::create()
{
    return eng::makeObject<NodeFarmMapButton>();
}

bool NodeFarmMapButton::init()
{
    if (!Node::init())
        return false;
    setName("NodeFarmMapButton");
    button_ = eng::ui::Button::create();
    button_->setName("Button");
    addChild(button_);
    return true;
}
