/*
 * Dresses a layout node as a patrolling snake: the placeholder is hidden, a walking skeleton takes
 * its place and the node gets a dynamic body.
 */
#include "src/runner/NodeRunSnake.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "engine/scene/Skeleton.h"

NodeRunSnake* NodeRunSnake::create()
{
    return eng::makeObject<NodeRunSnake>();
}

void NodeRunSnake::setNodes(eng::Node* node, LayerRunGame* layer, int len, bool left)
{
    store(node, layer);
    // A length of 0 stands for the default: 0 gives 300, while 120 stays 120.
    patrol_ = len == 0 ? 300 : len;
    direction_ = left ? -1 : 1;
    face();
    runTimeline(run_names::kSnakeTimeline, 0, 120, true);
    const eng::Size size = placeholderSize();
    if (eng::Node* holder = placeholder())
        holder->setVisible(false);
    skeleton_ = eng::Skeleton::create("ear_firmware/ear_right/snake.skel", "ear_firmware/ear_right/snake.atlas");
    skeleton_->setAnimation(0, "walk", true);
    node->addChild(skeleton_);
    attach(run_names::name(run_names::kSnake));
    node->setTag(run_tags::kSnake);
    // Half the height is cut to a whole number: 75 gives an offset of 37.
    giveRunBox(node, size, {0, float(int(size.height) / 2)},
               {eng::BodyKind::Dynamic, run_bits::kEnemy, 15, 15, false, kWalkerMaterial}, "snake");
    scheduleUpdate();
}
