#include "src/home/NodePandaHomeIcon.h"

#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/home/LayerPandaHome.h"

#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

#include <string>

NodePandaHomeIcon::NodePandaHomeIcon() : NodeEventIcon(&LayerPandaHome::getSecondsLeft, -1) {}

NodePandaHomeIcon* NodePandaHomeIcon::create()
{
    return eng::makeObject<NodePandaHomeIcon>();
}

bool NodePandaHomeIcon::init()
{
    if (!NodeEventIcon::init())
        return false;
    layout_ = addThemedLayout(kLayoutEntry, "PandaHomeIconRoot", badge_, badgeText_);
    timeline_ = layout_->runTimeline();
    timeline_->play(0, 110, true);
    countdown_ = label();
    updateView();
    return true;
}

void NodePandaHomeIcon::updateView()
{
    const int left = LayerPandaHome::getSecondsLeft();
    setVisible(left >= 0);
    if (!countdown_ || left < 0)
        return;
    LangText::setLangString(countdown_, formatTime(left));
    const bool pays = LayerPandaHome::hasEnoughTickets();
    if (badge_)
        badge_->setVisible(pays);
    if (pays && badgeText_)
        badgeText_->setText(std::to_string(LayerPandaHome::getOpenCapacity().opens));
}

void NodePandaHomeIcon::openEvent()
{
    openOnMainScene(LayerPandaHome::kNameEntry, [] { return static_cast<eng::Node*>(LayerPandaHome::create()); });
}
