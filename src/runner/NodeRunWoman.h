#pragma once
// A woman patrolling her stretch once the trigger wakes her.

#include "src/runner/NodeRunObject.h"
namespace eng
{
class Skeleton;
}

class NodeRunWoman : public NodeRunObject
{
public:
    static NodeRunWoman* create();
    const char* typeName() const override { return "NodeRunWoman"; }
    static constexpr float kWalkSpeed = 60;
    void setNodes(eng::Node* node, LayerRunGame* layer, int len, bool left);
    void activate() override { active_ = true; }
    void turn() override;
    void onStomped() override;
    void update(float dt) override;

    int direction() const { return direction_; }
    float distance() const { return distance_; }
    int patrolLength() const { return patrol_; }
    bool isActive() const { return active_; }

private:
    void reverse();

    eng::Skeleton* skeleton_ = nullptr;
    int direction_ = 1;
    float distance_ = 0;
    int patrol_ = 0;
    bool active_ = false;
};
