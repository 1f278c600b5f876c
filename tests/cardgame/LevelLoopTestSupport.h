#pragma once
// The fixture of the level loop's tests: the game fixture with the loop's own statics as a fresh
// process has them, and helpers that run the map or the level scene on the stage.

#include "engine/scene/Stage.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/cardgame/LayerPlayLevel.h"
#include "src/cardgame/LevelData.h"
#include "src/cardgame/SceneGameDirect.h"
#include "src/hub/SceneMain.h"
#include "src/core/GameConfig.h"
#include "src/core/LevelStarData.h"
#include "src/core/NodeLevelQuest.h"
#include "src/events/LayerDailyFlower.h"
#include "tests/common/GameTest.h"

namespace testing_support
{

class LevelLoopTest : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        resetLoopStatics();
    }
    void TearDown() override
    {
        eng::Stage::instance().reset();
        LevelData::clear();
        resetLoopStatics();
        GameTest::TearDown();
    }
    static void resetLoopStatics()
    {
        SceneMain::fromType = EnterLevelFromType::Launch;
        SceneMain::layerToShow = -1;
        SceneMain::showLayerTimes = 0;
        LayerPlayLevel::isSelect = {};
        LayerPlayLevel::videoFinalBooster = -1;
        LayerLevelWin::continueCount = 0;
        LevelStarData::starsCount = 0;
        LevelStarData::score = 0;
        NodeLevelQuest::willReward = false;
        LayerDailyFlower::hasShow = false;
    }

    /// Runs a new main map scene entered as `from` at `level`.
    SceneMain* runMap(int level, EnterLevelFromType from)
    {
        LevelData::setLevel(level);
        SceneMain::fromType = from;
        SceneMain* map = SceneMain::createScene();
        EXPECT_NE(map, nullptr);
        eng::Stage::instance().replaceScene(map);
        stepFrames(2);
        return map;
    }
    /// Runs the level scene of `level` and steps past its deal.
    SceneGameDirect* runLevel(int level)
    {
        LevelData::setLevel(level);
        SceneGameDirect* scene = SceneGameDirect::createScene();
        EXPECT_NE(scene, nullptr);
        eng::Stage::instance().replaceScene(scene);
        stepFrames(2);
        stepSeconds(3.0);
        return scene;
    }
    static const char* runningType() { return eng::Stage::instance().runningScene()->typeName(); }
};

} // namespace testing_support
