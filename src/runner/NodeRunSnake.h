#pragma once
// A snake patrolling its stretch once the trigger wakes it.

#include "src/runner/NodeRunObject.h"
namespace eng
{
class Skeleton;
}

class NodeRunSnake : public NodeRunObject
{
public:
    static NodeRunSnake* create();
    const char* typeName() const override { return "NodeRunSnake"; }
    static constexpr float kWalkSpeed = 100;
    void setNodes(eng::Node* node, LayerRunGame* layer, int len, bool left);
    void activate() override { active_ = true; }
    void turn() override;
    void onStomped() override;
    void update(float dt) override;
    int direction() const { return direction_; }
    int patrolLength() const { return patrol_; }

private:
    eng::Skeleton* skeleton_ = nullptr;
    int direction_ = 1;
    float distance_ = 0;
    int patrol_ = 300;
    bool active_ = false;
};
