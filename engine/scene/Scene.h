#pragma once
// The root of a node tree run by the stage.

#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

namespace eng
{

class Scene : public Node
{
public:
    static Scene* create();
    Scene();
    bool init() override;
    const char* typeName() const override { return "Scene"; }
    /// The camera's place (camera=(x,y,z)) when it has left its default position.
    std::string describe() const override;
    void onEnter() override;
    void onExit() override;

    /// The scene's default camera; it runs while the scene runs.
    Camera* camera() const { return camera_.get(); }

private:
    Ptr<Camera> camera_;
};

} // namespace eng
