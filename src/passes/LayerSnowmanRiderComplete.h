#pragma once
// Purchase-complete popup of the snowman rider pass (product 60).

#include "engine/scene/Node.h"

class LayerSnowmanRiderComplete : public eng::Node
{
public:
    static LayerSnowmanRiderComplete* create();
    const char* typeName() const override { return "LayerSnowmanRiderComplete"; }
};
