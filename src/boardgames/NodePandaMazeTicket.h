#pragma once
// The panda maze event's ticket counter in the level HUD: shown while the event ends within
// 777,600 s, counting the tickets won in the running level. Its widget's label sits under the
// widget's child 146, and the widget's timeline bounces as each ticket lands.

#include "src/core/NodeLevelTicket.h"

class NodePandaMazeTicket : public NodeLevelTicket
{
public:
    /// Tickets won in the running level; the HUD sets it to 0 when a level starts or restarts.
    static inline int count = 0;
    static constexpr int kWindow = 777600;

    static NodePandaMazeTicket* create();
    NodePandaMazeTicket()
        : NodeLevelTicket(&count, EActivitiesType::PandaMaze, kWindow, "device/tickets/panda_maze.png", 2191)
    {
    }
    const char* typeName() const override { return "NodePandaMazeTicket"; }
};
