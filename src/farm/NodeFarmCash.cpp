#include "src/farm/NodeFarmCash.h"

#include "src/core/LangText.h"
#include "src/farm/FarmData.h"

#include "engine/scene/Notifications.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

NodeFarmCash* NodeFarmCash::create()
{
    return eng::makeObject<NodeFarmCash>();
}

bool NodeFarmCash::init()
{
    if (!Node::init())
        return false;
    setName("NodeFarmCash");
    return true;
}

NodeFarmCash::~NodeFarmCash()
{
    eng::Notifications::instance().removeAllObservers(this);
}

void NodeFarmCash::setNodes(eng::Node* node, eng::Node* parent)
{
    if (node == nullptr)
        return;
    timeline_ = eng::ui::Timeline::create();
    node->runAction(timeline_.get());
    timeline_->gotoFrameAndPause(0);
    (parent != nullptr ? parent : node)->addChild(this);
    label_ = eng::ui::child<eng::ui::Text>(node, "Text");
    updateView();
    eng::Notifications::instance().addObserver(this, "farm_cash_change", [this] { updateView(); });
}

void NodeFarmCash::updateView()
{
    if (label_ != nullptr)
        label_->setText(LangText::formatThousands(FarmData::cash()));
}
