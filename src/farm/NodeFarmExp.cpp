/*
 * Shows the farm level and the experience towards the next one. setNodes attaches the object to an
 * existing layout, fills the widgets once and subscribes, after which each notification rereads
 * FarmData in updateView.
 */
#include "src/farm/NodeFarmExp.h"

#include "src/farm/FarmData.h"

#include "engine/scene/Notifications.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <string>

NodeFarmExp* NodeFarmExp::create()
{
    return eng::makeObject<NodeFarmExp>();
}

bool NodeFarmExp::init()
{
    if (!Node::init())
        return false;
    setName("NodeFarmExp");
    return true;
}

NodeFarmExp::~NodeFarmExp()
{
    // The observer's callback captures this, so it has to go before the object does.
    eng::Notifications::instance().removeAllObservers(this);
}

void NodeFarmExp::setNodes(eng::Node* node, eng::Node* parent)
{
    using eng::ui::child;
    if (node == nullptr)
        return;
    timeline_ = eng::ui::Timeline::create();
    node->runAction(timeline_.get());
    timeline_->gotoFrameAndPause(0);
    (parent != nullptr ? parent : node)->addChild(this);
    exp_ = child<eng::ui::Text>(node, "ExpText");
    level_ = child<eng::ui::Text>(node, "LevelText");
    bar_ = child<eng::ui::ProgressBar>(node, "LoadingBar");
    updateView();
    eng::Notifications::instance().addObserver(this, "farm_exp_change", [this] { updateView(); });
}

void NodeFarmExp::updateView()
{
    const int level = FarmData::level();
    const int need = FarmData::levelExp(level);
    const int e = FarmData::exp();
    if (level_ != nullptr)
        level_->setText(std::to_string(level + 1));
    const bool above = e > need;
    if (exp_ != nullptr)
        exp_->setText(std::to_string(above ? need : e) + "/" + std::to_string(need));
    // Experience 30 of 120 gives 25 percent, and fractions are dropped: 1 of 3 gives 33. The
    // product is taken in 64 bits, as e * 100 passes the int range above 21474836. A requirement
    // of 0 with no experience gives an empty bar and no division.
    if (bar_ != nullptr)
        bar_->setPercent(above ? 100.0f : need > 0 ? float(int64_t(e) * 100 / need) : 0.0f);
}
