#include "src/boardgames/NodeDreamDashIcon.h"

#include "src/boardgames/DreamDashLayer.h"
#include "src/cardgame/SceneMain.h"
#include "src/core/StringTable.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

NodeDreamDashIcon::NodeDreamDashIcon() : NodeEventIcon(&DreamDashLayer::getSecondsLeft, 1) {}

NodeDreamDashIcon* NodeDreamDashIcon::create()
{
    return eng::makeObject<NodeDreamDashIcon>();
}

bool NodeDreamDashIcon::init()
{
    if (!NodeEventIcon::init())
        return false;
    badgeText_ = addBadge(badge_);
    updateView();
    return true;
}

void NodeDreamDashIcon::updateView()
{
    NodeEventIcon::updateView();
    if (!badge_)
        return;
    const int dice = DreamDashLayer::getDiceCount() + 3 * (std::max(DreamDashLayer::getTickets(), 0) / 12);
    badge_->setVisible(dice > 0);
    badgeText_->setText(std::to_string(dice));
}

void NodeDreamDashIcon::openEvent()
{
    SceneMain::showStartPopup(eng::KeyValueStore::shared().getBool("showDreamDashLevelGuide", false) ? 1 : 2);
}
