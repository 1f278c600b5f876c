// The farm map on the main scene, stepping frames: a build paid with stars and advanced after its
// animation, the milestones of chapter 0 with the area chain's popups and grants, the harvest,
// scene changes in the middle of these sequences, pan, pinch and glide, the ground each chapter draws
// wherever the map is dragged, the chapter select and the main scene's farm widgets.

#include "src/farm/FarmMapLayer.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItem.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LivesManager.h"
#include "src/core/NodeCoins.h"
#include "src/core/StarList.h"
#include "src/core/StringTable.h"
#include "src/farm/FarmData.h"
#include "src/farm/FarmLayerAreaCompleted.h"
#include "src/farm/FarmLayerBuild.h"
#include "src/farm/FarmLayerFactory.h"
#include "src/farm/FarmLayerRewardPreview.h"
#include "src/farm/FarmLayerView.h"
#include "src/farm/NodeFarmBar.h"
#include "src/farm/NodeFarmBuildButton.h"
#include "src/farm/NodeFarmEventIcon.h"
#include "src/farm/NodeFarmStarCount.h"
#include "src/core/StarBalance.h"
#include "src/core/UiTheme.h"
#include "src/hub/GameApp.h"
#include "tests/cardgame/LevelLoopTestSupport.h"
#include "tests/common/BarePatch.h"
#include "tests/engine/storage/StorageTestSupport.h"

#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/input/TouchDispatch.h"
#include "engine/picture/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Reach.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <string>
#include <vector>

namespace
{

using M = FarmMapLayer;

class FarmMapLayerTest : public testing_support::LevelLoopTest
{
protected:
    eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    std::vector<int> layerConfig() { return StarList::parse(store().getString("farm_layer_config"), 18).values; }
    /// The farm map stored at chapter c (current and viewed) with its build step.
    void storeFarm(int chapter, int step)
    {
        std::vector<int> values(18, 0);
        values[1] = chapter;
        values[2] = 9; // past the farm tutorial
        values[size_t(3 + chapter)] = step;
        values[size_t(13 + chapter)] = step;
        for (int c = 0; c < chapter; ++c)
        {
            values[size_t(3 + c)] = M::chapterItemSpineCount[c];
            values[size_t(8 + c)] = 1;
            values[size_t(13 + c)] = M::chapterItemSpineCount[c];
        }
        store().setString("farm_layer_config", StarList::format(values));
        M::unload();
    }
    /// A main scene with no start popup, past the map's opening lock.
    SceneMain* openMap()
    {
        SceneMain* map = quietMap(30);
        stepSeconds(0.4);
        return map;
    }
    template <class T> static T* named(eng::Node* scene, const std::string& name)
    {
        return dynamic_cast<T*>(scene->childByName(name));
    }
    static std::string buildPopupName() { return getTableString(4130); }
    /// What an item of the chapter layouts adds to its build before the advance: its clearing's
    /// sweep (1.7 s before the item shows) and the item's build animation (no timing file: the
    /// default length), unless the step's duration is fixed.
    static constexpr double kSweep = 1.7;
    static constexpr double kSweptBuild = kSweep + eng::Skeleton::kDefaultLength;
    /// A finger dragged over the map by `by` from a point no control takes (one from which the
    /// finger stays on the screen, when there is one), held still before it lifts (so the map does
    /// not glide on).
    void dragMap(eng::Vec2 by)
    {
        eng::TouchDispatch& touches = eng::Stage::instance().touches();
        const eng::Size screen = eng::Stage::instance().visibleSize();
        const eng::Rect onScreen({}, screen);
        eng::Vec2 from{-1, -1};
        for (bool stayOn : {true, false})
            for (float y = 60; y < screen.height && from.x < 0; y += 60)
                for (float x = 60; x < screen.width && from.x < 0; x += 60)
                    if (touches.hitTest({x, y}).empty() && (!stayOn || onScreen.contains(eng::Vec2{x, y} + by)))
                        from = {x, y};
        ASSERT_GE(from.x, 0) << "no free point to drag the map from";
        touches.inject(eng::TouchDispatch::Phase::Began, 0, from);
        stepFrames(1);
        constexpr int kSteps = 8;
        for (int i = 1; i <= kSteps; ++i)
        {
            touches.inject(eng::TouchDispatch::Phase::Moved, 0, from + by * (float(i) / kSteps));
            stepFrames(1);
        }
        touches.inject(eng::TouchDispatch::Phase::Moved, 0, from + by);
        touches.inject(eng::TouchDispatch::Phase::Ended, 0, from + by);
        stepFrames(1);
    }
    /// Drags the map, as a player would, until a tap on the farm's control reaches it: the control
    /// is brought to the middle of the screen, or beside it when the main scene's own widgets
    /// cover the middle.
    void panIntoReach(eng::Node* control)
    {
        ASSERT_NE(control, nullptr);
        const eng::Size screen = eng::Stage::instance().visibleSize();
        const eng::Vec2 mid{screen.width / 2, screen.height / 2};
        const eng::Vec2 spots[] = {mid, mid + eng::Vec2{0, 150}, mid - eng::Vec2{0, 150}, mid + eng::Vec2{250, 0},
                                   mid - eng::Vec2{250, 0}};
        const eng::Node* taker = nullptr;
        for (const eng::Vec2& spot : spots)
        {
            eng::Stage::instance().updateLayout();
            if (eng::ui::touchReaches(control, taker))
                return;
            dragMap(spot - eng::ui::tapPoint(control));
        }
    }
    /// A player's tap on the map's build button.
    void pressBuild(M* farm)
    {
        panIntoReach(farm->buildButton());
        touchTap(farm->buildButton());
    }
    int countPosts(const char* name)
    {
        posts_ = 0;
        eng::Notifications::instance().addObserver(&observer_, name, [this] { ++posts_; });
        return 0;
    }
    void TearDown() override
    {
        eng::Notifications::instance().removeAllObservers(&observer_);
        LevelLoopTest::TearDown();
    }

    int posts_ = 0;

private:
    int observer_ = 0;
};

TEST_F(FarmMapLayerTest, ABuildPaysItsStarsAndAdvancesAfterItsAnimation)
{
    storeFarm(0, 0);
    StarBalance::setTopStarNum(1);
    SceneMain* map = openMap();
    M* farm = map->farmMap();
    ASSERT_NE(farm, nullptr);
    countPosts("farm_star_count_changed");
    pressBuild(farm);
    stepFrames(1);
    EXPECT_EQ(store().getInt("top_star_num", -1), 0);
    EXPECT_EQ(posts_, 1);
    EXPECT_TRUE(M::isInputLocked());
    EXPECT_EQ(layerConfig()[3], 0); // the advance waits for the animation
    stepSeconds(1.0 + kSweptBuild);
    EXPECT_EQ(layerConfig()[3], 1);
    EXPECT_EQ(layerConfig()[13], 1);
    EXPECT_FALSE(M::isInputLocked());
    // The star counter follows the build.
    auto* stars = dynamic_cast<NodeFarmStarCount*>(map->seekByName("NodeFarmStarCount"));
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->label()->text(), "0");

    // Without the stars the not-enough-stars popup opens and nothing is stored.
    const std::string before = store().getString("farm_layer_config");
    pressBuild(farm);
    stepFrames(2);
    EXPECT_NE(map->childByName("FarmLayerNotEnoughStars"), nullptr);
    EXPECT_EQ(store().getString("farm_layer_config"), before);
    EXPECT_EQ(store().getInt("top_star_num", -1), 0);
    // Its action button leads to a level, where stars are won.
    eng::Node* action = map->childByName("FarmLayerNotEnoughStars")->seekByName("ActionButton");
    ASSERT_NE(action, nullptr);
    tapNode(action);
    stepSeconds(1.0);
    EXPECT_NE(map->childByName(getTableString(LayerPlayLevel::kChildNameEntry)), nullptr);
    EXPECT_EQ(map->childByName("FarmLayerNotEnoughStars"), nullptr);
}

TEST_F(FarmMapLayerTest, ABuildCutByASceneChangeIsStillMadeAndTheNextMapIsFree)
{
    storeFarm(0, 0);
    StarBalance::setTopStarNum(1);
    SceneMain* map = openMap();
    pressBuild(map->farmMap());
    stepFrames(1);
    ASSERT_EQ(store().getInt("top_star_num", -1), 0);
    ASSERT_EQ(layerConfig()[3], 0);

    SceneMain* next = runMap(30, EnterLevelFromType::LevelLeft);
    EXPECT_EQ(layerConfig()[3], 1);
    EXPECT_EQ(layerConfig()[13], 1);
    stepSeconds(1.0);
    EXPECT_FALSE(M::isInputLocked());
    EXPECT_FALSE(FarmLayerBuild::isCompleted);
    auto* widget = dynamic_cast<NodeFarmBuildButton*>(next->seekByName("NodeFarmBuildButton"));
    ASSERT_NE(widget, nullptr);
    tapNode(widget->button());
    stepFrames(2);
    auto* popup = named<FarmLayerBuild>(next, buildPopupName());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->buildButton()->isVisible()); // normal mode, not the area chain
}

TEST_F(FarmMapLayerTest, ChapterZeroMilestonesFactoryAreaChainAndChapterEnd)
{
    // Build 9 sets up factory 0.
    storeFarm(0, 8);
    StarBalance::setTopStarNum(100);
    SceneMain* map = openMap();
    pressBuild(map->farmMap());
    stepSeconds(3.0 + kSweep); // step 8's duration is fixed
    EXPECT_EQ(layerConfig()[3], 9);
    EXPECT_TRUE(FarmData::isFactoryBuilt(FarmFactoryType(0)));
    EXPECT_EQ(StarList::parse(store().getString("farm_config"), 0).values.at(4), 1);

    // Build 12 runs the area chain and pays step 12's entry once.
    storeFarm(0, 11);
    map = openMap();
    const int coins = NodeCoins::count();
    pressBuild(map->farmMap());
    stepSeconds(1.0 + kSweptBuild);
    auto* popup = named<FarmLayerBuild>(map, buildPopupName());
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->buildButton()->isVisible()); // completed mode
    EXPECT_TRUE(FarmLayerBuild::isCompleted);
    stepSeconds(1.0);
    EXPECT_NE(map->childByName("FarmLayerChestRewardBox"), nullptr);
    stepSeconds(3.5);
    auto* list = named<FarmLayerRewardPreview>(map, "LayerAwesome");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->pairs(), (std::vector<std::pair<int, int>>{{11, 2000}, {8, 10}, {10, 10}}));
    EXPECT_EQ(map->childByName(buildPopupName()), nullptr); // the chest box closed it
    tapNode(list->collectButton());
    stepSeconds(4.0);
    EXPECT_EQ(NodeCoins::count(), coins + 2000);
    // Ten minutes each, granted at the collect a few seconds ago.
    for (GameItem timed : {GameItem(8), GameItem(10)})
        EXPECT_NEAR(GameItemStore::getUnlimitedBoosterTimeLeft(timed), 600, 10);
    EXPECT_EQ(map->childByName("LayerAwesome"), nullptr);
    auto* done = named<FarmLayerAreaCompleted>(map, "FarmLayerAreaCompleted");
    ASSERT_NE(done, nullptr);
    EXPECT_FALSE(FarmLayerBuild::isCompleted);
    tapNode(done->button());
    stepSeconds(30.0);
    EXPECT_FALSE(M::isInputLocked());
    EXPECT_EQ(NodeCoins::count(), coins + 2000); // paid once
    // The area's replay started the car's ride again in place of the one it had: one ride runs.
    const eng::Node* car = map->farmMap()->itemAnchor(10)->childByName("item")->childByName("build");
    EXPECT_EQ(car->runningActionCount(), 1u);

    // Build 24 completes the chapter and opens chapter 1.
    storeFarm(0, 23);
    map = openMap();
    pressBuild(map->farmMap());
    stepSeconds(2.0 + kSweptBuild);
    EXPECT_EQ(layerConfig()[8], 1);
    EXPECT_EQ(M::getCurrentChapter(), 1);
}

TEST_F(FarmMapLayerTest, AStepRewardCutByASceneChangeIsPaidOnce)
{
    // Step 2 of chapter 0 pays 1000 coins and 20 minutes of item 13 from the map's chest.
    storeFarm(0, 1);
    StarBalance::setTopStarNum(10);
    SceneMain* map = openMap();
    const int coins = NodeCoins::count();
    pressBuild(map->farmMap());
    stepSeconds(4.0 + kSweptBuild);
    auto* list = named<FarmLayerRewardPreview>(map, "LayerAwesome");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->pairs().size(), 2u);
    EXPECT_EQ(list->slot(0)->position(), (eng::Vec2{-105, 30}));
    EXPECT_EQ(list->slot(1)->position(), (eng::Vec2{105, 30}));
    runMap(30, EnterLevelFromType::LevelLeft); // the list leaves unpaid
    stepFrames(2);
    EXPECT_EQ(NodeCoins::count(), coins + 1000);
    EXPECT_EQ(LivesManager::getUnlimitedSecondsLeft(), 20 * 60); // item 13
    runMap(30, EnterLevelFromType::LevelLeft);
    stepFrames(2);
    EXPECT_EQ(NodeCoins::count(), coins + 1000);
}

TEST_F(FarmMapLayerTest, TheHarvestPaysItsCoinsOnceAndRestartsTheGrowthOnlyAfterACollect)
{
    storeFarm(2, 20); // both fields of chapter 2 (items 0 and 14) are built
    SceneMain* map = openMap();
    M* farm = map->farmMap();
    const int coins = NodeCoins::count();
    const int now = getGameTime();
    // The ripe field's marker takes the player's tap.
    panIntoReach(farm->harvestButton(0));
    touchTap(farm->harvestButton(0));
    EXPECT_EQ(store().getInt("farm_run_endtime", 0), now + 7200);
    EXPECT_EQ(farm->owedHarvestCoins(), 3000);
    stepSeconds(6.0);
    EXPECT_EQ(NodeCoins::count(), coins + 3000);
    EXPECT_FALSE(M::isInputLocked());

    // While the crops grow the harvest icon only sounds.
    auto* icon = dynamic_cast<NodeFarmEventIcon*>(map->seekByName("NodeFarmEventIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    tapNode(icon->button());
    stepSeconds(6.0);
    EXPECT_EQ(NodeCoins::count(), coins + 3000);

    // A scene change during the crop flights still pays once.
    store().setInt("farm_run_endtime", 0);
    M::farmEndTime = -1;
    farm->harvest();
    stepFrames(5);
    runMap(30, EnterLevelFromType::LevelLeft);
    stepSeconds(6.0);
    EXPECT_EQ(NodeCoins::count(), coins + 6000);
}

TEST_F(FarmMapLayerTest, AHarvestWithNothingToCollectStillPaysAndKeepsTheTimer)
{
    storeFarm(0, 0);
    store().setInt("farm_run_endtime", 12345);
    SceneMain* map = openMap();
    const int coins = NodeCoins::count();
    map->farmMap()->harvest();
    stepSeconds(1.0);
    EXPECT_EQ(NodeCoins::count(), coins + 2000);
    EXPECT_EQ(store().getInt("farm_run_endtime", 0), 12345);
}

TEST_F(FarmMapLayerTest, AGlideSlowsByItsDampingAndAPinchStaysInItsRange)
{
    SceneMain* map = openMap();
    M* farm = map->farmMap();
    farm->zoomNode()->setScale(1.0f);
    // Fingers through the stage's touch dispatch, one frame a step.
    eng::TouchDispatch& touches = eng::Stage::instance().touches();
    using Phase = eng::TouchDispatch::Phase;
    const auto finger = [&](Phase phase, int id, eng::Vec2 at) { touches.inject(phase, id, at); };
    // Zoom in first, so the map has room to glide (on the open map, clear of its buttons).
    finger(Phase::Began, 1, {500, 300});
    finger(Phase::Began, 2, {600, 300});
    stepFrames(1);
    finger(Phase::Moved, 2, {900, 300});
    stepFrames(1);
    EXPECT_FLOAT_EQ(farm->currentScale(), M::kMaxScale); // 4x asked, 1.1 at most
    finger(Phase::Moved, 2, {501, 300});
    stepFrames(1);
    EXPECT_FLOAT_EQ(farm->currentScale(), farm->minScale());
    finger(Phase::Ended, 1, {500, 300});
    finger(Phase::Ended, 2, {501, 300});
    stepFrames(1);
    // Two touches from one point change nothing.
    const float scale = farm->currentScale();
    finger(Phase::Began, 3, {400, 300});
    finger(Phase::Began, 4, {400, 300});
    stepFrames(1);
    finger(Phase::Moved, 4, {700, 300});
    stepFrames(1);
    EXPECT_FLOAT_EQ(farm->currentScale(), scale);
    finger(Phase::Ended, 3, {400, 300});
    finger(Phase::Ended, 4, {700, 300});
    stepFrames(1);
    stepSeconds(3.0);

    // A drag released at 10 points a frame (at scale s: 10 s screen points).
    farm->panNode()->setPosition(0, 0);
    const float s = farm->currentScale();
    finger(Phase::Began, 5, {600, 300});
    stepFrames(1);
    finger(Phase::Moved, 5, {600 + 10 * s, 300});
    stepFrames(1);
    EXPECT_NEAR(farm->panNode()->positionX(), 10.0f, 1e-3);
    finger(Phase::Ended, 5, {600 + 10 * s, 300});
    std::vector<float> moves;
    float last = farm->panNode()->positionX();
    for (int i = 0; i < 200 && (i == 0 || farm->isGliding()); ++i) // the release lands in the first frame
    {
        stepFrames(1);
        moves.push_back(farm->panNode()->positionX() - last);
        last = farm->panNode()->positionX();
    }
    ASSERT_GE(moves.size(), 3u);
    EXPECT_NEAR(moves[0], 10.0f, 1e-3);
    EXPECT_NEAR(moves[1], 9.5f, 1e-3);
    EXPECT_NEAR(moves[2], 9.025f, 1e-3);
    EXPECT_FALSE(farm->isGliding());
    EXPECT_GE(moves.back(), 0.1f - 1e-4);
    EXPECT_LT(moves.back() * M::kDamping, 0.1f);
}

TEST_F(FarmMapLayerTest, OnAFreshFarmTheChapterSelectLocksEveryLaterChapter)
{
    SceneMain* map = openMap();
    const std::string before = store().getString("farm_layer_config");
    FarmLayerView* view = FarmLayerView::create();
    map->addChild(view, 0, "FarmLayerView");
    stepFrames(1);
    EXPECT_FALSE(view->isLocked(1));
    for (int n = 2; n <= 6; ++n)
    {
        SCOPED_TRACE(n);
        EXPECT_TRUE(view->isLocked(n));
        dragIntoView(view->chapterButton(n)); // the last cards lie past the list's right edge
        touchTap(view->chapterButton(n));
        stepFrames(2);
        EXPECT_EQ(view->tipText()->text(), LangText::getString("hit_farm.csv", n == 6 ? 81 : 80));
        EXPECT_EQ(M::m_index, 0);
        EXPECT_EQ(map->childByName("FarmLayerView"), view);
    }
    EXPECT_EQ(store().getString("farm_layer_config"), before);
}

TEST_F(FarmMapLayerTest, TheBuildButtonCountsTheAreaInWork)
{
    storeFarm(0, 0);
    StarBalance::setTopStarNum(1000);
    SceneMain* map = openMap();
    auto* widget = dynamic_cast<NodeFarmBuildButton*>(map->seekByName("NodeFarmBuildButton"));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->label()->text(), "0/12");
    for (int i = 0; i < 11; ++i)
        M::storeAdvance();
    widget->updateView();
    EXPECT_EQ(widget->label()->text(), "11/12");
    M::storeAdvance();
    widget->updateView();
    EXPECT_EQ(widget->label()->text(), "0/12");
    auto* bar = dynamic_cast<NodeFarmBar*>(map->seekByName("NodeFarmBar"));
    ASSERT_NE(bar, nullptr);
    bar->updateView();
    EXPECT_EQ(bar->progressLabel()->text(), std::to_string(M::getStarCostSum(0, 12)) + "/84");
}

TEST_F(FarmMapLayerTest, AChapterEndRunsTheChainToTheChapterSelect)
{
    storeFarm(0, 23);
    StarBalance::setTopStarNum(100);
    SceneMain* map = openMap();
    pressBuild(map->farmMap());
    stepSeconds(1.0 + kSweptBuild);
    auto* popup = named<FarmLayerBuild>(map, buildPopupName());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->progressLabel()->text(), "12/12");
    stepSeconds(5.0);
    auto* list = named<FarmLayerRewardPreview>(map, "LayerAwesome");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->pairs(), (std::vector<std::pair<int, int>>{{11, 2000}, {1, 2}, {8, 10}}));
    const int coins = NodeCoins::count();
    tapNode(list->collectButton());
    stepSeconds(4.0);
    EXPECT_EQ(NodeCoins::count(), coins + 2000);
    auto* done = named<FarmLayerAreaCompleted>(map, "FarmLayerAreaCompleted");
    ASSERT_NE(done, nullptr);
    tapNode(done->button());
    // The second area replays, the banner shows, then the select opens on the new chapter.
    FarmLayerView* view = nullptr;
    for (int i = 0; i < 60 * 40 && view == nullptr; ++i)
    {
        stepFrames(1);
        view = named<FarmLayerView>(map, "FarmLayerView");
    }
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(FarmLayerView::bOpenNewMap);
    EXPECT_EQ(view->marker()->position(), view->chapterButton(1)->position());
    stepSeconds(2.0);
    EXPECT_FALSE(FarmLayerView::bOpenNewMap);
    EXPECT_EQ(view->marker()->position(), view->chapterButton(2)->position());
    EXPECT_FALSE(view->isLocked(2));
    EXPECT_FALSE(M::isInputLocked());
}

TEST_F(FarmMapLayerTest, ThePreviousAndNextChapterButtonsStayInTheOpenChapters)
{
    struct Case
    {
        int current; // stored current chapter
        int viewed;
        int tag;
        int expected; // viewed chapter after the turn
    };
    const Case cases[] = {
        // current, viewed, tag, viewed after
        {2, 2, 2, 1}, {2, 1, 3, 2}, {2, 0, 2, 0}, {4, 4, 3, 4}, {5, 4, 3, 4}, {5, 9, 2, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "current " << c.current << " viewed " << c.viewed << " tag " << c.tag);
        storeFarm(std::min(c.current, 4), 3);
        if (c.current == 5)
        {
            std::vector<int> values = layerConfig();
            values[1] = 5;
            store().setString("farm_layer_config", StarList::format(values));
            M::unload();
        }
        SceneMain* map = openMap();
        M* farm = map->farmMap();
        // The chapter on view, as the chapter select shows one.
        M::m_index = c.viewed;
        farm->initChapter(true, c.current);
        farm->setFocusToChapterEnd(-1);
        // A turn past the open chapters has no button to tap: it is hidden there.
        eng::ui::Button* button = farm->chapterButton(c.tag == 3);
        if (button->isVisible())
        {
            panIntoReach(button);
            touchTap(button);
        }
        stepSeconds(1.0);
        EXPECT_EQ(M::m_index, c.expected);
        EXPECT_EQ(layerConfig()[8], c.current > 0 ? 1 : 0); // no build wrote chapter 0's flag
        EXPECT_EQ(farm->chapterButton(false)->isVisible(), c.expected != 0);
        EXPECT_EQ(farm->chapterButton(true)->isVisible(), c.expected != 4 && c.expected != M::getCurrentChapter());
    }
}

TEST_F(FarmMapLayerTest, HarvestMarkersAndTheHarvestIconFollowTheBuiltFields)
{
    struct Case
    {
        int chapter;
        int step;
        bool iconShown;
        bool firstMarker, secondMarker; // with the crops ripe
    };
    const Case cases[] = {
        // chapter, step, icon shown, markers of the two fields
        {0, 0, false, false, false},
        {0, 5, true, true, false},
        {0, 16, true, true, true},
        {1, 0, true, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "chapter " << c.chapter << " step " << c.step);
        storeFarm(c.chapter, c.step);
        SceneMain* map = openMap();
        stepSeconds(2.0);
        M* farm = map->farmMap();
        EXPECT_EQ(farm->harvestButton(0)->parent()->isVisible(), c.firstMarker);
        EXPECT_EQ(farm->harvestButton(1)->parent()->isVisible(), c.secondMarker);
        auto* icon = dynamic_cast<NodeFarmEventIcon*>(map->seekByName("NodeFarmEventIcon"));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->isVisible(), c.iconShown);
    }

    // An end time more than two hours ahead (a clock set back) reads ripe, and a tap harvests.
    storeFarm(0, 5);
    store().setInt("farm_run_endtime", getGameTime() + 9000);
    SceneMain* map = openMap();
    auto* icon = dynamic_cast<NodeFarmEventIcon*>(map->seekByName("NodeFarmEventIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->label()->text(), LangText::getString("hit_farm.csv", 65));
    const int coins = NodeCoins::count();
    icon->button()->setTouchEnabled(true);
    tapNode(icon->button());
    stepSeconds(5.0);
    EXPECT_EQ(NodeCoins::count(), coins + 2000);
    EXPECT_EQ(store().getInt("farm_run_endtime", 0), getGameTime() - 5 + 7200);
}

TEST_F(FarmMapLayerTest, ABuildPaidInThePopupIsMadeWhenTheSceneChangesFirst)
{
    storeFarm(0, 0);
    StarBalance::setTopStarNum(5);
    SceneMain* map = openMap();
    auto* widget = dynamic_cast<NodeFarmBuildButton*>(map->seekByName("NodeFarmBuildButton"));
    ASSERT_NE(widget, nullptr);
    // The popup's build hands over to the map's after its closing frames.
    tapNode(widget->button());
    stepFrames(2);
    ASSERT_NE(named<FarmLayerBuild>(map, buildPopupName()), nullptr);
    tapNode(named<FarmLayerBuild>(map, buildPopupName())->buildButton());
    stepSeconds(2.0 + kSweptBuild);
    EXPECT_EQ(map->childByName(buildPopupName()), nullptr);
    EXPECT_EQ(layerConfig()[3], 1);
    EXPECT_EQ(store().getInt("top_star_num", -1), 4);
    storeFarm(0, 0);
    StarBalance::setTopStarNum(5);
    map = openMap();
    widget = dynamic_cast<NodeFarmBuildButton*>(map->seekByName("NodeFarmBuildButton"));
    tapNode(widget->button());
    stepFrames(2);
    auto* popup = named<FarmLayerBuild>(map, buildPopupName());
    ASSERT_NE(popup, nullptr);
    tapNode(popup->buildButton());
    stepFrames(2);
    EXPECT_EQ(store().getInt("top_star_num", -1), 4);
    runMap(30, EnterLevelFromType::LevelLeft); // before the popup hands the build to the map
    EXPECT_EQ(layerConfig()[3], 1);
    EXPECT_EQ(layerConfig()[13], 1);
    stepSeconds(2.0);
    EXPECT_EQ(layerConfig()[3], 1); // made once
}

TEST_F(FarmMapLayerTest, TheBuildPopupsTipShowsTheNextRewardAndASecondTapHidesIt)
{
    storeFarm(0, 3);
    SceneMain* map = openMap();
    auto* popup = FarmLayerBuild::create();
    map->addChild(popup, 0, buildPopupName());
    stepFrames(1);
    EXPECT_TRUE(popup->buildButton()->isVisible());
    EXPECT_EQ(popup->progressLabel()->text(), "3/12");
    eng::ui::Button* tip = dynamic_cast<eng::ui::Button*>(popup->seekByName(getTableString(4161)));
    ASSERT_NE(tip, nullptr);
    tapNode(tip);
    stepFrames(2);
    EXPECT_TRUE(popup->isTipShown());
    tapNode(tip);
    stepFrames(2);
    EXPECT_FALSE(popup->isTipShown());
    tapNode(tip);
    stepSeconds(2.5);
    EXPECT_FALSE(popup->isTipShown()); // hides by itself after 2 s

    // Another chapter than the current one shows no build button.
    M::m_index = 0;
    storeFarm(1, 2);
    M::m_index = 0;
    auto* other = FarmLayerBuild::create();
    map->addChild(other, 0, "other");
    EXPECT_FALSE(other->buildButton()->isVisible());
}

TEST_F(FarmMapLayerTest, TheSecondTickShowsGrowingCropsInTheLastHourAndTheFactoryMarksState)
{
    storeFarm(0, 10); // the wheat and factory 0's mark (step 9) are built
    store().setInt("farm_run_endtime", getGameTime() + 4000);
    SceneMain* map = openMap();
    M* farm = map->farmMap();
    ASSERT_NE(farm->cropTimeline(0), nullptr);
    EXPECT_EQ(farm->cropTimeline(0)->endFrame(), 0); // still cut
    eng::Clock::advance(401);
    stepSeconds(1.1);
    EXPECT_EQ(farm->cropTimeline(0)->endFrame(), 90); // growing, 3599 s left

    eng::Node* mark = farm->factoryMark(0);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    eng::Node* holder = mark->childByName("Node");
    ASSERT_NE(holder, nullptr);
    auto shown = [holder](const std::string& name)
    {
        eng::Node* sign = holder->childByName(name);
        return sign != nullptr && sign->isVisible();
    };
    const std::string countdown = getTableString(4120);
    EXPECT_TRUE(shown("add")); // nothing queued: idle
    FarmData::setupInitialData();
    FarmData::setQueueProduct(FarmFactoryType(0), 0, FarmProductType(0));
    FarmData::setProductionStartTime(FarmFactoryType(0), getGameTime());
    stepSeconds(1.1);
    EXPECT_TRUE(shown(countdown));
    EXPECT_FALSE(shown("add"));
    eng::Clock::advance(600);
    stepSeconds(1.1);
    EXPECT_TRUE(shown("ok"));
    EXPECT_FALSE(shown(countdown));
}

TEST_F(FarmMapLayerTest, TheFactoryMarksOpenTheFactoryOfTheirSlot)
{
    struct Case
    {
        int chapter;
        int slot;
        int factory;
    };
    const Case cases[] = {{0, 0, 0}, {0, 1, 1}, {2, 1, 5}, {4, 0, 7}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "chapter " << c.chapter << " slot " << c.slot);
        storeFarm(c.chapter, 25);
        SceneMain* map = openMap();
        eng::ui::Button* mark = map->farmMap()->factoryButton(c.slot);
        ASSERT_NE(mark, nullptr);
        panIntoReach(mark);
        touchTap(mark);
        EXPECT_EQ(FarmLayerFactory::factoryType, FarmFactoryType(c.factory));
        EXPECT_NE(map->childByName(FarmLayerFactory::nodeName()), nullptr);
    }
}

TEST_F(FarmMapLayerTest, ChoosingAnOpenChapterShowsItOnTheMap)
{
    struct Case
    {
        int current;
        int viewed;
        int button; // 1..6
        int shown;  // viewed chapter after the choice
        float scroll;
    };
    const Case cases[] = {
        // current, viewed, button tapped, viewed after, scroll content x
        {2, 2, 1, 0, 0.0f},
        {2, 0, 3, 2, 0.0f},
        {3, 3, 3, 2, -240.0f},
        {4, 4, 5, 4, -340.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "current " << c.current << " button " << c.button);
        storeFarm(c.current, 1);
        SceneMain* map = openMap();
        M::m_index = c.viewed;
        FarmLayerView* view = FarmLayerView::create();
        map->addChild(view, 0, "FarmLayerView");
        EXPECT_FLOAT_EQ(view->scrollContent()->positionX(), c.scroll);
        touchTap(view->chapterButton(c.button));
        EXPECT_EQ(M::m_index, c.shown);
        EXPECT_NE(map->farmMap()->describe().find("chapter " + std::to_string(c.shown) + " "), std::string::npos);
        stepSeconds(1.2);
        EXPECT_EQ(map->childByName("FarmLayerView"), nullptr);
    }
}

/// Drawn on the stage: the node and every node above it visible, in the running scene.
bool shown(const eng::Node* node)
{
    if (node == nullptr || !node->isRunning())
        return false;
    for (; node != nullptr; node = node->parent())
        if (!node->isVisible())
            return false;
    return true;
}

const eng::Skeleton* skeletonOf(const eng::Node* part, const char* name)
{
    return part != nullptr ? dynamic_cast<const eng::Skeleton*>(part->childByName(name)) : nullptr;
}

TEST_F(FarmMapLayerTest, AFreshFarmShowsItsClearingsAndABuildByTouchSweepsOneAndRaisesItsItemForGood)
{
    storage_test::TempDir dir;
    const std::string file = dir.file("save.db");
    ASSERT_TRUE(store().open(file));
    storeFarm(0, 0);
    StarBalance::setTopStarNum(3);
    SceneMain* map = openMap();
    M* farm = map->farmMap();
    // Every item waits under its clearing, but the crop fields, which are planted, not swept.
    for (int i = 0; i < M::chapterItemSpineCount[0]; ++i)
    {
        SCOPED_TRACE(::testing::Message() << "item " << i);
        eng::Node* anchor = farm->itemAnchor(i);
        ASSERT_NE(anchor, nullptr);
        const bool crop = i == M::isCropIndex[0] || i == M::isCropIndex[1];
        const eng::Skeleton* sweep = skeletonOf(anchor->childByName("sweep"), "sweep");
        EXPECT_EQ(sweep != nullptr, !crop);
        if (sweep != nullptr)
        {
            EXPECT_TRUE(shown(sweep));
            EXPECT_EQ(sweep->skeletonFile(), "ear_probably/ear_adverb/sweep.skel");
            EXPECT_EQ(sweep->currentAnimation(), "idle");
        }
        const eng::Skeleton* item = skeletonOf(anchor->childByName("item"), "build");
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(shown(item));
        EXPECT_EQ(item->skeletonFile(),
                  "ear_probably/ear_white/" + std::string(M::chapterItemSpineName[0][i]) + "/item.skel");
    }

    // The build panel stands on the house; a tap builds it. The clearing sweeps at 1/6 s, the
    // house rises 1.7 s later with its build, then idles; the advance follows its particles.
    const eng::Skeleton* sweep = skeletonOf(farm->itemAnchor(0)->childByName("sweep"), "sweep");
    const eng::Skeleton* house = skeletonOf(farm->itemAnchor(0)->childByName("item"), "build");
    const std::string buildSound = "ear_probably/ear_white/house/build.ogg";
    pressBuild(farm);
    EXPECT_EQ(store().getInt("top_star_num", -1), 2);
    stepSeconds(0.2);
    EXPECT_EQ(sweep->currentAnimation(), "animation");
    EXPECT_FALSE(sweep->isLooping());
    EXPECT_TRUE(shown(sweep));
    EXPECT_FALSE(shown(house));
    EXPECT_EQ(eng::Audio::instance().playCount(soundPath("twostoryOnto_nei_national")), 1u);
    stepSeconds(kSweep);
    EXPECT_FALSE(shown(sweep));
    EXPECT_TRUE(shown(house));
    EXPECT_EQ(house->currentAnimation(), "build");
    EXPECT_EQ(eng::Audio::instance().playCount(buildSound), 1u);
    stepSeconds(eng::Skeleton::kDefaultLength);
    EXPECT_EQ(house->currentAnimation(), "idle");
    EXPECT_TRUE(house->isLooping());
    EXPECT_EQ(layerConfig()[3], 0);
    stepSeconds(1.0);
    EXPECT_EQ(layerConfig()[3], 1);
    EXPECT_FALSE(M::isInputLocked());

    // A new launch on the same store file shows the house built and the next item still covered.
    store().close();
    ASSERT_TRUE(store().open(file));
    M::unload();
    farm = openMap()->farmMap();
    EXPECT_FALSE(shown(farm->itemAnchor(0)->childByName("sweep")));
    house = skeletonOf(farm->itemAnchor(0)->childByName("item"), "build");
    EXPECT_TRUE(shown(house));
    EXPECT_EQ(house->currentAnimation(), "idle");
    EXPECT_TRUE(shown(skeletonOf(farm->itemAnchor(1)->childByName("sweep"), "sweep")));
    EXPECT_FALSE(shown(skeletonOf(farm->itemAnchor(1)->childByName("item"), "build")));
    store().openInMemory();
}

TEST_F(FarmMapLayerTest, ACropFieldShowsAsItIsPlantedAsAfterANewLaunch)
{
    // Chapter 1's grape field, with the grape picker on its first node.
    storeFarm(1, 3);
    StarBalance::setTopStarNum(10);
    M* farm = openMap()->farmMap();
    eng::Node* field = farm->itemAnchor(3)->childByName("item");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(farm->itemAnchor(3)->childByName("sweep"), nullptr);
    EXPECT_FALSE(shown(field));
    pressBuild(farm);
    stepSeconds(0.2);
    EXPECT_TRUE(shown(field));
    EXPECT_EQ(skeletonOf(field, "build")->currentAnimation(), "build");
    const eng::Skeleton* picker = skeletonOf(field, getTableString(4132).c_str());
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(shown(picker));
    stepSeconds(3.0);
    EXPECT_EQ(layerConfig()[4], 4);

    farm = openMap()->farmMap();
    EXPECT_TRUE(shown(farm->itemAnchor(3)->childByName("item")));
}

TEST_F(FarmMapLayerTest, ABuiltChapterZeroRidesItsCarAndMirrorsItsCatAndFifthCow)
{
    storeFarm(0, 24);
    // The ride's "step" holds long enough to be seen, however long the map took to open.
    eng::Skeleton::setAnimationLength("ear_probably/ear_white/red_car/item.skel", "step", 60);
    M* farm = openMap()->farmMap();
    const eng::Node* animals = farm->itemAnchor(21);
    for (const char* name : {"cat", "cow5"})
    {
        const eng::Skeleton* animal = skeletonOf(animals->childByName(name), "build");
        ASSERT_NE(animal, nullptr) << name;
        EXPECT_TRUE(shown(animal));
        EXPECT_EQ(animal->scaleX(), -1.0f);
        EXPECT_EQ(animal->skeletonFile(), std::string("ear_probably/ear_white/animals/") + name + ".skel");
    }
    EXPECT_EQ(skeletonOf(animals->childByName("item"), "build")->scaleX(), 1.0f);
    const eng::Skeleton* car = skeletonOf(farm->itemAnchor(10)->childByName("item"), "build");
    ASSERT_NE(car, nullptr);
    stepSeconds(6.3);
    EXPECT_EQ(car->currentAnimation(), "step");
    eng::Skeleton::clearAnimationLengths();
}

TEST_F(FarmMapLayerTest, EveryChapterDrawsItsGroundOnTheWholeScreenWhereverTheMapIsDragged)
{
    // The tests' 1080-wide screen as the map opens, and a 16:9 phone's (the shape the map's places
    // fit) also with the map dragged as far as it goes towards each corner.
    const int phone = GameApp::designWidthForAspect(178);
    for (const int width : {1080, phone})
    {
        const int kept = std::exchange(UiTheme::screenSize, width);
        eng::Stage::instance().setDesignSize({float(width), 720});
        for (int chapter = 0; chapter < M::kChapterCount; ++chapter)
        {
            storeFarm(chapter, 0);
            SceneMain* map = openMap();
            M* farm = map->farmMap();
            ASSERT_EQ(M::m_index, chapter);
            const eng::Size screen = eng::Stage::instance().visibleSize();
            const eng::Vec2 corners[] = {{0, 0}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
            for (const eng::Vec2 corner : width == phone ? std::span(corners) : std::span(corners, 1))
            {
                SCOPED_TRACE(::testing::Message() << "screen " << width << " chapter " << chapter << " towards ("
                                                  << corner.x << ", " << corner.y << ")");
                const eng::Vec2 by{corner.x * screen.width / 2, corner.y * screen.height / 2};
                for (int drag = 0; drag < 12 && by != eng::Vec2{}; ++drag)
                {
                    const eng::Vec2 before = farm->panNode()->position();
                    dragMap(by);
                    if (farm->panNode()->position() == before)
                        break;
                }
                if (by != eng::Vec2{})
                {
                    EXPECT_EQ(farm->panNode()->position(), farm->clampPosition(farm->panNode()->position() + by * 100))
                        << "the drags did not reach the map's edge";
                }
                // The farm map alone: no patch of the screen is left bare (black), but for the thin
                // strokes of the stand-ins' names.
                const eng::picture::Image image =
                    eng::picture::draw(farm, screen, eng::Stage::instance().visibleRect());
                ASSERT_TRUE(image.error().empty()) << image.error();
                EXPECT_EQ(testing_support::barePatch(image), "") << "the farm map leaves the screen bare";
            }
        }
        UiTheme::screenSize = kept;
        eng::Stage::instance().setDesignSize({1080, 720});
    }
}

} // namespace
