#pragma once
// The map icon of the LayerStarTournamentEvent event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeStarTournamentIcon : public NodeEventIcon
{
public:
    NodeStarTournamentIcon();
    static NodeStarTournamentIcon* create();
    const char* typeName() const override { return "NodeStarTournamentIcon"; }
};
