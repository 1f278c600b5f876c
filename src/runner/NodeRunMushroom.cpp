/*
 * Sets up a static prop with a looping timeline; store() comes first because the calls after it
 * work on the node it keeps.
 */
#include "src/runner/NodeRunMushroom.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"

NodeRunMushroom* NodeRunMushroom::create()
{
    return eng::makeObject<NodeRunMushroom>();
}

void NodeRunMushroom::setNodes(eng::Node* node, LayerRunGame* layer)
{
    store(node, layer);
    runTimeline(run_names::kMushroomTimeline, 0, 0, true);
    attach(run_names::name(run_names::kMushroom));
    node->setTag(run_tags::kMushroom);
    giveRunBox(node, {150, 50}, {0, 41}, {eng::BodyKind::Static, run_bits::kProp, 1, 1}, "mushroom");
}

// Changes only the picture; the speed comes from the monkey's bounceOnMushroom().
void NodeRunMushroom::playBounce()
{
    if (timeline_)
        timeline_->play(0, 1, false);
}
