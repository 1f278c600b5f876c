#pragma once
// The root of a node tree run by the stage.

#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneSystem.h"

#include <memory>
#include <vector>

namespace eng
{

class PhysicsWorld;

class Scene : public Node
{
public:
    static Scene* create();
    Scene();
    ~Scene() override;
    bool init() override;
    const char* typeName() const override { return "Scene"; }
    /// The camera's place (camera=(x,y,z)) when it has left its default position.
    std::string describe() const override;
    void onEnter() override;
    void onExit() override;

    /// The scene's default camera; it runs while the scene runs.
    Camera* camera() const { return camera_.get(); }

    /// Hands a per-frame system to the scene; it lives as long as the scene.
    void addSystem(std::unique_ptr<SceneSystem> system);
    /// Steps every system in the order added (the stage calls this for the running scene).
    void stepSystems(float dt);

    /// Makes the scene's physics world on the first call and returns it. Both are defined by the
    /// physics library (engine/physics/PhysicsWorld.cpp): the world is one of the scene's systems.
    PhysicsWorld* addPhysics();
    /// The scene's physics world, or null for a scene without one.
    PhysicsWorld* physics() const { return physics_; }

    /// Whether a frame has run with the scene on the screen: what is added to it afterwards opens
    /// over what a player already sees (the stage marks it at the end of each frame).
    bool wasShown() const { return shown_; }
    void markShown() { shown_ = true; }

private:
    Ptr<Camera> camera_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    PhysicsWorld* physics_ = nullptr;
    bool shown_ = false;
};

} // namespace eng
