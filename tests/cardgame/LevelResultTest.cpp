// The won screen, the lost popup and the level-start popup in the level scene and on the map:
// what they pay and store, their buttons through the touch path, and the repeated taps and
// notifications a player or the table can send.

#include "src/cardgame/LayerLevelLose.h"

#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "src/cardgame/LayerGameScreen.h"
#include "src/core/CoinBalance.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LayerLivesRefill.h"
#include "src/core/LivesManager.h"
#include "src/cardgame/NodeBoosterButton.h"
#include "src/core/RewardedVideo.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/cardgame/CardNode.h"
#include "src/hub/CardTableAutoplay.h"
#include "src/hub/GameApp.h"
#include "src/core/GameConfig.h"
#include "src/core/NodeLevelChestIcon.h"
#include "src/core/StarList.h"
#include "src/core/StarBalance.h"
#include "tests/common/KilledChild.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include <algorithm>
#include <string>

namespace
{

using testing_support::LevelLoopTest;

class LevelResultTest : public LevelLoopTest
{
protected:
    /// The won screen of `level` on the running level scene, as the card table opens it. A won
    /// table has no guide up (the guide waits for its card), so level 1's first-move guide goes.
    LayerLevelWin* openWinScreen(SceneGameDirect* scene)
    {
        if (auto* guide = dynamic_cast<TutorialGuideLayer*>(scene->screen()->childByName("TutorialGuideLayer")))
            guide->removeGuide();
        LayerLevelWin* screen = LayerLevelWin::create();
        EXPECT_NE(screen, nullptr);
        scene->screen()->addChild(screen, 3, getTableString(LayerLevelWin::kChildNameEntry));
        return screen;
    }
    LayerLevelLose* losePopup(SceneGameDirect* scene) const
    {
        return dynamic_cast<LayerLevelLose*>(scene->childByName(LayerLevelLose::kChildName));
    }
    int countChildren(eng::Node* parent, const std::string& name) const
    {
        return int(std::count_if(parent->children().begin(), parent->children().end(),
                                 [&](const auto& c) { return c->name() == name; }));
    }
    bool messageSent(int code) const
    {
        const auto& sent = sentMessages();
        return std::find(sent.begin(), sent.end(), code) != sent.end();
    }
    /// A launch of the game, as the activity starts it.
    static bool launchGame()
    {
        GameApp app;
        app.initGLContextAttrs();
        return app.applicationDidFinishLaunching();
    }
    /// Cards of the running table played through the touch path, as a player taps them, up to the
    /// level's first move (the deal's own draw from the stock is none); ten taps at most.
    void playToTheFirstMove()
    {
        const LayerCardTable* table = LayerCardTable::getInstance();
        ASSERT_NE(table, nullptr);
        for (int tap = 0; tap < 10 && LevelData::movedLevel() == 0; ++tap)
        {
            CardNode* card = table->nodeOf(CardTableAutoplay::chooseMove(table->model()));
            ASSERT_NE(card, nullptr);
            touchTap(card->touchWidget() != nullptr ? card->touchWidget() : static_cast<eng::Node*>(card));
            stepSeconds(0.5);
        }
    }
};

TEST_F(LevelResultTest, WonLevelPaysItsCoinsAndOneStar)
{
    struct Case
    {
        int level;
        int bonusPercent; // the BonusLevelCoinsPercent count
        int coins;
    };
    const Case cases[] = {{94, 0, 100}, {95, 0, 110}, {190, 0, 120}, {1, 50, 150}, {95, 33, 146}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(LayerLevelWin::levelCoins(c.level, c.bonusPercent), c.coins);

        SceneGameDirect* scene = runLevel(c.level);
        GameItemStore::addCount(GameItem::BonusLevelCoinsPercent,
                                c.bonusPercent - GameItemStore::getCount(GameItem::BonusLevelCoinsPercent));
        const int coins = CoinBalance::count();
        const int stars = StarBalance::getTopStarNum();
        LayerLevelWin* screen = openWinScreen(scene);
        EXPECT_EQ(LevelStarData::getStarsCount(), 1);
        screen->updateView();
        screen->updateView(); // a second call pays nothing
        EXPECT_EQ(CoinBalance::count() - coins, c.coins);
        EXPECT_EQ(StarBalance::getTopStarNum() - stars, 1);
        EXPECT_EQ(eng::KeyValueStore::shared().getInt(kTopStarNumKey, 0), stars + 1);
        // No scheduled event runs; the merge event runs on its own clock from level 23.
        EXPECT_EQ(screen->gainRowCount(), c.level >= 23 ? 1 : 0);
    }
}

TEST_F(LevelResultTest, WinRecordsTheGameConfigAndTheStreakAboveLevelTwentyFive)
{
    for (int level : {25, 26})
    {
        SCOPED_TRACE(level);
        GameConfig::set(EGameConfig::WinStreak, 4);
        GameConfig::set(EGameConfig::LastWinTime, 1234);
        GameConfig::set(EGameConfig::QuickLosses, 3);
        GameConfig::set(EGameConfig::Attempts, 5);
        SceneGameDirect* scene = runLevel(level);
        LayerLevelWin* screen = openWinScreen(scene);
        screen->updateView(); // records the win with what it pays
        EXPECT_EQ(LayerLevelWin::lastWinTime, 1234);
        EXPECT_EQ(GameConfig::get(EGameConfig::LastWinTime), getGameTime());
        EXPECT_EQ(GameConfig::get(EGameConfig::DifficultyPercent), -100);
        EXPECT_EQ(GameConfig::get(EGameConfig::QuickLosses), 0);
        EXPECT_EQ(LayerLevelWin::getWinStreak(), level > 25 ? 5 : 4);
        EXPECT_EQ(GameConfig::get(EGameConfig::Attempts), 0);
    }
}

TEST_F(LevelResultTest, AWinIsPaidOnceWithItsMarkAndTheContinueAdvancesAndClearsIt)
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    SceneGameDirect* scene = runLevel(30);
    const int coins = CoinBalance::count();
    const int chest = NodeLevelChestIcon::getLevels();
    const int stars = StarBalance::getTopStarNum();
    LayerLevelWin* first = openWinScreen(scene);
    EXPECT_FALSE(first->isRepeat());
    first->updateView();
    EXPECT_EQ(store.getInt(LevelData::kWonPaidKey, 0), 30);
    EXPECT_EQ(CoinBalance::count(), coins + 100);
    EXPECT_EQ(NodeLevelChestIcon::getLevels(), chest + 1);

    // A second won screen of the marked level records and pays nothing.
    first->removeFromParent();
    LayerLevelWin* second = openWinScreen(scene);
    EXPECT_TRUE(second->isRepeat());
    second->updateView();
    EXPECT_EQ(CoinBalance::count(), coins + 100);
    EXPECT_EQ(NodeLevelChestIcon::getLevels(), chest + 1);
    EXPECT_EQ(StarBalance::getTopStarNum(), stars + 1);

    // The continue advances the level and clears the mark; a launch then has nothing to settle.
    tapNode(second->continueButton());
    stepFrames(1);
    EXPECT_EQ(LevelData::level(), 31);
    EXPECT_EQ(store.getInt(LevelData::kWonPaidKey, -1), 0);
    EXPECT_FALSE(LevelData::settleWonLevel());
    EXPECT_EQ(LevelData::level(), 31);

    // A mark that names another level than the stored one is stale: cleared, the level kept.
    store.setInt(LevelData::kWonPaidKey, 12);
    EXPECT_FALSE(LevelData::settleWonLevel());
    EXPECT_EQ(LevelData::level(), 31);
    EXPECT_EQ(store.getInt(LevelData::kWonPaidKey, -1), 0);
}

// The app ends on the won screen (before its continue): the next launch moves on to the next
// level, and the won level's coins, star and level-chest count were counted once.
TEST_F(LevelResultTest, KilledOnTheWonScreenTheNextLaunchAdvancesWithTheWinCountedOnce)
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    storage_test::TempDir dir;
    const std::string file = dir.file("save.db");
    ASSERT_TRUE(store.open(file));
    LevelData::setLevel(30);
    const int coins = CoinBalance::count();
    const int chest = NodeLevelChestIcon::getLevels();
    const int stars = StarBalance::getTopStarNum();
    store.close();

    EXPECT_TRUE(
        testing_support::runUntilKilled(file,
                                        [this](const auto& kill)
                                        {
                                            openWinScreen(runLevel(30))->updateView(); // as the won table opens it
                                            stepSeconds(1.0);
                                            kill();
                                        }));

    ASSERT_TRUE(store.open(file));
    StarList::unloadAll(); // as a new process reads the store
    EXPECT_EQ(LevelData::level(), 30);
    EXPECT_EQ(store.getInt(LevelData::kWonPaidKey, 0), 30);
    EXPECT_EQ(CoinBalance::count(), coins + 100) << "paid as the won screen opened";
    ASSERT_TRUE(launchGame());
    stepSeconds(2.0);
    EXPECT_EQ(LevelData::level(), 31);
    EXPECT_EQ(store.getInt(LevelData::kWonPaidKey, -1), 0);
    EXPECT_EQ(CoinBalance::count(), coins + 100);
    EXPECT_EQ(NodeLevelChestIcon::getLevels(), chest + 1);
    EXPECT_EQ(StarBalance::getTopStarNum(), stars + 1);
    store.openInMemory();
}

TEST_F(LevelResultTest, KilledAfterAMoveTheNextLaunchCountsTheLevelLostOnce)
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    storage_test::TempDir dir;
    const std::string file = dir.file("save.db");
    ASSERT_TRUE(store.open(file));
    LevelData::setLevel(30);
    LivesManager::setLives(4);
    GameConfig::set(EGameConfig::WinStreak, 3);
    store.close();

    EXPECT_TRUE(testing_support::runUntilKilled(file,
                                                [this](const auto& kill)
                                                {
                                                    runLevel(30);
                                                    playToTheFirstMove();
                                                    if (LevelData::movedLevel() == 30)
                                                        kill();
                                                }));

    ASSERT_TRUE(store.open(file));
    StarList::unloadAll(); // as a new process reads the store
    GameConfig::unload();
    EXPECT_EQ(LevelData::movedLevel(), 30);
    EXPECT_EQ(LivesManager::getLives(), 4) << "nothing is taken before the next launch";
    for (int launch = 1; launch <= 2; ++launch)
    {
        SCOPED_TRACE(launch);
        ASSERT_TRUE(launchGame());
        stepSeconds(1.0);
        EXPECT_EQ(LivesManager::getLives(), 3) << "one life for the level left after a move, once";
        EXPECT_EQ(store.getInt("livesNum", -1), 3);
        EXPECT_EQ(GameConfig::get(EGameConfig::WinStreak), 0);
        EXPECT_EQ(LevelData::movedLevel(), 0);
        EXPECT_EQ(LevelData::level(), 30);
        eng::Stage::instance().reset();
    }
    store.openInMemory();
}

// The activity rebuilt after cards were played in a level (the process, and the native library's
// state, kept): the second launch counts that level lost once, as after a kill, and the quest gains
// nothing from its cards, as in a fresh process.
TEST_F(LevelResultTest, ASecondLaunchInTheSameProcessCountsNoQuestPointsOfTheLevelLeft)
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    LevelData::setLevel(30);
    LivesManager::setLives(4);
    GameConfig::set(EGameConfig::LastWinTime, getGameTime() - 60);
    ASSERT_TRUE(launchGame());
    stepSeconds(1.0);
    const int quest = store.getInt("quest_current_count", -1);
    runLevel(30);
    playToTheFirstMove();
    ASSERT_EQ(LevelData::movedLevel(), 30);
    ASSERT_GT(NodeLevelQuest::tempCount, 0) << "the cards played wait for the map";

    eng::Stage::instance().reset(); // the activity goes; the process stays
    ASSERT_TRUE(launchGame());
    stepSeconds(3.0);
    EXPECT_STREQ(runningType(), "SceneMain");
    EXPECT_EQ(LivesManager::getLives(), 3) << "the level left after a move is lost once";
    EXPECT_EQ(store.getInt("quest_current_count", -1), quest);
    EXPECT_EQ(NodeLevelQuest::tempCount, 0);
}

TEST_F(LevelResultTest, ContinueAdvancesTheLevelOnceAndLeavesByTheLevelsRule)
{
    struct Case
    {
        int level;
        int abSwitch;      // remote value 4
        const char* scene; // where the continue leads
    };
    const Case cases[] = {
        {1, 0, "SceneGameDirect"}, {2, 0, "SceneMain"},  {2, 1, "SceneGameDirect"},
        {3, 1, "SceneMain"},       {30, 1, "SceneMain"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        setRemote(kRemoteAbSwitch, c.abSwitch);
        SceneGameDirect* scene = runLevel(c.level);
        LayerLevelWin* screen = openWinScreen(scene);
        screen->updateView();
        ASSERT_NE(screen->continueButton(), nullptr);
        clearSent();
        tapNode(screen->continueButton());
        stepFrames(1);
        tapNode(screen->continueButton()); // a second tap before the scene changes
        stepFrames(1);
        EXPECT_EQ(eng::KeyValueStore::shared().getInt("card_level", 0), c.level + 1);
        EXPECT_EQ(SceneMain::fromType, EnterLevelFromType::LevelWon);
        stepSeconds(1.0);
        EXPECT_STREQ(runningType(), c.scene);
    }
}

TEST_F(LevelResultTest, InterstitialAfterEveryOtherContinueOnTheFirstLevels)
{
    // Continues from levels 1, 2, 3 and 7: the new level is at most 8, so only even counts ask
    // (0 and 2), then every continue from level 8 on.
    const int levels[] = {1, 2, 3, 7, 8};
    const bool asks[] = {true, false, true, true, true};
    for (size_t i = 0; i < std::size(levels); ++i)
    {
        SCOPED_TRACE(levels[i]);
        SceneGameDirect* scene = runLevel(levels[i]);
        LayerLevelWin* screen = openWinScreen(scene);
        clearSent();
        tapNode(screen->continueButton());
        stepFrames(1);
        EXPECT_EQ(messageSent(kMessageInterstitial), asks[i]);
    }
}

TEST_F(LevelResultTest, LossTakesOneLifeOnceAndNothingAfterAWin)
{
    SceneGameDirect* scene = runLevel(12);
    LivesManager::setLives(3);
    LevelData::markMoved(12); // as the first move writes it
    eng::Notifications::instance().post("show_lose");
    eng::Notifications::instance().post("show_lose"); // two bombs on one move
    stepFrames(2);
    EXPECT_NE(losePopup(scene), nullptr);
    EXPECT_EQ(countChildren(scene, LayerLevelLose::kChildName), 1);
    EXPECT_EQ(LivesManager::getLives(), 2);
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("livesNum", -1), 2);
    EXPECT_EQ(LevelData::movedLevel(), 0) << "the recorded loss clears the level's moved mark";

    scene = runLevel(12);
    openWinScreen(scene)->updateView();
    eng::Notifications::instance().post("show_lose");
    stepFrames(2);
    EXPECT_EQ(losePopup(scene), nullptr);
    EXPECT_EQ(LivesManager::getLives(), 2);
}

TEST_F(LevelResultTest, LossResetsTheStreakTheStarAndCountsQuickLosses)
{
    struct Case
    {
        int level;
        int difficulty; // game config value 1
        int seconds;    // how long the level lasted
        bool counts;
    };
    const Case cases[] = {
        {26, 0, 21, true}, {25, 0, 60, false}, {26, 0, 20, false}, {26, 5, 60, false}, {300, -100, 100, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        SceneGameDirect* scene = runLevel(c.level);
        GameConfig::set(EGameConfig::DifficultyPercent, c.difficulty);
        GameConfig::set(EGameConfig::QuickLosses, 1);
        GameConfig::set(EGameConfig::WinStreak, 6);
        LayerCardTable::startTime = getGameTime() - c.seconds;
        LevelStarData::starsCount = 1;
        NodeLevelQuest::tempCount = 4;
        LivesManager::setLives(1);
        eng::Notifications::instance().post("show_lose");
        stepFrames(2);
        ASSERT_NE(losePopup(scene), nullptr);
        EXPECT_EQ(GameConfig::get(EGameConfig::QuickLosses), c.counts ? 2 : 1);
        EXPECT_EQ(LayerLevelWin::getWinStreak(), 0);
        EXPECT_EQ(LevelStarData::starsCount, 0);
        EXPECT_EQ(NodeLevelQuest::tempCount, 0);
        EXPECT_EQ(LivesManager::getLives(), 0);
    }
}

TEST_F(LevelResultTest, LossEventIsSampledWithTheLevelPadded)
{
    SceneGameDirect* scene = runLevel(7);
    // Draw seeds until the popup's draw is the reporting one.
    for (uint32_t seed = 1; seed < 200; ++seed)
    {
        eng::random::seed(seed);
        if (eng::random::next() % 10 != 9)
            continue;
        eng::random::seed(seed);
        clearSent();
        LayerLevelLose* popup = LayerLevelLose::create();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        ASSERT_EQ(sentEvents().size(), 1u);
        EXPECT_EQ(sentEvents()[0].name, "level_lose0");
        EXPECT_EQ(sentEvents()[0].data.substr(0, 4), "007@");
        return;
    }
    FAIL() << "no seed reports";
}

TEST_F(LevelResultTest, BackAndCloseGoToTheMapRetryReopensTheStartPopup)
{
    for (int tag : {0, 1})
    {
        SCOPED_TRACE(tag);
        SceneGameDirect* scene = runLevel(12);
        eng::Notifications::instance().post("show_lose");
        stepFrames(2);
        LayerLevelLose* popup = losePopup(scene);
        ASSERT_NE(popup, nullptr);
        clearSent();
        tapNode(tag == 0 ? popup->closeButton() : popup->backButton());
        stepSeconds(0.5);
        EXPECT_TRUE(messageSent(kMessageInterstitial));
        EXPECT_EQ(SceneMain::fromType, EnterLevelFromType::LevelLeft);
        stepSeconds(1.0);
        EXPECT_STREQ(runningType(), "SceneMain");
    }

    SceneGameDirect* scene = runLevel(12);
    LivesManager::setLives(5);
    eng::Notifications::instance().post("show_lose");
    stepFrames(2);
    tapNode(losePopup(scene)->retryButton());
    stepSeconds(0.5);
    EXPECT_EQ(losePopup(scene), nullptr);
    auto* start = dynamic_cast<LayerPlayLevel*>(scene->childByName(getTableString(LayerPlayLevel::kChildNameEntry)));
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->inLevel());
    EXPECT_EQ(LivesManager::getLives(), 4);

    // Playing again restarts the table in place; the next loss takes the next life.
    int restarts = 0;
    eng::Notifications::instance().addObserver(scene, "restart_game", [&restarts] { ++restarts; });
    tapNode(start->playButton());
    stepSeconds(0.5);
    EXPECT_EQ(restarts, 1);
    EXPECT_STREQ(runningType(), "SceneGameDirect");
    eng::Notifications::instance().post("show_lose");
    stepFrames(2);
    EXPECT_EQ(LivesManager::getLives(), 3);
}

TEST_F(LevelResultTest, StartPopupVideoOfferByLevelRemoteValueAndReadiness)
{
    struct Case
    {
        int level;
        int firstAdLevel; // remote value 20; -1 when absent
        bool ready;
        bool shown;
    };
    const Case cases[] = {
        {20, -1, true, false}, {21, -1, true, true},   {21, 20, true, true},
        {21, 21, true, false}, {21, -1, false, false}, {100, 50, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(LayerPlayLevel::videoOfferShown(c.level, c.firstAdLevel, c.ready), c.shown);
    }
    setRemote(kRemoteFirstAdLevel, -1);
    RewardedVideo::isReady = true;
    LevelData::setLevel(21);
    LayerPlayLevel* popup = LayerPlayLevel::create(false);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->videoPanel()->isVisible());
    EXPECT_FALSE(popup->playButton()->isVisible());
}

TEST_F(LevelResultTest, StartPopupClearsChoicesThenSelectsRunningUnlimitedBoosters)
{
    LayerPlayLevel::isSelect = {true, true, true, true};
    LayerPlayLevel::videoFinalBooster = 5;
    GameItemStore::addUnlimitedTime(GameItem::UnlimitedStartBooster2, 30); // booster 4 unlocks at 12
    LevelData::setLevel(12);
    LayerPlayLevel* popup = LayerPlayLevel::create(false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(LayerPlayLevel::isSelect, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(LayerPlayLevel::videoFinalBooster, -1);
    EXPECT_TRUE(popup->unlimitedBox()->isVisible());
}

TEST_F(LevelResultTest, BoosterBoughtInTheStartPopupIsChosenAndKeptWhenUnchosen)
{
    GameItemStore::addCount(GameItem::StartBooster1, -GameItemStore::getCount(GameItem::StartBooster1));
    LevelData::setLevel(12);
    SceneMain* map = runMap(12, EnterLevelFromType::LevelLeft);
    stepSeconds(0.6);
    map->showPlayHelpLayer();
    stepFrames(1);
    auto* popup = dynamic_cast<LayerPlayLevel*>(map->childByName(getTableString(LayerPlayLevel::kChildNameEntry)));
    ASSERT_NE(popup, nullptr);
    NodeBoosterButton* booster = popup->boosterButton(0);
    ASSERT_NE(booster, nullptr);
    ASSERT_NE(booster->button(), nullptr);
    const int coins = CoinBalance::count();
    const int price = GameItemStore::getBoosterPrice(GameItem::StartBooster1);
    touchTap(booster->button());
    stepFrames(2);
    EXPECT_TRUE(LayerPlayLevel::isSelect[0]);
    EXPECT_EQ(GameItemStore::getCount(GameItem::StartBooster1), 1);
    EXPECT_EQ(CoinBalance::count(), coins - price);
    touchTap(booster->button());
    stepFrames(2);
    EXPECT_FALSE(LayerPlayLevel::isSelect[0]);
    EXPECT_EQ(GameItemStore::getCount(GameItem::StartBooster1), 1);
}

TEST_F(LevelResultTest, StartPopupWithoutLivesOpensTheRefillAndStaysOpen)
{
    SceneMain* map = runMap(13, EnterLevelFromType::LevelLeft); // no booster unlocks here
    stepSeconds(0.6);                                           // the chain's first run lifts the intro's touch blocker
    LivesManager::setLives(0);
    map->showPlayHelpLayer();
    stepFrames(1);
    auto* popup = dynamic_cast<LayerPlayLevel*>(map->childByName(getTableString(LayerPlayLevel::kChildNameEntry)));
    ASSERT_NE(popup, nullptr);
    tapNode(popup->playButton());
    stepSeconds(1.0);
    EXPECT_NE(map->childByName(LayerPlayLevel::kLivesRefillName), nullptr);
    EXPECT_STREQ(runningType(), "SceneMain");
    EXPECT_FALSE(popup->isClosing());

    // A life back, the player closes the refill and plays from the start popup under it.
    LivesManager::setLives(1);
    auto* refill = map->childAs<LayerLivesRefill>(LayerPlayLevel::kLivesRefillName);
    ASSERT_NE(refill, nullptr);
    touchTap(refill->closeButton());
    stepSeconds(0.5);
    EXPECT_EQ(map->childByName(LayerPlayLevel::kLivesRefillName), nullptr);
    touchTap(popup->playButton());
    stepSeconds(1.0);
    EXPECT_STREQ(runningType(), "SceneGameDirect");
}

TEST_F(LevelResultTest, StartPopupCloseOnTheMapPostsOnlyTheDieAndInALevelGoesBack)
{
    for (bool inLevel : {false, true})
    {
        SCOPED_TRACE(inLevel);
        SceneMain* map = runMap(12, EnterLevelFromType::LevelWon);
        int dice = 0, back = 0;
        eng::Notifications::instance().addObserver(map, "show_3d_dice", [&dice] { ++dice; });
        eng::Notifications::instance().addObserver(map, "go_to_level", [&back] { ++back; });
        eng::Ptr<LayerPlayLevel> popup(LayerPlayLevel::create(inLevel));
        map->addChild(popup.get(), 5);
        tapNode(popup->closeButton());
        stepSeconds(0.5);
        EXPECT_EQ(dice, 1);
        EXPECT_EQ(back, inLevel ? 1 : 0);
        EXPECT_EQ(SceneMain::fromType, inLevel ? EnterLevelFromType::LevelLeft : EnterLevelFromType::LevelWon);
        EXPECT_EQ(popup->parent(), nullptr);
    }
}

TEST_F(LevelResultTest, StartPopupShowsTheBoosterTutorialOnlyOnItsUnlockLevel)
{
    for (int level : {11, 12, 13})
    {
        SCOPED_TRACE(level);
        SceneMain* map = runMap(level, EnterLevelFromType::LevelLeft);
        stepSeconds(0.6);
        ASSERT_NE(map->guideLayer(), nullptr);
        map->showPlayHelpLayer();
        stepSeconds(0.5);                                       // the tutorial comes 0.33 s after the popup
        EXPECT_EQ(map->guideLayer()->isVisible(), level == 12); // booster 4 unlocks at 12
    }
}

} // namespace
