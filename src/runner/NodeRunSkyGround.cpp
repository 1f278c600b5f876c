/*
 * Builds a platform whose length follows n, with extra pictures from 6 up and one box in every
 * case. The node carries tag and body, while this object goes under the layer.
 */
#include "src/runner/NodeRunSkyGround.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "engine/scene/Sprite.h"

NodeRunSkyGround* NodeRunSkyGround::create()
{
    return eng::makeObject<NodeRunSkyGround>();
}

void NodeRunSkyGround::setNodes(eng::Node* node, LayerRunGame* layer, int n)
{
    store(node, layer);
    // For n = 6 the tiles start at 245, 437, 629, 821 and 1013, and the end piece follows at 1205.
    if (n >= 6)
    {
        for (int k = 0; k <= n - 2; ++k)
        {
            eng::Sprite* tile = eng::Sprite::createWithFile("images/Game/img_skyground2.png");
            tile->setAnchor({0, 0.5f});
            tile->setPosition(245.0f + 192.0f * float(k), -17);
            node->addChild(tile);
        }
        eng::Sprite* end = eng::Sprite::createWithFile("images/Game/img_skyground_end.png");
        end->setAnchor({0, 0.5f});
        end->setPosition(192.0f * float(n) + 53, -18.12f);
        node->addChild(end);
    }
    node->setTag(run_tags::kSkyGround);
    if (layer)
        layer->addChild(this, 0, run_names::name(run_names::kSkyGround));
    const int width = 192 * n + 99;
    // n = 6 gives a width of 1251 and a centre at 625 + 8 = 633; the top edge lies at y 0.
    giveRunBox(node, {float(width), 43}, {float(width / 2 + 8), -21.5f},
               {eng::BodyKind::Static, run_bits::kGround, 17, 17}, "sky ground");
}
