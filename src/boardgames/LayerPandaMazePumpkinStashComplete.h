#pragma once
// Purchase-complete popup of the panda maze pumpkin stash (products 70, 71).

#include "engine/scene/Node.h"

class LayerPandaMazePumpkinStashComplete : public eng::Node
{
public:
    static LayerPandaMazePumpkinStashComplete* create();
    const char* typeName() const override { return "LayerPandaMazePumpkinStashComplete"; }
};
