#pragma once
// A mushroom the monkey bounces off from above.

#include "src/runner/NodeRunObject.h"

class NodeRunMushroom : public NodeRunObject
{
public:
    static NodeRunMushroom* create();
    const char* typeName() const override { return "NodeRunMushroom"; }
    void setNodes(eng::Node* node, LayerRunGame* layer);
    /// The bounce picture: timeline frames 0 to 1 once.
    void playBounce();
};
