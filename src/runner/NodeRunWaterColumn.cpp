/*
 * Replaces the contents of a layout node with a looping skeleton and gives the node a static body.
 */
#include "src/runner/NodeRunWaterColumn.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "engine/scene/Skeleton.h"

NodeRunWaterColumn* NodeRunWaterColumn::create()
{
    return eng::makeObject<NodeRunWaterColumn>();
}

void NodeRunWaterColumn::setNodes(eng::Node* node, LayerRunGame* layer)
{
    store(node, layer);
    // Taken while the node still has its children; the next step removes them.
    const eng::Size size = placeholderSize();
    node->removeAllChildren();
    attach(run_names::name(run_names::kWaterColumn));
    node->setTag(run_tags::kWaterColumn);
    eng::Skeleton* column =
        eng::Skeleton::create("ear_firmware/ear_uml/water_cloumn.skel", "ear_firmware/ear_uml/water_cloumn.atlas");
    column->setAnimation(0, "animation", true);
    node->addChild(column);
    // Both masks are 1, the monkey's bit; the box is raised by 41.
    giveRunBox(node, size, {0, 41}, {eng::BodyKind::Static, run_bits::kProp, 1, 1}, "water column");
}
