/*
 * Sets up the physics world, the game layer and the HUD for one attempt, and opens the revive
 * popup once. The world is added before the game layer is created. A drag ties a helper node to a
 * tagged body, follows the finger by touch id and ends by removing the helper.
 */
#include "src/runner/SceneRunnerGame.h"

#include "src/runner/LayerRunGame.h"
#include "src/runner/LayerRunHud.h"
#include "src/runner/LayerRunRevive.h"

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Stage.h"

SceneRunnerGame* SceneRunnerGame::createScene()
{
    return eng::makeObject<SceneRunnerGame>();
}

bool SceneRunnerGame::init()
{
    if (!SceneBase::init())
        return false;
    drags_.max_load_factor(1.0f);
    eng::PhysicsWorld* world = addPhysics();
    // With active revive content the attempt starts without gravity; otherwise it starts with
    // kGravity.
    world->setGravity(LayerRunGame::reviviContent.active ? eng::Vec2{0, 0} : eng::Vec2{0, LayerRunGame::kGravity});
    game_ = LayerRunGame::create(this);
    if (!game_)
        return false;
    addChild(game_, 0, "LayerRunGame");
    hud_ = LayerRunHud::create();
    addChild(hud_, 0, "LayerRunHud");

    eng::TouchListener* drag = eng::TouchListener::create();
    drag->onBegan = [this](const eng::Touch& t) { return onDragBegan(t); };
    drag->onMoved = [this](const eng::Touch& t) { onDragMoved(t); };
    drag->onEnded = [this](const eng::Touch& t) { onDragEnded(t); };
    drag->onCancelled = [this](const eng::Touch& t) { onDragEnded(t); };
    // Hit testing asks the physics world, because a drag target is a body and not a child widget
    // of this scene.
    drag->hits = [this](const eng::Touch& t) { return dragTargetAt(t.location) != nullptr; };
    drag->targets = [this]
    {
        std::vector<const eng::Node*> out;
        if (eng::PhysicsWorld* world = physics())
            for (const eng::Ptr<eng::Body>& body : world->bodies())
                if ((body->tag() & kDragTag) && body->node() != nullptr)
                    out.push_back(body->node());
        return out;
    };
    eng::Stage::instance().touches().add(drag, this);
    return true;
}

void SceneRunnerGame::openRevive()
{
    // The child's name serves as the open flag, so repeated calls add no second popup.
    if (childByName(LayerRunRevive::kName))
        return;
    if (LayerRunRevive* revive = LayerRunRevive::create())
        addChild(revive, 0, LayerRunRevive::kName);
}

eng::Body* SceneRunnerGame::dragTargetAt(eng::Vec2 world) const
{
    if (eng::PhysicsWorld* physicsWorld = physics())
        for (eng::Body* body : physicsWorld->bodiesAt(world))
            if (body->tag() & kDragTag)
                return body;
    return nullptr;
}

bool SceneRunnerGame::onDragBegan(const eng::Touch& touch)
{
    eng::PhysicsWorld* world = physics();
    eng::Body* target = dragTargetAt(touch.location);
    // Refusing here leaves drags_ untouched, so later events for this touch find no entry.
    if (!world || !target)
        return false;
    eng::Node* helper = eng::Node::create();
    helper->setPosition(touch.location);
    helper->setBody(eng::Body::createHelper());
    addChild(helper);
    // The force grows with mass: a body of mass 2 gets 10000.
    world->addTether(helper->body(), target, touch.location, kDragForcePerMass * target->mass());
    drags_[touch.id] = helper;
    return true;
}

void SceneRunnerGame::onDragMoved(const eng::Touch& touch)
{
    auto it = drags_.find(touch.id);
    // Only the helper is moved; the body follows through the tether.
    if (it != drags_.end())
        it->second->setPosition(touch.location);
}

void SceneRunnerGame::onDragEnded(const eng::Touch& touch)
{
    auto it = drags_.find(touch.id);
    // Serves both end and cancel, and ignores a touch that started no drag.
    if (it == drags_.end())
        return;
    it->second->removeFromParent();
    drags_.erase(it);
}
