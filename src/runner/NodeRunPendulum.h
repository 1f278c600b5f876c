#pragma once
// A pendulum: the monkey grabs its grip, swings with it and jumps off.

#include "src/runner/NodeRunObject.h"

class NodeRunPendulum : public NodeRunObject
{
public:
    static NodeRunPendulum* create();
    const char* typeName() const override { return "NodeRunPendulum"; }
    void setNodes(eng::Node* node, LayerRunGame* layer);
    /// Swings the monkey for 0.8 s, then lets it go.
    void onMonkeyTouch(NodeRunMonkey* monkey) override;
    using NodeRunObject::onMonkeyTouch;
    eng::Node* grip() const { return grip_; }

private:
    eng::Node* arm_ = nullptr;
    eng::Node* grip_ = nullptr;
    eng::Node* pictureA_ = nullptr;
    eng::Node* pictureB_ = nullptr;
};
