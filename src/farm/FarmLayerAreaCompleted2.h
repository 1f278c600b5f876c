#pragma once
// The short banner after a farm area's replay; it leaves by itself after a second.

#include "engine/scene/Node.h"

class FarmLayerAreaCompleted2 : public eng::Node
{
public:
    static FarmLayerAreaCompleted2* create();
    bool init() override;
    const char* typeName() const override { return "FarmLayerAreaCompleted2"; }
};
