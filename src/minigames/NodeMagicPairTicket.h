#pragma once
// The magic pair event's ticket counter in the level HUD: shown while the event ends within
// 172,800 s, counting the tickets won in the running level.

#include "src/core/NodeLevelTicket.h"

class NodeMagicPairTicket : public NodeLevelTicket
{
public:
    /// Tickets won in the running level; the HUD sets it to 0 when a level starts or restarts.
    static inline int count = 0;
    static constexpr int kWindow = 172800;

    static NodeMagicPairTicket* create();
    NodeMagicPairTicket()
        : NodeLevelTicket(&count, EActivitiesType::MagicPair, kWindow, "device/tickets/magic_pair.png")
    {
    }
    const char* typeName() const override { return "NodeMagicPairTicket"; }
};
