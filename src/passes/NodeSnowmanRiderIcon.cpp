#include "src/passes/NodeSnowmanRiderIcon.h"

#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/passes/LayerSnowmanRiderEvent.h"

#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

NodeSnowmanRiderIcon::NodeSnowmanRiderIcon() : NodeEventIcon(&LayerSnowmanRiderEvent::getSecondsLeft, -1) {}

NodeSnowmanRiderIcon* NodeSnowmanRiderIcon::create()
{
    return eng::makeObject<NodeSnowmanRiderIcon>();
}

bool NodeSnowmanRiderIcon::init()
{
    if (!NodeEventIcon::init())
        return false;
    layout_ = addThemedLayout(kLayoutEntry, "SnowmanRiderIconRoot", badge_, badgeText_);
    timeline_ = layout_->runTimeline();
    timeline_->play(0, 110, true);
    countdown_ = label();
    updateView();
    return true;
}

void NodeSnowmanRiderIcon::updateView()
{
    const int left = LayerSnowmanRiderEvent::getSecondsLeft();
    setVisible(left >= 0);
    if (!countdown_ || left < 0)
        return;
    countdown_->setText(formatTime(left));
    const bool pays = LayerSnowmanRiderEvent::hasEnoughTickets();
    badge_->setVisible(pays);
    if (pays)
        badgeText_->setText(std::to_string(int(LayerSnowmanRiderEvent::getAffordableRides().rides)));
}

void NodeSnowmanRiderIcon::openEvent()
{
    openOnMainScene(LayerSnowmanRiderEvent::kNameEntry,
                    [] { return static_cast<eng::Node*>(LayerSnowmanRiderEvent::create()); });
}
