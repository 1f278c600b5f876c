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
