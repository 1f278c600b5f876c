#pragma once
// The panda home event's ticket counter in the level HUD: shown while the event ends within
// 604,800 s, counting the tickets won in the running level; each ticket flies from its card into
// the counter's holder, whose timeline plays as it lands.

#include "src/core/NodeLevelTicket.h"

class NodePandaHomeTicket : public NodeLevelTicket
{
public:
    /// Tickets won in the running level; the HUD sets it to 0 when a level starts or restarts.
    static inline int count = 0;
    /// The level-won panel has added this level's tickets to the event; cleared with count.
    static inline bool credited = false;
    static constexpr int kWindow = 604800;

    static NodePandaHomeTicket* create();
    NodePandaHomeTicket() : NodeLevelTicket(&count, EActivitiesType::PandaHome, kWindow, HolderArt{1251, 1250}) {}
    const char* typeName() const override { return "NodePandaHomeTicket"; }
};
