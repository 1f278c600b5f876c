#pragma once
// The decorate-home event's ticket counter in the level HUD: shown while the event ends within
// 432,000 s, counting the tickets won in the running level.

#include "src/core/NodeLevelTicket.h"

class NodeDecorateHomeTicket : public NodeLevelTicket
{
public:
    /// Tickets won in the running level; the HUD sets it to 0 when a level starts or restarts.
    static inline int count = 0;
    static constexpr int kWindow = 432000;

    static NodeDecorateHomeTicket* create();
    NodeDecorateHomeTicket()
        : NodeLevelTicket(&count, EActivitiesType::DecorateHome, kWindow, "device/tickets/decorate_home.png")
    {
    }
    const char* typeName() const override { return "NodeDecorateHomeTicket"; }
};
