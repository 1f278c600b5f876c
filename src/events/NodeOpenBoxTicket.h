#pragma once
// The open-box event's ticket counter in the level HUD: shown while the event ends within
// 518,400 s, counting the tickets won in the running level. Its label sits under the widget's
// child 146, and the widget's timeline (entry 480) bounces as each ticket lands.

#include "src/core/NodeLevelTicket.h"

#include "engine/base/RefCounted.h"

namespace eng::ui
{
class Timeline;
}

class NodeOpenBoxTicket : public NodeLevelTicket
{
public:
    /// Tickets won in the running level; the HUD sets it to 0 when a level starts or restarts.
    static inline int count = 0;
    static constexpr int kWindow = 518400;

    static NodeOpenBoxTicket* create();
    NodeOpenBoxTicket() : NodeLevelTicket(&count, EActivitiesType::OpenBox, kWindow, "device/tickets/open_box.png") {}
    const char* typeName() const override { return "NodeOpenBoxTicket"; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }
    /// The level's tickets at once, with the particle "unique/shor_nurse.plist" along the flight.
    void flyTicket(eng::Vec2 from, int n) override;

protected:
    void bound(eng::Node* placeholder) override;
    void landed() override;

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
};
