// The launch: the game's application delegate, as the app's activity drives it on the phone.

#include "host/HostApp.h"

#include "src/core/GameApp.h"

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

private:
    GameApp game_;
};

} // namespace

std::unique_ptr<HostApp> makeHostApp()
{
    return std::make_unique<GameHostApp>();
}

} // namespace host
