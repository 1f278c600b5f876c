#pragma once
// A barrel: the monkey blasts through it; walking enemies turn at it.

#include "src/runner/NodeRunObject.h"
namespace eng
{
class Skeleton;
}

class NodeRunBarrel : public NodeRunObject
{
public:
    static NodeRunBarrel* create();
    const char* typeName() const override { return "NodeRunBarrel"; }
    void setNodes(eng::Node* node, LayerRunGame* layer);
    void onMonkeyTouch() override;
    using NodeRunObject::onMonkeyTouch;
    eng::Skeleton* skeleton() const { return skeleton_; }

private:
    eng::Skeleton* skeleton_ = nullptr;
    bool blasted_ = false;
};
