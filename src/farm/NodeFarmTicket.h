#pragma once
// The farm ticket counter of the level HUD: shown while the farm's first factory task is set up,
// counting the farm items collected in the running level.

#include "src/core/NodeLevelTicket.h"

class NodeFarmTicket : public NodeLevelTicket
{
public:
    /// Farm items collected in the running level; 0 at the start of a level.
    static inline int count = 0;

    static NodeFarmTicket* create();
    NodeFarmTicket() : NodeLevelTicket(&count, EActivitiesType::StarTournament, 0, "device/tickets/farm.png") {}
    const char* typeName() const override { return "NodeFarmTicket"; }
    bool countsTicketsNow() const override;
};
