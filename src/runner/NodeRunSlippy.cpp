/*
 * Gives the node a tag and a ground box whose width follows a; the object itself goes under the
 * layer when there is one.
 */
#include "src/runner/NodeRunSlippy.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"

NodeRunSlippy* NodeRunSlippy::create()
{
    return eng::makeObject<NodeRunSlippy>();
}

void NodeRunSlippy::setNodes(eng::Node* node, LayerRunGame* layer, int a)
{
    store(node, layer);
    node->setTag(run_tags::kSlippy);
    if (layer)
        layer->addChild(this, 0, run_names::name(run_names::kSlippy));
    // a = 3 gives 602, centred at 301 + 8 = 309.
    const int width = 130 * a + 212;
    giveRunBox(node, {float(width), 43}, {float(width / 2 + 8), -21.5f},
               {eng::BodyKind::Static, run_bits::kGround, 17, 17}, "peel");
}
