// The launch: the game's application delegate, as the app's activity drives it on the phone.

#include "host/HostApp.h"

#include "engine/scene/Stage.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/hub/GameApp.h"

namespace host
{
namespace
{

class GameHostApp final : public HostApp
{
public:
    bool launch() override
    {
        game_.initGLContextAttrs();
        return game_.applicationDidFinishLaunching();
    }
    void enterBackground() override { game_.applicationDidEnterBackground(); }
    void enterForeground() override { game_.applicationWillEnterForeground(); }
    bool launchSettled() const override
    {
        const eng::Stage& stage = eng::Stage::instance();
        if (stage.runningScene() == nullptr || stage.isInTransition())
            return false;
        // The table takes taps once its deal is over.
        return LayerCardTable::getInstance() == nullptr || !LayerCardTable::isForbid;
    }

private:
    GameApp game_;
};

} // namespace

std::unique_ptr<HostApp> makeHostApp()
{
    return std::make_unique<GameHostApp>();
}

} // namespace host
