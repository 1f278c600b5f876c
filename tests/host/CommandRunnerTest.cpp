#include "host/CommandRunner.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/KeyDispatch.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/Notifications.h"
#include "engine/picture/Picture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollPanel.h"
#include "host/HostApp.h"
#include "host/HostOptions.h"
#include "platform/DesktopBridge.h"
#include "platform/NativeHandlers.h"
#include "src/merge/MergeConfig.h"
#include "src/core/JavaCalls.h"
#include "tests/common/StageTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using host::CommandRunner;
using Outcome = CommandRunner::Outcome;

class CommandRunnerTest : public testing_support::StageTest
{
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        platform::setMainThreadPoster([](platform::MainThreadTask task)
                                      { eng::Stage::instance().runOnMainThread(std::move(task)); });
        runner_ = std::make_unique<CommandRunner>(
            out_, err_, CommandRunner::Context{.store = &store_, .bridge = &bridge_, .app = nullptr, .stepFrame = {}});
    }
    void TearDown() override
    {
        platform::setNativeHandlers({});
        platform::setMainThreadPoster({});
        StageTest::TearDown();
    }

    Outcome run(std::string_view line) { return runner_->execute(line); }
    /// The output since the last call.
    std::string takeOut()
    {
        std::string s = out_.str();
        out_.str({});
        return s;
    }
    std::string takeErr()
    {
        std::string s = err_.str();
        err_.str({});
        return s;
    }

    std::ostringstream out_;
    std::ostringstream err_;
    eng::KeyValueStore store_;
    platform::DesktopBridge bridge_{[](std::string_view) {}};
    std::unique_ptr<CommandRunner> runner_;
};

// Each command's bad forms fail with a message naming the command, step no frame and change
// nothing; the good forms pass.
TEST_F(CommandRunnerTest, BadInputIsReportedAndTheRunnerGoesOn)
{
    struct Case
    {
        const char* line;
        const char* errorNames; // text the error message must hold
    };
    const Case bad[] = {
        {"jump 3", "jump: unknown command"},
        {"frames", "frames: expects"},
        {"frames -1", "frames: expects"},
        {"frames 2x", "frames: expects"},
        {"frames 99999999999", "frames: expects"},
        {"wait", "wait: expects"},
        {"wait -0.5", "wait: expects"},
        {"wait nan", "wait: expects"},
        {"wait inf", "wait: expects"},
        {"tap", "tap: expects one node path"},
        {"tap a b", "tap: expects one node path"},
        {"tap missing/node", "tap: no node at path 'missing/node'"},
        {"tree nowhere", "tree: no node at path 'nowhere'"},
        {"key", "key: expects"},
        {"key del x", "key: expects"},
        {"key get", "key get: expects one key name"},
        {"key get a b", "key get: expects one key name"},
        {"key set", "key set: expects"},
        {"key set lonely", "key set: expects"},
        {"key set --double d", "key set: expects"},
        {"key set --double d abc", "key set: 'abc' is not a finite number"},
        {"key set --double d 1e999", "key set: '1e999' is not a finite number"},
        {"key set --bool b maybe", "key set: 'maybe' is not true, false, 1 or 0"},
        {"key set --float f 1", "key set: unknown flag '--float'"},
        {"key set big 99999999999", "outside the int range"},
        {"clock", "clock: expects"},
        {"clock 60", "clock: expects"},
        {"clock -60", "clock: expects"},
        {"clock +", "clock: expects"},
        {"clock +x", "clock: '+x' is not a forward move"},
        {"clock +-5", "clock: '+-5' is not a forward move"},
        {"clock +100000d", "clock: '+100000d' is not a forward move"},
        {"remote", "remote: expects"},
        {"remote 3", "remote: expects"},
        {"remote x 3", "remote: expects"},
        {"buy", "buy: expects a product index from 1 to 99"},
        {"buy 0", "buy: expects a product index from 1 to 99, got '0'"},
        {"buy 100", "got '100'"},
        {"buy -3", "got '-3'"},
        {"video later", "video: expects"},
        {"videostatus", "videostatus: expects"},
        {"videostatus ready", "videostatus: expects"},
        {"background", "background: no app is running"},
        {"quit now", "quit: takes no argument"},
        {"autoplay", "autoplay: expects"},
        {"autoplay 0", "autoplay: expects"},
        {"autoplay 1 --from", "autoplay: expects"},
        {"autoplay 1 --from 0", "got '1 --from 0'"},
        {"autoplay 1 --from 4601", "autoplay: expects"},
        {"autoplay 1 --from 23x", "autoplay: expects"},
        {"autoplay 1 --to 23", "autoplay: expects"},
        {"autoplay 1 --from 23 24", "autoplay: expects"},
        {"touch", "touch: expects"},
        {"touch press 0 1 2", "touch: expects"},
        {"touch down", "touch: expects"},
        {"touch down 0 10", "touch: expects"},
        {"touch down -1 10 10", "touch: expects"},
        {"touch down 10 10 10", "touch: expects"},
        {"touch move 0 nan 10", "touch: expects"},
        {"touch up 0 10 inf", "touch: expects"},
        {"touch up 0 10 1e9", "touch: expects"},
        {"touch up 0 10 10 10", "touch: expects"},
        {"press", "press: expects a key code from 0 to 65535"},
        {"press -1", "got '-1'"},
        {"press 65536", "got '65536'"},
        {"press 12x", "press: expects"},
        {"context-lost now", "context-lost: takes no argument"},
        {"merge-season 2", "merge-season: expects 0 or 1, got '2'"},
        {"villa", "villa: expects on or off, got ''"},
        {"villa 1", "villa: expects on or off, got '1'"},
        {"event", "event: expects"},
        {"event list now", "event: expects"},
        {"event begin 5", "event: expects"},
        {"event start", "event: expects"},
        {"event start 5 6", "event: expects"},
        {"event start 26", "event start: unknown event type '26'; the types are 0 StarTournament"},
        {"event start jackpot", "event start: unknown event type 'jackpot'"},
        {"event end -1", "event end: unknown event type '-1'"},
        {"event end Jackpot", "event end: 5 Jackpot does not run"},
        {"popup", "popup: expects a number of the map's popup table, 0 to 26"},
        {"popup 27", "got '27'"},
        {"popup 7", "popup: the map is not on screen"},
    };
    for (const Case& c : bad)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(run(c.line), Outcome::Failed);
        const std::string err = takeErr();
        EXPECT_NE(err.find(c.errorNames), std::string::npos) << err;
        EXPECT_EQ(takeOut(), "");
    }
    EXPECT_EQ(runner_->framesStepped(), 0u);
    EXPECT_FALSE(store_.has("big"));
    EXPECT_FALSE(store_.has("d"));
    EXPECT_EQ(bridge_.getValue(3), platform::JavaBridge::kMissingValue);

    // Comments and blank lines are no commands; the runner still takes good ones.
    EXPECT_EQ(run("# a comment"), Outcome::Done);
    EXPECT_EQ(run("   "), Outcome::Done);
    EXPECT_EQ(run("frames 3"), Outcome::Done);
    EXPECT_EQ(takeOut(), "frames 3: frame 3\n");
    EXPECT_EQ(run("wait 0.5"), Outcome::Done);
    EXPECT_EQ(takeOut(), "wait 0.5: 30 frames, frame 33\n");
    EXPECT_EQ(eng::Stage::instance().frameCount(), 33u);
    EXPECT_EQ(run("quit"), Outcome::Quit);
}

TEST_F(CommandRunnerTest, RunStopsAtQuitAndCountsFailures)
{
    std::istringstream script("frames 2\nnope\n\n# note\nframes 1\nquit\nframes 50\n");
    EXPECT_EQ(runner_->run(script), 1);
    EXPECT_EQ(runner_->framesStepped(), 3u);
    EXPECT_EQ(takeOut(), "frames 2: frame 2\nframes 1: frame 3\nquit\n");
}

TEST_F(CommandRunnerTest, KeySetPicksTheTypeAndKeyGetPrintsTheStoredType)
{
    struct Case
    {
        const char* set;
        const char* name;
        eng::KeyValueStore::Type type;
        const char* got; // what key get prints
    };
    using T = eng::KeyValueStore::Type;
    const Case cases[] = {
        {"key set level 12", "level", T::Int, "level=12"},
        {"key set debt -7", "debt", T::Int, "debt=-7"},
        {"key set plus +5", "plus", T::String, "plus=+5"},
        {"key set ratio 1.5", "ratio", T::String, "ratio=1.5"},
        {"key set list 1*2*3", "list", T::String, "list=1*2*3"},
        {"key set phrase two words  here", "phrase", T::String, "phrase=two words  here"},
        {"key set --double time 1.5", "time", T::Double, "time=1.5"},
        {"key set --double whole 2", "whole", T::Double, "whole=2.0"},
        {"key set --double tiny 1e-300", "tiny", T::Double, "tiny=1e-300"},
        {"key set --bool on true", "on", T::Bool, "on=true"},
        {"key set --bool off 0", "off", T::Bool, "off=false"},
        {"key set --string field 7", "field", T::String, "field=7"},
        {"key set --string spaced 1 2", "spaced", T::String, "spaced=1 2"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.set);
        ASSERT_EQ(run(c.set), Outcome::Done) << takeErr();
        EXPECT_EQ(store_.typeOf(c.name), c.type);
        takeOut();
        ASSERT_EQ(run(std::string("key get ") + c.name), Outcome::Done);
        EXPECT_EQ(takeOut(), std::string(c.got) + "\n");
    }
    EXPECT_DOUBLE_EQ(store_.getDouble("time"), 1.5);
    EXPECT_EQ(store_.getString("phrase"), "two words  here");

    // A text for a key the game reads as a number (stored as one, or one whose default the game
    // defines) is refused, as the game would read its default; --string stores it and replaces
    // the type. A missing key says so.
    EXPECT_EQ(run("key set level many"), Outcome::Failed);
    EXPECT_NE(takeErr().find("key set: level is a number the game reads, and 'many' is not one"), std::string::npos);
    EXPECT_EQ(store_.typeOf("level"), T::Int);
    for (const std::string key : {"gold_count", "card_level"})
    {
        EXPECT_EQ(run("key set " + key + " garbage"), Outcome::Failed);
        EXPECT_FALSE(store_.has(key));
    }
    takeErr();
    ASSERT_EQ(run("key set --string level many"), Outcome::Done);
    EXPECT_EQ(store_.typeOf("level"), T::String);
    ASSERT_EQ(run("key set level few"), Outcome::Done) << "a text stays settable as text";
    takeOut();
    ASSERT_EQ(run("key get never"), Outcome::Done);
    EXPECT_EQ(takeOut(), "never is not set\n");
    // An unset key the game reads with a default of its own names that default.
    for (const auto& [key, said] : {std::pair{"gold_count", "gold_count is not set (the game reads 5000)\n"},
                                    std::pair{"livesNum", "livesNum is not set (the game reads 5)\n"},
                                    std::pair{"card_level", "card_level is not set (the game reads 1)\n"}})
    {
        ASSERT_EQ(run(std::string("key get ") + key), Outcome::Done);
        EXPECT_EQ(takeOut(), said);
    }

    // Values the game wrote are printed in their own type.
    store_.setBool("sound", true);
    ASSERT_EQ(run("key get sound"), Outcome::Done);
    EXPECT_EQ(takeOut(), "sound=true\n");
}

TEST_F(CommandRunnerTest, ClockMovesTheSimulatedLocalTimeWithoutSteppingFrames)
{
    const int64_t start = eng::Clock::epochSeconds();
    ASSERT_EQ(run("clock +90"), Outcome::Done);
    EXPECT_EQ(takeOut(), "clock 2026-06-15T12:01:30\n");
    ASSERT_EQ(run("clock +2h"), Outcome::Done);
    ASSERT_EQ(run("clock +1d"), Outcome::Done);
    ASSERT_EQ(run("clock +0.5m"), Outcome::Done);
    EXPECT_EQ(eng::Clock::epochSeconds(), start + 90 + 7200 + 86400 + 30);
    EXPECT_EQ(eng::Clock::local().day, 16);
    EXPECT_EQ(eng::Clock::local().hour, 14);
    EXPECT_EQ(eng::Stage::instance().frameCount(), 0u);

    // Frames move the clock by their own time.
    ASSERT_EQ(run("frames 60"), Outcome::Done);
    EXPECT_EQ(eng::Clock::epochSeconds(), start + 90 + 7200 + 86400 + 30 + 1);

    eng::Clock::useSystem();
    EXPECT_EQ(run("clock +60"), Outcome::Failed);
    EXPECT_NE(takeErr().find("start the host with --clock"), std::string::npos);
}

// A scene with a real listener under a panel: the tap lands on the node's world centre, through
// the touch dispatch, within the command.
TEST_F(CommandRunnerTest, TapReachesTheListenerOfTheNodeAtThePath)
{
    eng::Node* panel = eng::Node::create();
    panel->setName("panel");
    panel->setPosition(100, 50);
    scene()->addChild(panel);
    eng::Node* button = eng::Node::create();
    button->setName("okButton");
    button->setContentSize({200, 80});
    button->setPosition(300, 200);
    panel->addChild(button);
    eng::Node* other = eng::Node::create();
    other->setName("other");
    other->setContentSize({50, 50});
    other->setPosition(900, 600);
    scene()->addChild(other);

    int began = 0, ended = 0;
    eng::Vec2 where;
    eng::TouchListener* listener = eng::TouchListener::create();
    listener->swallows = true;
    listener->onBegan = [&](const eng::Touch& t)
    {
        const eng::Rect box = button->worldBoundingBox();
        if (!box.contains(t.location))
            return false;
        ++began;
        where = t.location;
        return true;
    };
    listener->onEnded = [&](const eng::Touch&) { ++ended; };
    listener->hits = [&](const eng::Touch& t) { return button->worldBoundingBox().contains(t.location); };
    eng::Stage::instance().touches().add(listener, button);

    ASSERT_EQ(run("tap panel/okButton"), Outcome::Done) << takeErr();
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
    const eng::Rect box = button->worldBoundingBox();
    EXPECT_FLOAT_EQ(where.x, box.midX());
    EXPECT_FLOAT_EQ(where.y, box.midY());
    EXPECT_EQ(takeOut(), "tap panel/okButton at (" + eng::formatString("%.1f,%.1f", box.midX(), box.midY()) + ")\n");
    EXPECT_EQ(eng::Stage::instance().frameCount(), 1u);

    // A tap elsewhere does not reach it, and fails as nothing takes it; a tap on a hidden node
    // warns and misses it.
    ASSERT_EQ(run("tap other"), Outcome::Failed);
    EXPECT_NE(takeErr().find("error: tap: other: nothing takes the touch"), std::string::npos);
    EXPECT_EQ(began, 1);
    button->setVisible(false);
    ASSERT_EQ(run("tap panel/okButton"), Outcome::Failed);
    EXPECT_NE(takeErr().find("hidden"), std::string::npos);
    EXPECT_EQ(began, 1);

    // The path also takes tags.
    button->setVisible(true);
    button->setTag(7);
    ASSERT_EQ(run("tap panel/#7"), Outcome::Done);
    EXPECT_EQ(began, 2);

    // In the background the tap is held, with a warning, until the app is back.
    takeErr();
    eng::Stage::instance().pause();
    ASSERT_EQ(run("tap panel/okButton"), Outcome::Done);
    EXPECT_NE(takeErr().find("background"), std::string::npos);
    EXPECT_EQ(began, 2);
    eng::Stage::instance().resume();
    ASSERT_EQ(run("frames 1"), Outcome::Done);
    EXPECT_EQ(began, 3);
}

// Buttons under a swallowing popup: the tap clicks the button at the path, never the map below,
// and the tree shows the button's title.
TEST_F(CommandRunnerTest, TapClicksAButtonByItsNamePath)
{
    int mapClicks = 0, okClicks = 0;
    eng::ui::Button* mapButton = eng::ui::Button::create();
    mapButton->setName("mapButton");
    mapButton->setContentSize({300, 300});
    mapButton->setPosition(540, 360);
    mapButton->setClickCallback([&](eng::ui::Widget*) { ++mapClicks; });
    scene()->addChild(mapButton);

    eng::ui::Panel* popup = eng::ui::Panel::createBlocker();
    popup->setName("popup");
    scene()->addChild(popup, 10);
    eng::ui::Button* ok = eng::ui::Button::create();
    ok->setName("okButton");
    ok->setContentSize({120, 60});
    ok->setPosition(540, 360);
    ok->setTitleText("OK");
    ok->setClickCallback([&](eng::ui::Widget*) { ++okClicks; });
    popup->addChild(ok);

    ASSERT_EQ(run("tap popup/okButton"), Outcome::Done) << takeErr();
    EXPECT_EQ(okClicks, 1);
    // The popup swallows it, and the tap says so.
    ASSERT_EQ(run("tap mapButton"), Outcome::Failed);
    EXPECT_EQ(mapClicks, 0);
    EXPECT_NE(takeErr().find("error: tap: mapButton: taken by popup\n"), std::string::npos);
    takeOut();
    ASSERT_EQ(run("tree popup"), Outcome::Done);
    EXPECT_NE(takeOut().find("title=\"OK\""), std::string::npos);

    // A second popup of the same kind on top: the path names the one a player sees, so its OK
    // takes the tap, and the tap is no failure.
    eng::ui::Panel* second = eng::ui::Panel::createBlocker();
    second->setName("popup");
    scene()->addChild(second, 11);
    int secondClicks = 0;
    eng::ui::Button* secondOk = eng::ui::Button::create();
    secondOk->setName("okButton");
    secondOk->setContentSize({120, 60});
    secondOk->setPosition(540, 360);
    secondOk->setClickCallback([&](eng::ui::Widget*) { ++secondClicks; });
    second->addChild(secondOk);
    ASSERT_EQ(run("tap popup/okButton"), Outcome::Done) << takeErr();
    EXPECT_EQ(secondClicks, 1);
    EXPECT_EQ(okClicks, 1);
    second->removeFromParent();

    popup->removeFromParent();
    ASSERT_EQ(run("tap mapButton"), Outcome::Done);
    EXPECT_EQ(mapClicks, 1);
    EXPECT_EQ(run("tap popup/okButton"), Outcome::Failed);
}

// A catcher over a button that passes its touch on to the point below (as a guide's does): the
// tap on the button reaches it through the catcher and says so. One that keeps the touch fails.
TEST_F(CommandRunnerTest, TapFollowsATouchACatcherPassesOn)
{
    int clicks = 0;
    eng::ui::Button* icon = eng::ui::Button::create();
    icon->setName("icon");
    icon->setContentSize({100, 100});
    icon->setPosition(300, 300);
    icon->setClickCallback([&](eng::ui::Widget*) { ++clicks; });
    scene()->addChild(icon);

    eng::ui::Panel* guide = eng::ui::Panel::createBlocker();
    guide->setName("guide");
    scene()->addChild(guide, 10);
    eng::ui::Button* catcher = eng::ui::Button::create();
    catcher->setName("catcher");
    catcher->setContentSize({60, 60});
    catcher->setPosition(320, 320);
    bool passesOn = true;
    catcher->setClickCallback(
        [&](eng::ui::Widget*)
        {
            guide->setVisible(false);
            if (!passesOn)
                return;
            eng::TouchDispatch& touches = eng::Stage::instance().touches();
            touches.dispatch(eng::TouchDispatch::Phase::Began, 0, {350, 350});
            touches.dispatch(eng::TouchDispatch::Phase::Ended, 0, {350, 350});
        });
    guide->addChild(catcher);

    ASSERT_EQ(run("tap icon"), Outcome::Done) << takeErr();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(takeOut(), "tap icon at (350.0,350.0) through guide/catcher\n");

    guide->setVisible(true);
    passesOn = false;
    ASSERT_EQ(run("tap icon"), Outcome::Failed);
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(takeErr().find("error: tap: icon: taken by guide/catcher\n"), std::string::npos);
}

// Each touchable widget is tried at its centre without a touch delivered: one under another
// button, one off the screen and one cut by its panel's clip are reported; a scroll panel's item
// that scrolling brings in, a disabled and a hidden button are not.
// A screen opened over the scene without its art stands on a stand-in background: a tap on the
// control it hides is taken by that background, and the tap's line says so.
TEST_F(CommandRunnerTest, TapOnAControlUnderAScreensStandInBackgroundNamesIt)
{
    int mapClicks = 0, closeClicks = 0;
    eng::ui::Button* mapButton = eng::ui::Button::create();
    mapButton->setName("mapButton");
    mapButton->setContentSize({200, 100});
    mapButton->setPosition(800, 400);
    mapButton->setClickCallback([&](eng::ui::Widget*) { ++mapClicks; });
    scene()->addChild(mapButton);
    stepFrames(1); // the scene is on the screen
    eng::Node* layer = eng::Node::create();
    layer->setName("pass");
    scene()->addChild(layer);
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load("ui/pass_unwritten.csb");
    root->setName("PassRoot");
    layer->addChild(root);
    eng::ui::child<eng::ui::Button>(root, "close")->setClickCallback([&](eng::ui::Widget*) { ++closeClicks; });
    stepFrames(1);

    EXPECT_EQ(run("tap mapButton"), Outcome::Failed);
    EXPECT_NE(takeErr().find("error: tap: mapButton: taken by pass/PassRoot (the screen's stand-in background)\n"),
              std::string::npos);
    EXPECT_EQ(mapClicks, 0);
    EXPECT_EQ(run("tap pass/PassRoot/close"), Outcome::Done) << takeErr();
    EXPECT_EQ(closeClicks, 1);
    // The map's button is behind the screen: reach leaves it out.
    takeOut();
    EXPECT_EQ(run("reach"), Outcome::Done) << takeErr();
    EXPECT_EQ(takeOut(), "reach scene: 1 touchable, 0 unreachable\n");

    layer->removeFromParent();
    EXPECT_EQ(run("tap mapButton"), Outcome::Done) << takeErr();
    EXPECT_EQ(mapClicks, 1);
}

TEST_F(CommandRunnerTest, ReachReportsEveryWidgetATapCannotReach)
{
    int clicks = 0;
    const auto button = [&](eng::Node* parent, const char* name, eng::Vec2 at, eng::Size size)
    {
        eng::ui::Button* b = eng::ui::Button::create();
        b->setName(name);
        b->setContentSize(size);
        b->setPosition(at);
        b->setClickCallback([&](eng::ui::Widget*) { ++clicks; });
        parent->addChild(b);
        return b;
    };
    eng::Node* root = eng::Node::create();
    root->setName("root");
    scene()->addChild(root);
    eng::ui::Button* under = button(root, "under", {200, 200}, {100, 100});
    button(root, "cover", {180, 180}, {320, 120});
    button(root, "off", {1300, 300}, {64, 64});
    eng::ui::Button* disabled = button(root, "disabled", {1200, 300}, {64, 64});
    disabled->setEnabled(false);
    button(root, "hidden", {1200, 400}, {64, 64})->setVisible(false);
    eng::ui::Panel* clip = eng::ui::Panel::create();
    clip->setName("clip");
    clip->setContentSize({100, 100});
    clip->setPosition(600, 100);
    clip->setClipsChildren(true);
    root->addChild(clip);
    button(clip, "cut", {150, 10}, {40, 40});
    eng::ui::ScrollPanel* list = eng::ui::ScrollPanel::create();
    list->setName("list");
    list->setContentSize({200, 100});
    list->setPosition(700, 400);
    list->setInnerSize({200, 400});
    root->addChild(list);
    button(list->inner(), "far", {80, 300}, {40, 40});

    EXPECT_EQ(run("reach root"), Outcome::Failed);
    EXPECT_EQ(takeOut(), "unreachable root/under at (250.0,250.0): taken by root/cover\n"
                         "unreachable root/off at (1332.0,332.0): off the screen\n"
                         "unreachable root/clip/cut at (770.0,130.0): outside the clip of root/clip\n"
                         "reach root: 6 touchable, 3 unreachable\n");
    EXPECT_NE(takeErr().find("error: reach: 3 unreachable"), std::string::npos);
    EXPECT_EQ(clicks, 0); // nothing was delivered
    EXPECT_EQ(eng::Stage::instance().frameCount(), 0u);

    // The same verdict as a tap: the covered button's tap goes to the cover and fails.
    EXPECT_EQ(run("tap root/under"), Outcome::Failed);
    EXPECT_NE(takeErr().find("tap: root/under: taken by root/cover"), std::string::npos);
    EXPECT_EQ(clicks, 1);

    under->setPosition(200, 500);
    root->childByName("off")->removeFromParent();
    clip->childByName("cut")->setPosition(30, 30);
    takeOut();
    EXPECT_EQ(run("reach"), Outcome::Done) << takeErr();
    EXPECT_EQ(takeOut(), "reach scene: 5 touchable, 0 unreachable\n");

    // A popup's blocker over the whole screen: what lies below is behind it on purpose, the
    // popup's own button is tried.
    eng::ui::Panel* popup = eng::ui::Panel::createBlocker();
    popup->setName("popup");
    scene()->addChild(popup, 10);
    button(popup, "ok", {500, 300}, {100, 50});
    EXPECT_EQ(run("reach"), Outcome::Done) << takeErr();
    EXPECT_EQ(takeOut(), "reach scene: 2 touchable, 0 unreachable\n");

    // A guide's layer: its blocker over the whole screen and its catcher over a button below. The
    // button is behind the guide on purpose as the others are; the catcher is tried.
    popup->removeFromParent();
    eng::Node* guide = eng::Node::create();
    guide->setName("guide");
    scene()->addChild(guide, 10);
    guide->addChild(eng::ui::Panel::createBlocker());
    eng::ui::Button* catcher = button(guide, "catcher", {190, 490}, {120, 120});
    EXPECT_EQ(run("reach"), Outcome::Done) << takeErr();
    EXPECT_EQ(takeOut(), "reach scene: 2 touchable, 0 unreachable\n");
    // A step that turns the whole screen into the catcher: it takes the blocker's centre too. The
    // blocker is no control: it keeps the touch from what lies below, as it is meant to.
    catcher->setAnchor({0.5f, 0.5f});
    catcher->setPosition(250, 550);
    catcher->setScale(100);
    EXPECT_EQ(run("reach"), Outcome::Done) << takeErr();
    EXPECT_EQ(takeOut(), "reach scene: 2 touchable, 0 unreachable\n");
    catcher->setScale(1);
    // A blocker whose centre another layer's control takes is still reported.
    eng::Node* other = eng::Node::create();
    other->setName("other");
    scene()->addChild(other, 20);
    button(other, "stray", {500, 320}, {80, 80});
    EXPECT_EQ(run("reach guide"), Outcome::Failed);
    EXPECT_NE(takeOut().find(": taken by other/stray\n"), std::string::npos);
    takeErr();
    other->removeFromParent();
    // Without its blocker the catcher is a button over another: reported.
    guide->children().front()->removeFromParent();
    EXPECT_EQ(run("reach"), Outcome::Failed);
    EXPECT_NE(takeOut().find("unreachable root/under at (250.0,550.0): taken by guide/catcher"), std::string::npos);
    takeErr();
    EXPECT_EQ(run("reach nowhere"), Outcome::Failed);
    EXPECT_EQ(run("reach a b"), Outcome::Failed);
}

// A guide's catcher grown over the whole screen around a point off it (a guide without a target)
// is tapped where it shows; a button with only a sliver on the screen stays off it.
TEST_F(CommandRunnerTest, AControlGrownOverTheScreenAroundAPointOffItIsTappedWhereItShows)
{
    int clicks = 0;
    eng::ui::Button* catcher = eng::ui::Button::create();
    catcher->setName("catcher");
    catcher->setContentSize({64, 64});
    catcher->setAnchor({0.5f, 0.5f});
    catcher->setPosition(-100, -100);
    catcher->setScale(100);
    catcher->setClickCallback([&](eng::ui::Widget*) { ++clicks; });
    scene()->addChild(catcher);
    eng::ui::Button* sliver = eng::ui::Button::create();
    sliver->setName("sliver");
    sliver->setContentSize({64, 64});
    sliver->setPosition(-40, 300);
    scene()->addChild(sliver, 1);

    EXPECT_EQ(run("reach"), Outcome::Failed);
    EXPECT_EQ(takeOut(), "unreachable sliver at (-8.0,332.0): off the screen\n"
                         "reach scene: 2 touchable, 1 unreachable\n");
    takeErr();
    const eng::Size design = eng::Stage::instance().designSize();
    EXPECT_EQ(run("tap catcher"), Outcome::Done) << takeErr();
    EXPECT_EQ(takeOut(), eng::formatString("tap catcher at (%.1f,%.1f)\n", design.width / 2, design.height / 2));
    EXPECT_EQ(clicks, 1);
}

// Texts printed over each other and a text id in place of words are reported; a text under a
// popup's dim is not on the screen, and texts side by side pass.
TEST_F(CommandRunnerTest, TextsReportsOverlapsAndIdsOfTheShownTexts)
{
    const auto label = [&](eng::Node* parent, const char* name, const char* text, eng::Vec2 at)
    {
        eng::Label* l = eng::Label::createWithTtf(text, "", 24);
        l->setName(name);
        l->setPosition(at);
        parent->addChild(l);
        return l;
    };
    eng::Node* root = eng::Node::create();
    root->setName("root");
    scene()->addChild(root);
    label(root, "star", "Star Chest", {100, 100});
    eng::Label* level = label(root, "level", "Level Chest", {120, 105});
    label(root, "count", "130", {400, 100});
    eng::Label* id = label(root, "title", "level_title", {600, 100});

    EXPECT_EQ(run("texts root"), Outcome::Failed);
    EXPECT_EQ(takeOut(), "overlap root/star \"Star Chest\" and root/level \"Level Chest\"\n"
                         "id root/title \"level_title\"\n"
                         "texts root: 4 shown, 1 overlapping, 0 cut, 1 ids\n");
    EXPECT_NE(takeErr().find("error: texts: 1 overlapping, 0 cut and 1 ids"), std::string::npos);

    level->setPositionY(300);
    id->setString("Level 40");
    EXPECT_EQ(run("texts root"), Outcome::Done) << takeErr();
    takeOut();

    // A popup's dim above hides the root's texts; the popup's own title is what shows.
    eng::Node* popup = eng::Node::create();
    popup->setName("popup");
    scene()->addChild(popup, 10);
    popup->addChild(eng::ColorLayer::create({0, 0, 0, 170}));
    label(popup, "heading", "Level Chest", {100, 100});
    EXPECT_EQ(run("texts"), Outcome::Done) << takeErr();
    EXPECT_EQ(takeOut(), "texts scene: 1 shown, 0 overlapping, 0 cut, 0 ids\n");

    // A text the screen's edge or its clip cuts is named; one wholly off the screen, and one a
    // scroll panel's view can scroll in whole, are not.
    popup->removeFromParent();
    eng::Node* cut = eng::Node::create();
    cut->setName("cut");
    scene()->addChild(cut);
    label(cut, "edge", "Free Coins", {10, 400});
    label(cut, "away", "Far away", {-500, 400});
    eng::ui::Widget* box = eng::ui::Widget::create();
    box->setName("box");
    box->setContentSize({100, 50});
    box->setPosition(400, 400);
    box->setClipsChildren(true);
    cut->addChild(box);
    label(box, "clipped", "Special Offer", {100, 25});
    eng::ui::ScrollPanel* list = eng::ui::ScrollPanel::create();
    list->setName("list");
    list->setContentSize({200, 100});
    list->setPosition(700, 400);
    cut->addChild(list);
    label(list->inner(), "row", "Row 9", {190, 50});
    EXPECT_EQ(run("texts cut"), Outcome::Failed);
    EXPECT_EQ(takeOut(), "cut cut/edge \"Free Coins\" by the screen's edge\n"
                         "cut cut/box/clipped \"Special Offer\" by the clip of cut/box\n"
                         "texts cut: 4 shown, 0 overlapping, 2 cut, 0 ids\n");
    EXPECT_NE(takeErr().find("error: texts: 0 overlapping, 2 cut and 0 ids"), std::string::npos);

    // A panel of the text's own layer drawn over part of it cuts it; one over its middle hides it,
    // and a panel of another layer (a guide's bubble over the board) lies over it on purpose.
    cut->removeFromParent();
    eng::Node* board = eng::Node::create();
    board->setName("board");
    scene()->addChild(board);
    label(board, "offer", "Special Offer", {300, 300});
    label(board, "hidden", "Hidden", {300, 500});
    label(board, "guided", "Task", {800, 300});
    const auto panel = [&](eng::Node* parent, const char* name, eng::Rect at)
    {
        eng::ui::Panel* p = eng::ui::Panel::create();
        p->setName(name);
        p->setBackgroundColor({40, 40, 60}, 255);
        p->setContentSize(at.size);
        p->setPosition(at.origin);
        parent->addChild(p);
    };
    panel(board, "next", {{360, 250}, {200, 100}});
    panel(board, "over", {{250, 450}, {200, 100}});
    eng::Node* guide = eng::Node::create();
    guide->setName("guide");
    scene()->addChild(guide);
    panel(guide, "bubble", {{820, 250}, {200, 100}});
    EXPECT_EQ(run("texts board"), Outcome::Failed);
    EXPECT_EQ(takeOut(), "cut board/offer \"Special Offer\" by the cover board/next\n"
                         "texts board: 2 shown, 0 overlapping, 1 cut, 0 ids\n");

    // A picture of the text's own layer drawn after it lies over it (a stand-in box over a
    // countdown's end, a guide spotlight's copy of a button over the guide's text); the plate it is
    // drawn on and a picture of another layer do not, nor a spotlight's part that draws nothing.
    root->removeFromParent();
    board->removeFromParent();
    guide->removeFromParent();
    const auto picture = [&](eng::Node* parent, const char* name, eng::Vec2 at)
    {
        eng::Sprite* s = eng::Sprite::createWithFrameName("missing/picture.png");
        s->setName(name);
        s->setPosition(at);
        parent->addChild(s);
        return s;
    };
    eng::Node* icons = eng::Node::create();
    icons->setName("icons");
    scene()->addChild(icons);
    picture(icons, "plate", {300, 300});
    label(icons, "countdown", "23:59:58", {300, 300});
    picture(icons, "suit", {370, 300});
    eng::Sprite* button = picture(icons, "button", {700, 500});
    eng::Node* tour = eng::Node::create();
    tour->setName("tour");
    scene()->addChild(tour);
    label(tour, "tip", "Tap Play!", {660, 500});
    label(tour, "hint", "Every run costs a ticket", {300, 600});
    eng::RenderTarget* target = eng::RenderTarget::create(1281, 720);
    target->begin();
    target->visit(button);
    target->end();
    eng::Sprite* spotlight = target->makeSprite();
    spotlight->setName("spotlight");
    spotlight->setPosition(640.5f, 360);
    tour->addChild(spotlight);
    EXPECT_EQ(run("texts"), Outcome::Failed);
    EXPECT_EQ(takeOut(), "cut icons/countdown \"23:59:58\" by the picture icons/suit\n"
                         "cut tour/tip \"Tap Play!\" by the picture tour/spotlight\n"
                         "texts scene: 3 shown, 0 overlapping, 2 cut, 0 ids\n");
}

TEST_F(CommandRunnerTest, TreePrintsTheRunningSceneOrASubtree)
{
    eng::Node* panel = eng::Node::create();
    panel->setName("panel");
    panel->setPosition(10, 20);
    scene()->addChild(panel);
    eng::Node* hidden = eng::Node::create();
    hidden->setName("badge");
    hidden->setVisible(false);
    panel->addChild(hidden);

    ASSERT_EQ(run("tree"), Outcome::Done);
    EXPECT_EQ(takeOut(), "Scene \"\" (0.0,0.0)\n  Node \"panel\" (10.0,20.0)\n    Node \"badge\" (0.0,0.0) hidden\n");
    ASSERT_EQ(run("tree panel/badge"), Outcome::Done);
    EXPECT_EQ(takeOut(), "Node \"badge\" (0.0,0.0) hidden\n");
}

// Purchases and videos reach the game's handlers through the report functions the Java side's
// entry points call, on the main thread, within the command.
TEST_F(CommandRunnerTest, ReportsReachTheGameHandlersOnTheMainThread)
{
    std::vector<int> bought, statuses;
    int watched = 0;
    platform::setNativeHandlers({.onVideoWatched = [&] { ++watched; },
                                 .onVideoStatus = [&](int s) { statuses.push_back(s); },
                                 .onItemBought = [&](int i) { bought.push_back(i); },
                                 .onShowOurBigAd = {},
                                 .onKeyEvent = {},
                                 .onRendererRecreated = {}});
    ASSERT_EQ(run("buy 5"), Outcome::Done);
    ASSERT_EQ(run("buy 99"), Outcome::Done);
    EXPECT_EQ(run("buy 100"), Outcome::Failed);
    EXPECT_EQ(bought, (std::vector<int>{5, 99}));

    ASSERT_EQ(run("video"), Outcome::Done);
    ASSERT_EQ(run("video watched"), Outcome::Done);
    ASSERT_EQ(run("video closed"), Outcome::Done);
    EXPECT_EQ(watched, 2);
    ASSERT_EQ(run("videostatus 1"), Outcome::Done);
    ASSERT_EQ(run("videostatus 0"), Outcome::Done);
    EXPECT_EQ(statuses, (std::vector<int>{1, 0}));
    EXPECT_EQ(takeOut(), "buy 5: reported\nbuy 99: reported\nvideo: watched, reported\nvideo: watched, reported\n"
                         "video: closed early, nothing reported\nvideostatus 1: reported\nvideostatus 0: reported\n");

    ASSERT_EQ(run("remote 12 -3"), Outcome::Done);
    EXPECT_EQ(bridge_.getValue(12), -3);
}

// Touches of several commands reach the scene together at the next frame; a press goes down and
// up through the native key entry and the game's handler; a lost context reaches the effects'
// notification.
TEST_F(CommandRunnerTest, TouchPressAndContextLostReachTheScene)
{
    std::vector<std::string> calls;
    eng::TouchGroupListener* group = eng::TouchGroupListener::create();
    auto record = [&calls](const char* phase)
    {
        return [&calls, phase](const std::vector<eng::Touch>& touches)
        {
            std::string line = phase;
            for (const eng::Touch& t : touches)
                line += eng::formatString(" %d@(%.0f,%.0f)", t.id, double(t.location.x), double(t.location.y));
            calls.push_back(line);
        };
    };
    group->began = record("began");
    group->moved = record("moved");
    group->ended = record("ended");
    eng::Stage::instance().touches().add(group, scene());

    ASSERT_EQ(run("touch down 0 100 100"), Outcome::Done);
    ASSERT_EQ(run("touch down 1 200 120.5"), Outcome::Done);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(runner_->framesStepped(), 0u);
    ASSERT_EQ(run("frames 1"), Outcome::Done);
    ASSERT_EQ(run("touch move 1 210 120"), Outcome::Done);
    ASSERT_EQ(run("touch up 0 100 100"), Outcome::Done);
    ASSERT_EQ(run("touch up 1 210 120"), Outcome::Done);
    ASSERT_EQ(run("frames 1"), Outcome::Done);
    EXPECT_EQ(calls, (std::vector<std::string>{"began 0@(100,100) 1@(200,120)", "moved 1@(210,120)",
                                               "ended 0@(100,100) 1@(210,120)"}));
    EXPECT_EQ(takeOut().find("touch down 0 at (100.0,100.0): queued for the next frame\n"), 0u);

    installJavaReportHandlers();
    std::vector<std::string> keys;
    eng::KeyWatcher* watcher = eng::KeyWatcher::create();
    watcher->down = [&](int code) { keys.push_back("down " + std::to_string(code)); };
    watcher->up = [&](int code) { keys.push_back("up " + std::to_string(code)); };
    eng::Stage::instance().keys().add(watcher, scene());
    int recreated = 0;
    eng::Notifications::instance().addObserver(&recreated, "event_renderer_recreated", [&] { ++recreated; });

    const uint64_t before = runner_->framesStepped();
    ASSERT_EQ(run("press 124"), Outcome::Done);
    EXPECT_EQ(keys, (std::vector<std::string>{"down 124", "up 124"}));
    ASSERT_EQ(run("context-lost"), Outcome::Done);
    EXPECT_EQ(recreated, 1);
    EXPECT_EQ(runner_->framesStepped(), before + 2);
    EXPECT_EQ(takeOut(), "press 124: reported\ncontext-lost: renderer recreated, reported\n");
    eng::Notifications::instance().removeAllObservers(&recreated);
}

TEST_F(CommandRunnerTest, MergeSeasonSwitchesTheMergeFeatures)
{
    ASSERT_EQ(run("merge-season 1"), Outcome::Done);
    EXPECT_EQ(MergeConfig::season(), 1);
    ASSERT_EQ(run("merge-season 0"), Outcome::Done);
    EXPECT_EQ(MergeConfig::season(), 0);
    EXPECT_EQ(takeOut(), "merge-season 1\nmerge-season 0\n");
}

TEST_F(CommandRunnerTest, BackgroundAndForegroundReachTheApp)
{
    std::unique_ptr<host::HostApp> app = host::makeHostApp();
    ASSERT_TRUE(app->launch());
    CommandRunner runner(out_, err_, {.store = &store_, .bridge = nullptr, .app = app.get(), .stepFrame = {}});
    ASSERT_EQ(runner.execute("background"), Outcome::Done);
    EXPECT_TRUE(eng::Stage::instance().isPaused());
    ASSERT_EQ(runner.execute("foreground"), Outcome::Done);
    EXPECT_FALSE(eng::Stage::instance().isPaused());
    EXPECT_EQ(runner.execute("remote 1 1"), Outcome::Failed);
}

// A scene whose nodes move by the random seam and the clock: the same seed and clock give the
// same output, another seed gives another.
std::string runSeeded(uint32_t seed, int64_t clock)
{
    eng::Stage& stage = eng::Stage::instance();
    stage.reset();
    eng::Clock::setSimulated(clock);
    eng::random::seed(seed);
    eng::Scene* scene = eng::Scene::create();
    stage.runScene(scene);
    eng::Node* mover = eng::Node::create();
    mover->setName("mover");
    scene->addChild(mover);
    mover->schedule(
        [mover](float)
        { mover->setPosition(float(eng::random::range(0, 1000)), float(eng::Clock::epochSeconds() % 1000)); },
        0, "move");

    std::ostringstream out, err;
    eng::KeyValueStore store;
    CommandRunner runner(out, err, {.store = &store, .bridge = nullptr, .app = nullptr, .stepFrame = {}});
    std::istringstream script("frames 7\ntree\nclock +100\nwait 1\ntree\nkey set --double x 0.1\nkey get x\n");
    runner.run(script);
    return out.str();
}

TEST_F(CommandRunnerTest, SameSeedAndClockGiveTheSameRun)
{
    const int64_t noon = eng::Clock::epochSeconds();
    const std::string first = runSeeded(7, noon);
    EXPECT_EQ(runSeeded(7, noon), first);
    EXPECT_NE(runSeeded(8, noon), first);
    EXPECT_NE(runSeeded(7, noon + 1), first);
    EXPECT_NE(first.find("Node \"mover\""), std::string::npos) << first;
}

// A snapshot writes the running scene as a PNG at the design size or the given one; a bad name or
// size, or a file that cannot be written, is refused with a message and the next command runs.
TEST_F(CommandRunnerTest, SnapshotWritesThePngOrSaysWhyNot)
{
    eng::ColorLayer* layer = eng::ColorLayer::create({0, 0, 255, 255}, 100, 100);
    scene()->addChild(layer);
    const std::string dir = (std::filesystem::temp_directory_path() / "peaks-snapshot-test").string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);

    struct Case
    {
        const char* args;
        const char* error; // empty: written
    };
    const Case cases[] = {
        {"", "must end in .png"},
        {"/shot.jpg", "must end in .png"},
        {".png", "must end in .png"},
        {"/shot.png 0 10", "1 to 8192 pixels a side, not 0x10"},
        {"/shot.png 10 8193", "not 10x8193"},
        {"/shot.png 10", "two whole numbers"},
        {"/shot.png 10 10 10", "two whole numbers"},
        {"/shot.png ten 10", "two whole numbers"},
        {"/no-such-folder/shot.png", "cannot write"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.args);
        const std::string args = c.args[0] == '/' ? dir + c.args : c.args;
        EXPECT_EQ(run("snapshot " + args), Outcome::Failed);
        EXPECT_NE(takeErr().find(c.error), std::string::npos);
        EXPECT_EQ(takeOut(), "");
        EXPECT_FALSE(std::filesystem::exists(dir + "/shot.png"));
        EXPECT_EQ(run("key get after"), Outcome::Done);
        EXPECT_EQ(takeOut(), "after is not set\n");
    }

    const eng::Size design = eng::Stage::instance().designSize();
    ASSERT_EQ(run("snapshot " + dir + "/design.png"), Outcome::Done) << takeErr();
    EXPECT_EQ(takeOut(),
              eng::formatString("snapshot %s/design.png %dx%d\n", dir.c_str(), int(design.width), int(design.height)));
    ASSERT_EQ(run("snapshot " + dir + "/small.png 50 25"), Outcome::Done) << takeErr();
    takeOut();
    const eng::picture::Image small = eng::picture::readPng(dir + "/small.png");
    EXPECT_EQ(small.width(), 50);
    EXPECT_EQ(small.height(), 25);
    // The layer's 100 points of the design width, scaled onto 50 pixels, at the bottom-left.
    const int layerPixels = int(100 * 50 / design.width);
    EXPECT_EQ(small.pixel(0, 24), (eng::Color4B{0, 0, 255, 255}));
    EXPECT_EQ(small.pixel(layerPixels + 1, 24), (eng::Color4B{0, 0, 0, 255}));
    std::filesystem::remove_all(dir);
}

} // namespace
