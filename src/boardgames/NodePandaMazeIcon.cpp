#include "src/boardgames/NodePandaMazeIcon.h"

#include "src/boardgames/PandaMazeLayer.h"
#include "src/cardgame/SceneMain.h"
#include "src/core/StringTable.h"

#include "engine/scene/Stage.h"
#include "engine/ui/Text.h"

#include <string>

NodePandaMazeIcon::NodePandaMazeIcon() : NodeEventIcon(&PandaMazeLayer::getSecondsLeft, -1) {}

NodePandaMazeIcon* NodePandaMazeIcon::create()
{
    return eng::makeObject<NodePandaMazeIcon>();
}

bool NodePandaMazeIcon::init()
{
    if (!NodeEventIcon::init())
        return false;
    badgeText_ = addBadge(badge_);
    updateView();
    return true;
}

void NodePandaMazeIcon::updateView()
{
    NodeEventIcon::updateView();
    if (!badge_)
        return;
    const bool pays = PandaMazeLayer::hasEnoughTickets();
    badge_->setVisible(pays);
    if (pays)
        badgeText_->setText(std::to_string(PandaMazeLayer::getTicketProgress().plays));
}

void NodePandaMazeIcon::openEvent()
{
    openOnMainScene(PandaMazeLayer::kNameEntry, [] { return static_cast<eng::Node*>(PandaMazeLayer::create()); });
}
