#pragma once
// The magic pair event's ticket counter in the level HUD: shown while the event ends within
// 172,800 s, counting the tickets won in the running level. A won ticket flies with its trail to
// the counter, which plays its landing frames before the label follows.

#include "src/core/NodeLevelTicket.h"

class NodeMagicPairTicket : public NodeLevelTicket
{
public:
    /// Tickets won in the running level; the HUD sets it to 0 when a level starts or restarts.
    static inline int count = 0;
    static constexpr int kWindow = 172800;
    /// String-table entries of the counter's timeline and of the flying ticket's layout.
    static constexpr int kTimelineEntry = 5940;
    static constexpr int kFlyingTicketEntry = 5941;

    static NodeMagicPairTicket* create();
    NodeMagicPairTicket()
        : NodeLevelTicket(&count, EActivitiesType::MagicPair, kWindow, HolderArt{kTimelineEntry, kFlyingTicketEntry})
    {
    }
    const char* typeName() const override { return "NodeMagicPairTicket"; }
};
