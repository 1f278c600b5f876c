#include "src/farm/NodeFarmStarCount.h"

#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "src/home/VillaLayer.h"

#include <string>

NodeFarmStarCount* NodeFarmStarCount::create()
{
    return eng::makeObject<NodeFarmStarCount>();
}

bool NodeFarmStarCount::init()
{
    return Node::init();
}

void NodeFarmStarCount::setNodes(eng::Node* node, eng::Node* scene)
{
    (void)scene;
    if (node == nullptr)
        return;
    node->addChild(this);
    label_ = eng::ui::child<eng::ui::Text>(node, "Text");
    updateView();
}

void NodeFarmStarCount::updateView()
{
    if (label_ != nullptr)
        label_->setText(std::to_string(VillaLayer::getTopStarNum()));
}
