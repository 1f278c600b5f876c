#include "src/home/NodeDecorateHomeIcon.h"

#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/home/LayerDecorateHomeEvent.h"

#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

NodeDecorateHomeIcon::NodeDecorateHomeIcon() : NodeEventIcon(&LayerDecorateHomeEvent::getSecondsLeft, -1) {}

NodeDecorateHomeIcon* NodeDecorateHomeIcon::create()
{
    return eng::makeObject<NodeDecorateHomeIcon>();
}

bool NodeDecorateHomeIcon::init()
{
    if (!NodeEventIcon::init())
        return false;
    layout_ = addThemedLayout(kLayoutEntry, "DecorateHomeIconRoot", badge_, badgeText_);
    timeline_ = layout_->runTimeline();
    timeline_->play(0, 110, true);
    countdown_ = label();
    updateView();
    return true;
}

void NodeDecorateHomeIcon::updateView()
{
    const int left = LayerDecorateHomeEvent::getSecondsLeft();
    setVisible(left >= 0);
    if (!countdown_ || left < 0)
        return;
    countdown_->setText(formatTime(left));
    const bool pays = LayerDecorateHomeEvent::hasEnoughTickets();
    if (badge_)
        badge_->setVisible(pays);
    if (pays && badgeText_)
        badgeText_->setText(std::to_string(LayerDecorateHomeEvent::getOpenCapacity().opens));
}

void NodeDecorateHomeIcon::openEvent()
{
    openOnMainScene(LayerDecorateHomeEvent::kNameEntry,
                    [] { return static_cast<eng::Node*>(LayerDecorateHomeEvent::create()); });
}
