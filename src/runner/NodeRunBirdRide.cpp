/*
 * Replaces the layout's placeholder with a looping bird skeleton and gives the node a static box
 * of the placeholder's size. A touch hides the bird at once and leaves taking the node out of the
 * level to an action.
 */
#include "src/runner/NodeRunBirdRide.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "engine/scene/Skeleton.h"
#include "engine/actions/Actions.h"

NodeRunBirdRide* NodeRunBirdRide::create()
{
    return eng::makeObject<NodeRunBirdRide>();
}

void NodeRunBirdRide::setNodes(eng::Node* node, LayerRunGame* layer)
{
    store(node, layer);
    attach(run_names::name(run_names::kBirdRide));
    node->setTag(run_tags::kBirdRide);
    const eng::Size size = placeholderSize();
    if (eng::Node* holder = placeholder())
        holder->setVisible(false);
    skeleton_ = eng::Skeleton::create("ear_firmware/ear_creation/bird.skel", "ear_firmware/ear_creation/bird.atlas");
    skeleton_->setAnimation(0, "birdfly", true);
    node->addChild(skeleton_);
    giveRunBox(node, size, {}, {eng::BodyKind::Static, run_bits::kProp, 1, 1}, "bird ride");
}

void NodeRunBirdRide::onMonkeyTouch(NodeRunMonkey*)
{
    skeleton_->setVisible(false);
    // The lambda captures the node pointer itself, so the removal does not read this piece's
    // members.
    eng::Node* node = layoutNode_;
    runAction(eng::callFunc([node] { node->removeFromParent(); }).get());
}
