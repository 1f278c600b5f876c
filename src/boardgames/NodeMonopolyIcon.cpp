#include "src/boardgames/NodeMonopolyIcon.h"

#include "src/boardgames/LayerMonopolyEvent.h"
#include "src/core/StringTable.h"

#include "engine/scene/Stage.h"
#include "engine/ui/Text.h"

#include <string>

NodeMonopolyIcon::NodeMonopolyIcon() : NodeEventIcon(&LayerMonopolyEvent::getSecondsLeft, -1) {}

NodeMonopolyIcon* NodeMonopolyIcon::create()
{
    return eng::makeObject<NodeMonopolyIcon>();
}

bool NodeMonopolyIcon::init()
{
    if (!NodeEventIcon::init())
        return false;
    badgeText_ = addBadge(badge_);
    updateView();
    return true;
}

void NodeMonopolyIcon::updateView()
{
    NodeEventIcon::updateView();
    if (!badge_)
        return;
    const int pending = LayerMonopolyEvent::pendingDice();
    badge_->setVisible(pending > 0);
    badgeText_->setText(std::to_string(pending));
}

void NodeMonopolyIcon::openEvent()
{
    eng::Node* scene = scene_ ? scene_ : eng::Stage::instance().runningScene();
    const std::string name = getTableString(LayerMonopolyEvent::kNameEntry);
    if (!scene || scene->childByName(name))
        return;
    if (LayerMonopolyEvent* board = LayerMonopolyEvent::create())
        scene->addChild(board, 0, name);
}
