#pragma once
// A dinosaur patrolling its stretch once the trigger wakes it.

#include "src/runner/NodeRunObject.h"
namespace eng
{
class Skeleton;
}

class NodeRunDino : public NodeRunObject
{
public:
    static NodeRunDino* create();
    const char* typeName() const override { return "NodeRunDino"; }
    static constexpr float kWalkSpeed = 100;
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
