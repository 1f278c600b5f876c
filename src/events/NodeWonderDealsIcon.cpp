/*
 * Builds the wonder deals icon from the shared sale layout, adds a looping skeleton light and
 * shows the countdown through the shared helper. A tap goes through openEvent, which passes the
 * sale's name entry and a factory to the base class.
 */
#include "src/events/NodeWonderDealsIcon.h"

#include "src/core/MapScene.h"
#include "src/core/StringTable.h"
#include "src/events/LayerWonderDeals.h"
#include "src/events/NodeTreasureWheelIcon.h"

#include "engine/scene/Skeleton.h"
#include "engine/scene/Stage.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"

#include <string>

NodeWonderDealsIcon::NodeWonderDealsIcon() : NodeEventIcon(&LayerWonderDeals::getSecondsLeft, 17) {}

NodeWonderDealsIcon* NodeWonderDealsIcon::create()
{
    return eng::makeObject<NodeWonderDealsIcon>();
}

bool NodeWonderDealsIcon::init()
{
    if (!NodeEventIcon::init())
        return false;
    eng::ui::LayoutRoot* layout = NodeTreasureWheelIcon::addSaleIconLayout(this, kLayoutEntry, "WonderDealsIconRoot");
    layout->runTimeline()->play(0, 90, true);
    eng::Skeleton* light = eng::Skeleton::create("ear_rule/ear_or/wonder_deals_light.skel",
                                                 "ear_rule/ear_or/wonder_deals_light.atlas", 1.0f);
    light->setAnimation(0, "animation", true);
    // The light hangs under a node of the layout, so it moves and hides together with the icon; a
    // layout without that entry would break this step.
    eng::ui::child<eng::Node>(layout, getTableString(6163))->addChild(light);
    updateView();
    return true;
}

void NodeWonderDealsIcon::updateView()
{
    // The helper hides the whole icon below 1 second, so the light needs no handling of its own.
    NodeTreasureWheelIcon::showCountdown(this, LayerWonderDeals::getSecondsLeft());
}

void NodeWonderDealsIcon::openEvent()
{
    openOnMainScene(LayerWonderDeals::kNameEntry, [] { return static_cast<eng::Node*>(LayerWonderDeals::create()); });
}
