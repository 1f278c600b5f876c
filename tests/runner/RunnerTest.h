#pragma once
// The runner's test fixture: a real runner scene on the headless stage, its physics world stepped
// by the stage, over the real store and the shipped layouts.

#include "src/runner/LayerRunGame.h"
#include "src/runner/LayerRunWorld.h"
#include "src/runner/NodeRunMonkey.h"
#include "src/runner/SceneRunnerGame.h"
#include "tests/common/GameTest.h"

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"

namespace runner_test
{

class RunnerTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        resetStatics();
        // Guides done, so no overlay opens during a test.
        eng::KeyValueStore::shared().setInt("run_tap_count", 3);
    }
    void TearDown() override
    {
        resetStatics();
        GameTest::TearDown();
    }
    static void resetStatics()
    {
        LayerRunGame::reviviContent = RunReviveState{};
        LayerRunWorld::speedUp();
        LayerRunWorld::canMove = false;
        LayerRunWorld::isToPos = false;
        LayerRunWorld::progress = 0;
    }
    /// A runner scene running on the stage, one frame in.
    SceneRunnerGame* startRun()
    {
        SceneRunnerGame* scene = SceneRunnerGame::createScene();
        eng::Stage::instance().runScene(scene);
        stepFrames(1);
        return scene;
    }
    static SceneRunnerGame* runScene() { return dynamic_cast<SceneRunnerGame*>(eng::Stage::instance().runningScene()); }
    static LayerRunGame* game() { return runScene()->gameLayer(); }
    static NodeRunMonkey* monkey() { return game()->monkey(); }
    static eng::Body* monkeyBody() { return monkey()->body(); }
};

} // namespace runner_test
