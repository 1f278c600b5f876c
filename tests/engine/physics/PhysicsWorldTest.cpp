// The physics world on a stage stepped at 60 frames per second: masks and contact calls, pass
// answers, normals, static bodies carried by actions and parents, per-body gravity, the freeze
// under a pushed scene, tethers and queries, and bit-for-bit repeatable runs.

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/physics/Tether.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Stage.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace eng;
using testing_support::PhysicsTest;

namespace
{

// Builds small scenes, steps them frame by frame and compares positions, contact calls and queries
// with values worked out by hand. Nodes and bodies pass positions both ways: an action or a parent
// moves a node and the step takes its body along, while the motion of a dynamic body is written
// back to its node. Watchers added to the world see contacts begin and end, and their begin answer
// decides whether the pair pushes. Some tests call TearDown() and SetUp() again for a fresh world
// per case, after which older node and world pointers must not be used. The last part runs a busy
// scene twice and compares raw bytes.
class Physics : public PhysicsTest
{
};

float cross(Vec2 a, Vec2 b)
{
    // Positive when b lies counter-clockwise of a: (1, 0) with (0, 1) gives 1, and with (0, -1)
    // gives -1.
    return a.x * b.y - a.y * b.x;
}

// --- masks and contacts ------------------------------------------------------------------------

struct Masks
{
    // The order matters, since the table below fills these by position.
    uint32_t category, report, collide;
};

struct ContactCase
{
    const char* name;
    Masks ball, ground;
    bool answer; // what began says
    bool reported;
    bool pushes;
};

// A pair is reported when each body's report bits meet the other's category, and pushes when the
// collide bits do so both ways. Stone and ground: report 1 & 2 is 0, so no call; collide 3 & 2 and
// 81 & 16 are both set, so they push. A pass answer stops the push, but counts just for a pair
// that is reported.
TEST_F(Physics, ContactTableOfCategoriesReportAndCollideBits)
{
    const ContactCase cases[] = {
        {"defaults: unreported, pushing", {kAllBits, 0, kAllBits}, {kAllBits, 0, kAllBits}, true, false, true},
        {"both report 1 (the board)", {kAllBits, 1, kAllBits}, {kAllBits, 1, kAllBits}, true, true, true},
        {"board pair answered pass", {kAllBits, 1, kAllBits}, {kAllBits, 1, kAllBits}, false, true, false},
        {"stone 16/1/3 on ground 2/81/81", {16, 1, 3}, {2, 81, 81}, true, false, true},
        {"stone answered pass is not asked", {16, 1, 3}, {2, 81, 81}, false, false, true},
        {"monkey 1/0x76/all on ground", {1, 0x76, kAllBits}, {2, 81, 81}, true, true, true},
        {"monkey through a banana 4/129/129", {1, 0x76, kAllBits}, {4, 129, 129}, false, true, false},
        {"only one side reports", {1, 2, kAllBits}, {2, 0, kAllBits}, true, false, true},
        {"only one side collides", {1, 0, 2}, {2, 0, 0}, true, false, false},
        {"reported, collide bits disjoint", {1, 2, 0}, {2, 1, 0}, true, true, false},
    };
    for (const ContactCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new world for each row, so no contact or watcher from the row before is counted.
        TearDown();
        SetUp();
        int began = 0, ended = 0;
        world->addContactWatcher(scene(), {[&](const ContactInfo&)
                                           {
                                               ++began;
                                               return c.answer;
                                           },
                                           [&](const ContactInfo&) { ++ended; }});
        // No bounce: a pushing pair touches once.
        Node* ground = addStaticBox({500, 200}, {400, 40});
        ground->body()->setRestitution(0);
        // Both restitutions must be 0, because the larger of the two decides by default.
        Node* ball = addBody(Body::createCircle(20, {0.1f, 0, 0.5f}), {500, 260});
        Body* gb = ground->body();
        Body* bb = ball->body();
        gb->setCategoryBits(c.ground.category);
        gb->setReportBits(c.ground.report);
        gb->setCollideBits(c.ground.collide);
        bb->setCategoryBits(c.ball.category);
        bb->setReportBits(c.ball.report);
        bb->setCollideBits(c.ball.collide);

        stepFrames(60);
        if (c.pushes)
        {
            // Ground top 220 plus radius 20 puts the resting centre at 240.
            EXPECT_NEAR(ball->position().y, 240, 2.0);
        }
        else
            EXPECT_LT(ball->position().y, 150);
        EXPECT_EQ(began, c.reported ? 1 : 0);
        // The list holds reported pairs that still touch. A passed contact has ended by now since
        // the ball fell through, and an unreported one is not listed even while it pushes.
        EXPECT_EQ(world->contacts().size(), c.reported && c.pushes ? 1u : 0u);

        // Taking the ground away ends a contact that still holds.
        ground->setPosition({5000, 200});
        stepFrames(2);
        // Holds for all rows: an unreported pair has 0 of both, a passed one ended on its way out,
        // and a resting one ends by this move.
        EXPECT_EQ(ended, began);
        EXPECT_TRUE(world->contacts().empty());
    }
}

TEST_F(Physics, MaskChangeRefiltersATouchingPair)
{
    Node* ground = addStaticBox({500, 200}, {400, 40});
    Node* ball = addBall({500, 240});
    stepFrames(30);
    ASSERT_NEAR(ball->position().y, 240, 2.0);
    // The pair is already touching and at rest, so the new mask must be applied to a contact that
    // exists, not just to future ones.
    ground->body()->setCollideBits(0);
    stepFrames(30);
    // 30 frames of free fall are about 125 points, from 240 to about 115.
    EXPECT_LT(ball->position().y, 150);
}

TEST_F(Physics, PassAnswerHoldsForTheWholeContact)
{
    // A thick platform: the ball spends many steps inside it and is asked once.
    Node* platform = addStaticBox({500, 300}, {400, 200});
    platform->setTag(7);
    Node* ball = addBall({500, 430});
    ball->setTag(1);
    ball->body()->setReportBits(kAllBits);
    platform->body()->setReportBits(kAllBits);
    int began = 0, ended = 0;
    std::vector<int> tags;
    world->addContactWatcher(scene(), {[&](const ContactInfo& info)
                                       {
                                           ++began;
                                           tags = {info.firstTag, info.secondTag};
                                           return false;
                                       },
                                       [&](const ContactInfo&) { ++ended; }});
    float lowest = 1e9f;
    for (int frame = 0; frame < 90; ++frame)
    {
        stepFrames(1);
        lowest = std::min(lowest, ball->position().y);
        // Between 200 - 20 and 400 + 20 the ball still overlaps the platform, so an end call there
        // would mean the contact was dropped and could be asked again.
        if (ball->position().y > 180 && ball->position().y < 420)
        {
            EXPECT_EQ(ended, 0) << "frame " << frame;
        }
    }
    EXPECT_LT(lowest, 150) << "the ball went through the platform";
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
    // Either body may be named first, so both orders of the tags are accepted.
    EXPECT_TRUE((tags == std::vector<int>{1, 7}) || (tags == std::vector<int>{7, 1}));
}

TEST_F(Physics, SeveralWatchersAreCalledInOrderAndPassWins)
{
    Node* ground = addStaticBox({500, 200}, {400, 40});
    Node* ball = addBall({500, 250});
    ground->body()->setReportBits(1);
    ball->body()->setReportBits(1);
    std::vector<int> calls;
    Node* second = Node::create();
    // This watcher hangs on a node of its own, so that it can be taken away below without touching
    // the scene's two.
    scene()->addChild(second);
    world->addContactWatcher(scene(), {[&](const ContactInfo&)
                                       {
                                           calls.push_back(1);
                                           return true;
                                       },
                                       nullptr});
    world->addContactWatcher(second, {[&](const ContactInfo&)
                                      {
                                          calls.push_back(2);
                                          return false;
                                      },
                                      nullptr});
    world->addContactWatcher(scene(), {[&](const ContactInfo&)
                                       {
                                           calls.push_back(3);
                                           return true;
                                       },
                                       nullptr});
    stepFrames(60);
    // The third watcher is still called after the second said pass, and its true does not undo
    // that.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_LT(ball->position().y, 150);

    // A watcher whose node is cleaned up is never called again.
    second->removeFromParent();
    EXPECT_EQ(world->contactWatcherCount(), 2u);
    calls.clear();
    // The ground kept its report bits, so this ball's landing is a new contact; the watchers left
    // are called in the old order.
    addBall({600, 250})->body()->setReportBits(1);
    stepFrames(60);
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST_F(Physics, NormalPointsFromTheFirstBodyToTheSecondInBothOrders)
{
    // A ball landing on a ground and two balls meeting side by side, each pair made in both orders.
    for (bool swapped : {false, true})
    {
        // Creation order may decide which body is named first, so both orders are built to test
        // the normal each way.
        SCOPED_TRACE(swapped ? "made in the other order" : "made in order");
        TearDown();
        SetUp();
        std::vector<ContactInfo> seen;
        world->addContactWatcher(scene(), {[&](const ContactInfo& info)
                                           {
                                               seen.push_back(info);
                                               return true;
                                           },
                                           nullptr});
        Node* ground = nullptr;
        Node* ball = nullptr;
        Node* left = nullptr;
        Node* right = nullptr;
        const auto makeLanding = [&]
        {
            ground = addStaticBox({500, 200}, {400, 40});
            ball = addBall({500, 250});
        };
        const auto makeMeeting = [&]
        {
            if (swapped)
            {
                right = addBall({260, 500});
                left = addBall({200, 500});
            }
            else
            {
                // The centres are 60 apart with radii of 20, which leaves a gap of 20. At 200
                // points/s they meet after about 0.1 s, well within the 30 frames.
                left = addBall({200, 500});
                right = addBall({260, 500});
            }
        };
        if (swapped)
        {
            makeMeeting();
            makeLanding();
        }
        else
        {
            makeLanding();
            makeMeeting();
        }
        for (Node* n : {ground, ball, left, right})
            n->body()->setReportBits(1);
        // Without gravity the two stay at the same height, so their normal is horizontal.
        for (Node* n : {left, right})
            n->body()->setGravityEnabled(false);
        left->body()->setVelocity({200, 0});

        stepFrames(30);
        ASSERT_EQ(seen.size(), 2u);
        for (const ContactInfo& c : seen)
        {
            EXPECT_NEAR(c.normal.length(), 1.0, 1e-4);
            // Taken from the current positions. Landing and side-by-side pairs keep their relative
            // order after touching, so its sign is still right at this point.
            const Vec2 firstToSecond = c.second->position() - c.first->position();
            if (c.first == ground->body() || c.second == ground->body())
            {
                EXPECT_NEAR(std::fabs(c.normal.y), 1.0, 1e-3);
                // The product is positive when both point the same way, whichever body is first.
                // With the ground first the normal's y and the difference are both positive, and
                // with the ball first both are negative.
                EXPECT_GT(c.normal.y * firstToSecond.y, 0) << "ground first: up; ball first: down";
                EXPECT_NEAR(c.point.y, 220, 2.0);
                EXPECT_NEAR(c.point.x, 500, 1.0);
            }
            else
            {
                EXPECT_NEAR(std::fabs(c.normal.x), 1.0, 1e-3);
                EXPECT_GT(c.normal.x * firstToSecond.x, 0);
                EXPECT_NEAR(c.point.y, 500, 1.0);
            }
        }
    }
}

// --- static bodies carried by their nodes -------------------------------------------------------

TEST_F(Physics, StaticBodyIsWhereTheActionPutItInTheSameFrame)
{
    Node* platform = addStaticBox({500, 200}, {300, 20});
    Node* ball = addBall({500, 235});
    stepFrames(30);
    // Platform top 210 plus radius 20. The ball must be at rest before the lift, or its own fall
    // would blur the result.
    ASSERT_NEAR(ball->position().y, 230, 2.0);

    platform->runAction(moveBy(1.0f, {0, 200}));
    // The action takes 60 frames; the other 10 let the ball settle.
    for (int frame = 0; frame < 70; ++frame)
    {
        stepFrames(1);
        // Compared after every frame: the step must run on the node's position from after the
        // action, or the body would trail by about 3 points while moving.
        EXPECT_NEAR(platform->body()->position().y, platform->position().y, 1e-3) << "frame " << frame;
    }
    ASSERT_NEAR(platform->position().y, 400, 1e-3);
    EXPECT_NEAR(ball->position().y, 430, 2.0) << "the ball stays on the lifted platform";
    EXPECT_NEAR(ball->position().x, 500, 1.0);
}

TEST_F(Physics, TurningGroupPushesABallOut)
{
    // A bar of a group turning counter-clockwise sweeps through a floating ball's place.
    Node* group = Node::create();
    // The group's origin is the pivot. The bar's node sits on it and the edge starts there, so the
    // edge sweeps like a clock hand.
    group->setPosition({500, 300});
    scene()->addChild(group);
    Node* bar = Node::create();
    group->addChild(bar);
    Body* edge = Body::createEdge({0, 0}, {220, 0}, 2);
    edge->setMaterial({0.1f, 0.8f, 0.5f});
    bar->setBody(edge);
    Node* ball = addBall({600, 340}, 20);
    ball->body()->setGravityEnabled(false);
    const Vec2 pivot{500, 300};
    // The ball starts 100 to the right and 40 up, about 22° ahead of the bar on the
    // counter-clockwise side.
    ASSERT_GT(cross({1, 0}, ball->position() - pivot), 0);

    // Node rotation is clockwise, so -90 turns the bar counter-clockwise, at 45° per second.
    group->runAction(rotateBy(2.0f, -90));
    bool pushed = false;
    for (int frame = 0; frame < 125; ++frame)
    {
        stepFrames(1);
        // Negated because cosine and sine expect a counter-clockwise angle.
        const float deg = -group->rotation() * kPi / 180.0f;
        const Vec2 along{std::cos(deg), std::sin(deg)};
        const Vec2 r = ball->position() - pivot;
        // Past the bar's end at 220 the ball can no longer be hit, so its side means nothing
        // there.
        if (r.length() < 220)
        {
            EXPECT_GT(cross(along, r), 0) << "the ball is behind the bar at frame " << frame;
        }
        // Without this, a ball that was never touched could leave the loop with no failure noted.
        pushed = pushed || ball->position().distance({600, 340}) > 20;
    }
    EXPECT_TRUE(pushed);
}

TEST_F(Physics, BoxOnAGroundScrollingLeftKeepsItsX)
{
    // The runner's level content scrolls under a body that keeps its screen x.
    Node* content = Node::create();
    scene()->addChild(content);
    // The ground spans x from 0 to 20000, so after scrolling 1004 to the left it still lies under
    // the box at 540.
    addStaticBox({10000, 100}, {20000, 40}, content);
    Node* box = addBody(Body::createBox({50, 50}, {0.1f, 0, 0.5f}), {540, 146});
    // Keeps the box flat, so that tipping cannot change its height or x.
    box->body()->setRotationEnabled(false);
    stepFrames(30);
    const Vec2 rest = box->position();
    ASSERT_NEAR(rest.y, 145, 3.0); // polygons keep a skin of 1.5 points each

    content->runAction(moveBy(2.0f, {-1004, 0})); // 502 points/s
    stepFrames(120);
    ASSERT_NEAR(content->position().x, -1004, 1e-3);
    // Both surfaces have friction, yet a ground moved by its node must slide under the box and not
    // drag it along.
    EXPECT_NEAR(box->position().x, rest.x, 0.5);
    EXPECT_NEAR(box->position().y, rest.y, 0.5);
}

TEST_F(Physics, DynamicBodyMovedByAnActionFollowsIt)
{
    // A ball caught with gravity off is moved by an action; the body goes with its node.
    Node* ball = addBall({65, -395});
    ball->body()->setGravityEnabled(false);
    ball->body()->setVelocity({0, 0});
    ball->runAction(moveTo(0.5f, {65, -595}));
    // The action lasts 30 frames; two more show that the body stays where the action ended.
    stepFrames(32);
    EXPECT_NEAR(ball->position().y, -595, 1e-3);
    EXPECT_NEAR(ball->body()->position().y, -595, 1e-3);
}

// --- pairs of two static bodies --------------------------------------------------------------------

TEST_F(Physics, StaticPairsAreReportedWhenOneIsCarriedOverTheOther)
{
    // A trigger (8/16/16) on scrolling content reaches a static stone (16/11/11) standing on the
    // screen; a static banana (4/129/129) next to the stone is not reported with the trigger.
    Node* content = Node::create();
    scene()->addChild(content);
    Node* trigger = addStaticBox({900, 300}, {40, 200}, content);
    trigger->setTag(14);
    Node* stone = addBody(Body::createCircle(30), {500, 300});
    stone->setTag(12);
    stone->body()->setKind(BodyKind::Static);
    // It reaches from y 375 to 425 and the trigger up to 400, so the two do overlap in passing.
    // That no call comes is due to the masks: 16 & 4 is 0.
    Node* banana = addStaticBox({500, 400}, {50, 50});
    banana->setTag(2);
    const auto masks = [](Node* n, uint32_t c, uint32_t r, uint32_t k)
    {
        n->body()->setCategoryBits(c);
        n->body()->setReportBits(r);
        n->body()->setCollideBits(k);
    };
    // Trigger and stone meet both ways: 16 & 16, and 11 & 8 since 11 is 8 + 2 + 1. The stone and
    // the banana do not, as 11 & 4 is 0.
    masks(trigger, 8, 16, 16);
    masks(stone, 16, 11, 11);
    masks(banana, 4, 129, 129);
    std::vector<ContactInfo> began, ended;
    Vec2 firstToSecond;
    world->addContactWatcher(scene(), {[&](const ContactInfo& info)
                                       {
                                           began.push_back(info);
                                           // Noted inside the call, because the trigger has moved
                                           // past the stone by the time the normal is checked.
                                           firstToSecond = info.second->position() - info.first->position();
                                           return true;
                                       },
                                       [&](const ContactInfo& info) { ended.push_back(info); }});
    content->runAction(moveBy(2.0f, {-800, 0}));
    int beganAt = -1;
    for (int frame = 0; frame < 125; ++frame)
    {
        stepFrames(1);
        if (beganAt < 0 && !began.empty())
            beganAt = frame;
    }
    ASSERT_EQ(began.size(), 1u);
    // The trigger's right side starts at 920 and leaves the stone's left side, 470, after 450 of
    // the 800 points, so the end falls within the run.
    ASSERT_EQ(ended.size(), 1u);
    // The trigger's left side (x − 20) meets the stone's right side (530) after 350 points.
    EXPECT_NEAR(beganAt, 350.0 / 400.0 * 60.0, 1.5);
    const ContactInfo& c = began[0];
    EXPECT_TRUE((c.firstTag == 14 && c.secondTag == 12) || (c.firstTag == 12 && c.secondTag == 14));
    EXPECT_NEAR(c.normal.length(), 1.0, 1e-4);
    EXPECT_GT(c.normal.dot(firstToSecond), 0);
    EXPECT_NEAR(c.point.y, 300, 2.0);
    EXPECT_EQ(stone->position(), Vec2(500, 300)) << "neither static body is pushed";
}

TEST_F(Physics, StaticPairsTouchingFromTheStartAndRemovedInTheirCallback)
{
    // A magnet field (static circle 0x80/4/4) over three static bananas (4/129/129): each is
    // reported once, at the first step, and removed in its own call.
    Node* field = addBody(Body::createCircle(200), {500, 300});
    field->body()->setKind(BodyKind::Static);
    field->body()->setCategoryBits(0x80);
    field->body()->setReportBits(4);
    field->body()->setCollideBits(4);
    for (float x : {400.0f, 500.0f, 600.0f})
    {
        Node* banana = addStaticBox({x, 300}, {50, 50});
        banana->setTag(2);
        banana->body()->setCategoryBits(4);
        banana->body()->setReportBits(129);
        banana->body()->setCollideBits(129);
    }
    Node* far = addStaticBox({1000, 300}, {50, 50});
    far->body()->setCategoryBits(4);
    far->body()->setReportBits(129);
    int began = 0, ended = 0;
    world->addContactWatcher(scene(), {[&](const ContactInfo& info)
                                       {
                                           ++began;
                                           // Tag 2 tells the banana from the field, since either
                                           // may be named first.
                                           Body* banana = info.firstTag == 2 ? info.first : info.second;
                                           EXPECT_FALSE(banana->isRemoved());
                                           // Takes away a body whose contact is being reported
                                           // right now; the other pairs of the same step must
                                           // still be reported.
                                           banana->node()->removeFromParent();
                                           return false;
                                       },
                                       [&](const ContactInfo&) { ++ended; }});
    stepFrames(1);
    EXPECT_EQ(began, 3);
    stepFrames(30);
    EXPECT_EQ(began, 3);
    EXPECT_EQ(ended, 0) << "a removed body is named by no callback";
    // The field and the far box remain.
    EXPECT_EQ(world->bodies().size(), 2u);

    // The field carried over the far one reports it.
    field->setPosition({900, 300});
    // At 900 the field reaches to 1100 and covers the far box, which it did not touch before. One
    // frame is enough, as the move is made on the node.
    stepFrames(1);
    EXPECT_EQ(began, 4);
}

// --- motion ------------------------------------------------------------------------------------

TEST_F(Physics, GravityPerBodyAndPerWorld)
{
    Node* held = addBall({200, 500});
    Node* falling = addBall({400, 500});
    held->body()->setGravityEnabled(false);
    stepFrames(60);
    // Compared exactly: without gravity or velocity a body must not drift by even a rounding
    // error.
    EXPECT_EQ(held->position(), Vec2(200, 500));
    EXPECT_LT(falling->position().y, 100);

    // A revive: no gravity, the body hangs; then gravity returns.
    world->setGravity({0, 0});
    // Taking gravity away leaves the speed already gained, so it is zeroed separately or the ball
    // would sail on.
    falling->body()->setVelocity({0, 0});
    const Vec2 hang = falling->position();
    stepFrames(60);
    EXPECT_EQ(falling->position(), hang);
    world->setGravity({0, -2940});
    EXPECT_EQ(world->gravity(), Vec2(0, -2940));
    stepFrames(10);
    // Ten frames at 2940 points/s² are about 41 points, well over the 10 asked for.
    EXPECT_LT(falling->position().y, hang.y - 10);
}

TEST_F(Physics, RestitutionMixTakesTheLargerOrTheProduct)
{
    // A ball of 1.1 dropped on a floor of 0.8: the highest point after the first bounce.
    const auto apex = [&](PhysicsWorld::RestitutionMix mix)
    {
        // A new world per mix. The mix is set before any contact, as the old world and its setting
        // are gone.
        TearDown();
        SetUp();
        world->setRestitutionMix(mix);
        Node* floor = addStaticBox({500, 100}, {600, 40});
        floor->body()->setRestitution(0.8f);
        Node* ball = addBall({500, 400});
        ball->body()->setRestitution(1.1f);
        float top = 0;
        bool bounced = false;
        for (int f = 0; f < 150; ++f)
        {
            stepFrames(1);
            // The ball starts at 400, so heights count just after its speed has first turned
            // upwards; otherwise the start would be the highest point.
            bounced = bounced || ball->body()->velocity().y > 0;
            if (bounced)
                top = std::max(top, ball->position().y);
        }
        return top;
    };
    // Read from the fixture's untouched world, so this is the default, and it has to come before
    // apex() replaces that world.
    EXPECT_EQ(world->restitutionMix(), PhysicsWorld::RestitutionMix::Max);
    // The centre drops 260 points, from 400 to 140, and the height returned goes with the square
    // of the restitution. The larger, 1.1, gives 260 × 1.21, about 315, so the top is near 455.
    EXPECT_GT(apex(PhysicsWorld::RestitutionMix::Max), 400);
    const float product = apex(PhysicsWorld::RestitutionMix::Product);
    // The product is 0.88, and 260 × 0.77 is about 201, so the top is near 341, between the two
    // bounds.
    EXPECT_LT(product, 400);
    EXPECT_GT(product, 250);
}

TEST_F(Physics, RotationsAreClockwiseDegreesOnNodes)
{
    // A bar turned 30° clockwise: its far end lies down and to the right.
    Node* bar = addStaticBox({500, 300}, {200, 10});
    bar->setRotation(30);
    stepFrames(1);
    EXPECT_NEAR(bar->body()->rotation(), 30, 1e-4);
    const float a = 30 * kPi / 180;
    // A point 80 along the turned bar, at about (569, 260), must hit. Its mirror image above must
    // miss, which would be hit if the turn went the other way.
    EXPECT_EQ(world->bodiesAt({500 + 80 * std::cos(a), 300 - 80 * std::sin(a)}).size(), 1u);
    EXPECT_TRUE(world->bodiesAt({500 + 80 * std::cos(a), 300 + 80 * std::sin(a)}).empty());

    // A spin of +90°/s is clockwise and shows on the node.
    Node* wheel = addBody(Body::createBox({40, 40}), {200, 300});
    wheel->body()->setGravityEnabled(false);
    wheel->body()->setAngularVelocity(90);
    stepFrames(60);
    // 90°/s for 60 frames is a quarter turn, with the same sign on node and body.
    EXPECT_NEAR(wheel->rotation(), 90, 0.5);
    EXPECT_NEAR(wheel->body()->angularVelocity(), 90, 1e-3);
}

TEST_F(Physics, ShapesTakeTheNodesWorldScaleWhenAttached)
{
    // A circle of radius 10 offset by (30, 0) under a parent scaled 2 and a node mirrored in x:
    // radius 20 at (−60, 0) from the node in world points.
    Node* parent = Node::create();
    parent->setScale(2);
    scene()->addChild(parent);
    Node* node = Node::create();
    node->setPosition({250, 150}); // world (500, 300)
    node->setScaleX(-1);
    parent->addChild(node);
    Body* body = Body::createCircle(10, {}, {30, 0});
    body->setKind(BodyKind::Static);
    node->setBody(body);
    // The offset becomes 30 × 2 × -1 = -60, so the centre is at 440. With radius 20, points 18 to
    // either side are inside and one 22 away is outside.
    EXPECT_EQ(world->bodiesAt({440 - 18, 300}).size(), 1u);
    EXPECT_EQ(world->bodiesAt({440 + 18, 300}).size(), 1u);
    EXPECT_TRUE(world->bodiesAt({440 + 22, 300}).empty());
    // The circle would lie here if the mirroring were ignored.
    EXPECT_TRUE(world->bodiesAt({560, 300}).empty());

    // A later scale change does not reshape it.
    parent->setScale(1);
    stepFrames(1);
    EXPECT_TRUE(world->bodiesAt({280, 150}).empty()) << "the unscaled shape would be here";
    // The node is now at (250, 150) in the world and the centre, still 60 to the left, at 190. The
    // point 202 is 12 from it, whereas a circle shrunk to radius 10 around 220 would not reach it.
    EXPECT_FALSE(world->bodiesAt({250 - 30 - 18, 150}).empty()) << "the body moved with its node, same size";
}

TEST_F(Physics, WriteBackIsInTheParentsSpace)
{
    Node* parent = Node::create();
    parent->setPosition({300, 300});
    parent->setRotation(90);
    parent->setScale(2);
    scene()->addChild(parent);
    Node* ball = addBall({10, 0}, 10, parent);
    const Vec2 start = parent->toWorld(ball->position());
    // A body is placed in world points as soon as it is attached, before any step.
    EXPECT_NEAR(ball->body()->position().distance(start), 0, 1e-3);
    ball->body()->setGravityEnabled(false);
    // Velocity is in world directions and points per second, whatever the parent's turn and scale.
    ball->body()->setVelocity({120, 0});
    stepFrames(60);
    const Vec2 now = parent->toWorld(ball->position());
    EXPECT_NEAR(now.distance(ball->body()->position()), 0, 1e-2);
    // The world moves the ball 120 to the right. In the parent, turned 90° clockwise and scaled 2,
    // that is 60 along its own y, so a write-back that skipped the conversion would land
    // elsewhere.
    EXPECT_NEAR(now.x, start.x + 120, 0.1);
    EXPECT_NEAR(now.y, start.y, 0.1);
}

TEST_F(Physics, VelocitySetOnAStaticBodyIsKeptForWhenItTurnsDynamic)
{
    // The rolling stone: velocity (0, −500) at once, dynamic 0.05 s later.
    Node* stone = addBody(Body::createCircle(30), {500, 500});
    Body* body = stone->body();
    body->setKind(BodyKind::Static);
    body->setGravityEnabled(false);
    body->setVelocity({0, -500});
    EXPECT_EQ(body->velocity(), Vec2(0, -500));
    stepFrames(3);
    // Static, the body stays put although it reports a velocity.
    EXPECT_EQ(stone->position(), Vec2(500, 500));
    body->setDynamic(true);
    stepFrames(30);
    // From the switch on, 30 frames at 500 points/s make 250 points. Gravity is off, so the speed
    // stays as it was set.
    EXPECT_NEAR(stone->position().y, 250, 1.0);
    EXPECT_NEAR(body->velocity().y, -500, 1e-3);
}

TEST_F(Physics, MassSetOrFromDensity)
{
    Node* a = addBody(Body::createCircle(50, {1, 0, 1}), {100, 100});
    Node* b = addBody(Body::createBox({150, 150}, {2, 0.5f, 0.5f}), {400, 100});
    // 150 points are one metre, so a radius of 50 is 1/3 m and the area is π/9.
    EXPECT_NEAR(a->body()->mass(), kPi * 1.0 / 9.0, 1e-4); // radius 1/3 m, density 1
    EXPECT_NEAR(b->body()->mass(), 2.0, 1e-4);             // 1 m², density 2
    a->body()->setMass(0.1f);
    EXPECT_FLOAT_EQ(a->body()->mass(), 0.1f);
    // A mass of 0 is no error: it gives up the set mass and goes back to the one from density,
    // unlike a negative mass, which is refused.
    a->body()->setMass(0);
    EXPECT_NEAR(a->body()->mass(), kPi / 9.0, 1e-4);
}

TEST_F(Physics, NoStepWhileASceneIsPushedOver)
{
    Node* ball = addBall({500, 500});
    stepFrames(5);
    // The step count is compared as well as the position, since a ball can also stand still while
    // steps run.
    const uint64_t steps = world->stepCount();
    const Vec2 at = ball->position();
    Stage::instance().pushScene(Scene::create());
    stepFrames(60);
    EXPECT_EQ(world->stepCount(), steps);
    EXPECT_EQ(ball->position(), at);
    Stage::instance().popScene();
    stepFrames(2);
    EXPECT_GT(world->stepCount(), steps);
    EXPECT_LT(ball->position().y, at.y);
}

TEST_F(Physics, LongFrameRunsAFewStepsAndLogsOnce)
{
    addBall({500, 500});
    // A frame of 1 s would need 60 steps at 1/60 s; the world stops at its limit.
    Stage::instance().step(1.0f);
    EXPECT_EQ(world->stepCount(), uint64_t(PhysicsWorld::kMaxStepsPerFrame));
    Stage::instance().step(1.0f);
    EXPECT_EQ(logCount("long frame"), 1);
    stepFrames(60);
    // The time cut off is dropped, not saved up. If it were carried over, the 60 normal frames
    // would run more than 60 steps.
    EXPECT_EQ(world->stepCount(), uint64_t(2 * PhysicsWorld::kMaxStepsPerFrame + 60));
}

// --- membership, queries, tethers ------------------------------------------------------------------

TEST_F(Physics, BodyJoinsWithItsNodeAndLeavesWithCleanup)
{
    // Given before the node is in the scene, and before the scene has a world.
    Node* early = Node::create();
    early->setBody(Body::createCircle(10));
    EXPECT_FALSE(early->body()->isInWorld());
    scene()->addChild(early);
    EXPECT_TRUE(early->body()->isInWorld());

    // Keeps the body alive, so it can be asked about after its node has let go of it.
    Ptr<Body> body = early->body();
    early->removeFromParent();
    EXPECT_FALSE(body->isInWorld());
    EXPECT_EQ(early->body(), nullptr);
    EXPECT_TRUE(world->bodies().empty() || world->bodies().back() != body);

    // A replaced body leaves; the new one joins.
    Node* n = addBall({100, 100});
    Ptr<Body> first = n->body();
    n->setBody(Body::createBox({10, 10}));
    EXPECT_TRUE(first->isRemoved());
    EXPECT_NE(n->body(), first.get());
    EXPECT_TRUE(n->body()->isInWorld());
    stepFrames(1);
    // The removed body and the replaced one are both out of the list, which leaves the new box.
    EXPECT_EQ(world->bodies().size(), 1u);
}

TEST_F(Physics, BodyAndWatcherGoOnWhenTheirNodeChangesParent)
{
    Node* ground = addStaticBox({500, 200}, {400, 40});
    ground->body()->setReportBits(1);
    Node* square = Node::create();
    square->setPosition({100, 0});
    scene()->addChild(square);
    Node* ball = addBall({500, 300});
    ball->body()->setReportBits(1);
    int began = 0;
    // This watcher belongs to the ball's node, not the scene, so it would be lost if changing
    // parent counted as removal.
    world->addContactWatcher(ball, {[&](const ContactInfo&)
                                    {
                                        ++began;
                                        return true;
                                    },
                                    nullptr});
    stepFrames(3);
    Ptr<Body> body = ball->body();
    ball->changeParent(square); // keeps its local position: 100 points to the right in the world
    EXPECT_EQ(ball->body(), body.get());
    EXPECT_TRUE(body->isInWorld());
    stepFrames(1);
    // Local x 500 plus the new parent's 100. The step carries the body there, still above the
    // ground, which reaches to 700.
    EXPECT_NEAR(body->position().x, 600, 1e-3);
    stepFrames(60);
    EXPECT_GE(began, 1) << "the watcher on the moved node is still called";
    EXPECT_NEAR(square->toWorld(ball->position()).y, 240, 3.0);
}

TEST_F(Physics, QueryFindsSolidShapesUnderAPoint)
{
    Node* box = addStaticBox({300, 300}, {100, 100});
    Node* ball = addBall({330, 300}, 40);
    ball->body()->setGravityEnabled(false);
    // A hollow outline with the queried point inside it. It must not be found, so two hits are
    // right and not three.
    addBody(Body::createBoxOutline({400, 400}), {300, 300});
    const std::vector<Body*> both = world->bodiesAt({320, 300});
    ASSERT_EQ(both.size(), 2u);
    // The hits come in the order the bodies were made.
    EXPECT_EQ(both[0], box->body());
    EXPECT_EQ(both[1], ball->body());
    EXPECT_TRUE(world->bodiesAt({600, 600}).empty());
}

TEST_F(Physics, TetherPullsItsTargetAlongWithTheHelper)
{
    Node* target = addBody(Body::createBox({60, 60}), {500, 400});
    target->body()->setTag(0x80);
    // The target is then found through a query at its place, the way a caller picks what lies
    // under a point.
    stepFrames(1);
    const std::vector<Body*> hit = world->bodiesAt({500, 400});
    ASSERT_EQ(hit.size(), 1u);
    ASSERT_TRUE(hit[0]->tag() & 0x80);
    Node* helper = addBody(Body::createHelper(), {500, 400});
    // The last argument grows with the target's mass, so a heavy target is pulled as well as a
    // light one.
    Tether* tether = world->addTether(helper->body(), hit[0], {500, 400}, 5000 * hit[0]->mass());
    ASSERT_NE(tether, nullptr);
    stepFrames(60);
    EXPECT_TRUE(tether->isActive());
    // With gravity on and nothing below it, the target stays up by the tether alone.
    EXPECT_NEAR(target->position().distance({500, 400}), 0, 5);

    helper->setPosition({700, 400});
    stepFrames(90);
    // Moving the helper's node is all it takes: the target is drawn 200 points to the right within
    // the 90 frames.
    EXPECT_NEAR(target->position().distance({700, 400}), 0, 5);

    // Holds the tether after the world has dropped it, so that its state can still be read.
    Ptr<Tether> keep(tether);
    helper->removeFromParent();
    // Removing the helper's node takes its body away, and a tether cannot outlast one of its two
    // bodies.
    EXPECT_TRUE(keep->isRemoved());
    stepFrames(30);
    EXPECT_TRUE(world->tethers().empty());
    EXPECT_LT(target->position().y, 300) << "let go, the target falls";
}

TEST_F(Physics, TreeShowsKindAndVelocity)
{
    Node* ball = addBall({500, 500});
    ball->setName("Ball");
    ball->body()->setGravityEnabled(false);
    ball->body()->setVelocity({12, -3});
    const std::string tree = dumpTree(scene());
    EXPECT_NE(tree.find("Ball"), std::string::npos);
    // The kind comes first and both velocity parts are printed with one decimal, so a change of
    // format breaks this check.
    EXPECT_NE(tree.find("body=dynamic v=(12.0,-3.0)"), std::string::npos) << tree;
}

// --- determinism -------------------------------------------------------------------------------

/// Balls over a field of pegs, with turning and sliding static bars; every body's position and
/// angle after 600 frames, as bytes.
std::vector<unsigned char> runPegField(Scene* scene)
{
    // Taken from the scene passed in, because the fixture's own pointer belongs to its first scene
    // and the later runs use new ones.
    PhysicsWorld* world = scene->addPhysics();
    world->setGravity({0, -500});
    std::vector<Node*> balls;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 7; ++col)
        {
            Node* peg = Node::create();
            // Odd rows are shifted by half a gap of 100, so a ball that falls between two pegs
            // meets one in the next row.
            peg->setPosition({float(200 + col * 100 + (row % 2) * 50), float(150 + row * 70)});
            scene->addChild(peg);
            Body* b = Body::createCircle(8, {0.1f, 0.8f, 0.5f});
            b->setKind(BodyKind::Static);
            peg->setBody(b);
        }
    for (int i = 0; i < 3; ++i)
    {
        Node* bar = Node::create();
        bar->setPosition({float(300 + i * 250), 100});
        scene->addChild(bar);
        bar->setBody(Body::createBoxOutline({120, 20}, 2, {0.1f, 0.8f, 0.5f}));
        // One round lasts 3.5 s and ends at the starting place after half a turn. The 600 frames
        // hold nearly three rounds, so easing and the change from one action to the next are part
        // of what must repeat.
        bar->runAction(repeatForever(seq(ease(rotateBy(1.5f, 180), Easing::CubicInOut),
                                         ease(moveBy(1.0f, {40, 0}), Easing::SineInOut), moveBy(1.0f, {-40, 0}))));
    }
    Node* floor = Node::create();
    scene->addChild(floor);
    // A floor at y 20 and a wall at x 1080; the left side stays open.
    floor->setBody(Body::createChain({{0, 20}, {1080, 20}, {1080, 700}}, 2));
    for (int i = 0; i < 40; ++i)
    {
        Node* ball = Node::create();
        // The random draws depend on their order: braces evaluate x before y, so the same seed
        // gives the same starts.
        ball->setPosition({float(random::range(150, 900)) + random::unit(), float(600 + random::range(0, 300))});
        scene->addChild(ball);
        // A restitution above 1 adds speed on a bounce, so a tiny difference between two runs
        // would soon grow large.
        Body* b = Body::createCircle(12, {6, 1.1f, 0.5f});
        b->setReportBits(1);
        ball->setBody(b);
        balls.push_back(ball);
    }
    world->addContactWatcher(
        scene, {[](const ContactInfo& info) { return (info.firstTag + info.secondTag) % 7 != 3; }, nullptr});
    for (int frame = 0; frame < 600; ++frame)
        Stage::instance().step(1.0f / 60.0f);
    std::vector<unsigned char> bytes;
    for (Node* n : balls)
    {
        // Three floats per ball, appended in creation order, so the results of two runs line up.
        const float v[3] = {n->position().x, n->position().y, n->rotation()};
        // Bytes show a difference in the last bit that a comparison with a tolerance would hide.
        const auto* p = reinterpret_cast<const unsigned char*>(v);
        bytes.insert(bytes.end(), p, p + sizeof v);
    }
    return bytes;
}

TEST_F(Physics, SameSeedAndFramesGiveTheSameWorldBitForBit)
{
    // The seed is set right before each run, as other random draws in between would shift the
    // sequence.
    random::seed(77);
    const std::vector<unsigned char> first = runPegField(scene());
    // The second run needs a new stage and scene, or it would start among the first run's bodies.
    Stage::instance().reset();
    Stage::instance().runScene(Scene::create());
    random::seed(77);
    const std::vector<unsigned char> second = runPegField(scene());
    // Must stop the test on a mismatch, because memcmp() below reads the first run's size from
    // both buffers.
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size()), 0);
    // The run did move: not every ball stands at its start.
    Stage::instance().reset();
    Stage::instance().runScene(Scene::create());
    random::seed(78);
    // Another seed must give another result. If the bytes did not depend on the starts, the
    // equality above would mean nothing.
    EXPECT_NE(runPegField(scene()), first);
}

} // namespace
