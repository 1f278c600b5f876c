#include "src/farm/NodeFarmBar.h"

#include "engine/scene/Notifications.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "src/farm/FarmData.h"

#include <string>

NodeFarmBar* NodeFarmBar::create()
{
    return eng::makeObject<NodeFarmBar>();
}

bool NodeFarmBar::init()
{
    return Node::init();
}

NodeFarmBar::~NodeFarmBar()
{
    eng::Notifications::instance().removeAllObservers(this);
}

void NodeFarmBar::setNodes(eng::Node* node, eng::Node* scene)
{
    (void)scene;
    if (node == nullptr)
        return;
    node->addChild(this);
    level_ = eng::ui::child<eng::ui::Text>(node, "Level");
    exp_ = eng::ui::child<eng::ui::Text>(node, "Exp");
    eng::Notifications::instance().addObserver(this, "farm_exp_change", [this] { updateView(); });
    updateView();
}

void NodeFarmBar::updateView()
{
    if (level_ != nullptr)
        level_->setText(std::to_string(FarmData::level()));
    if (exp_ != nullptr)
        exp_->setText(std::to_string(FarmData::exp()));
}
