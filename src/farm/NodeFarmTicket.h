#pragma once
// The farm cash counter of the level HUD: shown while the farm's first factory is set up,
// counting the farm cash collected in the running level.

#include "src/core/NodeLevelTicket.h"

#include "engine/ui/Timeline.h"

class NodeFarmTicket : public NodeLevelTicket
{
public:
    /// Farm cash collected in the running level; 0 at the start of a level.
    static inline int count = 0;

    static NodeFarmTicket* create();
    NodeFarmTicket() : NodeLevelTicket(&count, EActivitiesType::StarTournament, 0, "device/tickets/farm.png") {}
    const char* typeName() const override { return "NodeFarmTicket"; }
    bool countsTicketsNow() const override;
    /// n farm cash at once; a particle and a cash icon fly from `from` (world coordinates) to the
    /// counter, which plays its landing frames and then shows the new count.
    void flyTicket(eng::Vec2 from, int n) override;

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
};
