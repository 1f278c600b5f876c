#pragma once
// The panda home event's ticket counter in the level HUD: shown while the event ends within
// 604,800 s, counting the tickets won in the running level.

#include "src/core/NodeLevelTicket.h"

class NodePandaHomeTicket : public NodeLevelTicket
{
public:
    /// Tickets won in the running level; the HUD sets it to 0 when a level starts or restarts.
    static inline int count = 0;
    static constexpr int kWindow = 604800;

    static NodePandaHomeTicket* create();
    NodePandaHomeTicket()
        : NodeLevelTicket(&count, EActivitiesType::PandaHome, kWindow, "device/tickets/panda_home.png")
    {
    }
    const char* typeName() const override { return "NodePandaHomeTicket"; }
};
