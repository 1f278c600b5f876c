#pragma once
// A turtle the monkey rides over the water.

#include "src/runner/NodeRunObject.h"

class NodeRunTurtle : public NodeRunObject
{
public:
    static NodeRunTurtle* create();
    const char* typeName() const override { return "NodeRunTurtle"; }
    void setNodes(eng::Node* node, LayerRunGame* layer);
    /// Carries the monkey (once): moves right at about the scroll speed.
    void onMonkeyTouch(NodeRunMonkey* monkey) override;
    using NodeRunObject::onMonkeyTouch;
    /// Stops; a ridden turtle loses its body 0.01 s later.
    void onGroundTouch() override;
    NodeRunMonkey* rider() const { return rider_; }

private:
    NodeRunMonkey* rider_ = nullptr;
};
