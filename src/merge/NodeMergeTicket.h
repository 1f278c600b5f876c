#pragma once
// The merge board event's ticket counter in the level HUD: shown while the merge event has time
// left on its own clock, counting the merge tickets won in the running level.

#include "src/core/NodeLevelTicket.h"

#include "engine/base/RefCounted.h"

namespace eng::ui
{
class Timeline;
}

class NodeMergeTicket : public NodeLevelTicket
{
public:
    /// Merge tickets won in the running level; the HUD sets it to 0 when a level starts or restarts.
    static inline int count = 0;
    /// The level-won panel has added this level's tickets to the stored ones; cleared with count.
    static inline bool credited = false;

    static NodeMergeTicket* create();
    NodeMergeTicket() : NodeLevelTicket(&count, EActivitiesType::StarTournament, 0, "device/tickets/merge.png") {}
    const char* typeName() const override { return "NodeMergeTicket"; }
    bool countsTicketsNow() const override;

protected:
    void bound(eng::Node* placeholder) override;
    void landed() override;

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
};
