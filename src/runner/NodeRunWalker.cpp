/*
 * Moves an awake enemy each frame and turns it at its patrol limit; a stomp stops it first and
 * removes the body later.
 */
#include "src/runner/NodeRunWalker.h"

#include "engine/physics/Body.h"
#include "engine/scene/Skeleton.h"

#include <cmath>

void NodeRunWalker::reverse()
{
    direction_ = -direction_;
    face();
}

void NodeRunWalker::update(float dt)
{
    if (!active_)
        return;
    const float step = dt * speed_ * float(direction_);
    layoutNode_->setPositionX(layoutNode_->positionX() + step);
    // The sum is signed, so a patrol of 300 allows about 300 points to either side.
    distance_ += step;
    if (std::fabs(distance_) > float(patrol_))
        reverse();
}

void NodeRunWalker::showStomped()
{
    skeleton_->setAnimation(0, "lose", true);
}

void NodeRunWalker::onStomped()
{
    active_ = false;
    showStomped();
    after(0.01f,
          [this]
          {
              if (eng::Body* body = layoutNode_->body())
                  body->removeFromWorld();
              fallAway();
          });
}
