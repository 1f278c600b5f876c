// Action kinds on real nodes of a stage stepped at 60 frames per second.

#include "engine/actions/Actions.h"
#include "engine/actions/StepMath.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "tests/common/StageTest.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

using namespace eng;
using testing_support::StageTest;

namespace
{

// Puts bare nodes on the test scene and measures in whole frames how long an action keeps running.
class Actions : public StageTest
{
protected:
    // The scene keeps the node alive, so the raw pointer is good until the node is removed; a test
    // that looks at a node after that holds its own Ptr.
    Node* addNode(Vec2 at = {})
    {
        Node* node = Node::create();
        node->setPosition(at);
        scene()->addChild(node);
        return node;
    }

    /// Runs the action alone on the node; the number of frames until it was done (0: not in limit).
    int framesToFinish(Node* node, Ptr<Action> action, int limit = 1000)
    {
        // The wait looks at the node's count of running actions, so another action on the same
        // node would distort the result. Even an instant action needs one step and gives 1, which
        // leaves 0 free to mean that the limit ran out.
        node->runAction(action);
        for (int frame = 1; frame <= limit; ++frame)
        {
            stepFrames(1);
            if (node->runningActionCount() == 0)
                return frame;
        }
        return 0;
    }
};

// A snapshot of a node's visible state, held by value. The defaulted == compares floats exactly,
// so two nodes count as alike only if their actions did the same arithmetic or landed on the same
// end values.
struct Look
{
    Vec2 position;
    float scaleX, scaleY;
    Vec3 rotation;
    float skewX, skewY;
    uint8_t opacity;
    Color3B color;
    bool visible;
    bool operator==(const Look&) const = default;
};

// The values are matched to the fields by position, and neighbours such as scaleX and scaleY share
// a type, so a swapped pair would still compile. Keep this order in step with the struct.
Look lookOf(const Node* n)
{
    return {n->position(), n->scaleX(),  n->scaleY(), n->rotation3D(), n->skewX(),
            n->skewY(),    n->opacity(), n->color(),  n->isVisible()};
}

// Lets a failed comparison print both states. The byte fields are cast to int because a stream
// would write a uint8_t as a character.
std::ostream& operator<<(std::ostream& os, const Look& l)
{
    return os << "pos(" << l.position.x << "," << l.position.y << ") scale(" << l.scaleX << "," << l.scaleY << ") rot("
              << l.rotation.x << "," << l.rotation.y << "," << l.rotation.z << ") skew(" << l.skewX << "," << l.skewY
              << ") opacity " << int(l.opacity) << " colour(" << int(l.color.r) << "," << int(l.color.g) << ","
              << int(l.color.b) << ") visible " << l.visible;
}

// One row of the duration table. The action comes from a factory so that it is built when its row
// runs, and the end state is tested with ==, since an action has to land on its target and not
// merely near it.
struct DurationCase
{
    const char* name;
    std::function<Ptr<Action>()> make;
    int frames;                             // frame in which the action is done
    std::function<bool(const Node*)> ended; // the exact end state
};

} // namespace

TEST_F(Actions, DurationsAndEndStatesLandExactlyOnTheFrameClock)
{
    // name, action, frames to finish at 60 frames/s, exact end state (the node starts at (10, 20)).
    const DurationCase cases[] = {
        {"moveTo",
         [] {
             return moveTo(1.0f, {100, 50});
         },
         60,
         [](const Node* n) {
             return n->position() == Vec2{100, 50};
         }},
        {"moveBy",
         [] {
             return moveBy(0.5f, {5, -5});
         },
         30,
         [](const Node* n) {
             return n->position() == Vec2{15, 15};
         }},
        {"scaleTo x/y", [] { return scaleTo(0.25f, 2, -1); }, 15,
         [](const Node* n) { return n->scaleX() == 2 && n->scaleY() == -1; }},
        {"scaleBy", [] { return scaleBy(0.25f, 3); }, 15, [](const Node* n) { return n->scale() == 3; }},
        {"rotateBy 2D", [] { return rotateBy(2.0f, 720); }, 120, [](const Node* n) { return n->rotation() == 720; }},
        {"rotateTo 3D",
         [] {
             return rotateTo(1.4f, Vec3{280, 45, 55});
         },
         84,
         [](const Node* n) {
             return n->rotation3D() == Vec3{280, 45, 55};
         }},
        {"rotateBy 3D",
         [] {
             // The full turn has to stay at 360: an angle wrapped back to 0 would fail the exact
             // comparison.
             return rotateBy(0.5f, Vec3{360, 0, -90});
         },
         30,
         [](const Node* n) {
             return n->rotation3D() == Vec3{360, 0, -90};
         }},
        {"fadeOut", [] { return fadeOut(0.3f); }, 18, [](const Node* n) { return n->opacity() == 0; }},
        {"tintTo",
         [] {
             return tintTo(0.2f, {180, 180, 180});
         },
         12,
         [](const Node* n) {
             return n->color() == Color3B{180, 180, 180};
         }},
        {"skewTo", [] { return skewTo(0.67f, 0, 0); }, 41, [](const Node* n) { return n->skewX() == 0; }},
        {"jumpTo",
         [] {
             // The target has the starting height of 20, so the jump's 100 of height must have
             // vanished completely at the end.
             return jumpTo(0.8f, {200, 20}, 100, 1);
         },
         48,
         [](const Node* n) {
             return n->position() == Vec2{200, 20};
         }},
        {"curveTo",
         [] {
             return curveTo(1.0f, {0, 300}, {300, 300}, {300, 0});
         },
         60,
         [](const Node* n) {
             return n->position() == Vec2{300, 0};
         }},
        {"delay 0 completes on its first step", [] { return delay(0); }, 1, [](const Node*) { return true; }},
        {"place",
         [] {
             return place({7, 8});
         },
         1,
         [](const Node* n) {
             return n->position() == Vec2{7, 8};
         }},
        {"hide", [] { return hide(); }, 1, [](const Node* n) { return !n->isVisible(); }},
        {"three one-frame delays", [] { return seq(delay(1 / 60.0f), delay(1 / 60.0f), delay(1 / 60.0f)); }, 3,
         [](const Node*) { return true; }},
        {"sequence of odd parts: 0.025 + 1.0 s",
         [] {
             // 0.025 s is 1.5 frames and the move takes 60, together 61.5, so the chain is done in
             // frame 62. The move adds 60 to the starting x of 10.
             return seq(delay(0.025f), moveBy(1.0f, {60, 0}));
         },
         62,
         [](const Node* n) {
             return n->position() == Vec2{70, 20};
         }},
        {"ten repeats of 0.1 s", [] { return repeat(delay(0.1f), 10); }, 60, [](const Node*) { return true; }},
        {"repeat of a there-and-back move",
         [] {
             // One run takes 0.5 s or 30 frames, three take 90. Each run must undo its own shift
             // exactly, or the error would add up over the repeats and miss x = 10.
             return repeat(seq(moveBy(0.25f, {8, 0}), moveBy(0.25f, {-8, 0})), 3);
         },
         90,
         [](const Node* n) {
             return n->position() == Vec2{10, 20};
         }},
        {"together: the longest decides", [] { return spawn(scaleTo(0.5f, 0.5f), fadeTo(1.0f, 100)); }, 60,
         [](const Node* n) { return n->scale() == 0.5f && n->opacity() == 100; }},
        {"eased rotation", [] { return ease(rotateBy(2.0f, 90), Easing::SineOut); }, 120,
         [](const Node* n) { return n->rotation() == 90; }},
        {"sine-out applied twice", [] { return ease(ease(rotateBy(3.5f, 1080), Easing::SineOut), Easing::SineOut); },
         210, [](const Node* n) { return n->rotation() == 1080; }},
        {"back-in move",
         [] {
             return ease(moveTo(0.67f, {-40, 20}), Easing::BackIn);
         },
         41,
         [](const Node* n) {
             return n->position() == Vec2{-40, 20};
         }},
        {"rate-in sequence",
         [] {
             // The curve bends the clock of the whole chain, not of each move. Both moves still
             // have to be completed: (10, 20) plus (10, 0) plus (0, 10) is (20, 30).
             return ease(seq(moveBy(0.5f, {10, 0}), moveBy(0.5f, {0, 10})), Easing::RateIn, 3);
         },
         60,
         [](const Node* n) {
             return n->position() == Vec2{20, 30};
         }},
        {"sequence ending in instants",
         [] {
             // The two instants add no time: they run in frame 30, the one in which the delay
             // ends.
             return seq(delay(0.5f), show(), place({1, 2}));
         },
         30,
         [](const Node* n) {
             return n->position() == Vec2{1, 2};
         }},
    };
    for (const DurationCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Node* node = addNode({10, 20});
        const Ptr<Action> action = c.make();
        EXPECT_EQ(framesToFinish(node, action), c.frames);
        EXPECT_TRUE(c.ended(node)) << lookOf(node);
        // Instants are left out because the formula below would give 0 for them, although they are
        // done in frame 1. The 1e-4 taken off before rounding up absorbs float error, so a product
        // a hair above 60 still counts as 60 frames and not 61.
        if (action->duration() > 0)
        {
            EXPECT_EQ(int(std::ceil(action->duration() * 60 - 1e-4)), c.frames) << "duration() disagrees";
        }
        node->removeFromParent();
    }
}

TEST_F(Actions, LeftoverTimeFlowsIntoTheNextStepInTheSameFrame)
{
    Node* node = addNode();
    // 0.025 s ends half-way through frame 2; the move gets the other half of that frame.
    node->runAction(seq(delay(0.025f), moveBy(1.0f, {60, 0})));
    // The move covers 60 units per second, thus one per full frame. Half of frame 2 gives 0.5, and
    // frame 3 brings it to 1.5; a chain that dropped the leftover would stand at 0 and then at 1.
    stepFrames(2);
    EXPECT_NEAR(node->positionX(), 0.5f, 1e-3f);
    stepFrames(1);
    EXPECT_NEAR(node->positionX(), 1.5f, 1e-3f);
}

TEST_F(Actions, FinalStepOfASequenceRunsOnceInTheFrameItEnds)
{
    Node* node = addNode();
    std::vector<uint64_t> calls;
    // Both chains write to the same list, and they write the stage's frame number, so one
    // comparison shows the number of calls as well as their frame.
    auto record = [&] { calls.push_back(Stage::instance().frameCount()); };
    node->runAction(seq(moveBy(0.5f, {10, 0}), delay(0.5f), callFunc(record)));
    // A nested chain whose last step is itself a chain.
    Node* other = addNode();
    // The delays add up to 0.25 + 0.25 + 0.5 = 1 s, the same length as the first chain, so both
    // calls are due in frame 60.
    other->runAction(seq(delay(0.25f), seq(delay(0.25f), seq(delay(0.5f), callFunc(record)))));
    stepFrames(59);
    EXPECT_TRUE(calls.empty());
    stepFrames(1);
    EXPECT_EQ(calls, (std::vector<uint64_t>{60, 60}));
    // Two more seconds would reveal a finished chain that calls its last step again.
    stepFrames(120);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(Actions, RepeatCountsExactly)
{
    Node* node = addNode();
    int runs = 0;
    // The call stands before the delay, so it marks the start of a run. With 6 frames per run the
    // calls fall in frames 1, 6 and 12, and the third run ends in frame 18, which is where the
    // action has to be gone.
    node->runAction(repeat(seq(callFunc([&] { ++runs; }), delay(0.1f)), 3));
    stepFrames(1);
    EXPECT_EQ(runs, 1);
    stepFrames(5);
    EXPECT_EQ(runs, 2); // the second run starts in the frame the first ends
    stepFrames(12);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(node->runningActionCount(), 0u);
    stepFrames(30);
    EXPECT_EQ(runs, 3);

    // Runs that take no time all happen in the first frame; endless ones once per frame.
    int instant = 0, endless = 0;
    node->runAction(repeat(callFunc([&] { ++instant; }), 5));
    // A step without duration uses up no frame time, so an endless repeat that went on while time
    // was left would never return. One run per frame is the rule that prevents this.
    node->runAction(repeatForever(callFunc([&] { ++endless; })));
    stepFrames(4);
    EXPECT_EQ(instant, 5);
    EXPECT_EQ(endless, 4);

    // Repeating forever: a 0.5 s blink shows twice per second, on the frame clock.
    Node* blinker = addNode();
    int blinks = 0;
    // A cycle lasts 0.5 s, so the twentieth blink is due right at the end of the 10 s and a clock
    // that drifted late would count 19. show() comes before the count, so the node is visible when
    // a cycle has just ended.
    blinker->runAction(repeatForever(seq(delay(0.25f), hide(), delay(0.25f), show(), callFunc([&] { ++blinks; }))));
    stepSeconds(10);
    EXPECT_EQ(blinks, 20);
    EXPECT_TRUE(blinker->isVisible());
    EXPECT_EQ(blinker->runningActionCount(), 1u);
}

TEST_F(Actions, RemovedNodeStopsItsActionsAndIsNeverCalledAgain)
{
    int late = 0;
    {
        Node* node = addNode();
        node->runAction(seq(delay(0.5f), callFunc([&] { ++late; })));
        // The endless move guarantees that one action is still under way when the node is removed,
        // beside the chain that is waiting in its delay.
        node->runAction(repeatForever(moveBy(0.1f, {1, 0})));
        stepFrames(10);
        node->removeFromParent(); // released at the end of the frame: ASan sees any later use
    }
    stepFrames(60);
    EXPECT_EQ(late, 0);
    // total() covers the whole runner, so zero means that the removed node left no entry behind.
    EXPECT_EQ(Stage::instance().actions().total(), 0u);

    // A step that removes its own node ends the chain there; actions running together with it
    // never touch the node again in that frame.
    Node* self = addNode({5, 5});
    // This reference keeps the node alive after removeSelf(), so that its parent and position can
    // still be read below.
    Ptr<Node> watch(self);
    self->runAction(seq(delay(0.2f), removeSelf(), callFunc([&] { ++late; })));
    self->runAction(moveBy(1.0f, {60, 0}));
    stepFrames(12);
    EXPECT_EQ(self->parent(), nullptr);
    // The delay of 0.2 s ends in frame 12, so the node has just been removed here. Had the move
    // beside the chain gone on, it would shift x by one unit per frame and break the comparison
    // after the next 60.
    const Vec2 whereRemoved = self->position();
    stepFrames(60);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(self->position(), whereRemoved);

    Node* spawner = addNode();
    Ptr<Node> watch2(spawner);
    // The removal happens in the very first step, before the move in the same group has had its
    // turn. The position must therefore stay exactly at the origin; a single step of the move
    // would already give x = 1.
    spawner->runAction(spawn(callFunc([&] { watch2->removeFromParent(); }), moveBy(1.0f, {60, 0})));
    stepFrames(3);
    EXPECT_EQ(spawner->position(), Vec2{});

    // Stopping all actions from inside a chain ends the chain.
    Node* stopper = addNode();
    // The second call takes no time and would follow in the same frame, so the chain must notice
    // between two steps that it has been stopped.
    stopper->runAction(seq(callFunc([stopper] { stopper->stopAllActions(); }), callFunc([&] { ++late; })));
    stepFrames(2);
    EXPECT_EQ(late, 0);
}

TEST_F(Actions, PathsFollowTheirCurves)
{
    // A two-hop jump stands at the top of the first hop a quarter of the way.
    Node* jumper = addNode();
    // Two hops in 1 s make 0.5 s per hop, with the top after 0.25 s or 15 frames. After 30 frames
    // the node touches the ground between the hops, with y back at 0.
    jumper->runAction(jumpBy(1.0f, {100, 0}, 50, 2));
    stepFrames(15);
    EXPECT_NEAR(jumper->positionX(), 25, 1e-3);
    EXPECT_NEAR(jumper->positionY(), 50, 1e-3);
    stepFrames(15);
    EXPECT_NEAR(jumper->positionY(), 0, 1e-3);

    // Cubic curve through (0,100) and (100,100) to (100,0): (50, 75) half-way.
    Node* flier = addNode({10, 10});
    // The points are relative to the start. Half-way the weights are 1, 3, 3, 1 over 8: x is (3 *
    // 100 + 100) / 8 = 50 and y is (3 * 100 + 3 * 100) / 8 = 75, which with the start at (10, 10)
    // gives (60, 85).
    flier->runAction(curveBy(1.0f, {0, 100}, {100, 100}, {100, 0}));
    stepFrames(30);
    EXPECT_NEAR(flier->positionX(), 60, 1e-3);
    EXPECT_NEAR(flier->positionY(), 85, 1e-3);

    // A move and a jump together add up instead of overwriting each other.
    Node* both = addNode();
    // After half the time the move has given 50 of its 100 and the single hop is at its top of 40.
    // At the end the hop's share is gone and the move's remains.
    both->runAction(spawn(moveBy(1.0f, {100, 0}), jumpBy(1.0f, {0, 0}, 40, 1)));
    stepFrames(30);
    EXPECT_NEAR(both->positionX(), 50, 1e-3);
    EXPECT_NEAR(both->positionY(), 40, 1e-3);
    stepFrames(30);
    EXPECT_NEAR(both->positionX(), 100, 1e-3);
    EXPECT_NEAR(both->positionY(), 0, 1e-3);
}

TEST_F(Actions, RotateToTakesTheShortWayAndLandsOnTheGivenAngle)
{
    Node* node = addNode();
    // From 350 the short way to 10 is 20 degrees up through 360, so half-way stands at 360; the
    // long way down would pass 180 there. The last step then sets the angle as given, 10 and not
    // 370.
    node->setRotation(350);
    node->runAction(rotateTo(1.0f, 10));
    stepFrames(30);
    EXPECT_NEAR(node->rotation(), 360, 1e-3);
    stepFrames(30);
    EXPECT_EQ(node->rotation(), 10);

    // The 3D form turns every axis; the 2D form leaves x and y alone.
    Node* die = addNode();
    die->setRotation3D({10, 20, 30});
    die->runAction(rotateTo(1.0f, 90));
    stepFrames(60);
    EXPECT_EQ(die->rotation3D(), (Vec3{10, 20, 90}));
}

TEST_F(Actions, FadesAndTintsInterpolate)
{
    Node* node = addNode();
    // Half-way from 0 to 255 is 127.5, so the tolerance of 1 accepts rounding to either side. Blue
    // starts and ends at 255 and has to stay there exactly.
    node->setOpacity(0);
    node->setColor({255, 0, 255});
    node->runAction(fadeIn(1.0f));
    node->runAction(tintTo(1.0f, {0, 128, 255}));
    stepFrames(30);
    EXPECT_NEAR(node->opacity(), 128, 1);
    EXPECT_NEAR(node->color().r, 128, 1);
    EXPECT_NEAR(node->color().g, 64, 1);
    EXPECT_EQ(node->color().b, 255);
    stepFrames(30);
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_EQ(node->color(), (Color3B{0, 128, 255}));
}

TEST_F(Actions, ClonesRunLikeTheirOriginals)
{
    int calls = 0;
    const std::function<Ptr<Action>()> makers[] = {
        [] {
            return moveTo(0.5f, {3, 4});
        },
        [] {
            return moveBy(0.5f, {3, 4});
        },
        [] { return scaleTo(0.5f, 2, 3); },
        [] { return scaleBy(0.5f, 2); },
        [] { return rotateTo(0.5f, 45); },
        [] {
            return rotateBy(0.5f, Vec3{10, 20, 30});
        },
        [] {
            return rotateTo(0.5f, Vec3{10, 20, 30});
        },
        [] { return rotateBy(0.5f, 45); },
        [] { return fadeOut(0.5f); },
        [] {
            return tintTo(0.5f, {1, 2, 3});
        },
        [] {
            return jumpTo(0.5f, {50, 0}, 20, 2);
        },
        [] {
            return jumpBy(0.5f, {50, 0}, 20, 2);
        },
        [] {
            return curveTo(0.5f, {1, 2}, {3, 4}, {5, 6});
        },
        [] {
            return curveBy(0.5f, {1, 2}, {3, 4}, {5, 6});
        },
        [] { return skewTo(0.5f, 30, -30); },
        [] { return hide(); },
        [] { return seq(hide(), delay(0.1f), show()); },
        [] {
            return place({9, 9});
        },
        [&]
        {
            // The function changes the node it is handed, so a clone that called it with the
            // original's node would show up when the two are compared. The counter is shared by
            // both runs and ends at 2, one call for each.
            return callOnNode(
                [&](Node* n)
                {
                    n->setPositionY(n->positionY() + 1);
                    ++calls;
                });
        },
        [] {
            return repeat(spawn(moveBy(0.1f, {1, 0}), fadeTo(0.1f, 10)), 4);
        },
        [] { return ease(ease(scaleTo(0.5f, 4), Easing::BackOut), Easing::CubicInOut); },
        [] {
            return ease(seq(moveBy(0.2f, {5, 0}), rotateBy(0.2f, 5)), Easing::QuartIn);
        },
    };
    for (size_t i = 0; i < std::size(makers); ++i)
    {
        SCOPED_TRACE("maker " + std::to_string(i));
        Node* a = addNode({1, 1});
        Node* b = addNode({1, 1});
        const Ptr<Action> original = makers[i]();
        // The tag is set before cloning, so that the copy has something besides its duration to
        // take over.
        original->setTag(42);
        const Ptr<Action> copy(original->clone());
        EXPECT_EQ(copy->duration(), original->duration());
        EXPECT_EQ(copy->tag(), 42);
        a->runAction(original);
        b->runAction(copy);
        // The early frames are compared one by one to catch a clone that starts differently. The
        // longest action here takes 0.5 s, so the 60 frames that follow see all of them finished.
        for (int f = 0; f < 7; ++f)
        {
            stepFrames(1);
            EXPECT_EQ(lookOf(a), lookOf(b)) << "frame " << f;
        }
        stepFrames(60);
        EXPECT_EQ(lookOf(a), lookOf(b));
        EXPECT_EQ(a->runningActionCount() + b->runningActionCount(), 0u);
        a->removeFromParent();
        b->removeFromParent();
    }
    EXPECT_EQ(calls, 2);
}

TEST_F(Actions, OneActionRunOnTwoNodesGivesEachItsOwnRun)
{
    Node* a = addNode();
    Node* b = addNode({100, 0});
    // Both nodes are given the same object while neither run is over. A relative move depends on
    // where its node started, so a start kept in common would send one of them to the wrong place;
    // the ends (10, 0) and (110, 0) show separate ones.
    const Ptr<Action> move = moveBy(0.5f, {10, 0});
    a->runAction(move);
    b->runAction(move);
    stepFrames(30);
    EXPECT_EQ(a->position(), (Vec2{10, 0}));
    EXPECT_EQ(b->position(), (Vec2{110, 0}));
}

TEST_F(Actions, PausedNodeHoldsItsActions)
{
    Node* node = addNode();
    node->runAction(moveTo(1.0f, {60, 0}));
    stepFrames(30);
    // The pause lasts 100 frames, far more than the 30 the move still needs, so a move that ran on
    // would already stand at 60. After resume() the remaining half takes its usual 30 frames.
    node->pause();
    stepFrames(100);
    EXPECT_NEAR(node->positionX(), 30, 1e-3);
    node->resume();
    stepFrames(30);
    EXPECT_EQ(node->position(), (Vec2{60, 0}));
}

TEST_F(Actions, FreeingAFinishedActionThatHeldTheLastReferenceToANodeWithActionsIsSafe)
{
    // The finished step keeps the only reference to a node that still has actions of its own:
    // freeing the step destroys that node, whose own actions leave the runner meanwhile.
    Ptr<Node> marker(Node::create());
    // The marker never joins the scene, so nothing there keeps it alive. Its endless actions make
    // sure that the runner still holds entries for it when it is destroyed.
    marker->runAction(repeatForever(moveBy(1.0f, {1, 0})));
    marker->runAction(repeatForever(fadeOut(1.0f)));
    Node* holder = addNode();
    // The function itself does nothing; its captured copy of the pointer is what matters, since it
    // lives exactly as long as the step does.
    holder->runAction(sequence({delay(0.1f), callFunc([kept = marker] {})}));
    Node* other = addNode();
    // A bystander that is in mid-run when the entries of the marker drop out. It must be neither
    // skipped nor lost, which the end position of 60 confirms.
    other->runAction(moveBy(1.0f, {60, 0}));
    marker = nullptr;
    stepFrames(2); // the release pool lets go of the marker's creation reference

    stepSeconds(0.2f);
    EXPECT_EQ(holder->runningActionCount(), 0u);
    EXPECT_EQ(other->runningActionCount(), 1u);
    stepSeconds(1.0f);
    EXPECT_EQ(other->runningActionCount(), 0u);
    EXPECT_FLOAT_EQ(other->position().x, 60.0f);
}

TEST_F(Actions, TreesOfCommonKindsRunAsTheyDoAsObjects)
{
    // A tree of the common kinds runs as plain steps in the runner; the same tree beside an
    // instant call (which only runs as an object) runs as objects. Both must give the node the
    // same state in every frame and end in the same frame, on uneven frame times too.
    const std::function<Ptr<Action>()> trees[] = {
        [] {
            return seq(delay(0.025f), moveBy(1.0f, {60, 0}), moveTo(0.3f, {5, 5}));
        },
        []
        {
            return repeatForever(seq(moveBy(0.2f, {20, 0}), spawn(scaleTo(0.2f, 1.2f), fadeTo(0.2f, 120)),
                                     ease(moveBy(0.2f, {-20, 0}), Easing::SineOut),
                                     spawn(scaleTo(0.2f, 1.0f), fadeIn(0.2f)), delay(0.1f)));
        },
        [] {
            return repeat(spawn(moveBy(0.1f, {1, 0}), fadeTo(0.15f, 10), delay(0.05f)), 4);
        },
        [] { return seq(scaleBy(0.3f, 2, 0.5f), ease(scaleBy(0.2f, 3), Easing::BackOut), rotateBy(0.4f, 90)); },
        [] {
            // All parts are without duration, two of them even without content, so the tree has no
            // time to wait for and must still come to an end.
            return repeat(seq(delay(0), moveBy(0, {1, 1}), seq(), spawn()), 3);
        },
        [] {
            return seq(repeat(moveBy(0.1f, {1, 0}), 0), ease(moveTo(0.5f, {-3, 8}), Easing::CubicInOut));
        },
        [] {
            return spawn(repeat(seq(rotateBy(0.07f, 15), delay(0.03f)), 5), moveBy(0.2f, {0, 9}), fadeOut(0.4f));
        },
        [] { return repeatForever(seq(delay(0), delay(0))); },
        // Parts that finish hand their leftover up through nested sequences and repeats.
        []
        {
            return seq(seq(moveBy(0.1f, {1, 0}), delay(0.05f)),
                       repeat(seq(fadeTo(0.1f, 50), seq(moveBy(0.05f, {0, 2}), delay(0))), 3), moveTo(0.2f, {4, 4}));
        },
        [] { return repeat(seq(seq(delay(0.02f), seq(rotateBy(0.03f, 10))), repeat(scaleTo(0.04f, 2), 2)), 5); },
        []
        {
            // Here an endless repeat holds a counted one, an empty sequence and a move of zero
            // length, so leftover time has to pass through parts that use none of it.
            return repeatForever(seq(repeat(seq(moveBy(0.05f, {1, 0}), spawn(fadeTo(0.02f, 9), delay(0.04f))), 2),
                                     seq(), moveBy(0.0f, {0, 1})));
        },
    };
    // The five times are used in turn. 0.25 s runs past several short steps at once, and 0 asks
    // for a step in which no time passes. The 120 frames add up to about 7.5 s, longer than any of
    // the finite trees.
    const float frameTimes[] = {1.0f / 60, 1.0f / 30, 0.0f, 0.011f, 0.25f};
    for (size_t i = 0; i < std::size(trees); ++i)
    {
        SCOPED_TRACE("tree " + std::to_string(i));
        Node* flat = addNode({1, 2});
        Node* objects = addNode({1, 2});
        flat->runAction(trees[i]());
        // The empty call is over in the first step and changes nothing on the node, so the trees
        // stay comparable.
        objects->runAction(spawn(trees[i](), callFunc([] {})));
        for (int f = 0; f < 120; ++f)
        {
            Stage::instance().step(frameTimes[f % std::size(frameTimes)]);
            // The first difference ends the test, since the frames after it would most likely
            // differ too and bury the one that matters.
            ASSERT_EQ(lookOf(flat), lookOf(objects)) << "frame " << f;
            ASSERT_EQ(flat->runningActionCount(), objects->runningActionCount()) << "frame " << f;
        }
        // The endless trees stop only because their nodes are removed, which the final total of
        // zero relies on.
        flat->removeFromParent();
        objects->removeFromParent();
    }
    EXPECT_EQ(Stage::instance().actions().total(), 0u);
}

TEST(StepMath, FadesRoundToTheNearestByteAsLroundDoes)
{
    // Every fade rounds its opacity each frame; the rounding must stay lround's, held to a byte.
    const auto expected = [](float v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); };
    // Each whole and each half, and the floats just below and above them.
    for (int k = -2; k <= 258; ++k)
        for (const float at : {float(k), float(k) + 0.5f})
            for (float v = std::nextafter(std::nextafter(at, -1e9f), -1e9f); v <= std::nextafter(at, 1e9f);
                 v = std::nextafter(v, 1e9f))
                ASSERT_EQ(step_math::roundToByte(v), expected(v)) << v;
    // A sweep of every 997th float from 0 to 300, so the fractions between the halves are seen too.
    for (uint32_t bits = 0; bits <= std::bit_cast<uint32_t>(300.0f); bits += 997)
    {
        // For positive floats a larger bit pattern is a larger value, so counting up the bits
        // climbs from 0 to 300, with the samples closest together near 0. The same value negated
        // must always give 0.
        const float v = std::bit_cast<float>(bits);
        ASSERT_EQ(step_math::roundToByte(v), expected(v)) << v;
        ASSERT_EQ(step_math::roundToByte(-v), 0) << -v;
    }
    // Past the ends: nothing, or a full byte; NaN fades to nothing.
    EXPECT_EQ(step_math::roundToByte(std::numeric_limits<float>::quiet_NaN()), 0);
    // These answers are written out instead of taken from expected(), because the result of lround
    // is unspecified when the value does not fit its return type.
    EXPECT_EQ(step_math::roundToByte(std::numeric_limits<float>::infinity()), 255);
    EXPECT_EQ(step_math::roundToByte(-std::numeric_limits<float>::infinity()), 0);
    EXPECT_EQ(step_math::roundToByte(1e30f), 255);
}
