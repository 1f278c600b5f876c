// The snowman rider on the real map and card table: a deal marks cards with its tickets and the
// won screen's row banks the level's tickets. Its tutorial: the icon's step in the map's icon guides, the play
// button's step on opening, then the first ride's three pauses (a swipe up, a swipe down, a tap),
// with the buttons blocked until the last tap.

#include "src/cardgame/LayerGameScreen.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerWelcomePack.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/MergeConfig.h"
#include "src/passes/LayerSnowmanRiderEvent.h"
#include "src/passes/LayerSnowmanRiderWin.h"
#include "src/passes/NodeSnowmanRiderIcon.h"
#include "src/passes/NodeSnowmanTicket.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollPanel.h"

namespace
{

using E = LayerSnowmanRiderEvent;

class SnowmanRiderGuideTest : public testing_support::LevelLoopTest
{
protected:
    void SetUp() override
    {
        LevelLoopTest::SetUp();
        E::unloadConfig();
        EventScheduler::unloadEventConfigs();
        EventScheduler::setEventEndTime(EActivitiesType::SnowmanRider, getGameTime() + 50000);
        E::reset();
    }
    void TearDown() override
    {
        E::unloadConfig();
        EventScheduler::unloadEventConfigs();
        LevelLoopTest::TearDown();
    }
};

TEST_F(SnowmanRiderGuideTest, TheFirstRidePausesForASwipeUpASwipeDownAndATap)
{
    // The guides of the icons before it in the chain are past.
    eng::KeyValueStore::shared().setInt("merge_guide", 3);
    eng::KeyValueStore::shared().setInt("monthly_guide", 2);
    eng::KeyValueStore::shared().setInt("level_quest", 1);
    eng::KeyValueStore::shared().setInt(LayerWelcomePack::kStateKey, LayerWelcomePack::kSeen);
    // This run's piggy bank is bought: its start popup stays off the map.
    eng::KeyValueStore::shared().setDouble("piggy_endtime", double(getGameTime() + 100000));
    eng::KeyValueStore::shared().setInt("piggy_buy", 1);
    // The merge event runs and its welcome was shown: it would come first in the start chain.
    eng::KeyValueStore::shared().setInt("card_level", 40);
    LayerMergeEntry::getSecondsLeft();
    MergeConfig::set(EMergeConfig::WelcomeShown, 1);
    SceneMain* map = runMap(40, EnterLevelFromType::Launch);
    stepSeconds(1);
    EXPECT_EQ(E::getGuideStep(), 1);
    TutorialGuideLayer* overlay = TutorialGuideLayer::instance;
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->isVisible());

    NodeSnowmanRiderIcon* icon = nullptr;
    for (eng::Node* n : map->eventIcons())
        if (auto* i = dynamic_cast<NodeSnowmanRiderIcon*>(n))
            icon = i;
    ASSERT_NE(icon, nullptr);
    // The player taps the icon the guide points at; its catcher passes the tap on to the icon.
    touchTap(icon->childByName("Button"));
    stepSeconds(0.6);
    auto* layer = dynamic_cast<E*>(map->childByName(getTableString(E::kNameEntry)));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(E::getGuideStep(), 2); // the play button's step
    EXPECT_TRUE(overlay->isVisible());
    // The overlay's catcher plays the ride.
    touchTap(overlay->tapCatcher());
    stepSeconds(3.0);
    ASSERT_TRUE(layer->isRiding());
    EXPECT_TRUE(layer->areButtonsBlocked());
    layer->swipe(20);
    EXPECT_EQ(layer->lane(), 0); // no swipe at step 2

    // 3.5 s after the tap: the first pause, for a swipe up.
    stepSeconds(0.6);
    EXPECT_EQ(E::getGuideStep(), 3);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_TRUE(layer->track()->isPaused());
    EXPECT_FALSE(overlay->tapCatcher()->isEnabled()); // the ride below stays playable
    layer->swipe(-20);
    EXPECT_EQ(layer->lane(), 0); // only up is taken
    layer->swipe(20);
    EXPECT_EQ(layer->lane(), 1);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_FALSE(layer->track()->isPaused());

    // 1 s later: the second pause, for a swipe down.
    stepSeconds(1.1);
    EXPECT_EQ(E::getGuideStep(), 4);
    EXPECT_TRUE(layer->track()->isPaused());
    layer->swipe(-20);
    EXPECT_EQ(layer->lane(), 0);
    EXPECT_FALSE(layer->track()->isPaused());

    // 2.5 s later: the collect step; a tap ends the tutorial.
    stepSeconds(2.6);
    EXPECT_EQ(E::getGuideStep(), 5);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_TRUE(layer->track()->isPaused());
    EXPECT_TRUE(layer->areButtonsBlocked());
    eng::Stage::instance().touches().dispatch(eng::TouchDispatch::Phase::Began, 4, {640, 360});
    eng::Stage::instance().touches().dispatch(eng::TouchDispatch::Phase::Ended, 4, {640, 360});
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_FALSE(layer->track()->isPaused());
    EXPECT_FALSE(layer->areButtonsBlocked());
    stepSeconds(1);
    EXPECT_FALSE(layer->areButtonsBlocked());
}

TEST_F(SnowmanRiderGuideTest, ADealCarriesTicketsAndTheWonScreensRowBanksThem)
{
    SceneGameDirect* scene = runLevel(40);
    const LayerCardTable* table = LayerCardTable::getInstance();
    ASSERT_NE(table, nullptr);
    int carriers = 0;
    for (CardRef ref : table->model().tableCards())
        carriers += table->model().card(ref).tokens.snowman > 0 ? 1 : 0;
    EXPECT_GE(carriers, 1);
    EXPECT_LE(carriers, 5);

    NodeSnowmanTicket::count = 4; // as the played cards flew them
    if (auto* guide = dynamic_cast<TutorialGuideLayer*>(scene->screen()->childByName("TutorialGuideLayer")))
        guide->removeGuide();
    LayerLevelWin* screen = LayerLevelWin::create();
    ASSERT_NE(screen, nullptr);
    scene->screen()->addChild(screen, 3, getTableString(LayerLevelWin::kChildNameEntry));
    screen->updateView();
    screen->updateView(); // banked once
    auto* row = dynamic_cast<LayerSnowmanRiderWin*>(screen->childByName(getTableString(1978)));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->localZ(), 10);
    E::unloadConfig();
    EXPECT_EQ(E::getTickets(), 34);
    NodeSnowmanTicket::count = 0;
}

} // namespace
