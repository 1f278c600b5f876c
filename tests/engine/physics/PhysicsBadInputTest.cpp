// Bad numbers and outlines given to the world, and changes made inside contact callbacks: refused
// or clamped with a log line, queued until the step ends, and never a removed body in a callback.

#include "engine/physics/Tether.h"
#include "engine/scene/Stage.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <functional>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace eng;
using testing_support::PhysicsTest;

namespace
{

// Gives the world NaN, infinite, huge and degenerate input and checks that it refuses or clamps
// it, then changes bodies from inside contact callbacks. In the InsideStep fixture a ball drops
// onto a ground, and the watcher sends a begin call first through note(), which checks the world
// is locked and both bodies are still present, and then through onBegan, which a test sets to do
// its damage. World changes made there wait in a queue until the step ends. Tests therefore look
// twice: inside the callback for what must not have happened yet, and after stepping for the
// result.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class PhysicsBadInput : public PhysicsTest
{
protected:
    /// Every body of the world has a finite position, velocity and rotation.
    void expectAllFinite()
    {
        for (const auto& b : world->bodies())
        {
            EXPECT_TRUE(finite(b->position()));
            EXPECT_TRUE(finite(b->velocity()));
            EXPECT_TRUE(std::isfinite(b->rotation()));
            EXPECT_TRUE(std::isfinite(b->angularVelocity()));
            // A body may have no node, so the node's position is checked just where there is one.
            if (b->node())
            {
                EXPECT_TRUE(finite(b->node()->position()));
            }
        }
    }
};

// The cases share one ball and run in turn. A bad value that got through in one case would also
// fail the cases after it, so read the first failing trace name first.
TEST_F(PhysicsBadInput, NonFiniteNumbersAreRefusedAndChangeNothing)
{
    Node* ball = addBall({500, 500});
    Body* b = ball->body();
    // Values other than the defaults, so that a setter which reset the field instead of leaving it
    // alone would be caught.
    b->setVelocity({10, 20});
    b->setAngularVelocity(30);
    b->setMass(2);
    const Vec2 gravity = world->gravity();
    struct Case
    {
        const char* name;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"velocity NaN",
         [&] {
             b->setVelocity({kNaN, 0});
         }},
        {"velocity infinite",
         [&] {
             b->setVelocity({0, -kInf});
         }},
        {"angular velocity NaN", [&] { b->setAngularVelocity(kNaN); }},
        {"mass infinite", [&] { b->setMass(kInf); }},
        {"mass negative", [&] { b->setMass(-1); }},
        {"gravity NaN",
         [&] {
             world->setGravity({0, kNaN});
         }},
        {"gravity infinite",
         [&] {
             world->setGravity({kInf, 0});
         }},
        {"material NaN",
         [&] {
             b->setMaterial({kNaN, 0.5f, 0.5f});
         }},
        {"friction infinite", [&] { b->setFriction(kInf); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, so a line logged by an earlier case does not count for this
        // one.
        const size_t lines = logLines().size();
        c.apply();
        EXPECT_GT(logLines().size(), lines) << "no log line";
        EXPECT_NEAR(b->velocity().x, 10, 1e-4);
        EXPECT_NEAR(b->velocity().y, 20, 1e-4);
        EXPECT_NEAR(b->angularVelocity(), 30, 1e-4);
        EXPECT_EQ(b->mass(), 2);
        EXPECT_EQ(world->gravity(), gravity);
        // 0.5 and 0.1 are the friction and density a ball gets when it is made from a radius
        // alone; a refused material must not be taken over in part.
        EXPECT_EQ(b->shapes()[0].material.friction, 0.5f);
        EXPECT_EQ(b->shapes()[0].material.density, 0.1f);
    }
}

TEST_F(PhysicsBadInput, ShapeSizesAndOutlines)
{
    struct Case
    {
        const char* name;
        std::function<bool(Body&)> add;
        bool accepted;
    };
    const Case cases[] = {
        {"radius 0", [](Body& b) { return b.addCircle(0); }, false},
        {"radius negative", [](Body& b) { return b.addCircle(-3); }, false},
        {"radius NaN", [](Body& b) { return b.addCircle(kNaN); }, false},
        {"radius infinite", [](Body& b) { return b.addCircle(kInf); }, false},
        {"box of zero height",
         [](Body& b) {
             return b.addBox({10, 0});
         },
         false},
        {"box NaN",
         [](Body& b) {
             return b.addBox({kNaN, 10});
         },
         false},
        {"offset NaN",
         [](Body& b) {
             return b.addCircle(5, {}, {kNaN, 0});
         },
         false},
        {"edge of one point",
         [](Body& b) {
             // The ends are 0.2 apart, which is close enough to count as the same point, so no
             // edge is left.
             return b.addEdge({3, 3}, {3.2f, 3});
         },
         false},
        {"polygon of duplicate points",
         [](Body& b) {
             // The first three points lie within about 0.14 of one another and merge into one.
             // With (40, 0) that makes two, too few for a polygon.
             return b.addPolygonOutline({{0, 0}, {0, 0}, {0.1f, 0.1f}, {40, 0}});
         },
         false},
        {"polygon of collinear points",
         [](Body& b) {
             // Four distinct points survive merging, but they lie on one line and enclose no area.
             return b.addPolygonOutline({{0, 0}, {10, 0}, {30, 0}, {20, 0}});
         },
         false},
        {"polygon with a NaN point",
         [](Body& b) {
             return b.addPolygonOutline({{0, 0}, {10, kNaN}, {0, 10}});
         },
         false},
        {"chain of one distinct point",
         [](Body& b) {
             // The points are at most about 0.36 apart and become one, while a chain needs two.
             return b.addChain({{5, 5}, {5.3f, 5}, {5, 5.2f}});
         },
         false},
        {"polygon after merging",
         [](Body& b) {
             // The doubled start and the closing point merge into the first, which leaves a
             // triangle, so repeating the start to close an outline is allowed.
             return b.addPolygonOutline({{0, 0}, {0, 0}, {40, 0}, {0, 40}, {0, 0}});
         },
         true},
        {"chain of two points",
         [](Body& b) {
             return b.addChain({{0, 0}, {40, 0}});
         },
         true},
        {"huge box is clamped",
         [](Body& b) {
             return b.addBox({1e9f, 10});
         },
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new body without shapes for each case, so the shape count afterwards is 1 or 0 and
        // tells whether this one call added something.
        Node* node = addBody(Body::create(BodyKind::Static), {500, 300});
        Body& body = *node->body();
        const size_t lines = logLines().size();
        EXPECT_EQ(c.add(body), c.accepted);
        // The return value and the shape list must agree: a refused shape leaves nothing half
        // added.
        EXPECT_EQ(body.shapes().size(), c.accepted ? 1u : 0u);
        if (!c.accepted)
        {
            EXPECT_GT(logLines().size(), lines) << "no log line";
        }
    }
    // Merged points: the polygon keeps three.
    Node* merged = addBody(Body::createPolygonOutline({{0, 0}, {0.2f, 0}, {40, 0}, {0, 40}}), {0, 0});
    // (0.2, 0) falls together with (0, 0), so four points given become three.
    EXPECT_EQ(merged->body()->shapes()[0].points.size(), 3u);
    EXPECT_EQ(merged->body()->shapes()[0].borderWidth, 1.0f);
    // Too large is treated differently from not finite: the width is cut to the limit and the
    // shape is kept.
    Node* huge = addBody(Body::createBox({1e9f, 10}), {0, 0});
    EXPECT_EQ(huge->body()->shapes()[0].size.width, Body::kMaxShapeSize);
    // Stepping with the clamped and merged shapes shows that they also cause no bad numbers in the
    // solver.
    stepFrames(10);
    expectAllFinite();
}

TEST_F(PhysicsBadInput, HugeSpeedsAndPositionsAreClampedAndLoggedOncePerBody)
{
    Node* fast = addBall({500, 500});
    fast->body()->setGravityEnabled(false);
    // A finite value beyond the limit is cut to it and keeps its sign, unlike NaN or infinity,
    // which leave the old velocity.
    fast->body()->setVelocity({1e30f, 0});
    EXPECT_FLOAT_EQ(fast->body()->velocity().x, Body::kMaxSpeed);
    fast->body()->setVelocity({0, -1e30f});
    EXPECT_FLOAT_EQ(fast->body()->velocity().y, -Body::kMaxSpeed);
    // Two calls went over the limit on the same body and gave one line, so a body that runs away
    // each frame cannot flood the log.
    EXPECT_EQ(logCount("speed above the limit"), 1);

    Node* far = addBall({500, 500});
    far->setPosition({1e12f, 0});
    // The position is set on the node; the step is what carries it to the body, where the limit
    // applies.
    stepFrames(1);
    EXPECT_LE(std::fabs(far->body()->position().x), Body::kMaxPosition);
    far->setPosition({-1e12f, 5});
    stepFrames(1);
    EXPECT_GE(far->body()->position().x, -Body::kMaxPosition);
    // Both the move to the right and the one to the left were cut, with one line for this body.
    EXPECT_EQ(logCount("beyond the limit"), 1);

    // A node with a NaN position leaves its body where it was.
    Node* lost = addStaticBox({300, 300}, {20, 20});
    stepFrames(1);
    lost->setPosition({kNaN, 300});
    stepFrames(1);
    EXPECT_EQ(lost->body()->position(), Vec2(300, 300));
    // The node itself kept the NaN, and expectAllFinite() also looks at nodes, so it needs a
    // finite position again before that check.
    lost->setPosition({300, 300});

    stepFrames(600);
    expectAllFinite();
}

// --- changes inside the step --------------------------------------------------------------------

/// A ball dropping onto a ground, both reported, and a record of every body a callback names.
class InsideStep : public PhysicsBadInput
{
protected:
    void SetUp() override
    {
        // The base must run first: it makes the world that the helpers and the watcher below use.
        PhysicsBadInput::SetUp();
        // The ground's top is at 200 + 20 = 220 and the ball's lowest point at 250 - 20 = 230. A
        // fall of 10 points at 1000 points/s² takes about 0.14 s, so 30 frames are enough for the
        // landing.
        ground = addStaticBox({500, 200}, {400, 40});
        ball = addBall({500, 250});
        // Both sides need a report bit that meets the other's category; with one side left at 0 no
        // callback would come.
        ground->body()->setReportBits(1);
        ball->body()->setReportBits(1);
        // A counted reference of its own, so tests can still question the body after its node or
        // the world has let go of it.
        ballBody = ball->body();
        world->addContactWatcher(scene(), {[this](const ContactInfo& info)
                                           {
                                               note(info);
                                               // Without a handler the answer is true and the pair
                                               // collides normally.
                                               return onBegan ? onBegan(info) : true;
                                           },
                                           [this](const ContactInfo& info) { note(info); }});
    }
    void note(const ContactInfo& info)
    {
        // Callbacks run while the step is under way, which is the reason changes made in them have
        // to be queued.
        EXPECT_TRUE(world->isLocked());
        named.insert(info.first);
        named.insert(info.second);
        for (const Body* b : {info.first, info.second})
            EXPECT_FALSE(b->isRemoved()) << "a callback named a removed body";
        // Begin and end calls both pass through here, so a count of 1 after a begin also proves
        // that no end call followed.
        ++calls;
    }
    Body* other(const ContactInfo& info, const Body* b) { return info.first == b ? info.second : info.first; }

    Node* ground = nullptr;
    Node* ball = nullptr;
    Ptr<Body> ballBody;
    std::function<bool(const ContactInfo&)> onBegan;
    std::set<const Body*> named;
    int calls = 0;
};

TEST_F(InsideStep, BodyRemovedInItsOwnBeginCallbackIsGoneAfterTheStep)
{
    Vec2 nodeAt;
    size_t queued = 0;
    onBegan = [&](const ContactInfo& info)
    {
        // Which of the two comes first is not fixed, so the ball's body is looked up in the pair.
        Body* mine = info.first == ballBody.get() ? info.first : info.second;
        nodeAt = ball->position();
        mine->removeFromWorld();
        mine->removeFromWorld(); // a second removal does nothing
        // Two removals were asked for and one change is queued.
        queued = world->queuedChangeCount();
        // The node gives up its body at once, even though the body leaves the world's list after
        // the step.
        EXPECT_EQ(ball->body(), nullptr);
        EXPECT_TRUE(mine->isRemoved());
        return true;
    };
    stepFrames(30);
    EXPECT_EQ(calls, 1) << "no end call for the removed ball";
    EXPECT_EQ(queued, 1u);
    EXPECT_FALSE(ballBody->isInWorld());
    EXPECT_EQ(ballBody->node(), nullptr);
    EXPECT_EQ(ball->body(), nullptr);
    EXPECT_EQ(world->bodies().size(), 1u);
    EXPECT_EQ(ball->position(), nodeAt) << "the node stays where the step left it";
    EXPECT_EQ(ball->parent(), scene());
}

TEST_F(InsideStep, NodeRemovedAndReleasedInsideACallback)
{
    onBegan = [&](const ContactInfo&)
    {
        ball->removeFromParent(); // the scene held the only reference
        // The node is gone after the line above, so the pointer is cleared before a later use
        // could reach it.
        ball = nullptr;
        return true;
    };
    stepFrames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ballBody->isRemoved());
    EXPECT_FALSE(ballBody->isInWorld());
    EXPECT_EQ(ballBody->node(), nullptr);
    EXPECT_EQ(world->bodies().size(), 1u);
}

TEST_F(InsideStep, NodeRemovedOutsideAStepTakesItsBodyAtOnce)
{
    stepFrames(30);
    // The contact must exist first; otherwise the missing end call below would prove nothing.
    ASSERT_EQ(calls, 1);
    ball->removeFromParent();
    // With no step running the removal is not queued, and the list is already shortened before the
    // next frame.
    EXPECT_FALSE(ballBody->isInWorld());
    EXPECT_EQ(world->bodies().size(), 1u) << "compacted";
    stepFrames(10);
    EXPECT_EQ(calls, 1) << "no end call names the removed ball";
}

TEST_F(InsideStep, KindSwitchVelocityAndGravityInsideACallbackApplyAfterTheStepInOrder)
{
    Body* groundBody = ground->body();
    bool once = false;
    onBegan = [&](const ContactInfo&)
    {
        // exchange() sets the flag and returns its old value, so the changes are made in the first
        // call alone.
        if (std::exchange(once, true))
            return true; // the switch restarts the contact
        groundBody->setKind(BodyKind::Dynamic);
        groundBody->setGravityEnabled(false);
        groundBody->setVelocity({0, 100});
        groundBody->setVelocity({0, 50}); // the later one holds
        world->setGravity({0, 0});
        EXPECT_EQ(groundBody->kind(), BodyKind::Static) << "applied only after the step";
        EXPECT_EQ(world->gravity(), Vec2(0, -1000));
        // The kind, the gravity switch, two velocities and the world's gravity make five entries;
        // the two velocities are not merged, and their order decides which one holds.
        EXPECT_EQ(world->queuedChangeCount(), 5u);
        return true;
    };
    stepFrames(30);
    EXPECT_EQ(groundBody->kind(), BodyKind::Dynamic);
    EXPECT_EQ(world->gravity(), Vec2(0, 0));
    EXPECT_EQ(world->queuedChangeCount(), 0u);
    EXPECT_GT(ground->position().y, 200) << "the ground now moves up";
    expectAllFinite();
}

TEST_F(InsideStep, BodiesAddedInsideACallbackJoinAfterTheStep)
{
    Node* added = nullptr;
    onBegan = [&](const ContactInfo&)
    {
        // Later begin calls, such as after a bounce, must not add further balls.
        if (!added)
        {
            // The ground spans x from 300 to 700, so at 800 the new ball falls freely and its
            // height shows that it is simulated.
            added = addBall({800, 500});
            EXPECT_FALSE(added->body()->isInWorld());
        }
        return true;
    };
    stepFrames(30);
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->body()->isInWorld());
    EXPECT_LT(added->position().y, 500);
}

TEST_F(InsideStep, TetherAndItsTargetRemovedInOneCallbackInEitherOrder)
{
    for (bool tetherFirst : {true, false})
    {
        SCOPED_TRACE(tetherFirst ? "tether first" : "target first");
        // Rebuilds scene, world and bodies for this order. SetUp() does not clear the call count,
        // so that is done by hand.
        TearDown();
        calls = 0;
        SetUp();
        Node* helper = addBody(Body::createHelper(), {500, 250});
        Ptr<Tether> tether = world->addTether(helper->body(), ballBody, {500, 250}, 1e6f);
        ASSERT_TRUE(tether);
        // Two frames activate the tether while the ball is still above the ground. No contact may
        // begin before onBegan is set below, since in the second pass it still refers to locals of
        // the first.
        stepFrames(2);
        ASSERT_TRUE(tether->isActive());
        // A copy of the pointer for this pass, used by the callback to remove the node from the
        // scene.
        Node* dropped = ball;
        onBegan = [&](const ContactInfo&)
        {
            if (tetherFirst)
                tether->remove();
            dropped->removeFromParent();
            if (!tetherFirst)
                tether->remove();
            return true;
        };
        // At 220 the ball would reach down to 200, below the ground's top of 220, so it has to
        // touch on the way.
        helper->setPosition({500, 220}); // lowers the hanging ball onto the ground
        stepFrames(30);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(tether->isRemoved());
        EXPECT_FALSE(tether->isActive());
        EXPECT_TRUE(world->tethers().empty());
        EXPECT_FALSE(ballBody->isInWorld());
    }
}

TEST_F(InsideStep, MassSetBeforeAShapeIsAddedHolds)
{
    ballBody->setMass(0.1f);
    // Adding a shape normally changes a mass worked out from density; one set by hand must outlast
    // that.
    ballBody->addBox({30, 30}, {5, 0, 0});
    EXPECT_FLOAT_EQ(ballBody->mass(), 0.1f);
    stepFrames(30);
    EXPECT_FLOAT_EQ(ballBody->mass(), 0.1f);
}

TEST_F(InsideStep, SixHundredStepsOfMischiefStayFinite)
{
    // Many balls; each begin call does something hostile to one of the two bodies.
    std::vector<Ptr<Node>> extra;
    for (int i = 0; i < 30; ++i)
    {
        // Neighbours are 25 apart in x with a radius of 10, so the balls start without
        // overlapping.
        Node* n = addBall({float(150 + i * 25), float(400 + (i % 5) * 60)}, 10);
        n->body()->setReportBits(1);
        // Keeps the nodes alive after a callback takes them out of the scene.
        extra.push_back(n);
    }
    int turn = 0;
    onBegan = [&](const ContactInfo& info)
    {
        // Picks a ball in any pair: the ground is not chosen, so it stays as a static floor for
        // the whole run.
        Body* b = info.second == ground->body() ? info.first : info.second;
        // The turn counts on across all pairs, so six begin calls in a row go through all six
        // branches.
        switch (turn++ % 6)
        {
        case 0:
            b->removeFromWorld();
            break;
        case 1:
            b->setKind(b->isDynamic() ? BodyKind::Static : BodyKind::Dynamic);
            break;
        case 2:
            // The first call is refused as a whole, its finite-looking part included, and the
            // second is clamped; both are made with the step still running.
            b->setVelocity({kNaN, 1e30f});
            b->setVelocity({1e30f, -1e30f});
            break;
        case 3:
            // The body may already have lost its node, and the node its parent.
            if (b->node() && b->node()->parent())
                b->node()->removeFromParent();
            break;
        case 4:
            // The infinite circle is refused, while the small box is a valid shape added in the
            // middle of a step.
            b->addCircle(kInf);
            b->addBox({5, 5});
            break;
        default:
            return false;
        }
        return true;
    };
    stepFrames(600);
    // Guards against a run with hardly any contacts, which would pass the checks below without
    // testing anything.
    EXPECT_GT(calls, 10);
    expectAllFinite();
    // Bodies removed along the way must have been dropped from the list, not just marked.
    for (const auto& b : world->bodies())
        EXPECT_FALSE(b->isRemoved());
}

} // namespace
