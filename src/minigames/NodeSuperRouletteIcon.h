#pragma once
// The super roulette's map icon: its time left and the spins its tickets buy; a tap opens the wheel.

#include "src/minigames/NodeWheelIcon.h"

class NodeSuperRouletteIcon : public NodeWheelIcon
{
public:
    NodeSuperRouletteIcon();
    static NodeSuperRouletteIcon* create();
    const char* typeName() const override { return "NodeSuperRouletteIcon"; }
};
