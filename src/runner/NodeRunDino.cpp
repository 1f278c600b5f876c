/*
 * Dresses a layout node as a walking dinosaur: the placeholder only supplies the body size and is
 * hidden behind a mirrored skeleton. The body is dynamic, and the patrol length and first
 * direction go to the walker base, whose updates start last.
 */
#include "src/runner/NodeRunDino.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "engine/scene/Skeleton.h"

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
    // The body is raised by half its height, halved as an integer: a height of 101 gives 50.
    giveRunBox(node, size, {0, float(int(size.height) / 2)},
               {eng::BodyKind::Dynamic, run_bits::kEnemy, 15, 15, false, kWalkerMaterial}, "dinosaur");
    // A length of 0 stands for the default stretch of 300.
    patrol_ = len == 0 ? 300 : len;
    if (left)
    {
        direction_ = -1;
        face();
    }
    scheduleUpdate();
}
