/*
 * Ties the camera and the per-frame systems to the life of the scene's node tree. Entering runs
 * the nodes first and then the camera, and leaving goes the other way round.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"

namespace eng
{

Scene* Scene::create()
{
    return makeObject<Scene>();
}

Scene::Scene() : camera_(Camera::create()) {}

Scene::~Scene()
{
    // The systems go first, while every node of the scene is still alive.
    physics_ = nullptr;
    // Destroys the systems newest first, so a later one may still use an earlier one while it
    // goes.
    while (!systems_.empty())
        systems_.pop_back();
}

void Scene::addSystem(std::unique_ptr<SceneSystem> system)
{
    if (system)
        systems_.push_back(std::move(system));
}

void Scene::stepSystems(float dt)
{
    // Indexed, so a system added during a step does not invalidate the loop; it is stepped in this
    // same pass.
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->stepFrame(dt);
}

bool Scene::init()
{
    setContentSize(Stage::instance().designSize());
    return true;
}

std::string Scene::describe() const
{
    if (!camera_ || camera_->position3D() == Camera::defaultPosition())
        return {};
    const Vec3 p = camera_->position3D();
    return formatString("camera=(%.1f,%.1f,%.1f)", double(p.x), double(p.y), double(p.z));
}

void Scene::onEnter()
{
    Node::onEnter();
    if (camera_ && !camera_->isRunning())
        camera_->onEnter();
}

void Scene::onExit()
{
    if (camera_ && camera_->isRunning())
        camera_->onExit();
    Node::onExit();
}

} // namespace eng
