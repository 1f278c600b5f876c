/*
 * Adds a looping icon animation to the shared wheel icon. The base init sets up countdown and
 * badge, and later badge changes reach onBadgeShown, which starts or stops the timeline.
 */
#include "src/minigames/NodeWishWheelIcon.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/minigames/LayerWishWheelEvent.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
using W = LayerWishWheelEvent;
eng::Node* makeWheel()
{
    return W::create();
}
} // namespace

NodeWishWheelIcon::NodeWishWheelIcon() : NodeWheelIcon(&W::getSecondsLeft, &W::ticket, W::kSpinCost, -1) {}

NodeWishWheelIcon* NodeWishWheelIcon::create()
{
    return eng::makeObject<NodeWishWheelIcon>();
}

bool NodeWishWheelIcon::init()
{
    if (!NodeWheelIcon::init())
        return false;
    timeline_ = eng::ui::LayoutLoader::loadTimeline("wish_wheel/wish_wheel_icon.csb");
    runAction(timeline_.get());
    // The base init already reported the badge, but timeline_ was still null then and the report
    // was dropped, so it is repeated here.
    onBadgeShown(badge()->isVisible());
    std::string name = LangText::getText("hit_sales.csv", 13);
    LangText::setLangString(eng::ui::child<eng::ui::Text>(this, "name"), name);
    return true;
}

void NodeWishWheelIcon::openEvent()
{
    openOnMainScene(W::kNameEntry, &makeWheel);
}

void NodeWishWheelIcon::onBadgeShown(bool shown)
{
    if (!timeline_)
        return;
    if (shown)
        timeline_->play(1, 120, true);
    else
        timeline_->gotoFrameAndPause(0);
}
