/*
 * Turns a layout node into a static zone as large as its content.
 */
#include "src/runner/NodeRunTrigger.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"

NodeRunTrigger* NodeRunTrigger::create()
{
    return eng::makeObject<NodeRunTrigger>();
}

void NodeRunTrigger::setNodes(eng::Node* node, LayerRunGame* layer)
{
    store(node, layer);
    attach(run_names::name(run_names::kTrigger));
    node->setTag(run_tags::kTrigger);
    // Mask 16 is run_bits::kEnemy, so the monkey's bit is not in it.
    giveRunBox(node, node->contentSize(), {}, {eng::BodyKind::Static, run_bits::kTrigger, 16, 16}, "trigger");
}
