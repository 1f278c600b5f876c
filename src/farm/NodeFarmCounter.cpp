/*
 * Shows a number in a layout's label: bind finds the label, fills it once and subscribes, and each
 * later notification calls the getter again.
 */
#include "src/farm/NodeFarmCounter.h"

#include "src/core/LangText.h"

#include "engine/scene/Notifications.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

bool NodeFarmCounter::init()
{
    if (!Node::init())
        return false;
    // typeName is virtual, and called here after construction it yields the derived class's name.
    setName(typeName());
    return true;
}

NodeFarmCounter::~NodeFarmCounter()
{
    // The observer's callback holds a bare this, so it must not outlive the counter.
    eng::Notifications::instance().removeAllObservers(this);
}

void NodeFarmCounter::bind(eng::Node* node, eng::Node* parent)
{
    if (node == nullptr)
        return;
    timeline_ = eng::ui::Timeline::create();
    node->runAction(timeline_.get());
    timeline_->gotoFrameAndPause(0);
    (parent != nullptr ? parent : node)->addChild(this);
    label_ = eng::ui::child<eng::ui::Text>(node, "Text");
    updateView();
    eng::Notifications::instance().addObserver(this, notification_, [this] { updateView(); });
}

void NodeFarmCounter::updateView()
{
    if (label_ != nullptr)
        label_->setText(LangText::formatThousands(value_()));
}
