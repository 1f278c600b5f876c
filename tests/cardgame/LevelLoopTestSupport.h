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
#include "src/core/EventScheduler.h"
#include "src/core/GameConfig.h"
#include "src/core/FlashSaleManager.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerRateUs.h"
#include "src/core/LayerWatchVideoX2.h"
#include "src/core/LayerWelcomePack.h"
#include "src/core/LevelStarData.h"
#include "src/core/NodeLevelQuest.h"
#include "src/events/LayerDailyFlower.h"
#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/boardgames/LayerMonopolyEvent.h"
#include "src/boardgames/PandaMazeLayer.h"
#include "src/events/LayerEggSmash.h"
#include "src/events/LayerFlowerSale.h"
#include "src/events/LayerJollySantaEvent.h"
#include "src/events/LayerMagicalSale.h"
#include "src/events/LayerOpenBoxEvent.h"
#include "src/events/LayerPiggyBank.h"
#include "src/events/LayerTreasureWheelSale.h"
#include "src/events/LayerWonderDeals.h"
#include "src/events/SceneJackpot.h"
#include "src/home/LayerDecorateHomeEvent.h"
#include "src/home/LayerPandaHome.h"
#include "src/merge/MergeConfig.h"
#include "src/minigames/LayerCarRaceEvent.h"
#include "src/minigames/LayerJigsawEvent.h"
#include "src/minigames/LayerMagicPairEvent.h"
#include "src/minigames/LayerPandaBingoEvent.h"
#include "src/minigames/LayerShellEvent.h"
#include "src/minigames/LayerStarTournamentEvent.h"
#include "src/minigames/LayerSuperRoulette.h"
#include "src/passes/LayerAdventurePass.h"
#include "src/passes/LayerSnowmanRiderEvent.h"
#include "src/runner/LayerMonkeyRunEvent.h"
#include "tests/common/GameTest.h"

#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <initializer_list>
#include <string>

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
        NodeLevelQuest::tempCount = 0;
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
    /// The store as a player's who has seen today's start popups and the map's guides: each due
    /// popup of the chain marked as its feature marks it when shown (the daily flower taken today,
    /// the sales' and events' popups shown a moment ago, the welcome pack and the merge board's
    /// welcome seen, the game rated), the double-reward offer's count restarted, the level quest's
    /// and every icon's first guide step passed. Called on a map just built (the build starts the
    /// day's events) before its chain first runs, 0.5 s on, it leaves nothing due but the popups
    /// whose checks are `keepDue`.
    static void markStartPopupsSeen(std::initializer_list<bool (*)()> keepDue = {})
    {
        eng::KeyValueStore& kv = eng::KeyValueStore::shared();
        kv.setInt("dream_showtime", getGameTime());
        kv.setInt(LayerWatchVideoX2::kCountKey, 0);
        struct Popup
        {
            bool (*due)();
            void (*mark)();
        };
        for (const Popup& popup :
             {Popup{&LayerWelcomePack::shouldShowPopup,
                    [] { eng::KeyValueStore::shared().setInt(LayerWelcomePack::kStateKey, LayerWelcomePack::kSeen); }},
              Popup{&MergeConfig::isMergeEntryOpen, [] { MergeConfig::set(EMergeConfig::WelcomeShown, 1); }},
              Popup{&LayerMagicalSale::shouldShowPopup, &LayerMagicalSale::markPopupShown},
              Popup{&LayerFlowerSale::shouldShowPopup, &LayerFlowerSale::markPopupShown},
              Popup{&LayerSuperRoulette::shouldShowPopup, &LayerSuperRoulette::markPopupShown},
              Popup{&LayerCarRaceEvent::shouldShowIntro, &LayerCarRaceEvent::markIntroShown},
              Popup{&LayerAsiaJourneyEvent::shouldShowPopup, &LayerAsiaJourneyEvent::markPopupShown},
              Popup{&LayerWonderDeals::shouldShowPopup, &LayerWonderDeals::markPopupShown},
              Popup{&LayerDailyFlower::shouldShowPopup,
                    [] { eng::KeyValueStore::shared().setInt(LayerDailyFlower::kDayKey, getDayOfYear()); }},
              Popup{&FlashSaleManager::shouldShowPopup,
                    [] { eng::KeyValueStore::shared().setInt("sales_canshow", 1); }},
              Popup{&LayerTreasureWheelSale::shouldShowPopup, &LayerTreasureWheelSale::markPopupShown},
              Popup{&LayerPiggyBank::shouldShowPopup, [] { eng::KeyValueStore::shared().setInt("piggy_show", 4); }},
              Popup{&LayerRateUs::shouldShowPopup,
                    [] { eng::KeyValueStore::shared().setInt(LayerRateUs::kRatedKey, 2); }},
              Popup{&LayerStarTournamentEvent::shouldShowPopup,
                    [] { eng::KeyValueStore::shared().setInt("tournament_showed", 1); }},
              Popup{&LayerShellEvent::shouldShowPopup, &LayerShellEvent::markPopupShown},
              Popup{&LayerMonopolyEvent::shouldShowPopup, &LayerMonopolyEvent::markPopupShown},
              Popup{&SceneJackpot::shouldShowPopup, &SceneJackpot::markPopupShown},
              Popup{&LayerMagicPairEvent::shouldShowPopup, &LayerMagicPairEvent::markPopupShown},
              Popup{&LayerMonkeyRunEvent::shouldShowPopup, &LayerMonkeyRunEvent::markPopupShown}})
            if (std::find(keepDue.begin(), keepDue.end(), popup.due) == keepDue.end() && popup.due())
                popup.mark();
        // The guides' first steps, on the map; the later ones wait inside their features.
        for (const char* key : {"level_quest", "merge_guide", "monthly_guide", "te_guide"})
            if (kv.getInt(key, 0) == 0)
                kv.setInt(key, 1);
        struct Step
        {
            int (*get)();
            void (*set)(int);
        };
        for (const Step& step : {Step{&LayerEggSmash::getGuideStep, &LayerEggSmash::setGuideStep},
                                 Step{&LayerSnowmanRiderEvent::getGuideStep, &LayerSnowmanRiderEvent::setGuideStep},
                                 Step{&LayerPandaBingoEvent::getGuideStep, &LayerPandaBingoEvent::setGuideStep},
                                 Step{&LayerPandaHome::getGuideStep, &LayerPandaHome::setGuideStep},
                                 Step{&PandaMazeLayer::getGuideStep, &PandaMazeLayer::setGuideStep},
                                 Step{&LayerJollySantaEvent::getGuideStep, &LayerJollySantaEvent::setGuideStep},
                                 Step{&LayerDecorateHomeEvent::getGuideStep, &LayerDecorateHomeEvent::setGuideStep},
                                 Step{&LayerAdventurePass::getGuideStep, &LayerAdventurePass::setGuideStep},
                                 Step{&LayerJigsawEvent::getGuideStep, &LayerJigsawEvent::setGuideStep},
                                 Step{&LayerOpenBoxEvent::getGuideStep, &LayerOpenBoxEvent::setGuideStep}})
            if (step.get() == 0)
                step.set(1);
    }
    /// The map at level 30, after a level left, of a player who has seen today's start popups and
    /// the map's guides but the egg smash icon's, while its event runs: the chain's first run, 0.5 s
    /// on, shows that icon's guide.
    SceneMain* mapWithTheEggSmashIconGuideDue()
    {
        EventScheduler::setEventEndTime(EActivitiesType::EggSmash, getGameTime() + 100000);
        eng::KeyValueStore& kv = eng::KeyValueStore::shared();
        kv.setInt("merge_guide", 3);
        kv.setInt("monthly_guide", 2);
        kv.setInt("te_guide", 3);
        SceneMain* map = runMap(30, EnterLevelFromType::LevelLeft);
        markStartPopupsSeen();
        LayerEggSmash::setGuideStep(0);
        return map;
    }
    /// The map entered as `from` at `level` by a player who has seen today's start popups, past
    /// its intro blocker; the test fails when the chain still shows something.
    SceneMain* quietMap(int level, EnterLevelFromType from = EnterLevelFromType::LevelLeft)
    {
        SceneMain* map = runMap(level, from);
        markStartPopupsSeen(); // after the build, which starts the events of the day
        const size_t before = map->childCount();
        stepSeconds(0.6);
        std::string opened;
        for (size_t i = before; i < map->childCount(); ++i)
            opened += " " + map->children()[i]->name();
        EXPECT_EQ(SceneMain::showLayerTimes, 0) << "the quiet map's start chain showed:" << opened;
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
