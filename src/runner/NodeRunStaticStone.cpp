#include "src/runner/NodeRunStaticStone.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"

NodeRunStaticStone* NodeRunStaticStone::create()
{
    return eng::makeObject<NodeRunStaticStone>();
}

void NodeRunStaticStone::setNodes(eng::Node* node, LayerRunGame* layer)
{
    store(node, layer);
    attach(run_names::name(run_names::kStaticStone));
    node->setTag(run_tags::kStaticStone);
    const eng::Size size = placeholderSize();
    // Dynamic: it falls onto the ground (which it is not reported against) and rests there.
    giveRunBox(node, {float(int(size.width) / 2), size.height}, {},
               {eng::BodyKind::Dynamic, run_bits::kEnemy, 1, 3, true}, "static stone");
}
