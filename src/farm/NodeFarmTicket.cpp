/*
 * Adds collected farm cash to the level's count and shows it flying to the counter. The total
 * changes at once, while the label follows only when the icon has landed.
 */
#include "src/farm/NodeFarmTicket.h"

#include "src/core/GameItemStore.h"
#include "src/core/StringTable.h"
#include "src/farm/FarmMapLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"

#include <cmath>

namespace
{
constexpr int kCashIconLayout = 4196;
} // namespace

NodeFarmTicket* NodeFarmTicket::create()
{
    return eng::makeObject<NodeFarmTicket>();
}

bool NodeFarmTicket::countsTicketsNow() const
{
    return FarmMapLayer::checkFactoryTask();
}

void NodeFarmTicket::flyTicket(eng::Vec2 from, int n)
{
    if (n < 1)
        return;
    // Added before any animation, so the total is right even if the flight never finishes.
    count += n;
    eng::Node* widget = placeholder();
    // With nowhere to fly to, the label is refreshed straight away.
    if (widget == nullptr)
    {
        updateView();
        return;
    }
    // Made on the first flight and reused by later ones.
    if (!timeline_)
    {
        timeline_ = eng::ui::Timeline::create();
        widget->runAction(timeline_.get());
        timeline_->gotoFrameAndPause(0);
    }
    const eng::Vec2 start = widget->toNode(from);
    const eng::Vec2 end{0, 0};
    // Flight time grows with distance at 1280 units a second: 640 units take half a second.
    const float seconds = std::hypot(start.x - end.x, start.y - end.y) / 1280.0f;
    // Builds a new action on each call, because the particle and the icon each need their own.
    auto path = [start, end, seconds]
    {
        return eng::curveTo(seconds, GameItemStore::getFlyControlPoint(start, end),
                            GameItemStore::getFlyControlPoint(start, end), end);
    };
    eng::Particles* particle = eng::Particles::create("unique/shor_nurse.plist");
    particle->setPosition(start);
    widget->addChild(particle, 10);
    particle->runAction(eng::seq(path(), eng::removeSelf()));
    eng::ui::LayoutRoot* icon = eng::ui::LayoutLoader::load(getTableString(kCashIconLayout));
    icon->setPosition(start);
    widget->addChild(icon, 11);
    eng::Ptr<NodeFarmTicket> self(this);
    eng::Ptr<eng::ui::Timeline> tl = timeline_;
    // removeSelf comes last, since this sequence runs on the icon it removes; until then the icon
    // is only hidden.
    icon->runAction(eng::seq(path(), eng::hide(), eng::callFunc([tl] { tl->play(0, 40, false); }),
                             eng::delay(1.0f / 3.0f), eng::callFunc([self] { self->updateView(); }),
                             eng::removeSelf()));
}
