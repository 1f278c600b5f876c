#include "src/farm/NodeFarmFactoriesButton.h"

#include "engine/ui/Button.h"

NodeFarmFactoriesButton* NodeFarmFactoriesButton::create()
{
    return eng::makeObject<NodeFarmFactoriesButton>();
}

bool NodeFarmFactoriesButton::init()
{
    if (!Node::init())
        return false;
    setName("NodeFarmFactoriesButton");
    button_ = eng::ui::Button::create();
    button_->setName("Button");
    addChild(button_);
    return true;
}
