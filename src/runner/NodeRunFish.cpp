/*
 * Sets up a fish with a static circle body raised 50 points, and makes it leap when activated. The
 * leap moves the layout node, which also carries the skeleton, so the two travel together.
 */
#include "src/runner/NodeRunFish.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "src/core/GameEffects.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Skeleton.h"

NodeRunFish* NodeRunFish::create()
{
    return eng::makeObject<NodeRunFish>();
}

void NodeRunFish::setNodes(eng::Node* node, LayerRunGame* layer)
{
    store(node, layer);
    runTimeline(run_names::kFishTimeline, 0, 120, true);
    attach(run_names::name(run_names::kFish));
    node->setTag(run_tags::kFish);
    // Read before the placeholder is removed, because its width gives the circle's radius.
    const eng::Size size = placeholderSize();
    if (eng::Node* holder = placeholder())
        holder->removeFromParent();
    eng::Skeleton* fish = eng::Skeleton::create("ear_firmware/ear_must/fish.skel", "ear_firmware/ear_must/fish.atlas");
    fish->setAnimation(0, "animation", true);
    node->addChild(fish);
    giveRunCircle(node, size.width / 2, {0, 50}, {eng::BodyKind::Static, run_bits::kEnemy, 11, 11, true}, "fish");
}

void NodeRunFish::activate()
{
    // After 0.59 s the first sound plays and the leap begins. The two turns last 0.6 + 0.56666666
    // s, as long as the jump, and leave the fish at -40 degrees; the second sound marks the
    // landing.
    layoutNode_->runAction(
        eng::sequence({eng::delay(0.59f), eng::callFunc([] { playSound("twostoryOnto_adv_rollerskating"); }),
                       eng::together({eng::jumpBy(1.1666666f, {0, -100}, 460, 1),
                                      eng::sequence({eng::rotateBy(0.6f, 30), eng::rotateBy(0.56666666f, -70)})}),
                       eng::callFunc([] { playSound("twostoryOnto_eac_comparative"); })})
            .get());
}
