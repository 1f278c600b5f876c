#pragma once
// A box: stood on from above, blasted by a side hit; walking enemies turn at it.

#include "src/runner/NodeRunObject.h"
namespace eng
{
class Skeleton;
}

class NodeRunBox : public NodeRunObject
{
public:
    static NodeRunBox* create();
    const char* typeName() const override { return "NodeRunBox"; }
    void setNodes(eng::Node* node, LayerRunGame* layer);
    void onMonkeyTouch() override;
    using NodeRunObject::onMonkeyTouch;
    eng::Skeleton* skeleton() const { return skeleton_; }

private:
    eng::Skeleton* skeleton_ = nullptr;
    bool blasted_ = false;
};
