#pragma once
// A floating platform the monkey lands on from above.

#include "src/runner/NodeRunObject.h"

class NodeRunSkyGround : public NodeRunObject
{
public:
    static NodeRunSkyGround* create();
    const char* typeName() const override { return "NodeRunSkyGround"; }
    void setNodes(eng::Node* node, LayerRunGame* layer, int n);
};
