// The runner's popups on the stepped stage over the real store: the revive offer's prices and its
// one charge, the result's payment once (also after a late video report) and its way back to one
// main scene, the banana counter's fly-in paying exactly its amount, the HUD's pause settings (their
// switches, language pick and closing) and the quit from them, and the guides.

#include "tests/runner/RunnerTest.h"

#include "src/hub/SceneMain.h"
#include "src/core/CoinBalance.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayerLanguageSelect.h"
#include "src/core/RewardedVideo.h"
#include "src/core/StringTable.h"
#include "src/runner/LayerMonkeyRunEvent.h"
#include "src/runner/LayerMonkeyRunShop.h"
#include "src/runner/LayerRunGuide.h"
#include "src/runner/LayerRunHud.h"
#include "src/runner/LayerRunQuitLevel.h"
#include "src/runner/LayerRunResult.h"
#include "src/runner/LayerRunRevive.h"
#include "src/runner/LayerRunSetting.h"
#include "src/runner/NodeBananaCounter.h"
#include "src/runner/RunNames.h"
#include "src/runner/ScenePause.h"

#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace runner_test
{
namespace
{

// Drives the popups by real taps over a started run and judges them by what they leave behind: the
// stored balances, the static fields and the depth of the scene stack. The helpers start a run and
// put the revive offer or the result over it; a case then taps, steps the stage's time and reads
// the outcome. Starting a run resets the collected bananas, so a case sets that count after
// calling a helper. The static fields outlive a scene, which is why they are put back around each
// case.
class RunnerPopupTest : public RunnerTest
{
protected:
    void SetUp() override
    {
        // The base comes first here and last in TearDown, so the popup statics change while the
        // fixture is up. A value left over would alter the next case: with a video still marked
        // ready, the result hides its second collect button.
        RunnerTest::SetUp();
        RewardedVideo::isReady = false;
        RewardedVideo::type = kVideoNone;
        LayerMonkeyRunEvent::isRestart = false;
        LayerRunHud::bananaCount = 0;
    }
    void TearDown() override
    {
        RewardedVideo::isReady = false;
        RewardedVideo::type = kVideoNone;
        RewardedVideo::isWatchFinish = false;
        LayerMonkeyRunEvent::isRestart = false;
        RunnerTest::TearDown();
    }
    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    static eng::Stage& stage() { return eng::Stage::instance(); }
    /// A run whose monkey died: the revive offer open over the stopped run.
    LayerRunRevive* openRevive()
    {
        // No death is played; the scene is asked for the offer directly. The frame stepped
        // afterwards lets it settle before the lookup by name, and callers assert on the pointer
        // before using it.
        SceneRunnerGame* run = startRun();
        run->openRevive();
        stepFrames(1);
        return run->childAs<LayerRunRevive>(LayerRunRevive::kName);
    }
    /// The finished run: the result in a pause scene over it, as the monkey opens it.
    LayerRunResult* openResult()
    {
        SceneRunnerGame* run = startRun();
        LayerRunResult* result = LayerRunResult::create();
        // The pause scene is pushed over the run, not put in its place, so the stack holds two
        // scenes until the result leaves. The result sits on a snapshot of the stopped run.
        stage().pushScene(ScenePause::createScene(ScenePause::snapshot(run).get(), result));
        stepFrames(1);
        return result;
    }
    static int bananas() { return store().getInt(NodeBananaCounter::kCountKey, 0); }
};

TEST_F(RunnerPopupTest, CoinReviveAtExactlyThePriceStartsOneNewRunInReviveState)
{
    store().setInt(CoinBalance::kKey, 3000);
    ASSERT_NE(openRevive(), nullptr);
    // Set after the offer is open, because a fresh run starts with no bananas. The new run must
    // still show 17, which tells a revive from a fresh attempt.
    LayerRunHud::bananaCount = 17; // collected in the attempt
    SceneRunnerGame* old = runScene();
    tap("LayerRunRevive/LayerRunReviveRoot/ReviveCoins");
    // The first tap takes 3000 - 3000 = 0. The second lands while the offer is closing and must
    // neither charge again nor start another run.
    tap("LayerRunRevive/LayerRunReviveRoot/ReviveCoins"); // the second tap in the closing frames
    EXPECT_EQ(CoinBalance::count(), 0);
    EXPECT_TRUE(LayerRunGame::reviviContent.active);
    // Time for the revive to swap the scenes. The old pointer is compared but not followed from
    // here on, as its scene has been replaced, and a depth of 1 shows that the new run was not
    // stacked on it.
    stepSeconds(0.7);
    SceneRunnerGame* revived = runScene();
    ASSERT_NE(revived, nullptr);
    EXPECT_NE(revived, old);
    EXPECT_EQ(stage().sceneStackDepth(), 1u);
    EXPECT_EQ(LayerRunHud::bananaCount, 17);
    EXPECT_EQ(CoinBalance::count(), 0);
}

TEST_F(RunnerPopupTest, ADoubleTapOfARevivePaysOnce)
{
    // Enough for three revives, so a repeated charge would be affordable and would show: 9000 -
    // 3000 = 6000 is right, 3000 would mean it was paid twice.
    store().setInt(CoinBalance::kKey, 9000);
    LayerRunRevive* revive = openRevive();
    ASSERT_NE(revive, nullptr);
    eng::ui::Button* coins = revive->button(LayerRunRevive::kTagCoins);
    tapNode(coins);
    stepFrames(5);
    tapNode(coins);
    // The other way to pay is tried as well, since a revive bought with coins must block the
    // banana button too. The loop below then checks that tags 0 to 3 are all disabled.
    tapNode(revive->button(LayerRunRevive::kTagBananas));
    EXPECT_EQ(CoinBalance::count(), 6000);
    for (int tag = 0; tag < 4; ++tag)
        EXPECT_FALSE(revive->button(tag)->isEnabled()) << tag;
}

TEST_F(RunnerPopupTest, ShortCoinsOpenTheShopAndShortBananasDisableTheirButton)
{
    // Both balances are one below their price, 3000 coins and 600 bananas, so a comparison that is
    // off by one would let a payment through.
    store().setInt(CoinBalance::kKey, 2999);
    store().setInt(NodeBananaCounter::kCountKey, 599);
    LayerRunRevive* revive = openRevive();
    ASSERT_NE(revive, nullptr);
    EXPECT_FALSE(revive->button(LayerRunRevive::kTagBananas)->isEnabled());
    tap("LayerRunRevive/LayerRunReviveRoot/ReviveCoins");
    stepFrames(2);
    // Short coins lead to the shop, opened on the run scene itself. Nothing is charged and the
    // revive state stays inactive, so the player can buy coins and come back to the same offer.
    EXPECT_NE(runScene()->childByName(LayerMonkeyRunShop::kReviveName), nullptr);
    EXPECT_EQ(CoinBalance::count(), 2999);
    EXPECT_EQ(bananas(), 599);
    EXPECT_FALSE(LayerRunGame::reviviContent.active);
    EXPECT_EQ(revive->parent(), runScene()); // the offer stays open

    // With 600 the bananas pay the revive.
    store().setInt(NodeBananaCounter::kCountKey, 600);
    // The old offer goes first, then openRevive starts another run with an offer of its own. The
    // pointer has to be taken anew, and the new offer judges the balance of 600.
    revive->removeFromParent();
    revive = openRevive();
    ASSERT_TRUE(revive->button(LayerRunRevive::kTagBananas)->isEnabled());
    tapNode(revive->button(LayerRunRevive::kTagBananas));
    EXPECT_EQ(bananas(), 0);
    EXPECT_TRUE(LayerRunGame::reviviContent.active);
}

TEST_F(RunnerPopupTest, GivingUpFromTheReviveOfferReturnsToOneMainScene)
{
    ASSERT_NE(openRevive(), nullptr);
    tap("LayerRunRevive/LayerRunReviveRoot/GiveUp");
    stepFrames(1);
    // Giving up asks for confirmation in the quit popup, and it is this second tap that marks the
    // restart and records the mini game as the place the player came from. The main scene follows
    // within the 0.8 s stepped below.
    tap("LayerRunQuitLevel/LayerRunQuitLevelRoot/Quit");
    EXPECT_TRUE(LayerMonkeyRunEvent::isRestart);
    EXPECT_EQ(SceneMain::fromType, EnterLevelFromType::MiniGame);
    stepSeconds(0.8);
    EXPECT_NE(dynamic_cast<SceneMain*>(stage().runningScene()), nullptr);
    EXPECT_EQ(stage().sceneStackDepth(), 1u);
}

TEST_F(RunnerPopupTest, BalanceNeverGoesBelowZero)
{
    int posts = 0;
    eng::Notifications::instance().addObserver(this, NodeBananaCounter::kChangeNotification, [&posts] { ++posts; });
    store().setInt(NodeBananaCounter::kCountKey, 500);
    // 500 - 600 would be -100; the balance stops at 0 instead.
    NodeBananaCounter::addBananas(-600);
    EXPECT_EQ(bananas(), 0);
    store().setInt(NodeBananaCounter::kCountKey, -20); // a damaged value reads as 0
    EXPECT_EQ(NodeBananaCounter::count(), 0);
    // The damaged -20 counts as 0 before the addition, so the result is 5 and not -15.
    NodeBananaCounter::addBananas(5);
    EXPECT_EQ(bananas(), 5);
    // One post for each of the two addBananas calls. Writing the store directly posts nothing, so
    // code that changes the key by itself leaves the observers unaware.
    EXPECT_EQ(posts, 2);
    // The callback holds a reference to the local counter, so it must be gone before the case
    // returns.
    eng::Notifications::instance().removeAllObservers(this);
}

TEST_F(RunnerPopupTest, TheFlyInPaysTwelveSharesThenTheRestAndAllOfItWhenTheCounterLeaves)
{
    startRun();
    eng::Node* holder = eng::Node::create();
    runScene()->addChild(holder);
    NodeBananaCounter* counter = NodeBananaCounter::create();
    counter->setNodes(holder, runScene());
    // 25 over twelve bananas is 2 each in whole numbers: 12 * 2 = 24 is paid as they land and the
    // remaining 1 comes afterwards. Without that last payment the player would lose the remainder.
    counter->addAnimation(nullptr, {300, 300}, 25);
    // The first banana is still in the air at 1.45 s, so the balance has not moved yet; payment
    // follows the landing, not the start of the flight.
    stepSeconds(1.45);
    EXPECT_EQ(bananas(), 0);
    stepSeconds(0.55); // 2.0 s: every banana has landed, the rest not yet
    EXPECT_EQ(bananas(), 24);
    EXPECT_EQ(counter->text()->text(), "24");
    stepSeconds(0.2);
    EXPECT_EQ(bananas(), 25);

    // Removed at 1 s with every banana still flying: the whole amount is paid as it leaves.
    store().setInt(NodeBananaCounter::kCountKey, 0);
    counter = NodeBananaCounter::create();
    // This time there is no holder node, and the amount must be paid all the same.
    counter->setNodes(nullptr, runScene());
    counter->addAnimation(nullptr, {300, 300}, 25);
    stepSeconds(1);
    EXPECT_EQ(bananas(), 0);
    counter->removeFromParent();
    stepFrames(2);
    EXPECT_EQ(bananas(), 25);
    // Long enough for the flights to have ended had the counter stayed. The balance remains 25, so
    // the payment on leaving is not followed by the twelve shares.
    stepSeconds(2);
    EXPECT_EQ(bananas(), 25);
}

// The point is random, so twenty draws are held against a range instead of one value. The 1e-3
// leaves room for float rounding.
TEST_F(RunnerPopupTest, ControlPointLiesOffTheLineByItsRandomShare)
{
    for (int i = 0; i < 20; ++i)
    {
        const eng::Vec2 p = NodeBananaCounter::controlPoint({0, 0}, {100, 0});
        // dx = 100, theta = 90 degrees: x = 50, y = ky * 100 * 0.5 with ky in 0.3..0.7.
        EXPECT_NEAR(p.x, 50, 1e-3);
        // The lowest share gives 0.3 * 100 * 0.5 = 15 and the highest 0.7 * 100 * 0.5 = 35.
        EXPECT_GE(p.y, 15 - 1e-3);
        EXPECT_LE(p.y, 35 + 1e-3);
    }
}

TEST_F(RunnerPopupTest, TheResultPaysTheRunOnceAndLeavesOneMainScene)
{
    // The last level of the count, so finishing it must wrap to 1, checked further down, and not
    // go on to 14.
    store().setInt("monkey_run_level", 13);
    LayerRunResult* result = openResult();
    // Set while the result is already open: the amount is read when it is collected, not when the
    // popup is built.
    LayerRunHud::bananaCount = 7;
    LayerRunWorld::isToPos = true; // the finish came into view
    EXPECT_EQ(store().getInt("monkey_level_finish"), 1);
    // With no video ready the result offers a single way out, its second collect button; the pair
    // of collect and video stays hidden.
    EXPECT_FALSE(result->collectButton()->isVisible());
    EXPECT_FALSE(result->videoButton()->isVisible());
    ASSERT_TRUE(result->secondCollectButton()->isVisible());
    tap("Layer/LayerRunResultRoot/Collect2");
    tap("Layer/LayerRunResultRoot/Collect2");
    // A direct call on top of the two taps, so the guard against a second payment has to sit in
    // the collecting itself and not just in the button.
    result->collectPoint();
    // The payment is complete at 2.3 s while the scene change comes later, within the next 0.8 s.
    // The two steps check that order: bananas first, then the main scene.
    stepSeconds(2.3);
    EXPECT_EQ(bananas(), 7);
    stepSeconds(0.8);
    EXPECT_NE(dynamic_cast<SceneMain*>(stage().runningScene()), nullptr);
    EXPECT_EQ(stage().sceneStackDepth(), 1u);
    EXPECT_EQ(store().getInt("monkey_run_level"), 1);
    EXPECT_TRUE(LayerMonkeyRunEvent::isRestart);

    // A video reported late pays nothing more.
    RewardedVideo::type = kVideoBooster;
    eng::Notifications::instance().post(RewardedVideo::kWatchedNotification);
    stepSeconds(3);
    EXPECT_EQ(bananas(), 7);
}

TEST_F(RunnerPopupTest, AWatchedVideoPaysTheNeedlesMultiplierOnce)
{
    RewardedVideo::isReady = true;
    LayerRunResult* result = openResult();
    LayerRunHud::bananaCount = 10;
    EXPECT_FALSE(result->secondCollectButton()->isVisible());
    // The multiplier follows the needle: 4 at the start, 3 after half a second.
    EXPECT_EQ(result->multiplier(), 4);
    stepSeconds(0.5); // past the first swing: x3
    EXPECT_EQ(result->multiplier(), 3);
    tap("Layer/LayerRunResultRoot/Video");
    EXPECT_EQ(RewardedVideo::type, kVideoBooster);
    EXPECT_EQ(sentMessages().back(), 8);
    // The tap on the video button must freeze the needle. If it went on swinging, the player would
    // be paid by where it stood when the video ended, not where it was stopped.
    const float angle = result->needle()->rotation();
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(result->needle()->rotation(), angle);
    EXPECT_EQ(result->multiplier(), 3);
    // The flag alone is raised, with no notification posted; the result notices it by itself
    // within the 1.1 s that follow.
    RewardedVideo::isWatchFinish = true;
    stepSeconds(1.1);
    EXPECT_TRUE(result->isCollected());
    // The collect button does nothing now.
    tap("Layer/LayerRunResultRoot/Collect");
    stepSeconds(2.5);
    // 10 bananas at the frozen x3 make 30. A collect that still worked would have added to it.
    EXPECT_EQ(bananas(), 30);
    stepSeconds(1);
    EXPECT_EQ(stage().sceneStackDepth(), 1u);
}

TEST_F(RunnerPopupTest, CollectAfterAVideoRequestPaysOnceAtTimesOne)
{
    RewardedVideo::isReady = true;
    openResult();
    LayerRunHud::bananaCount = 10;
    tap("Layer/LayerRunResultRoot/Video");
    tap("Layer/LayerRunResultRoot/Collect");
    // The video finishes after the plain collect was tapped. The first payment wins at 10 * 1 =
    // 10, and the second check a second later would catch a multiplied amount arriving late.
    RewardedVideo::isWatchFinish = true;
    stepSeconds(2.5);
    EXPECT_EQ(bananas(), 10);
    stepSeconds(1);
    EXPECT_EQ(bananas(), 10);
    EXPECT_EQ(stage().sceneStackDepth(), 1u);
}

TEST_F(RunnerPopupTest, ResultWithNoBananasStillReturnsToTheMap)
{
    openResult();
    tap("Layer/LayerRunResultRoot/Collect2");
    // With nothing to pay there is no flight to wait for, yet the way back must not depend on one:
    // the main scene has to appear within the usual time.
    stepSeconds(3.2);
    EXPECT_EQ(bananas(), 0);
    EXPECT_NE(dynamic_cast<SceneMain*>(stage().runningScene()), nullptr);
}

TEST_F(RunnerPopupTest, SettingsPauseTheRunAndQuittingFromThemLeavesOneScene)
{
    startRun();
    tapNode(runScene()->hud()->settingsButton());
    stepFrames(1);
    ASSERT_NE(dynamic_cast<ScenePause*>(stage().runningScene()), nullptr);
    // The settings are pushed over the run, which stays beneath them. Closing can therefore return
    // to it, and quitting has two scenes to clear.
    EXPECT_EQ(stage().sceneStackDepth(), 2u);
    auto* setting = dynamic_cast<LayerRunSetting*>(stage().runningScene()->childByName(ScenePause::kLayerName));
    ASSERT_NE(setting, nullptr);

    // Sound and music flip the shared keys.
    tapNode(setting->button(LayerRunSetting::kTagSound));
    // The stored 1 means switched off: the off mark shows with it, and turning the music back on
    // stores 0.
    EXPECT_EQ(store().getInt("sound"), 1);
    EXPECT_TRUE(setting->soundOffMark()->isVisible());
    tapNode(setting->button(LayerRunSetting::kTagMusic));
    EXPECT_EQ(store().getInt("music"), 1);
    tapNode(setting->button(LayerRunSetting::kTagMusic));
    EXPECT_EQ(store().getInt("music"), 0);
    // Turning the music on again must also start it, and the id it plays under is kept; -1 would
    // mean that none is held.
    EXPECT_NE(LayerRunSetting::musicId, -1);
    EXPECT_FALSE(setting->musicOffMark()->isVisible());

    tapNode(setting->button(LayerRunSetting::kTagQuit));
    stepFrames(1);
    tap("LayerRunQuitLevel/LayerRunQuitLevelRoot/Quit");
    stepSeconds(0.8);
    EXPECT_NE(dynamic_cast<SceneMain*>(stage().runningScene()), nullptr);
    EXPECT_EQ(stage().sceneStackDepth(), 1u);
    EXPECT_TRUE(LayerMonkeyRunEvent::isRestart);
}

TEST_F(RunnerPopupTest, ClosingTheSettingsResumesTheRun)
{
    startRun();
    SceneRunnerGame* run = runScene();
    tapNode(run->hud()->settingsButton());
    stepFrames(1);
    auto* setting = dynamic_cast<LayerRunSetting*>(stage().runningScene()->childByName(ScenePause::kLayerName));
    ASSERT_NE(setting, nullptr);
    tapNode(setting->button(LayerRunSetting::kTagClose));
    stepFrames(2);
    // The same scene object as before, so the run was resumed and not built again.
    EXPECT_EQ(stage().runningScene(), run);
    EXPECT_EQ(stage().sceneStackDepth(), 1u);
}

TEST_F(RunnerPopupTest, ThePauseSettingsShowTheStoredSwitchesRelabelOnALanguagePickAndCloseByEitherButton)
{
    LangText::setLanguageIndex(0);
    // Stored before the run starts, so the popup has to read the switch when it opens. The music
    // key is left alone and its mark stays hidden.
    store().setInt("sound", 1);
    startRun();
    SceneRunnerGame* run = runScene();
    tapNode(run->hud()->settingsButton());
    stepFrames(1);
    auto* setting = dynamic_cast<LayerRunSetting*>(stage().runningScene()->childByName(ScenePause::kLayerName));
    ASSERT_NE(setting, nullptr);
    EXPECT_TRUE(setting->soundOffMark()->isVisible());
    EXPECT_FALSE(setting->musicOffMark()->isVisible());
    auto* flag = dynamic_cast<eng::Sprite*>(setting->seekByName(getTableString(238)));
    ASSERT_NE(flag, nullptr);
    // Slots count from 0 and the pictures from 1, so slot 4 shows the picture numbered 5. The
    // picker's buttons are numbered like the pictures.
    const auto flagFrame = [](int slot) { return "device/decision/menu_bg13_ui_" + std::to_string(slot + 1) + ".png"; };
    EXPECT_EQ(flag->frameName(), flagFrame(LangText::languageSlot()));

    // The picker opens on the pause menu, and a pick there re-flags the menu.
    tapNode(setting->button(LayerRunSetting::kTagLanguage));
    stepFrames(1);
    auto* picker = dynamic_cast<LayerLanguageSelect*>(setting->childByName(LayerLanguageSelect::kName));
    ASSERT_NE(picker, nullptr);
    const int slot = 4;
    stepSeconds(0.4); // the picker opens
    touchTap(picker->languageButton(slot + 1));
    // The flag changes with the pick itself, before the confirm button is touched; confirming just
    // closes the picker.
    EXPECT_EQ(flag->frameName(), flagFrame(slot));
    auto* confirm = dynamic_cast<eng::ui::Button*>(picker->seekByName(getTableString(2714)));
    ASSERT_NE(confirm, nullptr);
    touchTap(confirm);
    stepSeconds(0.4);
    EXPECT_EQ(setting->childByName(LayerLanguageSelect::kName), nullptr);

    // The second close button resumes the run like the first.
    auto* secondClose = dynamic_cast<eng::ui::Button*>(setting->seekByName(getTableString(234)));
    ASSERT_NE(secondClose, nullptr);
    tapNode(secondClose);
    stepFrames(2);
    EXPECT_EQ(stage().runningScene(), run);
    // The language is shared state that neither this class nor RunnerTest puts back, so the case
    // returns it to the index it began with.
    LangText::setLanguageIndex(0);
}

TEST_F(RunnerPopupTest, TheTapGuideOpensAfterASecondOnLevelOneAndThreeTapsCloseIt)
{
    // The fixture stores 3 taps, which counts as a finished guide. The count must be cleared
    // before the run starts for the guide to open at all.
    store().setInt("run_tap_count", 0);
    startRun();
    const std::string guideName = run_names::name(run_names::kGuide);
    // Just under the second, then just over it at about 1.1 s: the guide must be missing at the
    // first check and present at the second.
    stepSeconds(0.9);
    EXPECT_EQ(game()->childByName(guideName), nullptr);
    stepSeconds(0.2);
    auto* guide = game()->childAs<LayerRunGuide>(guideName);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->kind(), 0);
    eng::TouchDispatch& touches = eng::Stage::instance().touches();
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FALSE(guide->isClosing());
        // Each tap starts from a running monkey, whatever state the tap before left it in.
        // Checking isClosing first shows that one or two taps are not enough.
        monkey()->state = NodeRunMonkey::kRunning;
        touches.dispatch(eng::TouchDispatch::Phase::Began, 0, {600, 300});
        touches.dispatch(eng::TouchDispatch::Phase::Ended, 0, {600, 300});
    }
    EXPECT_EQ(LayerRunGuide::tapCount(), 3);
    EXPECT_TRUE(guide->isClosing());
    stepSeconds(0.4);
    EXPECT_EQ(game()->childByName(guideName), nullptr);
}

TEST_F(RunnerPopupTest, HoldGuideIsDueOnlyWhenAllFiveConditionsHold)
{
    struct Case
    {
        int taps;
        bool swipe;
        int swipeAge; // seconds since "swip_finish_time"; -1 = not set
        int holds;
        bool due;
    };
    // The first row meets every condition and the others vary a value at a time. The limits are
    // inclusive for taps (3 is enough, 2 is not) and for the age of the swipe (2 s is due, 1 s is
    // not), while holds must stay below 3.
    const Case cases[] = {
        {3, true, 5, 0, true},  {2, true, 5, 0, false}, {3, false, 5, 0, false}, {3, true, -1, 0, false},
        {3, true, 5, 3, false}, {3, true, 5, 2, true},  {3, true, 1, 0, false},  {3, true, 2, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.taps << c.swipe << c.swipeAge << c.holds);
        store().setInt("run_tap_count", c.taps);
        store().setBool("run_guide_swip", c.swipe);
        // A stored 0 stands for a swipe that was not finished. Otherwise the stamp is counted back
        // from now, so an age of 2 stores the present time less 2 seconds.
        store().setInt("swip_finish_time", c.swipeAge < 0 ? 0 : getGameTime() - c.swipeAge);
        store().setInt("run_hold_count", c.holds);
        EXPECT_EQ(LayerRunGuide::isHoldGuideDue(), c.due);
    }
}

} // namespace
} // namespace runner_test
