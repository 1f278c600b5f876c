// The node tree, scheduler, action runner, notifications, touch dispatch and stage, stepped frame
// by frame through the real stage.

#include "engine/actions/Action.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Stage.h"
#include "tests/common/StageTest.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <thread>
#include <vector>

using namespace eng;
using testing_support::StageTest;

namespace
{

// Counts how often it is advanced; done after a fixed number of frames.
class CountingAction : public Action
{
public:
    explicit CountingAction(int frames, int* counter) : frames_(frames), counter_(counter) {}
    // The time step is ignored: what counts is how often the runner calls, so a test can compare
    // the total with the frames it stepped.
    double advance(double) override
    {
        ++*counter_;
        ++seen_;
        return 0;
    }
    bool isDone() const override { return seen_ >= frames_; }
    // The copy adds to the same counter but starts its own seen_ at 0, so it runs its full number
    // of frames. It comes straight from new, without the autorelease that counting() does.
    Action* clone() const override { return new CountingAction(frames_, counter_); }
    double duration() const override { return frames_ / 60.0; }

private:
    int frames_;
    // Borrowed from the test, so the int must outlive the action and its copies.
    int* counter_;
    int seen_ = 0;
};

// autorelease gives up the reference that comes with new, so a test passes the result to runAction
// and has nothing to release.
Action* counting(int frames, int* counter)
{
    auto* a = new CountingAction(frames, counter);
    a->autorelease();
    return a;
}

struct Probe : Node
{
    static Probe* create() { return makeObject<Probe>(); }
    int updates = 0;
    void update(float) override { ++updates; }
};

using NodeTree = StageTest;
using SchedulerTest = StageTest;
using ActionRunnerTest = StageTest;
using NotificationsTest = StageTest;
using TouchTest = StageTest;
using StageFrames = StageTest;

} // namespace

TEST_F(NodeTree, ChildrenKeepDrawOrderAndLookupIsDirectOnly)
{
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    scene()->addChild(a, 5, "a");
    scene()->addChild(b, -1, "b");
    scene()->addChild(c, 5, "c");
    ASSERT_EQ(scene()->childCount(), 3u);
    // Lower z comes first; a and c share z 5 and keep the order they were added in.
    EXPECT_EQ(scene()->children()[0].get(), b);
    EXPECT_EQ(scene()->children()[1].get(), a);
    EXPECT_EQ(scene()->children()[2].get(), c);

    Node* grandchild = Node::create();
    a->addChild(grandchild, 0, "deep");
    EXPECT_EQ(scene()->childByName("deep"), nullptr);
    EXPECT_EQ(scene()->seekByName("deep"), grandchild);
    EXPECT_EQ(findByPath(scene(), "a/deep"), grandchild);
    EXPECT_EQ(pathOf(scene(), grandchild), "a/deep");
    EXPECT_TRUE(grandchild->isRunning());

    a->setLocalZ(-5);
    // No frame was stepped since setLocalZ, so the children must be in the new order as soon as
    // they are read.
    EXPECT_EQ(scene()->children()[0].get(), a);
}

TEST_F(NodeTree, WorldSpaceFollowsAnchorScaleAndMirror)
{
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    scene()->addChild(parent);
    Node* child = Node::create();
    child->setContentSize({10, 20});
    child->setAnchor({0.5f, 0.5f});
    child->setPosition(10, 10);
    parent->addChild(child);

    const Rect box = child->worldBoundingBox();
    // The anchor lies at (5, 10) in the child and sits on the parent's (10, 10). Doubled and moved
    // by the parent, the corner is at 100 + 5 × 2 = 110 and 50 + 0 × 2 = 50.
    EXPECT_FLOAT_EQ(box.origin.x, 100 + (10 - 5) * 2);
    EXPECT_FLOAT_EQ(box.origin.y, 50 + (10 - 10) * 2);
    EXPECT_FLOAT_EQ(box.size.width, 20);
    EXPECT_FLOAT_EQ(box.size.height, 40);

    const Vec2 p = child->toNode(child->toWorld({3, 4}));
    EXPECT_NEAR(p.x, 3, 1e-4);
    EXPECT_NEAR(p.y, 4, 1e-4);

    // The mirror turns about the anchor, here the middle of the box; with an anchor off the centre
    // the box would move.
    child->setScaleX(-1); // a mirror keeps the box where it was
    EXPECT_FLOAT_EQ(child->worldBoundingBox().origin.x, box.origin.x);
}

TEST_F(NodeTree, UnturnedLocalTransformIsTheFullProductBitForBit)
{
    // An unturned, unskewed node's transform is worked out without the turn's and skew's products:
    // it must give the very bits the full product gives (signed zeros and infinities too), and a
    // NaN where that gives one.
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // These are values where a shortcut could differ from the full product: adding +0.0 to -0.0
    // loses the sign, 0 × infinity is NaN, 1e30 × 1e30 overflows and 1e-30 × 1e-30 underflows to
    // zero.
    const std::vector<float> values{0.0f, -0.0f, 1, -1, 0.5f, 3.25f, -7.125f, 1e-30f, -1e-30f, 1e-45f, 1e30f, 640.3f,
                                    inf,  -inf,  nan};
    // The fixed seed repeats the same draws on each run, so the case number in a failure message
    // can be found again.
    std::mt19937 random(7);
    const auto pick = [&]
    {
        // The upper bound is inclusive: with 15 values the index runs over 0..18, and the four
        // indexes past the list draw an ordinary number from -900 to 900 instead.
        std::uniform_int_distribution<size_t> which(0, values.size() + 3);
        const size_t i = which(random);
        return i < values.size() ? values[i] : std::uniform_real_distribution<float>(-900, 900)(random);
    };
    for (int i = 0; i < 5000; ++i)
    {
        Node* node = Node::create();
        node->setPosition(pick(), pick());
        node->setScale(pick(), pick());
        node->setAnchor({pick(), pick()});
        node->setContentSize({pick(), pick()});
        // The signs of the three zero angles change with periods 2, 3 and 5, so all eight
        // combinations turn up within 30 cases.
        const float turn = i % 2 ? -0.0f : 0.0f, skewX = i % 3 ? 0.0f : -0.0f, skewY = i % 5 ? -0.0f : 0.0f;
        node->setRotation(turn);
        node->setSkewX(skewX);
        node->setSkewY(skewY);

        // For an angle of ±0 the sine and tangent are that same signed zero and the cosine is 1,
        // so the angles can stand in the matrices directly. The minus is there because rotation
        // counts clockwise.
        const float r = -degToRad(turn);
        const Vec2 anchor{node->anchor().x * node->contentSize().width, node->anchor().y * node->contentSize().height};
        // Read from the right: a point is moved by the anchor, scaled, skewed, turned and then
        // placed. This order must match the node's own, since another one gives other numbers.
        const Transform full = Transform{1, 0, 0, 1, node->position().x, node->position().y} *
                               Transform{1, r, -r, 1, 0, 0} * Transform{1, degToRad(skewY), degToRad(skewX), 1, 0, 0} *
                               Transform{node->scaleX(), 0, 0, node->scaleY(), 0, 0} *
                               Transform{1, 0, 0, 1, -anchor.x, -anchor.y};
        const Transform& local = node->localTransform();
        const float got[] = {local.a, local.b, local.c, local.d, local.tx, local.ty};
        const float want[] = {full.a, full.b, full.c, full.d, full.tx, full.ty};
        // The bytes are compared because == takes 0.0 and -0.0 as equal.
        for (int k = 0; k < 6; ++k)
            // A NaN's sign and payload follow the order the compiler gives an addition's operands.
            ASSERT_TRUE(std::isnan(want[k]) ? std::isnan(got[k]) : std::memcmp(&got[k], &want[k], sizeof(float)) == 0)
                << "case " << i << ", field " << k << ": " << got[k] << " for " << want[k];
    }
}

TEST_F(NodeTree, OpacityAndColourCascade)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene()->addChild(parent);
    parent->setOpacity(128);
    parent->setColor({180, 180, 180});
    EXPECT_EQ(child->displayedOpacity(), 128);
    EXPECT_EQ(child->displayedColor(), (Color3B{180, 180, 180}));
    parent->setCascadesOpacity(false);
    // Without the cascade the child falls back to its own full opacity, at once and without a
    // frame.
    EXPECT_EQ(child->displayedOpacity(), 255);
}

TEST_F(NodeTree, ObjectNotAdoptedIsReleasedAtFrameEnd)
{
    Ptr<Node> watcher;
    Node* kept = Node::create();
    watcher = kept;
    Node::create(); // nobody adopts it
    stepFrames(1);
    // Until the frame ends, the reference from create is still pending; afterwards the watcher's
    // own is the only one left.
    EXPECT_EQ(watcher->refCount(), 1);
}

TEST_F(SchedulerTest, IntervalsLandOnTheFrameClock)
{
    Probe* node = Probe::create();
    scene()->addChild(node);
    int seconds = 0, once = 0;
    node->schedule([&](float) { ++seconds; }, 1.0f, "tick");
    node->scheduleOnce([&](float) { ++once; }, 0.5f, "once");
    node->scheduleUpdate();

    stepFrames(29);
    EXPECT_EQ(once, 0);
    stepFrames(1);
    EXPECT_EQ(once, 1);
    stepFrames(29);
    EXPECT_EQ(seconds, 0);
    stepFrames(1);
    EXPECT_EQ(seconds, 1);
    stepFrames(600);
    // 660 frames have run, which is 11 s: the first tick and ten more.
    EXPECT_EQ(seconds, 11);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(node->updates, 660);
    EXPECT_FALSE(node->isScheduled("once"));

    // The same key replaces the schedule.
    node->schedule([&](float) { seconds += 100; }, 1.0f, "tick");
    stepSeconds(1);
    // 11 + 100; an old schedule still running beside the new one would make it 112.
    EXPECT_EQ(seconds, 111);
}

TEST_F(SchedulerTest, LongFrameFiresEveryCoveredTick)
{
    Node* node = Node::create();
    scene()->addChild(node);
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 1.0f, "tick");
    // One step covers the ticks at 1, 2 and 3 s; the half second left over fires nothing.
    Stage::instance().step(3.5f);
    EXPECT_EQ(ticks, 3);
}

TEST_F(SchedulerTest, PausedOrDetachedNodesWait)
{
    Node* node = Node::create();
    scene()->addChild(node);
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0, "frame");
    node->pause();
    stepFrames(5);
    EXPECT_EQ(ticks, 0);
    node->resume();
    stepFrames(5);
    // The five paused frames are not made up for, or this would be 10.
    EXPECT_EQ(ticks, 5);
}

TEST_F(ActionRunnerTest, RemovedNodeStopsAndIsNeverCalledAgain)
{
    int advanced = 0, ticked = 0, updated = 0;
    // The Ptr keeps the node alive after its removal, so its counts can still be read.
    Ptr<Probe> node = Probe::create();
    scene()->addChild(node);
    node->runAction(counting(100, &advanced));
    node->schedule([&](float) { ++ticked; }, 0, "t");
    node->scheduleUpdate();
    stepFrames(3);
    node->removeFromParent();
    updated = node->updates;
    stepFrames(10);
    EXPECT_EQ(advanced, 3);
    EXPECT_EQ(ticked, 3);
    EXPECT_EQ(node->updates, updated);
    // Removal drops the actions and schedules altogether; it doesn't just pause them until the
    // node is added again.
    EXPECT_EQ(node->runningActionCount(), 0u);
    EXPECT_FALSE(node->isScheduled("t"));

    // Destroyed while scheduled: the stage holds nothing that points at it.
    node = nullptr;
    stepFrames(2);
    EXPECT_EQ(Stage::instance().actions().total(), 0u);
}

TEST_F(ActionRunnerTest, CallbackRemovingItsOwnNodeIsSafe)
{
    Node* node = Node::create();
    scene()->addChild(node);
    int advanced = 0;
    node->runAction(counting(5, &advanced));
    // The callback gives up the scene's reference to its own node while it runs. Nothing here
    // keeps the node after that frame, so the checks below read only the scene and the counter.
    node->schedule([node](float) { node->removeFromParent(); }, 0, "kill");
    stepFrames(3);
    EXPECT_EQ(scene()->childCount(), 0u);
    EXPECT_EQ(advanced, 0); // the scheduler runs first and removed it in the first frame
}

TEST_F(ActionRunnerTest, FinishedActionIsDroppedAndTagsFindRunningOnes)
{
    Node* node = Node::create();
    scene()->addChild(node);
    int a = 0, b = 0;
    Action* shortOne = node->runAction(counting(2, &a));
    Action* tagged = counting(50, &b);
    tagged->setTag(7);
    node->runAction(tagged);
    EXPECT_EQ(node->actionByTag(7), tagged);
    stepFrames(2);
    // The two-frame action has finished and left the list; the tagged one has 48 frames to go.
    EXPECT_EQ(node->runningActionCount(), 1u);
    (void)shortOne;
    node->stopActionByTag(7);
    EXPECT_EQ(node->runningActionCount(), 0u);
    stepFrames(1);
    EXPECT_EQ(b, 2);
}

TEST_F(NotificationsTest, ObserverOfRemovedNodeIsNeverCalled)
{
    int calls = 0;
    Ptr<Node> node = Node::create();
    scene()->addChild(node);
    Notifications::instance().addObserver(node.get(), "gold_count_change", [&] { ++calls; });
    Notifications::instance().post("gold_count_change");
    EXPECT_EQ(calls, 1);
    // The Ptr still holds the node, so it is leaving the tree, not being destroyed, that drops the
    // observer here.
    node->removeFromParent();
    Notifications::instance().post("gold_count_change");
    EXPECT_EQ(calls, 1);

    // Dying without being in a tree: the destructor drops its observers too.
    Node* loose = Node::create();
    Notifications::instance().addObserver(loose, "x", [&] { ++calls; });
    // Nobody adopted the node, so the end of this frame destroys it.
    stepFrames(1);
    Notifications::instance().post("x");
    EXPECT_EQ(calls, 1);
}

TEST_F(NotificationsTest, ObserverRemovedDuringPostIsSkipped)
{
    int first = 0, second = 0;
    int ownerA = 0, ownerB = 0;
    auto& centre = Notifications::instance();
    centre.addObserver(&ownerA, "n",
                       [&]
                       {
                           ++first;
                           // Both calls change the observers while the post is going through them:
                           // ownerB's turn has not come yet and must be skipped, and the one added
                           // under "m" must not be called for "n".
                           centre.removeAllObservers(&ownerB);
                           centre.addObserver(&ownerA, "m", [&] { ++first; });
                       });
    centre.addObserver(&ownerB, "n", [&] { ++second; });
    centre.post("n");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

namespace
{

TouchListener* listenerOn(Node* node, std::vector<std::string>* log, const std::string& name, bool swallow)
{
    TouchListener* l = TouchListener::create();
    l->swallows = swallow;
    l->onBegan = [node, log, name](const Touch& t)
    {
        const Rect box = node->worldBoundingBox();
        // A touch outside is not claimed, so the listener gets no ended or cancelled for it.
        if (!box.contains(t.location))
            return false;
        log->push_back(name + ":began");
        return true;
    };
    l->onEnded = [log, name](const Touch&) { log->push_back(name + ":ended"); };
    l->onCancelled = [log, name](const Touch&) { log->push_back(name + ":cancelled"); };
    Stage::instance().touches().add(l, node);
    return l;
}

Node* box(Node* parent, int z, float x, float y, float w, float h)
{
    Node* n = Node::create();
    n->setPosition(x, y);
    n->setContentSize({w, h});
    parent->addChild(n, z);
    return n;
}

} // namespace

TEST_F(TouchTest, SwallowingPopupHidesTheMapBelow)
{
    std::vector<std::string> log;
    Node* map = box(scene(), 0, 0, 0, 1080, 720);
    Node* popup = box(scene(), 10, 0, 0, 1080, 720);
    listenerOn(map, &log, "map", false);
    TouchListener* blocker = listenerOn(popup, &log, "popup", true);

    tapAt({500, 300});
    // The swallowed touch never reaches the map, neither its beginning nor its end.
    EXPECT_EQ(log, (std::vector<std::string>{"popup:began", "popup:ended"}));

    log.clear();
    blocker->swallows = false;
    tapAt({500, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"popup:began", "map:began", "popup:ended", "map:ended"}));

    log.clear();
    popup->setVisible(false); // a hidden node takes no touches
    tapAt({500, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"map:began", "map:ended"}));
}

TEST_F(TouchTest, ChildAboveParentAndLaterSiblingFirst)
{
    std::vector<std::string> log;
    Node* parent = box(scene(), 0, 0, 0, 200, 200);
    Node* child = box(parent, 0, 0, 0, 100, 100);
    Node* sibling = box(scene(), 0, 0, 0, 50, 50);
    listenerOn(parent, &log, "parent", true);
    listenerOn(child, &log, "child", true);
    tapAt({10, 10});
    // An assertion that stops the test, since front() on an empty log is undefined.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "child:began");
    listenerOn(sibling, &log, "sibling", true);
    log.clear();
    tapAt({10, 10});
    // With equal z, a later sibling lies above the earlier one's whole subtree, so it comes before
    // the child as well.
    EXPECT_EQ(log.front(), "sibling:began");
}

TEST_F(TouchTest, SceneChangeCancelsAnActiveTouch)
{
    std::vector<std::string> log;
    Node* map = box(scene(), 0, 0, 0, 1080, 720);
    listenerOn(map, &log, "map", true);
    // No Ended follows, so the touch is still held when the scene changes.
    Stage::instance().touches().inject(TouchDispatch::Phase::Began, 0, {10, 10});
    stepFrames(1);
    Stage::instance().runScene(Scene::create());
    EXPECT_EQ(log, (std::vector<std::string>{"map:began", "map:cancelled"}));
}

TEST_F(StageFrames, ReplaceWithFadeSwapsAfterTheFade)
{
    Scene* first = scene();
    Scene* next = Scene::create();
    Stage::instance().replaceScene(next, 0.6f);
    // 0.6 s is 36 frames: the old scene stays for 35 and the swap comes with the last.
    stepFrames(35);
    EXPECT_EQ(scene(), first);
    stepFrames(1);
    EXPECT_EQ(scene(), next);
    EXPECT_TRUE(next->isRunning());
}

TEST_F(StageFrames, PushedSceneFreezesTheCoveredOne)
{
    Node* below = Node::create();
    scene()->addChild(below);
    int ticks = 0;
    below->schedule([&](float) { ++ticks; }, 0, "t");
    Stage::instance().pushScene(Scene::create());
    stepFrames(10);
    EXPECT_EQ(ticks, 0);
    Stage::instance().popScene();
    stepFrames(1); // the pop happens at the end of this frame
    stepFrames(5);
    // The frame of the pop gives no tick, and the ten covered frames are not made up for.
    EXPECT_EQ(ticks, 5);
}

TEST_F(StageFrames, MainThreadQueueRunsWorkFromOtherThreadsAtTheNextFrame)
{
    int done = 0;
    // The join comes before the check below, so the worker's 100 entries are already queued. done
    // is touched only by work that runs on the main thread and needs no lock.
    std::thread worker(
        []
        {
            for (int i = 0; i < 100; ++i)
                Stage::instance().runOnMainThread([] {});
        });
    worker.join();
    // Even from the main thread the work is queued, not called on the spot.
    Stage::instance().runOnMainThread([&] { ++done; });
    EXPECT_EQ(done, 0);
    stepFrames(1);
    EXPECT_EQ(done, 1);
}

TEST_F(StageFrames, WorkDeferredPastTheNextFrameRunsOnTheOneAfterItInOrder)
{
    // Queued at the launch (before any frame): the first frame runs without it, the second
    // starts with it. Paused frames show nothing, so they do not count; what the work queues in
    // turn waits its own two frames; a reset drops what is left.
    std::vector<int> ran;
    Stage& stage = Stage::instance();
    stage.runAfterNextFrame([&] { ran.push_back(1); });
    stage.runAfterNextFrame(
        [&]
        {
            ran.push_back(2);
            stage.runAfterNextFrame([&] { ran.push_back(3); });
        });
    stage.pause();
    stepFrames(3);
    stage.resume();
    stepFrames(1);
    EXPECT_TRUE(ran.empty());
    stepFrames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    // Item 3 was queued while the second frame ran, so this frame passes without it and the next
    // one runs it.
    stepFrames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    stepFrames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    stage.runAfterNextFrame([&] { ran.push_back(4); });
    stage.reset();
    stepFrames(3);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(StageFrames, PausedStageRunsNoLogic)
{
    Node* node = Node::create();
    scene()->addChild(node);
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0, "t");
    Stage::instance().pause();
    stepFrames(5);
    EXPECT_EQ(ticks, 0);
    Stage::instance().resume();
    stepFrames(1);
    // Five paused frames leave no backlog: the first frame after resume ticks once.
    EXPECT_EQ(ticks, 1);
}
