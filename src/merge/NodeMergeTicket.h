#pragma once
// The merge board event's ticket counter in the level HUD: shown while the merge event has time
// left on its own clock, counting the merge tickets won in the running level.

#include "src/core/NodeLevelTicket.h"

class NodeMergeTicket : public NodeLevelTicket
{
public:
    /// Merge tickets won in the running level; the HUD sets it to 0 when a level starts or restarts.
    static inline int count = 0;

    static NodeMergeTicket* create();
    NodeMergeTicket() : NodeLevelTicket(&count, EActivitiesType::StarTournament, 0, "device/tickets/merge.png") {}
    const char* typeName() const override { return "NodeMergeTicket"; }
    bool countsTicketsNow() const override;
};
