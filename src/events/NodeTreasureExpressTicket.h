#pragma once
// The treasure express sale event's ticket counter in the level HUD: shown while the event ends within
// 86,400 s, counting the tickets won in the running level.

#include "src/core/NodeLevelTicket.h"

#include "engine/base/RefCounted.h"

namespace eng::ui
{
class Timeline;
}

class NodeTreasureExpressTicket : public NodeLevelTicket
{
public:
    /// Tickets won in the running level; the HUD sets it to 0 when a level starts or restarts.
    static inline int count = 0;
    static constexpr int kWindow = 86400;

    static NodeTreasureExpressTicket* create();
    NodeTreasureExpressTicket()
        : NodeLevelTicket(&count, EActivitiesType::TreasureExpress, kWindow, "device/tickets/treasure_express.png")
    {
    }
    const char* typeName() const override { return "NodeTreasureExpressTicket"; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }

protected:
    /// The label is the "Text" of the HUD node's child 146; the node's timeline (entry 860)
    /// rests at frame 0 and bounces as each ticket lands.
    void bound(eng::Node* placeholder) override;
    void landed() override;

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
};
