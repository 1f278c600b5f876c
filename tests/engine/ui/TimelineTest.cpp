// Timelines as actions of their node, stepped frame by frame through the real stage.

#include "engine/actions/Actions.h"
#include "engine/input/KeyDispatch.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Timeline.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace eng;
using namespace eng::ui;
using ui_test::UiTest;

namespace
{

using TimelineTest = UiTest;

struct Running
{
    // The tests go on using both after the actions have stopped or the node has left its parent,
    // so they are held here and not passed on as raw pointers.
    Ptr<Node> node;
    Ptr<Timeline> timeline;
};

// Adds a new node to parent and runs a new timeline on it. Without data the timeline moves nothing
// and only counts frames. It is run before any play, since a play without a node is logged and
// runs nothing.
Running runOn(Node* parent, std::shared_ptr<const TimelineData> data = nullptr)
{
    Node* node = Node::create();
    parent->addChild(node);
    Timeline* t = Timeline::create(std::move(data));
    node->runAction(t);
    return {node, t};
}

TEST_F(TimelineTest, OncePlayStandsAtItsLastFrame)
{
    Running r = runOn(scene());
    r.timeline->play(0, 20, false);
    // play goes to the first frame at once, before any step.
    EXPECT_EQ(r.timeline->currentFrame(), 0);
    stepFrames(10);
    EXPECT_EQ(r.timeline->currentFrame(), 10);
    stepFrames(10);
    EXPECT_EQ(r.timeline->currentFrame(), 20) << "frame 20 after 20/60 s";
    EXPECT_FALSE(r.timeline->isPlaying());
    stepFrames(30);
    EXPECT_EQ(r.timeline->currentFrame(), 20) << "the last frame holds";

    // A range that does not start at 0, played again on the same timeline.
    r.timeline->play(80, 100, false);
    EXPECT_EQ(r.timeline->currentFrame(), 80);
    // 20 frames given as time: the range from 80 to 100 takes as long as one from 0 to 20.
    stepSeconds(20.0 / 60.0);
    EXPECT_EQ(r.timeline->currentFrame(), 100);
}

TEST_F(TimelineTest, LoopedPlayWraps)
{
    Running r = runOn(scene());
    // Both ends belong to the loop, so 65 to 75 is 11 frames long, not 10.
    r.timeline->play(65, 75, true);
    stepFrames(10);
    EXPECT_EQ(r.timeline->currentFrame(), 75) << "the last frame shows once";
    stepFrames(1);
    EXPECT_EQ(r.timeline->currentFrame(), 65);
    stepFrames(14);
    // 25 steps in all: 25 % 11 = 3, and 65 + 3 = 68.
    EXPECT_EQ(r.timeline->currentFrame(), 68);
    EXPECT_TRUE(r.timeline->isPlaying());
    stepFrames(600);
    // 10 + 1 + 14 + 600 = 625 steps, and 625 % 11 = 9, so the timeline stands at 74 with no drift
    // after many turns.
    EXPECT_EQ(r.timeline->currentFrame(), 65 + (625 % 11));
}

TEST_F(TimelineTest, StoppingNodeActionsStopsItAndANewPlayRunsItAgain)
{
    Running r = runOn(scene());
    r.timeline->play(0, 305, false);
    stepFrames(40);
    EXPECT_EQ(r.node->runningActionCount(), 1u);

    r.node->stopAllActions();
    EXPECT_EQ(r.node->runningActionCount(), 0u);
    EXPECT_FALSE(r.timeline->isPlaying());
    stepFrames(30);
    EXPECT_EQ(r.timeline->currentFrame(), 40) << "stopped where it stood";

    // No runAction is needed: the timeline still knows its node after stopAllActions, and play
    // puts it back among the node's actions.
    r.timeline->play(400, 420, false);
    EXPECT_EQ(r.node->runningActionCount(), 1u);
    EXPECT_EQ(r.timeline->node(), r.node.get());
    stepFrames(20);
    EXPECT_EQ(r.timeline->currentFrame(), 420);

    // Run a second time by mistake: still one frame per frame.
    r.node->runAction(r.timeline);
    r.timeline->play(0, 20, false);
    stepFrames(10);
    // If the second run had added the timeline again, it would be stepped twice a frame and stand
    // at 20.
    EXPECT_EQ(r.timeline->currentFrame(), 10);
}

TEST_F(TimelineTest, HoldsAFramePausesAndFreezesWithItsNode)
{
    Running r = runOn(scene());
    r.timeline->gotoFrameAndPause(7);
    stepFrames(10);
    EXPECT_EQ(r.timeline->currentFrame(), 7);

    // A new play also ends the hold set by gotoFrameAndPause.
    r.timeline->play(0, 100, false);
    stepFrames(10);
    r.timeline->pause();
    stepFrames(10);
    EXPECT_EQ(r.timeline->currentFrame(), 10);
    r.timeline->resume();
    stepFrames(5);
    // The ten paused frames are not made up for: 10 + 5 = 15.
    EXPECT_EQ(r.timeline->currentFrame(), 15);

    r.node->pause(); // the node's actions freeze, the timeline with them
    stepFrames(10);
    EXPECT_EQ(r.timeline->currentFrame(), 15);
    r.node->resume();
    stepFrames(5);
    EXPECT_EQ(r.timeline->currentFrame(), 20);
}

TEST_F(TimelineTest, ANodeThatLeftIsLetGo)
{
    Running r = runOn(scene());
    r.timeline->play(0, 20, false);
    r.node->removeFromParent(); // its actions are cleaned up
    // Unlike stopAllActions, leaving the parent makes the timeline forget its node, so a later
    // play can't bring it back.
    EXPECT_EQ(r.timeline->node(), nullptr);
    r.node.reset();
    r.timeline->play(0, 20, false); // logged, nothing runs
    stepFrames(5);
    EXPECT_TRUE(logContains("without a node"));

    // A timeline never run on a node plays nowhere and does not crash.
    Ptr<Timeline> loose = Timeline::create();
    loose->play(3, 1, false);
    // A range given backwards is turned round, so the start is never past the end.
    EXPECT_EQ(loose->startFrame(), 1);
    EXPECT_EQ(loose->endFrame(), 3);
}

TEST_F(TimelineTest, KeyframesMoveTheLayoutsNodes)
{
    // The position keys stand in the wrong order on purpose of the check at frame 5, which needs
    // them sorted by frame. The last track names a node that does not exist; it must not keep the
    // others from working.
    LayoutRoot* root = LayoutLoader::loadFromText("keys.csb", R"({
        "children": [ { "name": "panel", "children": [ { "name": "title" } ] } ],
        "timeline": { "duration": 100,
          "animations": [ { "name": "open", "from": 0, "to": 20 } ],
          "tracks": [
            { "node": "panel/title", "property": "position", "keys": [ [20, 100, 50], [0, 0, 0] ] },
            { "node": "panel", "property": "scale", "keys": [ [0, 0.5], [20, 1.5] ] },
            { "node": "panel", "property": "visible", "keys": [ [0, false], [10, true] ] },
            { "node": "panel", "property": "opacity", "keys": [ [0, 0], [20, 255] ] },
            { "node": "nobody", "property": "rotation", "keys": [ [0, 10] ] } ] } })");
    scene()->addChild(root);
    Ptr<Timeline> t = root->runTimeline();
    ASSERT_TRUE(t->playAnimation("open", false));
    Node* panel = root->childByName("panel");
    Node* title = panel->childByName("title");
    // Frame 0 is applied by playAnimation itself, so the panel never shows a frame in its old
    // state.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->scaleX(), 0.5f);
    stepFrames(5);
    // Frame 5 of 20 is a quarter of the way from (0, 0) to (100, 50).
    EXPECT_EQ(title->position(), Vec2(25, 12.5f));
    EXPECT_FALSE(panel->isVisible()) << "visibility steps, it does not blend";
    stepFrames(5);
    EXPECT_TRUE(panel->isVisible());
    // Frame 10 is halfway: 0.5 + (1.5 - 0.5) / 2 = 1.
    EXPECT_EQ(panel->scaleY(), 1.0f);
    stepFrames(20);
    EXPECT_EQ(title->position(), Vec2(100, 50)) << "the last key holds";
    EXPECT_EQ(panel->opacity(), 255);
    // The length of the whole timeline, not the 20 frames of the animation played.
    EXPECT_EQ(t->frameCount(), 100);
    EXPECT_FALSE(t->playAnimation("close", false));
}

} // namespace

// The map marker moves under the next square's parent at every step: its timeline keeps its
// frame, its move keeps its progress, its schedule and listener go on; a move into its own
// subtree is refused.
TEST_F(TimelineTest, ChangeParentKeepsWhatTheNodeRuns)
{
    Node* squareA = Node::create();
    Node* squareB = Node::create();
    squareB->setPosition(500, 0);
    scene()->addChild(squareA);
    scene()->addChild(squareB);
    Running marker = runOn(squareA);
    marker.timeline->play(0, 60, true);
    marker.node->runAction(moveBy(1.0f, {100, 0}));
    int ticks = 0;
    // An interval of 0 calls this on every frame, so ticks equals the number of frames stepped.
    marker.node->schedule([&](float) { ++ticks; }, 0, "tick");
    int heard = 0;
    KeyWatcher* watcher = KeyWatcher::create();
    watcher->up = [&](int) { ++heard; };
    Stage::instance().keys().add(watcher, marker.node.get());

    stepFrames(20);
    marker.node->changeParent(squareB, 4);
    EXPECT_EQ(marker.node->parent(), squareB);
    EXPECT_EQ(marker.node->localZ(), 4);
    EXPECT_TRUE(marker.node->isRunning());
    // A timeline that was cleaned up and started again by the move would not stand at 20 here.
    EXPECT_EQ(marker.timeline->currentFrame(), 20);
    stepFrames(10);
    EXPECT_EQ(marker.timeline->currentFrame(), 30);
    // 30 of the 60 frames give 50. The position stays as it was in the parent's space: turned into
    // squareB's, which stands at 500, it would be far below 0.
    EXPECT_NEAR(marker.node->position().x, 50, 1e-3) << "half the move, across both parents";
    EXPECT_EQ(ticks, 30);
    Stage::instance().keys().injectPress(124);
    // The press reaches the watcher during the next frame, so the step is needed before heard is
    // read.
    stepFrames(1);
    EXPECT_EQ(heard, 1);

    Node* inner = Node::create();
    marker.node->addChild(inner);
    // inner lies under the marker, which now lies under squareB, so this move would close a loop
    // in the tree. squareB stays where it was.
    squareB->changeParent(inner);
    EXPECT_EQ(squareB->parent(), scene());
    EXPECT_TRUE(logContains("its own subtree"));
}
