/*
 * Sets up the turtle with its skeleton and static body; the first monkey touch starts a long move
 * and a ground touch ends it.
 */
#include "src/runner/NodeRunTurtle.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Skeleton.h"

NodeRunTurtle* NodeRunTurtle::create()
{
    return eng::makeObject<NodeRunTurtle>();
}

void NodeRunTurtle::setNodes(eng::Node* node, LayerRunGame* layer)
{
    store(node, layer);
    attach(run_names::name(run_names::kTurtle));
    node->setTag(run_tags::kTurtle);
    const eng::Size size = placeholderSize();
    if (eng::Node* holder = placeholder())
        holder->setVisible(false);
    eng::Skeleton* turtle =
        eng::Skeleton::create("ear_firmware/ear_hall/tortoise.skel", "ear_firmware/ear_hall/tortoise.atlas");
    turtle->setAnimation(0, "animation", true);
    node->addChild(turtle);
    giveRunBox(node, {size.width, size.height / 2}, {}, {eng::BodyKind::Static, run_bits::kTurtle, 3, 3}, "turtle");
}

void NodeRunTurtle::onMonkeyTouch(NodeRunMonkey* monkey)
{
    // Later touches are ignored, so a second move never stacks on the first.
    if (rider_)
        return;
    rider_ = monkey;
    // 28809 points in 57.33334 s is about 502 points per second.
    layoutNode_->runAction(eng::moveBy(57.33334f, {28809, 0}).get());
}

void NodeRunTurtle::onGroundTouch()
{
    layoutNode_->stopAllActions();
    // An unridden turtle keeps its body; rider_ is not cleared, so a stopped turtle cannot start
    // again.
    if (!rider_)
        return;
    after(0.01f,
          [this]
          {
              if (eng::Body* body = layoutNode_->body())
                  body->removeFromWorld();
          });
}
