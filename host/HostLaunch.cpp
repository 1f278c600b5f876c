// The launch: an empty scene on the stage. Background and foreground pause and resume the stage,
// as the app's own handlers would.

#include "host/HostApp.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace host
{
namespace
{

class EmptySceneApp final : public HostApp
{
public:
    bool launch() override
    {
        eng::Stage::instance().runScene(eng::Scene::create());
        return true;
    }
    void enterBackground() override { eng::Stage::instance().pause(); }
    void enterForeground() override { eng::Stage::instance().resume(); }
};

} // namespace

std::unique_ptr<HostApp> makeHostApp()
{
    return std::make_unique<EmptySceneApp>();
}

} // namespace host
