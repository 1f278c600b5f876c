#include "src/farm/NodeFarmStarCount.h"

#include "src/core/LangText.h"
#include "src/home/VillaLayer.h"

#include "engine/scene/Notifications.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

NodeFarmStarCount* NodeFarmStarCount::create()
{
    return eng::makeObject<NodeFarmStarCount>();
}

bool NodeFarmStarCount::init()
{
    if (!Node::init())
        return false;
    setName("NodeFarmStarCount");
    return true;
}

NodeFarmStarCount::~NodeFarmStarCount()
{
    eng::Notifications::instance().removeAllObservers(this);
}

void NodeFarmStarCount::setNodes(eng::Node* node, eng::Node* parent, bool flag)
{
    (void)flag;
    if (node == nullptr)
        return;
    timeline_ = eng::ui::Timeline::create();
    node->runAction(timeline_.get());
    timeline_->gotoFrameAndPause(0);
    (parent != nullptr ? parent : node)->addChild(this);
    label_ = eng::ui::child<eng::ui::Text>(node, "Text");
    updateView();
    eng::Notifications::instance().addObserver(this, "farm_star_count_changed", [this] { updateView(); });
}

void NodeFarmStarCount::updateView()
{
    if (label_ != nullptr)
        label_->setText(LangText::formatThousands(VillaLayer::getTopStarNum()));
}
