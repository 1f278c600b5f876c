#pragma once
// The treasure express sale event's ticket counter in the level HUD: shown while the event ends
// within 86,400 s, counting the tickets won in the running level. Its holder brings the label, the
// timeline (entry 860) that bounces as each ticket lands, and the flying ticket (layout 859).

#include "src/core/NodeLevelTicket.h"

class NodeTreasureExpressTicket : public NodeLevelTicket
{
public:
    /// Tickets won in the running level; the HUD sets it to 0 when a level starts or restarts.
    static inline int count = 0;
    static constexpr int kWindow = 86400;

    static NodeTreasureExpressTicket* create();
    NodeTreasureExpressTicket()
        : NodeLevelTicket(&count, EActivitiesType::TreasureExpress, kWindow, HolderArt{860, 859})
    {
    }
    const char* typeName() const override { return "NodeTreasureExpressTicket"; }
};
