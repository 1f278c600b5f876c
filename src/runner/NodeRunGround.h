#pragma once
// A stretch of ground; its top edge is its node's y.

#include "src/runner/NodeRunObject.h"

class NodeRunGround : public NodeRunObject
{
public:
    static NodeRunGround* create();
    const char* typeName() const override { return "NodeRunGround"; }
    static constexpr int kTile = 547;
    /// count tiles, or up to the absolute x end when end >= 1.
    void setNodes(eng::Node* node, LayerRunGame* layer, int count, int end);
    /// The body's width, 0 when none was built.
    float width() const { return width_; }

private:
    float width_ = 0;
};
