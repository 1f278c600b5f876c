#pragma once
// The panda maze's shop. Until it is built it is an empty node under its name, so the maze's ticket, shop and start
// buttons open it once.

#include "engine/scene/Node.h"

class LayerPandaMazeGoods : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerPandaMazeGhostlyGoods";

    static LayerPandaMazeGoods* create();
    const char* typeName() const override { return "LayerPandaMazeGoods"; }
};
