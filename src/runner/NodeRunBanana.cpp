/*
 * Turns a layout node into a single banana with a name, tag and static 50 by 50 box;
 * NodeRunBananaRow does this for each banana it spreads.
 */
#include "src/runner/NodeRunBanana.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"

NodeRunBanana* NodeRunBanana::create()
{
    return eng::makeObject<NodeRunBanana>();
}

void NodeRunBanana::setNodes(eng::Node* node, LayerRunGame* layer)
{
    store(node, layer);
    attach(kName);
    node->setTag(run_tags::kBanana);
    giveRunBox(node, {50, 50}, {}, {eng::BodyKind::Static, run_bits::kProp, 129, 129}, "banana");
}
