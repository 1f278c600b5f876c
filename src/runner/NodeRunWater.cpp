/*
 * Lays a row of water pictures and one static body under the node.
 */
#include "src/runner/NodeRunWater.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "engine/scene/Sprite.h"

NodeRunWater* NodeRunWater::create()
{
    return eng::makeObject<NodeRunWater>();
}

void NodeRunWater::setNodes(eng::Node* node, LayerRunGame* layer, int n)
{
    store(node, layer);
    // Counting starts at 1: n = 3 adds two tiles, at x 241.5 and 402.5.
    for (int k = 1; k < n; ++k)
    {
        eng::Sprite* tile = eng::Sprite::createWithFile("images/Game/img_water.png");
        tile->setPosition(kTile * float(k) + 80.5f, -45);
        node->addChild(tile);
    }
    node->setTag(run_tags::kWater);
    attach(run_names::name(run_names::kWater));
    // The centre uses integer division: n = 3 gives width 483 and offset 241.
    const int width = 161 * n;
    giveRunBox(node, {float(width), 45}, {float(width / 2), -45}, {eng::BodyKind::Static, run_bits::kWater, 1, 1},
               "water strip");
}
