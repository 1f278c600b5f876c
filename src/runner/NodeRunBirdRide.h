/*
 * Declares the bird piece: setNodes creates the skeleton and must run before a touch, since
 * onMonkeyTouch uses the pointer without a check.
 */
#pragma once
// A bird the monkey catches for a ride.

#include "src/runner/NodeRunObject.h"
namespace eng
{
class Skeleton;
}

class NodeRunBirdRide : public NodeRunObject
{
public:
    static NodeRunBirdRide* create();
    const char* typeName() const override { return "NodeRunBirdRide"; }
    void setNodes(eng::Node* node, LayerRunGame* layer);
    void onMonkeyTouch(NodeRunMonkey* monkey) override;
    using NodeRunObject::onMonkeyTouch;

private:
    eng::Skeleton* skeleton_ = nullptr;
};
