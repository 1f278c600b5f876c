#pragma once
// The base of the patrolling enemies (snake, woman, dinosaur): once the trigger wakes it, an
// enemy walks back and forth between -L and +L around its start, turning at barrels and boxes,
// and loses its body when stomped. The kinds differ in their pictures, speed and facing.

#include "src/runner/NodeRunObject.h"
namespace eng
{
class Skeleton;
}

class NodeRunWalker : public NodeRunObject
{
public:
    void activate() override { active_ = true; }
    /// Reverses the direction (it walked into a barrel or box); the distance walked stays.
    void turn() override { reverse(); }
    void onStomped() override;
    void update(float dt) override;

    int direction() const { return direction_; }
    float distance() const { return distance_; }
    int patrolLength() const { return patrol_; }
    bool isActive() const { return active_; }

protected:
    /// speed in points per second; facing +1 when the kind's picture looks the way it walks
    /// (its node's x-scale follows the direction), -1 when it looks the other way.
    NodeRunWalker(float speed, float facing) : speed_(speed), facing_(facing) {}
    /// Sets the layout node's x-scale for the direction.
    void face() { layoutNode_->setScaleX(facing_ * float(direction_)); }
    /// Shows the stomp at once; the default plays "lose" looping.
    virtual void showStomped();
    /// Called when the stomped enemy's body is gone, 0.01 s after the stomp.
    virtual void fallAway() {}

    eng::Skeleton* skeleton_ = nullptr;
    int direction_ = 1;
    float distance_ = 0;
    int patrol_ = 300;
    bool active_ = false;

private:
    void reverse();

    float speed_;
    float facing_;
};
