#include "src/events/NodeOpenBoxTicket.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/StringTable.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <cmath>

NodeOpenBoxTicket* NodeOpenBoxTicket::create()
{
    return eng::makeObject<NodeOpenBoxTicket>();
}

void NodeOpenBoxTicket::bound(eng::Node* placeholder)
{
    if (!placeholder)
        return;
    setLabel(eng::ui::child<eng::ui::Text>(eng::ui::child<eng::Node>(placeholder, getTableString(146)), "Text"));
    timeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(480));
    placeholder->runAction(timeline_.get());
    timeline_->gotoFrameAndPause(0);
}

void NodeOpenBoxTicket::flyTicket(eng::Vec2 from, int n)
{
    NodeLevelTicket::flyTicket(from, n);
    eng::Node* holder = placeholder();
    if (n < 1 || !holder)
        return;
    const eng::Vec2 start = holder->toNode(from);
    const float seconds = std::hypot(start.x, start.y) / 1280.0f;
    if (eng::Particles* trail = addParticle(holder, "unique/shor_nurse.plist", {0.5f, 0.5f}, start, 1.0f))
        trail->runAction(eng::seq(eng::curveTo(seconds, GameItemStore::getFlyControlPoint(start, {0, 0}),
                                               GameItemStore::getFlyControlPoint(start, {0, 0}), {0, 0}),
                                  eng::removeSelf()));
}

void NodeOpenBoxTicket::landed()
{
    if (timeline_)
        timeline_->play(0, 40, false);
}
