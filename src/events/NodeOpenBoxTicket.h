#pragma once
// The open-box event's ticket counter in the level HUD: shown while the event ends within
// 518,400 s, counting the tickets won in the running level. Its holder brings the label, the
// timeline (entry 480) that bounces as each ticket lands, and the flying ticket (layout 479).

#include "src/core/NodeLevelTicket.h"

class NodeOpenBoxTicket : public NodeLevelTicket
{
public:
    /// Tickets won in the running level; the HUD sets it to 0 when a level starts or restarts.
    static inline int count = 0;
    static constexpr int kWindow = 518400;

    static NodeOpenBoxTicket* create();
    NodeOpenBoxTicket() : NodeLevelTicket(&count, EActivitiesType::OpenBox, kWindow, HolderArt{480, 479}) {}
    const char* typeName() const override { return "NodeOpenBoxTicket"; }
};
