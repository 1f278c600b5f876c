/*
 * Builds the open-box icon and refreshes it from the event layer's static state: seconds left,
 * tickets and the next box's cost. init fills the badge and countdown pointers before its first
 * updateView, which reads them.
 */
#include "src/events/NodeOpenBoxIcon.h"

#include "src/core/MapScene.h"
#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/events/LayerOpenBoxEvent.h"

#include "engine/scene/Stage.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{
using B = LayerOpenBoxEvent;
}

NodeOpenBoxIcon::NodeOpenBoxIcon() : NodeEventIcon(&LayerOpenBoxEvent::getSecondsLeft, -1) {}

NodeOpenBoxIcon* NodeOpenBoxIcon::create()
{
    return eng::makeObject<NodeOpenBoxIcon>();
}

bool NodeOpenBoxIcon::init()
{
    if (!NodeEventIcon::init())
        return false;
    layout_ = addThemedLayout(kLayoutEntry, "OpenBoxIconRoot", badge_, badgeText_);
    timeline_ = layout_->runTimeline();
    timeline_->play(0, 110, true);
    countdown_ = label();
    updateView();
    return true;
}

void NodeOpenBoxIcon::updateView()
{
    const int left = B::getSecondsLeft();
    // The icon needs a full second left, while the code below goes on down to 0; a negative value
    // stops before the text is formatted.
    setVisible(left >= 1);
    if (layout_)
        layout_->setVisible(left >= 1);
    if (!countdown_)
        return;
    countdown_->setVisible(left >= 0);
    if (left < 0)
        return;
    countdown_->setText(formatTime(left));
    const bool opens = B::getTickets() >= B::getNextBoxCost();
    // The badge text is rewritten just when a box can be opened, so a hidden badge may keep an old
    // number.
    badge_->setVisible(opens);
    if (opens)
        badgeText_->setText(std::to_string(int(B::getOpenableBoxes().boxes)));
}

void NodeOpenBoxIcon::openEvent()
{
    openOnMainScene(B::kNameEntry, [] { return static_cast<eng::Node*>(B::create()); });
}
