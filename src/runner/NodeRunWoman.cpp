/*
 * Builds the woman's walking skeleton and body over the shared patrol code, and replaces the stomp
 * animation with a fall.
 */
#include "src/runner/NodeRunWoman.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Skeleton.h"

NodeRunWoman* NodeRunWoman::create()
{
    return eng::makeObject<NodeRunWoman>();
}

void NodeRunWoman::setNodes(eng::Node* node, LayerRunGame* layer, int len, bool left)
{
    store(node, layer);
    runTimeline(run_names::kWomanTimeline, 0, 120, true);
    const eng::Size size = placeholderSize();
    node->removeAllChildren();
    attach(run_names::name(run_names::kWoman));
    node->setTag(run_tags::kWoman);
    skeleton_ = eng::Skeleton::create("ear_firmware/ear_tea/woman.skel", "ear_firmware/ear_tea/woman.atlas", 1.2f);
    skeleton_->setAnimation(0, "walk", true);
    node->addChild(skeleton_);
    // The box is a tenth smaller than the placeholder: a height of 200 gives 180, centred 95 up.
    giveRunBox(node, {0.9f * size.width, 0.9f * size.height}, {0, float(int(size.height) / 2 - 5)},
               {eng::BodyKind::Dynamic, run_bits::kEnemy, 15, 15, false, kWalkerMaterial}, "woman");
    patrol_ = len;
    // Walking right needs no call, because direction_ already starts at 1.
    if (left)
    {
        direction_ = -1;
        face();
    }
    scheduleUpdate();
}

void NodeRunWoman::fallAway()
{
    // Runs once the body is gone; only the skeleton is flipped and moved, not the layout node.
    skeleton_->setScaleY(-1);
    skeleton_->setPositionY(141);
    skeleton_->runAction(eng::jumpBy(1, {0, -700}, 300, 1).get());
}
