#pragma once
// A shield pick-up. The power-up itself is the dispatch's to give.

#include "src/runner/NodeRunObject.h"

class NodeRunShield : public NodeRunObject
{
public:
    static NodeRunShield* create();
    const char* typeName() const override { return "NodeRunShield"; }
    void setNodes(eng::Node* node, LayerRunGame* layer);
    /// Fades and grows for 0.1 s, then goes with its layout node.
    void onMonkeyTouch(NodeRunMonkey* monkey) override;
    using NodeRunObject::onMonkeyTouch;

private:
    bool taken_ = false;
};
