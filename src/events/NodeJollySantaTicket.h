#pragma once
// The Jolly Santa event's ticket counter in the level HUD: shown while the event ends within
// 259,200 s, counting the tickets won in the running level. Its label sits under the widget's
// child 146, and the widget's timeline (entry 145) bounces as each ticket lands.

#include "src/core/NodeLevelTicket.h"

#include "engine/base/RefCounted.h"

namespace eng::ui
{
class Timeline;
}

class NodeJollySantaTicket : public NodeLevelTicket
{
public:
    /// Tickets won in the running level; the HUD sets it to 0 when a level starts or restarts.
    static inline int count = 0;
    static constexpr int kWindow = 259200;

    static NodeJollySantaTicket* create();
    NodeJollySantaTicket()
        : NodeLevelTicket(&count, EActivitiesType::JollySanta, kWindow, "device/tickets/jolly_santa.png")
    {
    }
    const char* typeName() const override { return "NodeJollySantaTicket"; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }

protected:
    void bound(eng::Node* placeholder) override;
    void landed() override;

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
};
