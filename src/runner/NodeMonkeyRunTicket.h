#pragma once
// The monkey run event's ticket counter in the level HUD: shown while the event ends within
// 172,800 s, counting the tickets won in the running level.

#include "src/core/NodeLevelTicket.h"

class NodeMonkeyRunTicket : public NodeLevelTicket
{
public:
    /// Tickets won in the running level; the HUD sets it to 0 when a level starts or restarts.
    static inline int count = 0;
    static constexpr int kWindow = 172800;

    static NodeMonkeyRunTicket* create();
    NodeMonkeyRunTicket()
        : NodeLevelTicket(&count, EActivitiesType::MonkeyRun, kWindow, "device/tickets/monkey_run.png")
    {
    }
    const char* typeName() const override { return "NodeMonkeyRunTicket"; }

protected:
    /// 1.5 s for each 1280 points across the screen, however far up or down it goes.
    float flightSeconds(eng::Vec2 start, eng::Vec2 end) const override;
};
