#pragma once
// A magnet pick-up. The power-up itself is the dispatch's to give.

#include "src/runner/NodeRunObject.h"

class NodeRunMagnet : public NodeRunObject
{
public:
    static NodeRunMagnet* create();
    const char* typeName() const override { return "NodeRunMagnet"; }
    void setNodes(eng::Node* node, LayerRunGame* layer);
    /// Fades and grows for 0.1 s, then goes with its layout node.
    void onMonkeyTouch(NodeRunMonkey* monkey) override;
    using NodeRunObject::onMonkeyTouch;

private:
    bool taken_ = false;
};
