#pragma once
// The panda maze's pumpkin-opening layer. Until it is built it is an empty node under its name, so the maze's pumpkin
// button opens it once.

#include "engine/scene/Node.h"

class LayerPandaMazePumpkin : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerPandaMazePumpkin";

    static LayerPandaMazePumpkin* create();
    const char* typeName() const override { return "LayerPandaMazePumpkin"; }
};
