/*
 * Gives the stump's layout node its name, its tag and a static body sized from its placeholder.
 */
#include "src/runner/NodeRunTreeStump.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"

NodeRunTreeStump* NodeRunTreeStump::create()
{
    return eng::makeObject<NodeRunTreeStump>();
}

void NodeRunTreeStump::setNodes(eng::Node* node, LayerRunGame* layer)
{
    store(node, layer);
    attach(run_names::name(run_names::kTreeStump));
    node->setTag(run_tags::kTreeStump);
    const eng::Size size = placeholderSize();
    // The box is half the placeholder's width in whole points: 75 wide gives 37.
    giveRunBox(node, {float(int(size.width) / 2), size.height}, {},
               {eng::BodyKind::Static, run_bits::kProp, 1, 1, true}, "tree stump");
}
