/*
 * Builds a bridge from separate plank sprites, each with its own static box, and lets them fall
 * one at a time. The last plank carries a tag of its own, so it can be told from the others.
 */
#include "src/runner/NodeRunDropBridge.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

NodeRunDropBridge* NodeRunDropBridge::create()
{
    return eng::makeObject<NodeRunDropBridge>();
}

void NodeRunDropBridge::setNodes(eng::Node* node, LayerRunGame* layer, int count)
{
    store(node, layer);
    node->removeAllChildren();
    for (int i = 0; i < count; ++i)
    {
        eng::Sprite* plank = eng::Sprite::createWithFile("images/Game/img_dropable.png");
        // Planks are centred half a step in, at x 24, 72, 120 and so on, so the bridge begins at
        // the node's origin.
        plank->setPosition(float(i) * kPlankStep + 24, -15.5f);
        plank->setTag(i == count - 1 ? run_tags::kLastPlank : run_tags::kPlank);
        node->addChild(plank);
        giveRunBox(plank, {50, 31}, {0, -3}, {eng::BodyKind::Static, run_bits::kProp, 1, 1}, "plank");
    }
    attach(run_names::name(run_names::kDropBridge));
}

void NodeRunDropBridge::dropPlank(eng::Node* plank)
{
    // A hidden plank has already dropped, so stepping on it again adds no second copy.
    if (!plank || !plank->parent() || !plank->isVisible())
        return;
    plank->setVisible(false);
    eng::Sprite* copy = eng::Sprite::createWithFile("images/Game/img_dropable.png");
    copy->setPosition(plank->position());
    plank->parent()->addChild(copy);
    // The copy waits 0.07 s, falls for 1.3 s with growing speed and then removes itself.
    copy->runAction(eng::sequence({eng::delay(0.07f), eng::ease(eng::moveBy(1.3f, {0, -720}), eng::Easing::SineIn),
                                   eng::removeSelf()})
                        .get());
}
