/*
 * Lays out a stretch of ground and gives it one static box as wide as the result. The width comes
 * from a tile count when end is below 1, and otherwise from the distance between the node and the
 * x position end. Pictures hang from their top left corner and the box is centred at -57.5, so
 * both have their top at y 0.
 */
#include "src/runner/NodeRunGround.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

NodeRunGround* NodeRunGround::create()
{
    return eng::makeObject<NodeRunGround>();
}

void NodeRunGround::setNodes(eng::Node* node, LayerRunGame* layer, int count, int end)
{
    store(node, layer);
    count = std::max(count, 0);
    int w = 0;
    auto tile = [node](float x, float sx)
    {
        eng::Sprite* picture = eng::Sprite::createWithFile("images/Game/img_ground2.png");
        picture->setAnchor({0, 1});
        picture->setPosition(x, 0);
        picture->setScaleX(sx);
        node->addChild(picture);
    };
    auto endPiece = [node](float x)
    {
        eng::Sprite* picture = eng::Sprite::createWithFile("images/Game/img_ground_end.png");
        picture->setAnchor({0, 1});
        picture->setPosition(x, 0);
        node->addChild(picture);
    };
    if (end < 1)
    {
        // Up to 5 tiles only the width is worked out here and no pictures are added.
        w = count == 0 ? 454 : count * kTile + 277;
        if (count > 5)
        {
            for (int k = 0; k < count; ++k)
                tile(138.0f + float(k * kTile), 1);
            endPiece(float(count * kTile + 138));
        }
    }
    else
    {
        w = end - int(node->positionX());
        if (w > 823)
        {
            // The last tile absorbs the remainder: under 273 it is stretched, otherwise one more
            // tile is added and shrunk. With w = 277 + 2 * kTile + 100, f is 100, n is 2 and the
            // second tile is scaled by (kTile + 100) / kTile.
            const int f = (w - 277) % kTile;
            const int g = f < 273 ? f + kTile : f;
            const int n = (w - 277) / kTile + (f > 272 ? 1 : 0);
            for (int k = 0; k < n; ++k)
                tile(138.0f + float(k * kTile), k == n - 1 ? float(g) / float(kTile) : 1.0f);
            endPiece(float(g + n * kTile - 409));
        }
    }
    node->setTag(run_tags::kGround);
    if (layer)
        layer->addChild(this, 0, run_names::name(run_names::kGroundName));
    const float scale = node->scaleX();
    // Comes to half the scaled width: w 1000 at scale 1.5 gives 500 + 250 = 750.
    const float offsetX = float(w / 2) + (scale - 1) * float(w) / 2;
    if (giveRunBox(node, {float(w), 115}, {offsetX, -57.5f}, {eng::BodyKind::Static, run_bits::kGround, 81, 81},
                   "ground"))
        width_ = float(w);
}
