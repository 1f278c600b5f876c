#pragma once
// The egg smash event's ticket counter in the level HUD: shown while the event ends within
// 259,200 s, counting the tickets won in the running level. Its holder brings the label, the
// timeline (entry 1017) that bounces as each ticket lands, and the flying ticket (layout 1016).

#include "src/core/NodeLevelTicket.h"

class NodeEggSmashTicket : public NodeLevelTicket
{
public:
    /// Tickets won in the running level; the HUD sets it to 0 when a level starts or restarts.
    static inline int count = 0;
    static constexpr int kWindow = 259200;

    static NodeEggSmashTicket* create();
    NodeEggSmashTicket() : NodeLevelTicket(&count, EActivitiesType::EggSmash, kWindow, HolderArt{1017, 1016}) {}
    const char* typeName() const override { return "NodeEggSmashTicket"; }
};
