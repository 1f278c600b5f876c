#pragma once
// The map icon of the LayerEggSmash event: its time left, hidden once the event has nothing to show; a tap opens
// the board.

#include "src/core/NodeEventIcon.h"

class NodeEggSmashIcon : public NodeEventIcon
{
public:
    NodeEggSmashIcon();
    static NodeEggSmashIcon* create();
    const char* typeName() const override { return "NodeEggSmashIcon"; }

protected:
    /// Adds the board to the map scene under its name, once.
    void openEvent() override;
};
