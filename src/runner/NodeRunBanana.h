#pragma once
// A single banana: a static pick-up the dispatch collects and removes.

#include "src/runner/NodeRunObject.h"

class NodeRunBanana : public NodeRunObject
{
public:
    static NodeRunBanana* create();
    const char* typeName() const override { return "NodeRunBanana"; }
    static constexpr const char* kName = "NodeBanana";
    void setNodes(eng::Node* node, LayerRunGame* layer);
};
