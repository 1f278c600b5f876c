#include "src/events/NodeEggSmashIcon.h"

#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/events/LayerEggSmash.h"

#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

NodeEggSmashIcon::NodeEggSmashIcon() : NodeEventIcon(&LayerEggSmash::getSecondsLeft, -1) {}

NodeEggSmashIcon* NodeEggSmashIcon::create()
{
    return eng::makeObject<NodeEggSmashIcon>();
}

bool NodeEggSmashIcon::init()
{
    if (!NodeEventIcon::init())
        return false;
    layout_ = addThemedLayout(kLayoutEntry, "EggSmashIconRoot", badge_, badgeText_);
    timeline_ = layout_->runTimeline();
    timeline_->play(0, 110, true);
    countdown_ = label();
    updateView();
    return true;
}

void NodeEggSmashIcon::updateView()
{
    const int left = LayerEggSmash::getSecondsLeft();
    setVisible(left >= 0);
    if (!countdown_ || left < 0)
        return;
    countdown_->setText(formatTime(left));
    const bool pays = LayerEggSmash::hasEnoughTickets();
    if (badge_)
        badge_->setVisible(pays);
    if (pays && badgeText_)
        badgeText_->setText(std::to_string(int(LayerEggSmash::getSmashProgress().smashes)));
}

void NodeEggSmashIcon::openEvent()
{
    openOnMainScene(LayerEggSmash::kNameEntry, [] { return static_cast<eng::Node*>(LayerEggSmash::create()); });
}
