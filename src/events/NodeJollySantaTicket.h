#pragma once
// The Jolly Santa event's ticket counter in the level HUD: shown while the event ends within
// 259,200 s, counting the tickets won in the running level. Its label sits under the widget's
// child 146, and the widget's timeline (entry 145) bounces as each ticket lands.

#include "src/core/NodeLevelTicket.h"

class NodeJollySantaTicket : public NodeLevelTicket
{
public:
    /// Tickets won in the running level; the HUD sets it to 0 when a level starts or restarts.
    static inline int count = 0;
    static constexpr int kWindow = 259200;

    static NodeJollySantaTicket* create();
    NodeJollySantaTicket()
        : NodeLevelTicket(&count, EActivitiesType::JollySanta, kWindow, "device/tickets/jolly_santa.png", 145)
    {
    }
    const char* typeName() const override { return "NodeJollySantaTicket"; }
};
