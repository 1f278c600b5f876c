#pragma once
// A row of five bananas: touched, it spreads five single bananas forward and goes.

#include "src/runner/NodeRunObject.h"

class NodeRunBananaRow : public NodeRunObject
{
public:
    static NodeRunBananaRow* create();
    const char* typeName() const override { return "NodeRunBananaRow"; }
    void setNodes(eng::Node* node, LayerRunGame* layer);
    /// Spreads five single bananas from the row's place, then removes the row.
    void onMonkeyTouch() override;
    using NodeRunObject::onMonkeyTouch;
};
