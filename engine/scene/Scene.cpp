#include "engine/scene/Scene.h"

#include "engine/scene/Stage.h"

namespace eng
{

Scene* Scene::create()
{
    return makeObject<Scene>();
}

bool Scene::init()
{
    setContentSize(Stage::instance().designSize());
    return true;
}

} // namespace eng
