#pragma once
// The snowman rider event's ticket counter in the level HUD: shown while the event ends within
// 86,400 s, counting the tickets won in the running level. Its holder brings the label, the
// timeline (entry 7182) that bounces as each ticket lands, and the flying ticket (layout 7183).

#include "src/core/NodeLevelTicket.h"

class NodeSnowmanTicket : public NodeLevelTicket
{
public:
    /// Tickets won in the running level; the HUD sets it to 0 when a level starts or restarts.
    static inline int count = 0;
    static constexpr int kWindow = 86400;

    static NodeSnowmanTicket* create();
    NodeSnowmanTicket() : NodeLevelTicket(&count, EActivitiesType::SnowmanRider, kWindow, HolderArt{7182, 7183}) {}
    const char* typeName() const override { return "NodeSnowmanTicket"; }
};
