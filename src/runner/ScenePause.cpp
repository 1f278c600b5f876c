/*
 * Builds the pause scene from a snapshot and a popup layer, and draws such a snapshot from a node.
 * The caller takes the snapshot first and hands it to createScene(), which accepts null for either
 * part.
 */
#include "src/runner/ScenePause.h"

#include "engine/scene/RenderTarget.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

ScenePause* ScenePause::createScene(eng::RenderTexture* snapshot, eng::Node* layer)
{
    ScenePause* scene = eng::makeObject<ScenePause>();
    if (!scene)
        return nullptr;
    const eng::Size visible = eng::Stage::instance().visibleSize();
    if (snapshot)
    {
        eng::Sprite* picture = eng::Sprite::createWithTexture(snapshot);
        picture->setPosition(visible.width / 2, visible.height / 2);
        // Pictures of a render target are stored upside down.
        picture->setFlipY(true);
        picture->setColor(eng::Color3B::grey());
        scene->addChild(picture);
    }
    if (layer)
        scene->addChild(layer, 0, kLayerName);
    return scene;
}

eng::Ptr<eng::RenderTexture> ScenePause::snapshot(eng::Node* node)
{
    const eng::Size visible = eng::Stage::instance().visibleSize();
    eng::Ptr<eng::RenderTarget> target = eng::RenderTarget::create(int(visible.width), int(visible.height));
    target->begin();
    if (node)
        target->visit(node);
    target->end();
    // The returned pointer holds its own reference, so the texture survives when target is
    // released on return.
    return eng::Ptr<eng::RenderTexture>(target->texture());
}
