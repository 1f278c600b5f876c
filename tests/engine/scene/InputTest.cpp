// Touch group listeners beside one-by-one listeners, listeners asked last in their layer or under
// their parent, a cover's listener, key watchers, and listeners of cleaned-up nodes, through the real stage and its
// dispatch.

#include "engine/input/KeyDispatch.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "tests/common/StageTest.h"

#include <string>
#include <vector>

using namespace eng;

namespace
{

using InputTest = testing_support::StageTest;
using Phase = TouchDispatch::Phase;

Node* box(Node* parent, int z, float x, float y, float w, float h)
{
    Node* n = Node::create();
    n->setPosition(x, y);
    n->setContentSize({w, h});
    parent->addChild(n, z);
    return n;
}

/// One line per call: "<name>:<phase> <id>[x] <id>[x] ..." (x: cancelled).
TouchGroupListener* groupOn(Node* node, std::vector<std::string>* log, const std::string& name)
{
    TouchGroupListener* g = TouchGroupListener::create();
    auto record = [log, name](const char* phase)
    {
        return [log, name, phase](const std::vector<Touch>& touches)
        {
            std::string line = name + ":" + phase;
            for (const Touch& t : touches)
                line += " " + std::to_string(t.id) + (t.cancelled ? "x" : "");
            log->push_back(line);
        };
    };
    g->began = record("began");
    g->moved = record("moved");
    g->ended = record("ended");
    Stage::instance().touches().add(g, node);
    return g;
}

TouchListener* claimerOn(Node* node, std::vector<std::string>* log, const std::string& name, bool swallow)
{
    TouchListener* l = TouchListener::create();
    l->swallows = swallow;
    l->hits = [node](const Touch& t) { return node->worldBoundingBox().contains(t.location); };
    l->onBegan = [node, log, name](const Touch& t)
    {
        if (!node->worldBoundingBox().contains(t.location))
            return false;
        log->push_back(name + ":began " + std::to_string(t.id));
        return true;
    };
    l->onEnded = [log, name](const Touch& t) { log->push_back(name + ":ended " + std::to_string(t.id)); };
    Stage::instance().touches().add(l, node);
    return l;
}

KeyWatcher* watcherOn(Node* node, std::vector<std::string>* log, const std::string& name)
{
    KeyWatcher* w = KeyWatcher::create();
    w->down = [log, name](int code) { log->push_back(name + ":down " + std::to_string(code)); };
    w->up = [log, name](int code) { log->push_back(name + ":up " + std::to_string(code)); };
    Stage::instance().keys().add(w, node);
    return w;
}

} // namespace

TEST_F(InputTest, GroupListenerGetsEachPhaseOfAFrameInOneCall)
{
    std::vector<std::string> log;
    Node* map = box(scene(), 0, 0, 0, 1080, 720);
    groupOn(map, &log, "map");
    TouchDispatch& touches = Stage::instance().touches();

    // Two fingers down together, both move, one lifts, then the other.
    touches.inject(Phase::Began, 0, {100, 100});
    touches.inject(Phase::Began, 1, {300, 300});
    EXPECT_TRUE(log.empty()) << "nothing before the frame";
    stepFrames(1);
    touches.inject(Phase::Moved, 0, {110, 100});
    touches.inject(Phase::Moved, 1, {290, 300});
    stepFrames(1);
    touches.inject(Phase::Ended, 0, {110, 100});
    stepFrames(1);
    touches.inject(Phase::Moved, 1, {280, 300});
    touches.inject(Phase::Ended, 1, {280, 300});
    stepFrames(1);
    EXPECT_EQ(
        log, (std::vector<std::string>{"map:began 0 1", "map:moved 0 1", "map:ended 0", "map:moved 1", "map:ended 1"}));

    // A touch cancelled by a scene change arrives in ended with its flag; the covered scene's
    // listener then waits.
    log.clear();
    touches.inject(Phase::Began, 2, {50, 50});
    stepFrames(1);
    Stage::instance().pushScene(Scene::create());
    touches.inject(Phase::Began, 3, {50, 50});
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"map:began 2", "map:ended 2x"}));
}

TEST_F(InputTest, GroupListenerGetsWhatNoSwallowingClaimerAboveItTook)
{
    struct Case
    {
        const char* what;
        bool popupSwallows;
        bool popupAboveMap;
        std::vector<std::string> expected;
    };
    // what, popup swallows, popup above the map, calls seen
    const Case cases[] = {
        {"swallowing popup above", true, true, {"popup:began 0", "popup:began 1", "popup:ended 0", "popup:ended 1"}},
        {"claiming popup above",
         false,
         true,
         {"popup:began 0", "popup:began 1", "map:began 0 1", "popup:ended 0", "popup:ended 1", "map:ended 0 1"}},
        {"swallowing popup below",
         true,
         false,
         {"popup:began 0", "popup:began 1", "map:began 0 1", "popup:ended 0", "popup:ended 1", "map:ended 0 1"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        scene()->removeAllChildren();
        std::vector<std::string> log;
        Node* map = box(scene(), 0, 0, 0, 1080, 720);
        Node* popup = box(scene(), c.popupAboveMap ? 10 : -10, 0, 0, 1080, 720);
        groupOn(map, &log, "map");
        claimerOn(popup, &log, "popup", c.popupSwallows);
        TouchDispatch& touches = Stage::instance().touches();
        touches.inject(Phase::Began, 0, {100, 100});
        touches.inject(Phase::Began, 1, {200, 100});
        stepFrames(1);
        touches.inject(Phase::Ended, 0, {100, 100});
        touches.inject(Phase::Ended, 1, {200, 100});
        stepFrames(1);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(InputTest, AListenerLastInItsLayerIsAskedAfterTheWholeLayerAndBeforeWhatLiesBelow)
{
    // The map, with a toast of its own drawn over everything; a screen over it: a listener on the
    // screen's layer (a board's drag, drawn below the screen's root), the root's background that
    // takes what is left, a button on the root and a picture drawn under the root.
    std::vector<std::string> log;
    Node* map = box(scene(), 0, 0, 0, 1080, 720);
    claimerOn(map, &log, "map", true);
    Node* toast = box(map, 0, 500, 600, 100, 50);
    toast->setGlobalZ(1);
    claimerOn(toast, &log, "toast", false);
    Node* layer = box(scene(), 1, 0, 0, 1080, 720);
    claimerOn(layer, &log, "drag", false);
    Node* root = box(layer, 0, 0, 0, 1080, 720);
    TouchListener* background = claimerOn(root, &log, "background", true);
    background->lastInItsLayer = true;
    claimerOn(box(root, 0, 100, 100, 100, 50), &log, "button", true);
    claimerOn(box(root, -1, 300, 100, 100, 50), &log, "picture", false);

    const auto began = [&](Vec2 at)
    {
        log.clear();
        tapAt(at);
        std::vector<std::string> out;
        for (const std::string& line : log)
            if (line.find(":began") != std::string::npos)
                out.push_back(line.substr(0, line.find(':')));
        return out;
    };
    struct Case
    {
        const char* what;
        Vec2 at;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"the screen's button", {150, 125}, {"button"}},
        {"the picture under the root", {350, 125}, {"picture", "drag", "background"}},
        {"an empty spot", {800, 300}, {"drag", "background"}},
        {"the toast over the screen", {550, 625}, {"toast", "drag", "background"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(began(c.at), c.asked);
    }
    // The dry hit test asks in the same order.
    EXPECT_EQ(Stage::instance().touches().hitTest({800, 300}), (std::vector<Node*>{layer, root}));

    // Without it, the map below gets what the screen lets through.
    background->enabled = false;
    EXPECT_EQ(began({800, 300}), (std::vector<std::string>{"drag", "map"}));
}

TEST_F(InputTest, AListenerLastUnderItsParentIsAskedAfterItsPopupAndBeforeTheScreenAroundIt)
{
    // A screen with a button, and a popup opened inside the screen's layer: the popup's layer has
    // a drag of its own (drawn below its root), its root a dim over the whole screen that takes
    // what is left, and a button on its panel.
    std::vector<std::string> log;
    Node* screen = box(scene(), 0, 0, 0, 1080, 720);
    claimerOn(box(screen, 0, 700, 300, 200, 100), &log, "screen button", true);
    Node* popup = box(screen, 1, 0, 0, 1080, 720);
    claimerOn(popup, &log, "drag", false);
    Node* root = box(popup, 0, 0, 0, 1080, 720);
    TouchListener* dim = claimerOn(root, &log, "dim", true);
    dim->lastUnderItsParent = true;
    claimerOn(box(root, 0, 100, 100, 100, 50), &log, "popup button", true);

    const auto began = [&](Vec2 at)
    {
        log.clear();
        tapAt(at);
        std::vector<std::string> out;
        for (const std::string& line : log)
            if (line.find(":began") != std::string::npos)
                out.push_back(line.substr(0, line.find(':')));
        return out;
    };
    EXPECT_EQ(began({150, 125}), (std::vector<std::string>{"popup button"}));
    EXPECT_EQ(began({800, 350}), (std::vector<std::string>{"drag", "dim"}));
    EXPECT_EQ(Stage::instance().touches().hitTest({800, 350}), (std::vector<Node*>{popup, root}));

    // Without it, the screen's button under the popup gets the tap.
    dim->enabled = false;
    EXPECT_EQ(began({800, 350}), (std::vector<std::string>{"drag", "screen button"}));
}

// A cover's listener, held by a node above the cover, takes the touches on the cover's box while
// the cover is in the tree and shown, and nothing below it gets them.
TEST_F(InputTest, ACoverTakesTheTouchesOnItsBoxOnlyWhileItShows)
{
    std::vector<std::string> log;
    Node* button = box(scene(), 0, 100, 100, 200, 100);
    claimerOn(button, &log, "button", true);
    Node* holder = box(scene(), 1, 0, 0, 0, 0);
    Node* cover = box(holder, 0, 0, 0, 500, 300);
    Ptr<Node> keepCover(cover);
    Stage::instance().touches().add(TouchListener::createCover(cover), holder);
    const auto takers = [](Vec2 at) { return Stage::instance().touches().hitTest(at); };

    EXPECT_EQ(takers({150, 150}), std::vector<Node*>{holder});
    tapAt({150, 150});
    EXPECT_TRUE(log.empty());
    cover->setPosition(400, 0); // the button's point is outside the cover's box now
    EXPECT_EQ(takers({150, 150}), std::vector<Node*>{button});
    cover->setPosition(0, 0);
    holder->setVisible(false);
    EXPECT_EQ(takers({150, 150}), std::vector<Node*>{button});
    holder->setVisible(true);
    cover->removeFromParent();
    EXPECT_EQ(takers({150, 150}), std::vector<Node*>{button});
}

TEST_F(InputTest, ListenersOfANodeThatLeftOrWasCleanedUpAreNotCalled)
{
    std::vector<std::string> log;
    Node* upper = box(scene(), 1, 0, 0, 1080, 720);
    Node* lower = box(scene(), 0, 0, 0, 1080, 720);
    Ptr<Node> keepLower(lower);
    TouchGroupListener* first = groupOn(upper, &log, "upper");
    groupOn(lower, &log, "lower");
    // The upper listener removes the lower node during the batch: it gets none of it.
    first->began = [&](const std::vector<Touch>&)
    {
        log.push_back("upper:began");
        lower->removeFromParent();
    };
    Stage::instance().touches().inject(Phase::Began, 0, {10, 10});
    stepFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{"upper:began"});

    // Put back after its cleanup, the lower node's listeners stay gone; a one-by-one listener too.
    log.clear();
    Node* again = box(scene(), 5, 0, 0, 1080, 720);
    Ptr<Node> keepAgain(again);
    claimerOn(again, &log, "again", false);
    again->removeFromParent();
    scene()->addChild(again);
    scene()->addChild(lower);
    Stage::instance().touches().inject(Phase::Ended, 0, {10, 10});
    tapAt({20, 20});
    EXPECT_EQ(log, (std::vector<std::string>{"upper:ended 0", "upper:began", "upper:ended 0"}));
}

TEST_F(InputTest, KeyWatchersHearEveryKeyTopmostFirstWhileTheirNodeRuns)
{
    std::vector<std::string> log;
    Node* map = box(scene(), 0, 0, 0, 10, 10);
    Node* popup = box(scene(), 10, 0, 0, 10, 10);
    Node* hidden = box(scene(), 5, 0, 0, 10, 10);
    hidden->setVisible(false);
    watcherOn(map, &log, "map");
    watcherOn(popup, &log, "popup");
    watcherOn(hidden, &log, "hidden");
    Node* detached = Node::create();
    watcherOn(detached, &log, "detached");

    KeyDispatch& keys = Stage::instance().keys();
    keys.injectPress(124);
    EXPECT_TRUE(log.empty()) << "keys wait for the next frame";
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"popup:down 124", "hidden:down 124", "map:down 124", "popup:up 124",
                                             "hidden:up 124", "map:up 124"}));

    // A cleaned-up watcher is never called again, even when its node comes back.
    log.clear();
    Ptr<Node> keep(popup);
    popup->removeFromParent();
    scene()->addChild(popup);
    hidden->setVisible(true);
    keys.inject(KeyDispatch::Phase::Up, 124);
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"hidden:up 124", "map:up 124"}));

    // A watcher that removes another node stops it hearing the same key.
    log.clear();
    KeyWatcher* killer = watcherOn(popup, &log, "popup");
    killer->up = [&](int) { hidden->removeFromParent(); };
    keys.inject(KeyDispatch::Phase::Up, 4);
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"map:up 4"}));
}
