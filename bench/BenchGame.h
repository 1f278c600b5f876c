#pragma once
// What the benchmark programs share: the frame interval and stepping, and a quiet game process
// (logs dropped, a desktop Java side that prints nothing, the build's resources, an empty stage
// and a fresh in-memory store), undone when it goes.

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "platform/DesktopBridge.h"
#include "src/cardgame/LevelData.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/StarList.h"
#include "src/hub/GameApp.h"
#include "src/hub/SceneMain.h"

#include <cstdlib>
#include <functional>
#include <memory>

namespace bench
{

inline constexpr float kFrame = 1.0f / 60.0f;

/// Steps the stage `frames` frames of kFrame.
inline void stepFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        eng::Stage::instance().step(kFrame);
}

/// A desktop Java side that prints nothing.
inline std::shared_ptr<platform::DesktopBridge> silentBridge()
{
    return std::make_shared<platform::DesktopBridge>([](std::string_view) {});
}

/// A silent desktop Java side with the remote value 1 at 216, as the map benchmarks run.
inline std::shared_ptr<platform::DesktopBridge> mapBridge()
{
    auto bridge = silentBridge();
    bridge->setRemoteValue(1, 216);
    return bridge;
}

/// The build's resource folder: $PEAKS_RESOURCES when set, else the folder of the build the
/// benchmarks come from (null when neither is known).
inline const char* resourceRoot()
{
    if (const char* root = std::getenv("PEAKS_RESOURCES"))
        return root;
#ifdef PEAKS_BENCH_RESOURCE_DIR
    return PEAKS_BENCH_RESOURCE_DIR;
#else
    return nullptr;
#endif
}

/// The build's resources (resourceRoot) as the only roots,
/// an empty stage, a fresh in-memory store and no star list loaded.
inline void freshGame()
{
    eng::Resources& resources = eng::Resources::shared();
    resources.clear();
    if (const char* root = resourceRoot())
        resources.setRoots({root});
    eng::Stage::instance().reset();
    eng::KeyValueStore::shared().openInMemory();
    StarList::unloadAll();
}

/// The app's launch, as the Java side starts it.
inline bool launchApp()
{
    GameApp app;
    app.initGLContextAttrs();
    return app.applicationDidFinishLaunching();
}

/// A fresh player on `level` launched onto the map with every event running (so all its event
/// icons show), stepped past the map's intro.
inline void launchMapWithEveryEvent(int level)
{
    freshGame();
    LevelData::setLevel(level);
    launchApp();
    const int end = getGameTime() + 3600;
    for (int t = 0; t < EventScheduler::kTypeCount; ++t)
        EventScheduler::setEventEndTime(static_cast<EActivitiesType>(t), end);
    eng::Stage& stage = eng::Stage::instance();
    stage.replaceScene(SceneMain::createScene());
    stepFrames(120);
}

/// Logs dropped and `bridge` (a silent one when null) as the Java side while it lives; when it
/// goes, the stage, the store and the star lists are emptied too.
class QuietProcess
{
public:
    explicit QuietProcess(std::shared_ptr<platform::DesktopBridge> bridge = nullptr)
    {
        eng::setLogSink([](eng::LogLevel, std::string_view) {});
        platform::setJavaBridge(bridge ? std::move(bridge) : silentBridge());
    }
    ~QuietProcess()
    {
        platform::setJavaBridge(nullptr);
        eng::Stage::instance().reset();
        eng::KeyValueStore::shared().openInMemory();
        StarList::unloadAll();
        eng::setLogSink(nullptr);
    }
    QuietProcess(const QuietProcess&) = delete;
    QuietProcess& operator=(const QuietProcess&) = delete;
};

/// A fresh game launched and on its first frame; beforeLaunch runs on the fresh store.
class LaunchedGame : public QuietProcess
{
public:
    explicit LaunchedGame(const std::function<void()>& beforeLaunch = {})
    {
        freshGame();
        if (beforeLaunch)
            beforeLaunch();
        launchApp();
        eng::Stage::instance().step(kFrame);
    }
};

} // namespace bench
