#pragma once
// The decorate-home event's ticket counter in the level HUD: shown while the event ends within
// 432,000 s, counting the tickets won in the running level. Its holder brings the label, the
// timeline (entry 5589) that bounces as each ticket lands, and the flying ticket (layout 5588).

#include "src/core/NodeLevelTicket.h"

class NodeDecorateHomeTicket : public NodeLevelTicket
{
public:
    /// Tickets won in the running level; the HUD sets it to 0 when a level starts or restarts.
    static inline int count = 0;
    /// Set once the level-won panel banked this level's tickets; cleared with the count.
    static inline bool credited = false;
    static constexpr int kWindow = 432000;

    static NodeDecorateHomeTicket* create();
    NodeDecorateHomeTicket() : NodeLevelTicket(&count, EActivitiesType::DecorateHome, kWindow, HolderArt{5589, 5588}) {}
    const char* typeName() const override { return "NodeDecorateHomeTicket"; }
};
