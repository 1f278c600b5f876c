#pragma once
// A woman patrolling her stretch once the trigger wakes her; when stomped she falls off upside down.

#include "src/runner/NodeRunWalker.h"

class NodeRunWoman : public NodeRunWalker
{
public:
    static constexpr float kWalkSpeed = 60;
    NodeRunWoman() : NodeRunWalker(kWalkSpeed, 1) {}
    static NodeRunWoman* create();
    const char* typeName() const override { return "NodeRunWoman"; }
    void setNodes(eng::Node* node, LayerRunGame* layer, int len, bool left);

protected:
    void showStomped() override {}
    void fallAway() override;
};
