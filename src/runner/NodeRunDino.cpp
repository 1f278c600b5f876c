#include "src/runner/NodeRunDino.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Skeleton.h"

#include <cmath>

NodeRunDino* NodeRunDino::create()
{
    return eng::makeObject<NodeRunDino>();
}

void NodeRunDino::setNodes(eng::Node* node, LayerRunGame* layer, int len, bool left)
{
    store(node, layer);
    runTimeline(run_names::kDinoTimeline, 0, 120, true);
    attach(run_names::name(run_names::kDino));
    node->setTag(run_tags::kDino);
    const eng::Size size = placeholderSize();
    if (eng::Node* holder = placeholder())
        holder->setVisible(false);
    skeleton_ = eng::Skeleton::create("ear_firmware/ear_broke/dinosaur.skel", "ear_firmware/ear_broke/dinosaur.atlas");
    skeleton_->setScaleX(-1);
    skeleton_->setAnimation(0, "walk", true);
    node->addChild(skeleton_);
    giveRunBox(node, size, {0, float(int(size.height) / 2)},
               {eng::BodyKind::Dynamic, run_bits::kEnemy, 15, 15, false, kWalkerMaterial}, "dinosaur");
    patrol_ = len == 0 ? 300 : len;
    if (left)
    {
        direction_ = -1;
        node->setScaleX(1);
    }
    scheduleUpdate();
}

// Faces the old direction (its skeleton is mirrored).
void NodeRunDino::reverse()
{
    direction_ = -direction_;
    layoutNode_->setScaleX(float(-direction_));
}

void NodeRunDino::turn()
{
    reverse();
}

void NodeRunDino::update(float dt)
{
    if (!active_)
        return;
    const float step = dt * kWalkSpeed * float(direction_);
    layoutNode_->setPositionX(layoutNode_->positionX() + step);
    distance_ += step;
    if (std::fabs(distance_) > float(patrol_))
        reverse();
}

void NodeRunDino::onStomped()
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
