#include "src/hub/RegisterFeatures.h"

#include "src/boardgames/BoardGamesRegistration.h"
#include "src/core/MapScene.h"
#include "src/events/EventsRegistration.h"
#include "src/home/HomeRegistration.h"
#include "src/hub/SceneMain.h"
#include "src/minigames/MiniGamesRegistration.h"
#include "src/passes/PassesRegistration.h"
#include "src/runner/RunnerRegistration.h"

void registerFeatures()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    MapScene::plugIn({[]() -> MapScene* { return SceneMain::createScene(); }, &SceneMain::layerNameEntry});
    // The tables keep their rows by their own keys (event type, product row), so this order only
    // decides which feature's rows are in first.
    registerEventsRows();
    registerPassesRows();
    registerHomeRows();
    registerBoardGamesRows();
    registerRunnerRows();
    registerMiniGamesRows();
}
