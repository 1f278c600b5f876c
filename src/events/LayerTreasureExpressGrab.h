#pragma once
// Purchase-complete popup of the treasure express sale (products 32, 33).

#include "engine/scene/Node.h"

class LayerTreasureExpressGrab : public eng::Node
{
public:
    static LayerTreasureExpressGrab* create();
    const char* typeName() const override { return "LayerTreasureExpressGrab"; }
};
