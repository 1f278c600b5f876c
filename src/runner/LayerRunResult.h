#pragma once
// The level result shown over the finished run: marks the event level finished.

#include "engine/scene/Node.h"

class LayerRunResult : public eng::Node
{
public:
    static LayerRunResult* create();
    bool init() override;
    const char* typeName() const override { return "LayerRunResult"; }
};
