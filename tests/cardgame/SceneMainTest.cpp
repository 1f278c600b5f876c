// The main map scene on the headless stage: the start-popup chain's order, gates and per-visit
// limit with checks that keep their marks in the real store, popups by number, the won star's
// landing, the event icon grid and the scene's lifetime.

#include "src/hub/SceneMain.h"

#include "engine/scene/FrameAtlas.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Reach.h"
#include "engine/ui/Text.h"
#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/FreeCoinsWatches.h"
#include "src/core/GameConfig.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LayerFreeCoins.h"
#include "src/core/LayerFreeCoinsReward.h"
#include "src/core/LayerSettings.h"
#include "src/core/LayerWatchVideoX2.h"
#include "src/core/LayerWatchVideoX2Result.h"
#include "src/core/LayerWelcomePack.h"
#include "src/core/NodeEventIcon.h"
#include "src/core/NodeFreeCoinsIcon.h"
#include "src/hub/GameApp.h"
#include "src/hub/NodeLevelCoinBonus.h"
#include "src/core/NodeLivesIcon.h"
#include "src/core/NodeSettingsButton.h"
#include "src/core/NodeVillaCollect.h"
#include "src/core/NodeVillaStar.h"
#include "src/core/NodeVillaViewButton.h"
#include "src/core/RewardedVideo.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/core/FlashSaleManager.h"
#include "src/events/LayerEggSmash.h"
#include "src/events/LayerPiggyBank.h"
#include "src/events/LayerTreasureWheelSale.h"
#include "src/runner/LayerMonkeyRunEvent.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

using testing_support::LevelLoopTest;

class SceneMainTest : public LevelLoopTest
{
protected:
    /// What the chain shows, by the name each row's popup is added under.
    static std::string flowerName() { return LayerDailyFlower::kName; }
    static std::string flashSaleName()
    {
        return getTableString(
            SceneMain::layerNameEntry(FlashSaleManager::popupNumber(ESalesType(FlashSaleManager::getSaleType()))));
    }
    static std::string wheelName() { return getTableString(LayerTreasureWheelSale::kNameEntry); }
    static std::string piggyName() { return getTableString(LayerPiggyBank::kNameEntry); }
    /// Steps the seconds (a frame by default) and records the names of the popups added to the
    /// map since `before`, in order.
    void stepAndRecord(SceneMain* map, double seconds = 0, std::vector<const eng::Node*> before = {})
    {
        if (before.empty())
            before = childrenOf(map);
        if (seconds > 0)
            stepSeconds(seconds);
        else
            stepFrames(1);
        for (const auto& child : map->children())
            if (std::find(before.begin(), before.end(), child.get()) == before.end())
                shown_.push_back(child->name());
    }
    /// The shown popup closes: it posts "check_show_layer".
    void closePopup(SceneMain* map)
    {
        std::vector<const eng::Node*> before = childrenOf(map);
        eng::Notifications::instance().post(SceneMain::kCheckShowLayerNotification);
        stepAndRecord(map, 0, std::move(before));
    }
    static std::vector<const eng::Node*> childrenOf(eng::Node* node)
    {
        std::vector<const eng::Node*> children;
        for (const auto& child : node->children())
            children.push_back(child.get());
        return children;
    }
    /// The phone's screen is `width` x 720 for this test (the fixture sets 1080 x 720 for each).
    static void useScreen(int width)
    {
        UiTheme::screenSize = width;
        eng::Stage::instance().setDesignSize({float(width), 720.0f});
    }
    bool playPopupOpen(SceneMain* map) const
    {
        return map->childByName(getTableString(LayerPlayLevel::kChildNameEntry)) != nullptr;
    }

    /// The panel's child of widget type T, or null.
    template <typename T> static T* widgetOn(eng::Node* panel)
    {
        if (panel != nullptr)
            for (const auto& child : panel->children())
                if (auto* widget = dynamic_cast<T*>(child.get()))
                    return widget;
        return nullptr;
    }

    /// The buttons below root that their path of names does not reach (an unnamed node on the
    /// way, or a sibling of the same name before it), by path.
    static std::string unreachableButtons(eng::Node* root)
    {
        std::string missed;
        const std::function<void(eng::Node*)> walk = [&](eng::Node* node)
        {
            if (dynamic_cast<eng::ui::Button*>(node) != nullptr)
                if (const std::string path = eng::pathOf(root, node); eng::findByPath(root, path) != node)
                    missed += path + "\n";
            for (const auto& child : node->children())
                walk(child.get());
        };
        walk(root);
        return missed;
    }

    std::vector<std::string> shown_;
};

TEST_F(SceneMainTest, ChainOrderGatesAndThreePerVisit)
{
    // Due at level 25: the daily flower and the flash sale on every visit, the treasure wheel and
    // the piggy bank after a level only.
    struct Case
    {
        EnterLevelFromType from;
        std::vector<std::string> expected; // what opens over five closes, in order
        bool playPopupAtEnd;               // the level-start popup opens by itself
    };
    const Case cases[] = {
        {EnterLevelFromType::Launch, {flowerName(), flashSaleName()}, false},
        {EnterLevelFromType::LevelWon, {flowerName(), flashSaleName(), wheelName()}, true},
        {EnterLevelFromType::LevelLeft, {flowerName(), flashSaleName(), wheelName()}, false},
        {EnterLevelFromType::MiniGame, {flowerName()}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.from));
        shown_.clear();
        resetLoopStatics();
        EventScheduler::setEventEndTime(EActivitiesType::TreasureWheel, getGameTime() + 3600);
        eng::KeyValueStore::shared().setInt(LayerDailyFlower::kDayKey, -1);
        eng::KeyValueStore::shared().setInt("sales_canshow", 0);
        eng::KeyValueStore::shared().setInt("piggy_show", 0);
        eng::KeyValueStore::shared().setInt(LayerTreasureWheelSale::kCanShowKey, 0);
        SceneMain* map = runMap(25, c.from);
        ASSERT_NE(map, nullptr);
        markStartPopupsSeen({&LayerDailyFlower::shouldShowPopup, &FlashSaleManager::shouldShowPopup,
                             &LayerTreasureWheelSale::shouldShowPopup, &LayerPiggyBank::shouldShowPopup});
        stepAndRecord(map, 0.6); // the chain's first run, 0.5 s after the build
        for (int i = 0; i < 5; ++i)
            closePopup(map);
        const std::string play = getTableString(LayerPlayLevel::kChildNameEntry);
        shown_.erase(std::remove(shown_.begin(), shown_.end(), play), shown_.end());
        EXPECT_EQ(shown_, c.expected);
        EXPECT_LE(SceneMain::showLayerTimes, SceneMain::kMaxPopupsPerVisit);
        EXPECT_EQ(playPopupOpen(map), c.playPopupAtEnd);
        EXPECT_FALSE(map->isTouchBlocked());
    }
}

TEST_F(SceneMainTest, MarksInTheStoreKeepAPopupToOneShowing)
{
    SceneMain* map = runMap(25, EnterLevelFromType::LevelLeft);
    markStartPopupsSeen({&LayerPiggyBank::shouldShowPopup});
    stepAndRecord(map, 0.6);
    closePopup(map);
    EXPECT_EQ(shown_, std::vector<std::string>{piggyName()});

    // The next visit reads the piggy bank's stored mark: nothing more.
    map = runMap(25, EnterLevelFromType::LevelLeft);
    markStartPopupsSeen({&LayerPiggyBank::shouldShowPopup});
    stepAndRecord(map, 0.6);
    EXPECT_EQ(shown_.size(), 1u);
    EXPECT_EQ(SceneMain::showLayerTimes, 0);
}

TEST_F(SceneMainTest, WelcomePackOpensFirstOnALaunchVisitFromLevelTen)
{
    const std::string name = getTableString(SceneMain::layerNameEntry(26));
    struct Case
    {
        int level;
        EnterLevelFromType from;
        bool restartFirst; // back from a monkey run: its lobby is shown before it in the visit
        bool opens;
    };
    const Case cases[] = {
        {10, EnterLevelFromType::Launch, false, true},
        {9, EnterLevelFromType::Launch, false, false},
        {10, EnterLevelFromType::LevelWon, false, false},
        {10, EnterLevelFromType::Launch, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        resetLoopStatics();
        eng::KeyValueStore::shared().setInt(LayerWelcomePack::kStateKey, LayerWelcomePack::kNotSeen);
        LayerMonkeyRunEvent::isRestart = c.restartFirst;
        SceneMain* map = runMap(c.level, c.from);
        markStartPopupsSeen({&LayerWelcomePack::shouldShowPopup});
        stepSeconds(0.6);
        closePopup(map);
        EXPECT_EQ(map->childByName(name) != nullptr, c.opens);
        LayerMonkeyRunEvent::isRestart = false;
    }
}

TEST_F(SceneMainTest, APendingQuestRewardHoldsTheChainUntilItCloses)
{
    SceneMain* map = runMap(12, EnterLevelFromType::LevelLeft);
    markStartPopupsSeen({&LayerDailyFlower::shouldShowPopup});
    NodeLevelQuest::willReward = true;
    stepAndRecord(map, 0.6);
    EXPECT_TRUE(shown_.empty());
    EXPECT_TRUE(map->isTouchBlocked());
    EXPECT_EQ(SceneMain::showLayerTimes, 0);

    NodeLevelQuest::willReward = false;
    closePopup(map);
    EXPECT_EQ(shown_, std::vector<std::string>{flowerName()});
    EXPECT_EQ(SceneMain::showLayerTimes, 1);
}

TEST_F(SceneMainTest, PopupsByNumberOpenOnceAndUnknownNumbersNothing)
{
    eng::KeyValueStore::shared().setInt(LayerWelcomePack::kStateKey, LayerWelcomePack::kSeen);
    SceneMain* map = runMap(12, EnterLevelFromType::LevelLeft);
    stepSeconds(0.6);
    const size_t children = map->childCount();
    for (int n : {24, 27, -1, 1000})
    {
        SceneMain::showStartPopup(n);
        stepFrames(1);
    }
    EXPECT_EQ(map->childCount(), children);

    for (int n : {5, 26})
    {
        SCOPED_TRACE(n);
        const std::string name = getTableString(SceneMain::layerNameEntry(n));
        SceneMain::showStartPopup(n);
        SceneMain::showStartPopup(n);
        stepFrames(1);
        int count = 0;
        for (const auto& child : map->children())
            count += child->name() == name ? 1 : 0;
        EXPECT_EQ(count, 1);
    }
}

TEST_F(SceneMainTest, TheWonStarLandsThenTheNextLevelsPopupOpens)
{
    LevelStarData::starsCount = 1;
    LayerDailyFlower::hasShow = true; // its popup would come first in the chain
    SceneMain* map = runMap(15, EnterLevelFromType::LevelWon);
    ASSERT_NE(map->levelLabel(), nullptr);
    EXPECT_EQ(map->levelLabel()->text(), "14"); // the old number while the star flies
    EXPECT_TRUE(map->isTouchBlocked());
    stepSeconds(1.35); // 0.5 s wait, 0.5 s flight, the label 0.25 s after the landing
    EXPECT_EQ(map->levelLabel()->text(), "15");
    EXPECT_EQ(LevelStarData::starsCount, 0);
    stepSeconds(0.6);
    EXPECT_TRUE(playPopupOpen(map));
    EXPECT_FALSE(map->isTouchBlocked());
}

TEST_F(SceneMainTest, ThePlayButtonOpensTheLevelStartPopupOnce)
{
    SceneMain* map = quietMap(12);
    ASSERT_NE(map->playButton(), nullptr);
    touchTap(map->playButton());
    stepFrames(2);
    EXPECT_TRUE(playPopupOpen(map));
    tapNode(map->playButton()); // now under the popup's blocker
    stepFrames(2);
    int count = 0;
    for (const auto& child : map->children())
        count += child->name() == getTableString(LayerPlayLevel::kChildNameEntry) ? 1 : 0;
    EXPECT_EQ(count, 1);
}

TEST_F(SceneMainTest, VisibleIconsFillColumnsOfThreeAndHiddenOnesTakeNoCell)
{
    // No event running: no icon.
    SceneMain* map = runMap(2, EnterLevelFromType::Launch);
    EXPECT_TRUE(map->eventIcons().empty());

    const int now = getGameTime();
    for (EActivitiesType t :
         {EActivitiesType::StarTournament, EActivitiesType::Jackpot, EActivitiesType::Shell, EActivitiesType::Monopoly,
          EActivitiesType::MagicPair, EActivitiesType::DreamDash, EActivitiesType::TreasureWheel})
        EventScheduler::setEventEndTime(t, now + 3600);
    map = runMap(2, EnterLevelFromType::Launch);
    ASSERT_EQ(map->eventIcons().size(), 7u);
    // Placement order: star tournament, jackpot, shell, monopoly, magic pair, dream dash, treasure wheel.
    const eng::Vec2 cells[] = {{80, 220}, {80, 340}, {80, 460}, {200, 220}, {200, 340}, {200, 460}, {320, 220}};
    std::vector<eng::Vec2> placed;
    for (const char* type : {"NodeStarTournamentIcon", "NodeJackpotIcon", "NodeShellIcon", "NodeMonopolyIcon",
                             "NodeMagicPairIcon", "NodeDreamDashIcon", "NodeTreasureWheelIcon"})
        placed.push_back(map->leftPanel()->childByName(type)->position());
    for (size_t i = 0; i < placed.size(); ++i)
    {
        EXPECT_FLOAT_EQ(placed[i].x, cells[i].x) << i;
        EXPECT_FLOAT_EQ(placed[i].y, cells[i].y) << i;
    }

    map->leftPanel()->childByName("NodeStarTournamentIcon")->setVisible(false);
    map->placeIconInGrid();
    const eng::Vec2 jackpot = map->leftPanel()->childByName("NodeJackpotIcon")->position();
    EXPECT_FLOAT_EQ(jackpot.x, 80);
    EXPECT_FLOAT_EQ(jackpot.y, 220);
}

TEST_F(SceneMainTest, TheTopRightColumnIsFlowerPassPiggyBankFlashSaleFreeCoinsFromTheTop)
{
    // Level 40: the level pass is open, the piggy bank and a flash sale start, free coins are offered.
    SceneMain* map = quietMap(40);
    const char* const order[] = {"NodeFlowerPassIcon", "NodePiggyBankIcon", "NodeFlashSaleIcon", "NodeFreeCoinsIcon"};
    for (size_t i = 0; i < std::size(order); ++i)
    {
        eng::Node* icon = map->rightPanel()->childByName(order[i]);
        ASSERT_NE(icon, nullptr) << order[i];
        EXPECT_TRUE(icon->isVisible()) << order[i];
        EXPECT_FLOAT_EQ(icon->positionX(), 1197.0f) << order[i];
        EXPECT_FLOAT_EQ(icon->positionY(), 548.0f - 110.0f * float(i)) << order[i];
    }
    // Bought, the piggy bank leaves the column and the icons below it move up one place.
    eng::KeyValueStore::shared().setInt("piggy_buy", 1);
    map = quietMap(40);
    EXPECT_EQ(map->rightPanel()->childByName("NodePiggyBankIcon"), nullptr);
    EXPECT_FLOAT_EQ(map->rightPanel()->childByName("NodeFlashSaleIcon")->positionY(), 438.0f);
    EXPECT_FLOAT_EQ(map->rightPanel()->childByName("NodeFreeCoinsIcon")->positionY(), 328.0f);
}

TEST_F(SceneMainTest, TheMapKeepsTheShaderProgramBuiltFromItsTwoFiles)
{
    SceneMain* map = quietMap(12);
    eng::ShaderProgram* shader = map->mapShader();
    ASSERT_NE(shader, nullptr);
    EXPECT_TRUE(shader->isBuilt());
    EXPECT_EQ(shader->vertexFile(), SceneMain::kMapVertexShader);
    EXPECT_EQ(shader->fragmentFile(), SceneMain::kMapFragmentShader);
    EXPECT_NE(shader->fragmentSource().find("gl_FragColor"), std::string::npos);
    EXPECT_FALSE(logContains("ShaderProgram: shader file"));
}

TEST_F(SceneMainTest, TheIconGuidesCheckPointsAtTheTreasureExpressThenTheEggSmashIcon)
{
    // Both events run with their guides unseen: the chain's icon guides take the treasure express
    // icon first, and the egg smash icon once the sale's guide is past its icon step.
    const int now = getGameTime();
    EventScheduler::setEventEndTime(EActivitiesType::TreasureExpress, now + 50000);
    EventScheduler::setEventEndTime(EActivitiesType::EggSmash, now + 100000);
    eng::KeyValueStore::shared().setInt("merge_guide", 3);
    eng::KeyValueStore::shared().setInt("monthly_guide", 2);
    LayerEggSmash::setGuideStep(0);
    struct Case
    {
        int teGuide;
        const char* icon;
        int teGuideAfter;
        int eggGuideAfter;
    };
    for (const Case& c : {Case{0, "NodeTreasureExpressIcon", 1, 0}, Case{3, "NodeEggSmashIcon", 3, 1}})
    {
        SceneMain* map = runMap(30, EnterLevelFromType::LevelLeft);
        markStartPopupsSeen();
        eng::KeyValueStore::shared().setInt("te_guide", c.teGuide);
        LayerEggSmash::setGuideStep(0);
        stepSeconds(0.6); // the chain's first run
        ASSERT_NE(map->leftPanel()->childByName(c.icon), nullptr) << c.icon;
        EXPECT_EQ(eng::KeyValueStore::shared().getInt("te_guide"), c.teGuideAfter) << c.icon;
        EXPECT_EQ(LayerEggSmash::getGuideStep(), c.eggGuideAfter) << c.icon;
        ASSERT_NE(map->guideLayer(), nullptr);
        EXPECT_TRUE(map->guideLayer()->isVisible()) << c.icon;
    }
}

TEST_F(SceneMainTest, AnIconGuidePointsAtTheCentreOfTheIconsButtonAndItsTapOpensTheEvent)
{
    SceneMain* map = mapWithTheEggSmashIconGuideDue();
    eng::Node* icon = map->leftPanel()->childByName("NodeEggSmashIcon");
    ASSERT_NE(icon, nullptr);
    auto* button = dynamic_cast<eng::ui::Button*>(icon->childByName("Button"));
    ASSERT_NE(button, nullptr);
    // An icon's own layout may give its button a size and place it away from the icon's origin.
    button->setContentSize({96, 80});
    button->setPosition(24, -18);
    stepSeconds(0.6); // the chain's first run
    TutorialGuideLayer* guide = map->guideLayer();
    ASSERT_TRUE(guide->isVisible());
    const eng::Rect box = button->worldBoundingBox();
    const eng::Vec2 catcher = guide->tapCatcher()->parent()->toWorld(guide->tapCatcher()->position());
    EXPECT_NEAR(catcher.x, box.midX(), 0.5f);
    EXPECT_NEAR(catcher.y, box.midY(), 0.5f);
    // The row's finger offset (110, 0) from that centre.
    const eng::Node* finger = guide->childByName("guide");
    ASSERT_NE(finger, nullptr);
    EXPECT_NEAR(guide->toWorld(finger->position()).x, box.midX() + 110, 0.5f);

    // The player taps where it points: the tap goes on to the icon, which opens the event.
    tapNode(guide->tapCatcher());
    stepFrames(2);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_NE(map->childByName(getTableString(LayerEggSmash::kNameEntry)), nullptr);
}

TEST_F(SceneMainTest, TheInstanceIsClearedWhenTheSceneGoes)
{
    SceneMain* map = runMap(12, EnterLevelFromType::Launch);
    EXPECT_EQ(SceneMain::instance, map);
    SceneMain::returnToMap(EnterLevelFromType::LevelLeft);
    stepSeconds(1.0);
    EXPECT_NE(SceneMain::instance, nullptr);
    EXPECT_NE(SceneMain::instance, map);
    EXPECT_EQ(SceneMain::fromType, EnterLevelFromType::LevelLeft);
    eng::Stage::instance().replaceScene(eng::Scene::create());
    stepFrames(3);
    EXPECT_EQ(SceneMain::instance, nullptr);
}

TEST_F(SceneMainTest, TheDoubleRewardOfferIsAskedOnlyAfterALevelWithNothingAboveDue)
{
    // The offer's check counts its calls in the store; the chain asks it last, after a level only.
    auto& store = eng::KeyValueStore::shared();
    struct Case
    {
        EnterLevelFromType from;
        bool otherDue; // the piggy bank, above it, is due
        int counted;   // calls the chain's first run adds
    };
    const Case cases[] = {
        {EnterLevelFromType::Launch, false, 0},
        {EnterLevelFromType::LevelLeft, true, 0},
        {EnterLevelFromType::LevelLeft, false, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.from));
        resetLoopStatics();
        store.setInt("piggy_show", 0);
        runMap(25, c.from);
        if (c.otherDue)
            markStartPopupsSeen({&LayerPiggyBank::shouldShowPopup});
        else
            markStartPopupsSeen();
        stepSeconds(0.6);
        EXPECT_EQ(store.getInt(LayerWatchVideoX2::kCountKey, 0), c.counted);
    }
}

TEST_F(SceneMainTest, TheHudWidgetsSitOnTheirPanelsAndTheirButtonsOpenTheirPopups)
{
    SceneMain* map = quietMap(12);
    auto* settings = widgetOn<NodeSettingsButton>(map->rightPanel());
    auto* lives = widgetOn<NodeLivesIcon>(map->leftPanel());
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(lives, nullptr);
    EXPECT_NE(widgetOn<NodeLevelCoinBonus>(map->rightPanel()), nullptr);
    EXPECT_NE(widgetOn<NodeVillaStar>(map->leftPanel()), nullptr);
    EXPECT_NE(widgetOn<NodeVillaViewButton>(map->leftPanel()), nullptr);
    EXPECT_NE(widgetOn<NodeVillaCollect>(map->bottomPanel()), nullptr);
    // Below level 31 the top-right column has no free-coins icon.
    EXPECT_EQ(widgetOn<NodeFreeCoinsIcon>(map->rightPanel()), nullptr);

    ASSERT_NE(settings->button(), nullptr);
    tapNode(settings->button());
    stepFrames(2);
    EXPECT_NE(map->childByName(LayerSettings::kName), nullptr);
    map->childByName(LayerSettings::kName)->removeFromParent();
    stepFrames(1);

    ASSERT_NE(lives->button(), nullptr);
    tapNode(lives->button());
    stepFrames(2);
    EXPECT_NE(map->childByName(NodeLivesIcon::kLivesPopupName), nullptr);
}

TEST_F(SceneMainTest, AWatchedFreeCoinsVideoPaysItsCardsOnceOnTheMap)
{
    SceneMain* map = quietMap(31);
    EXPECT_NE(widgetOn<NodeFreeCoinsIcon>(map->rightPanel()), nullptr);

    LayerFreeCoins::items = {GameItem::Coins, GameItem::Coins, GameItem::Coins};
    LayerFreeCoins::counts = {1000, 200, 30};
    const int coins = CoinBalance::count();
    const int watches = FreeCoinsWatches::left();
    RewardedVideo::type = kVideoFreeCoins;
    RewardedVideo::isWatchFinish = true;
    stepSeconds(1.1); // the scene's poll announces the video
    EXPECT_NE(map->childByName(LayerFreeCoinsReward::kName), nullptr);
    EXPECT_EQ(FreeCoinsWatches::left(), watches - 1);
    stepSeconds(4);
    EXPECT_EQ(map->childByName(LayerFreeCoinsReward::kName), nullptr);
    EXPECT_EQ(CoinBalance::count(), coins + 1230);

    // A later announcement with no request pending pays nothing more.
    eng::Notifications::instance().post(RewardedVideo::kWatchedNotification);
    stepSeconds(4);
    EXPECT_EQ(map->childByName(LayerFreeCoinsReward::kName), nullptr);
    EXPECT_EQ(CoinBalance::count(), coins + 1230);
    EXPECT_EQ(FreeCoinsWatches::left(), watches - 1);
}

TEST_F(SceneMainTest, TheWatchVideoOfferAsksOnEveryTapAndAReportPaysOnce)
{
    SceneMain* map = quietMap(20);
    const std::string offerName = getTableString(LayerWatchVideoX2::kNameEntry);
    LayerWatchVideoX2* offer = LayerWatchVideoX2::create();
    map->addChild(offer, 0, offerName);
    stepFrames(1);
    auto requests = [this] { return std::count(sentMessages().begin(), sentMessages().end(), kMessageRewardedVideo); };
    // A video closed before its end reports nothing; the next tap asks again.
    tapNode(offer->watchButton());
    stepSeconds(1.1);
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(map->childByName(offerName), offer);
    tapNode(offer->watchButton());
    stepFrames(1);
    EXPECT_EQ(requests(), 2);
    EXPECT_EQ(RewardedVideo::type, kVideoDoubleReward);

    const int coins = CoinBalance::count();
    RewardedVideo::isWatchFinish = true; // the Java side reports the watched video
    stepSeconds(1.1);
    EXPECT_EQ(map->childByName(offerName), nullptr);
    auto* result = dynamic_cast<LayerWatchVideoX2Result*>(map->childByName(LayerWatchVideoX2Result::kName));
    ASSERT_NE(result, nullptr);
    // A second report with no new request opens nothing more.
    RewardedVideo::isWatchFinish = true;
    stepSeconds(1.1);
    EXPECT_EQ(map->childByName(LayerWatchVideoX2Result::kName), result);
    tapNode(result->okButton());
    stepSeconds(3.0);
    EXPECT_EQ(map->childByName(LayerWatchVideoX2Result::kName), nullptr);
    EXPECT_EQ(CoinBalance::count(), coins + 6000);
    RewardedVideo::isWatchFinish = true;
    stepSeconds(1.1);
    EXPECT_EQ(map->childByName(LayerWatchVideoX2Result::kName), nullptr);
    EXPECT_EQ(CoinBalance::count(), coins + 6000);
}

} // namespace

namespace
{

TEST_F(SceneMainTest, EveryButtonOfTheMapItsIconsAndItsPopupsHasAPathOfNames)
{
    const int now = getGameTime();
    for (int t = 0; t < EventScheduler::kTypeCount; ++t)
        EventScheduler::setEventEndTime(EActivitiesType(t), now + 3600);
    SceneMain* map = quietMap(40);
    ASSERT_EQ(map->eventIcons().size(), 25u); // the 24 of the grid and the monkey run after them
    EXPECT_EQ(unreachableButtons(map), "");
    // Each event icon's button: "tap MapRoot/<panel>/<icon type>/..." reaches it.
    for (eng::Node* icon : map->eventIcons())
    {
        eng::Node* button = icon->seekByName("Button");
        ASSERT_NE(button, nullptr) << icon->typeName();
        const std::string path = eng::pathOf(map, button);
        EXPECT_EQ(path.rfind(std::string("MapRoot/") + map->leftPanel()->name() + "/" + icon->typeName() + "/", 0), 0u)
            << path;
        EXPECT_EQ(eng::findByPath(map, path), button) << path;
    }

    // The popups the map opens by number, and the settings.
    std::vector<eng::Node*> before;
    for (const auto& child : map->children())
        before.push_back(child.get());
    const auto removeNew = [&]
    {
        std::vector<eng::Node*> added;
        for (const auto& child : map->children())
            if (std::find(before.begin(), before.end(), child.get()) == before.end())
                added.push_back(child.get());
        for (eng::Node* node : added)
            node->removeFromParent();
        // A popup's first guide may have come up over the map with it.
        if (TutorialGuideLayer::instance != nullptr)
            TutorialGuideLayer::instance->removeGuide();
        stepFrames(1);
    };
    for (int n = 0; n <= 26; ++n)
    {
        SCOPED_TRACE(n);
        SceneMain::showStartPopup(n);
        stepSeconds(0.5);
        EXPECT_EQ(unreachableButtons(map), "");
        removeNew();
    }
    auto* settings = widgetOn<NodeSettingsButton>(map->rightPanel());
    ASSERT_NE(settings, nullptr);
    touchTap(settings->button());
    stepSeconds(0.5);
    ASSERT_NE(map->childByName(LayerSettings::kName), nullptr);
    EXPECT_EQ(unreachableButtons(map), "");
}

TEST_F(SceneMainTest, WithEveryEventRunningEachIconsTapOpensItsOwnEvent)
{
    // A level-40 player with every event running: the grid's 24 icons, the monkey run after them,
    // the adventure pass and the top-right column. Each icon's button takes a tap at its centre
    // through the stage's dispatch (no other icon, badge or stand-in above it takes the touch), and
    // the tap opens that icon's own screen. On a 16:9 phone, the shape the map's places fit: on a
    // 1080-wide screen the grid's ninth column stands where the top-right column does.
    useScreen(GameApp::designWidthForAspect(178));
    const int now = getGameTime();
    for (int t = 0; t < EventScheduler::kTypeCount; ++t)
        EventScheduler::setEventEndTime(EActivitiesType(t), now + 3600);
    struct Case
    {
        const char* icon;
        const char* opens;                // the type of the layer added to the map, or of the scene run
        const char* opensLater = nullptr; // what it opens once it was opened before, if another
    };
    const Case cases[] = {
        {"NodeStarTournamentIcon", "LayerStarTournamentEvent"},
        {"NodeTreasureWheelIcon", "LayerTreasureWheelSale"},
        {"NodeMagicPairIcon", "LayerMagicPairEvent"},
        {"NodeShellIcon", "LayerShellEvent"},
        {"NodeMonopolyIcon", "LayerMonopolyEvent"},
        {"NodeJackpotIcon", "SceneJackpot"},
        {"NodeDreamDashIcon", "LayerDreamDashLevels", "DreamDashLayer"}, // its level guide was seen
        {"NodeWishWheelIcon", "LayerWishWheelEvent"},
        {"NodeTreasureExpressIcon", "LayerTreasureExpressSale"},
        {"NodeMagicalSaleIcon", "LayerMagicalSale"},
        {"NodeFlowerSaleIcon", "LayerFlowerSale"},
        {"NodeJigsawIcon", "LayerJigsawEvent"},
        {"NodeAsiaJourneyIcon", "LayerAsiaJourneyEvent"},
        {"NodeWonderDealsIcon", "LayerWonderDeals"},
        {"NodeCarRaceIcon", "LayerCarRaceEvent"},
        {"NodeSuperRouletteIcon", "LayerSuperRoulette"},
        {"NodeSnowmanRiderIcon", "LayerSnowmanRiderEvent"},
        {"NodePandaHomeIcon", "LayerPandaHome"},
        {"NodeEggSmashIcon", "LayerEggSmash"},
        {"NodePandaMazeIcon", "PandaMazeLayer"},
        {"NodeJollySantaIcon", "LayerJollySantaEvent"},
        {"NodeDecorateHomeIcon", "LayerDecorateHomeEvent"},
        {"NodeBingoIcon", "LayerPandaBingoEvent"},
        {"NodeOpenBoxIcon", "LayerOpenBoxEvent"},
        {"NodeMonkeyRunIcon", "LayerMonkeyRunEvent"},
        {"NodeAdventurePassIcon", "LayerAdventurePass"},
        {"NodeFlowerPassIcon", "LayerFlowerPass"},
        {"NodePiggyBankIcon", "LayerPiggyBank"},
        {"NodeFlashSaleIcon", "LayerFlashSale"},
        {"NodeFreeCoinsIcon", "LayerFreeCoins"},
    };
    SceneMain* map = quietMap(40);
    ASSERT_EQ(map->eventIcons().size(), 25u);
    for (eng::Node* icon : map->eventIcons())
        EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases),
                                [icon](const Case& c) { return std::string(c.icon) == icon->typeName(); }))
            << icon->typeName() << " has no row";
    // With the theme's countdown plate at its stand-in size, then as a plate wider than a cell of
    // the grid (320 x 120; the art's size is not known): it must not take the next icon's taps.
    const std::string plate = NodeEventIcon::countdownImage(GameConfig::ui_theme);
    for (const bool plateKnown : {false, true})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.icon) + (plateKnown ? " with the plate's sheet" : ""));
            if (plateKnown)
                eng::FrameAtlas::instance().addFrame(plate, {320, 120});
            map = quietMap(40);
            eng::Node* icon = map->leftPanel()->childByName(c.icon);
            if (icon == nullptr)
                icon = map->rightPanel()->childByName(c.icon);
            ASSERT_NE(icon, nullptr);
            ASSERT_TRUE(icon->isVisible());
            eng::Node* button = icon->seekByName("Button");
            ASSERT_NE(button, nullptr);
            const eng::Node* taker = nullptr;
            EXPECT_TRUE(eng::ui::touchReaches(button, taker)) << (taker ? eng::pathOf(map, taker) : "nothing takes it");
            std::vector<const eng::Node*> before;
            for (const auto& child : map->children())
                before.push_back(child.get());
            tapNode(button);
            stepSeconds(1.5);
            // What the tap added to the map, or the new scene's layers.
            eng::Scene* running = eng::Stage::instance().runningScene();
            std::string opened;
            for (const auto& child : running->children())
                if ((running != map || std::find(before.begin(), before.end(), child.get()) == before.end()) &&
                    child.get() != TutorialGuideLayer::instance)
                    opened += (opened.empty() ? "" : " ") + std::string(child->typeName());
            EXPECT_EQ(opened, plateKnown && c.opensLater ? c.opensLater : c.opens);
        }
    eng::FrameAtlas::instance().removeFrame(plate);
}

} // namespace
