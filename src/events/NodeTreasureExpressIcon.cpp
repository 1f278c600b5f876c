/*
 * Builds the treasure express icon and refreshes it from the sale layer's static seconds and
 * tickets. The layout's timeline is held on frame 0, so the icon does not animate by itself.
 * openEvent hands the layer's name entry and a factory to the base class.
 */
#include "src/events/NodeTreasureExpressIcon.h"

#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/events/LayerTreasureExpressSale.h"

#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

NodeTreasureExpressIcon::NodeTreasureExpressIcon() : NodeEventIcon(&LayerTreasureExpressSale::getSecondsLeft, -1) {}

NodeTreasureExpressIcon* NodeTreasureExpressIcon::create()
{
    return eng::makeObject<NodeTreasureExpressIcon>();
}

bool NodeTreasureExpressIcon::init()
{
    if (!NodeEventIcon::init())
        return false;
    layout_ = addThemedLayout(kLayoutEntry, "TreasureExpressIconRoot", badge_, badgeText_);
    layout_->runTimeline()->gotoFrameAndPause(0);
    countdown_ = label();
    updateView();
    return true;
}

void NodeTreasureExpressIcon::updateView()
{
    const int left = LayerTreasureExpressSale::getSecondsLeft();
    setVisible(left >= 0);
    // countdown_ stays null when the base has no label, and then the badge is not updated either.
    if (!countdown_ || left < 0)
        return;
    countdown_->setText(formatTime(left));
    const int tickets = LayerTreasureExpressSale::ticket();
    badge_->setVisible(tickets >= LayerTreasureExpressSale::kSpinCost);
    // Integer division drops the rest: at a cost of 10, 27 tickets show 2, and 9 would show 0 but
    // the badge is hidden.
    badgeText_->setText(std::to_string(tickets / LayerTreasureExpressSale::kSpinCost));
}

void NodeTreasureExpressIcon::openEvent()
{
    openOnMainScene(LayerTreasureExpressSale::kNameEntry,
                    [] { return static_cast<eng::Node*>(LayerTreasureExpressSale::create()); });
}
