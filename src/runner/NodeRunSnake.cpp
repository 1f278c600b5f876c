#include "src/runner/NodeRunSnake.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Skeleton.h"

#include <cmath>

NodeRunSnake* NodeRunSnake::create()
{
    return eng::makeObject<NodeRunSnake>();
}

void NodeRunSnake::setNodes(eng::Node* node, LayerRunGame* layer, int len, bool left)
{
    store(node, layer);
    patrol_ = len == 0 ? 300 : len;
    direction_ = left ? -1 : 1;
    node->setScaleX(float(-direction_));
    runTimeline(run_names::kSnakeTimeline, 0, 120, true);
    const eng::Size size = placeholderSize();
    if (eng::Node* holder = placeholder())
        holder->setVisible(false);
    skeleton_ = eng::Skeleton::create("ear_firmware/ear_right/snake.skel", "ear_firmware/ear_right/snake.atlas");
    skeleton_->setAnimation(0, "walk", true);
    node->addChild(skeleton_);
    attach(run_names::name(run_names::kSnake));
    node->setTag(run_tags::kSnake);
    giveRunBox(node, size, {0, float(int(size.height) / 2)},
               {eng::BodyKind::Dynamic, run_bits::kEnemy, 15, 15, false, kWalkerMaterial}, "snake");
    scheduleUpdate();
}

void NodeRunSnake::update(float dt)
{
    if (!active_)
        return;
    const float step = dt * kWalkSpeed * float(direction_);
    layoutNode_->setPositionX(layoutNode_->positionX() + step);
    distance_ += step;
    if (std::fabs(distance_) > float(patrol_))
    {
        const int old = direction_;
        direction_ = -direction_;
        layoutNode_->setScaleX(float(old));
    }
}

void NodeRunSnake::turn()
{
    direction_ = -direction_;
    layoutNode_->setScaleX(float(-direction_));
}

void NodeRunSnake::onStomped()
{
    active_ = false;
    skeleton_->setAnimation(0, "lose", true);
    after(0.01f,
          [this]
          {
              if (eng::Body* body = layoutNode_->body())
                  body->removeFromWorld();
          });
}
