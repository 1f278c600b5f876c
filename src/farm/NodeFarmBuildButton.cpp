#include "src/farm/NodeFarmBuildButton.h"

#include "engine/ui/Button.h"

NodeFarmBuildButton* NodeFarmBuildButton::create()
{
    return eng::makeObject<NodeFarmBuildButton>();
}

bool NodeFarmBuildButton::init()
{
    if (!Node::init())
        return false;
    setName("NodeFarmBuildButton");
    button_ = eng::ui::Button::create();
    button_->setName("Button");
    addChild(button_);
    return true;
}
