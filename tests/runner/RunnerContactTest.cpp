// The contact dispatch by node tags and normals, each rule in both body orders, and the world's
// own contacts: a banana taken inside the step, a stone resting on a ground, one death per scene.

#include "src/runner/LayerRunHud.h"
#include "src/runner/NodeRunBanana.h"
#include "src/runner/NodeRunBarrel.h"
#include "src/runner/NodeRunBox.h"
#include "src/runner/NodeRunDino.h"
#include "src/runner/NodeRunDropBridge.h"
#include "src/runner/NodeRunGround.h"
#include "src/runner/NodeRunMagnet.h"
#include "src/runner/NodeRunMushroom.h"
#include "src/runner/NodeRunRollingStone.h"
#include "src/runner/NodeRunShield.h"
#include "src/runner/NodeRunSkyGround.h"
#include "src/runner/NodeRunSnake.h"
#include "src/runner/NodeRunStaticStone.h"
#include "src/runner/NodeRunTreeStump.h"
#include "src/runner/NodeRunTurtle.h"
#include "src/runner/NodeRunWater.h"
#include "src/runner/NodeRunWoman.h"
#include "src/runner/RunNames.h"
#include "tests/runner/RunnerTest.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Skeleton.h"

#include <cmath>
#include <functional>
#include <string>

namespace runner_test
{
namespace
{

using M = NodeRunMonkey;

// Fixture for two kinds of test. The rule tests build a ContactInfo by hand and pass it straight
// to onContactBegin, so positions and the physics step play no part in the answer. The later tests
// place real bodies and step the world, so the contacts come from the simulation.
class RunnerContactTest : public RunnerTest
{
protected:
    /// A layout node in the scrolling content, with a size placeholder.
    static eng::Node* piece(float x, float y, float w = 100, float h = 100)
    {
        eng::Node* node = eng::Node::create();
        node->setName("piece");
        node->setPosition(x, y);
        eng::Node* size = eng::Node::create();
        size->setContentSize({w, h});
        // Named so that code can look it up by name. The blast test below expects this child to be
        // gone once a barrel or box has been touched.
        node->addChild(size, 0, "SizeHolder");
        // The content now holds the node, and the caller gets a plain pointer. A test that looks
        // at a node after its removal must take an eng::Ptr to it first.
        game()->world()->content()->addChild(node);
        return node;
    }
    static NodeRunWoman* woman(float x = 5000)
    {
        NodeRunWoman* w = NodeRunWoman::create();
        // Patrol length 100, not left: the woman starts with direction 1 and x-scale 1, which the
        // barrel test relies on.
        w->setNodes(piece(x, 90), game(), 100, false);
        return w;
    }
    /// The dispatch's answer for the monkey and node, the normal given from the monkey to the node.
    static bool touch(eng::Node* other, eng::Vec2 fromMonkey, bool monkeyFirst)
    {
        eng::ContactInfo c;
        eng::Body* m = monkeyBody();
        eng::Body* o = other->body();
        c.first = monkeyFirst ? m : o;
        c.second = monkeyFirst ? o : m;
        c.firstTag = c.first->node()->tag();
        c.secondTag = c.second->node()->tag();
        // Swapping the bodies also flips the normal, so both orders describe the same meeting. A
        // node ahead of the monkey is {1, 0} with the monkey first and {-1, 0} with the monkey
        // second.
        c.normal = monkeyFirst ? fromMonkey : eng::Vec2{-fromMonkey.x, -fromMonkey.y};
        return game()->onContactBegin(c);
    }
    // Dispatches a contact between two nodes in the order given. Unlike touch, it does not adjust
    // the normal: it runs from a to b, so a caller that swaps the nodes must negate it.
    static bool pair(eng::Node* a, eng::Node* b, eng::Vec2 normal)
    {
        eng::ContactInfo c;
        c.first = a->body();
        c.second = b->body();
        c.normal = normal;
        return game()->onContactBegin(c);
    }
    // Counts the revive layers directly under the run scene. A count rather than a yes or no lets
    // a test tell one offer from two.
    static int reviveCount()
    {
        int n = 0;
        for (const auto& child : runScene()->children())
            n += child->name() == "LayerRunRevive";
        return n;
    }
    // A unit normal with the given y, leaning to positive x. For n = -0.995 the x is sqrt(1 -
    // 0.990025), about 0.1; for -0.95 it is about 0.31. The max keeps rounding from putting a
    // negative number under the root, which would give NaN.
    static eng::Vec2 down(float n) { return {std::sqrt(std::max(0.0f, 1 - n * n)), n}; }
};

TEST_F(RunnerContactTest, ContactRulesHoldInBothBodyOrders)
{
    // One rule of the dispatch. make runs on a fresh run and may set the monkey's state before it
    // returns the node to touch; check gets that same node after the dispatch.
    struct Case
    {
        const char* what;
        std::function<eng::Node*(RunnerContactTest&)> make;
        // Given from the monkey to the node; touch turns it round for the second body order.
        eng::Vec2 normal;
        // The answer expected from onContactBegin: true keeps the collision, false lets the two
        // bodies pass through each other.
        bool collide;
        std::function<void(eng::Node*)> check;
    };
    // The first two cases close in on the stomp limit from both sides: a normal y of -0.999 is a
    // stomp and -0.995 is already a kill, so a hit on an enemy must be almost straight down to
    // count as a stomp.
    const Case cases[] = {
        {"enemy stomped at -0.999", [](RunnerContactTest& t) { return woman()->layoutNode(); }, down(-0.999f), true,
         [](eng::Node* n)
         {
             // No frame passes between the dispatch and this check, so gravity has taken nothing
             // from the 900 yet.
             EXPECT_FLOAT_EQ(monkeyBody()->velocity().y, 900);
             EXPECT_EQ(reviveCount(), 0);
             EXPECT_TRUE(LayerRunWorld::canMove);
         }},
        {"enemy kills at -0.995", [](RunnerContactTest& t) { return woman()->layoutNode(); }, down(-0.995f), false,
         [](eng::Node*)
         {
             // A kill shows in three places: the monkey's state, one revive layer in the scene,
             // and the world's scrolling flag.
             EXPECT_EQ(monkey()->state, M::kDead);
             EXPECT_EQ(reviveCount(), 1);
             EXPECT_FALSE(LayerRunWorld::canMove);
         }},
        {"tree stump behind passes",
         [](RunnerContactTest& t)
         {
             // The normal points to negative x, so the stump lies behind the monkey and does no
             // harm. The next case uses the same stump with the sign reversed and kills.
             NodeRunTreeStump* s = NodeRunTreeStump::create();
             s->setNodes(piece(5000, 140), game());
             return s->layoutNode();
         },
         {-1, 0},
         false,
         [](eng::Node*)
         {
             EXPECT_EQ(monkey()->state, M::kRunning);
             EXPECT_EQ(reviveCount(), 0);
         }},
        {"tree stump ahead kills",
         [](RunnerContactTest& t)
         {
             NodeRunTreeStump* s = NodeRunTreeStump::create();
             s->setNodes(piece(5000, 140), game());
             return s->layoutNode();
         },
         {1, 0},
         false,
         [](eng::Node*) { EXPECT_EQ(reviveCount(), 1); }},
        {"mushroom dive",
         [](RunnerContactTest& t)
         {
             // Set before the contact because the bounce depends on it: a diving monkey leaves at
             // 1682, one that is not diving at 1402.
             monkey()->state = M::kDiving;
             NodeRunMushroom* s = NodeRunMushroom::create();
             s->setNodes(piece(5000, 90), game());
             return s->layoutNode();
         },
         {0, -1},
         true,
         [](eng::Node*)
         {
             EXPECT_FLOAT_EQ(monkeyBody()->velocity().y, 1682);
             // A run begins with one saved entry, so a size of 2 means that this contact added
             // exactly one.
             EXPECT_EQ(LayerRunGame::reviviContent.offsets.size(), 2u) << "the mushroom saves a checkpoint";
         }},
        {"mushroom from the side",
         [](RunnerContactTest& t)
         {
             // The same mushroom met sideways neither bounces the monkey nor blocks it, and the
             // running state stays.
             NodeRunMushroom* s = NodeRunMushroom::create();
             s->setNodes(piece(5000, 90), game());
             return s->layoutNode();
         },
         {1, 0},
         false,
         [](eng::Node*) { EXPECT_EQ(monkey()->state, M::kRunning); }},
        {"static stone ahead kills",
         [](RunnerContactTest& t)
         {
             // Here the kill comes with a collision: the stone stays solid, while the enemy and
             // the stump above kill and let the monkey through.
             NodeRunStaticStone* s = NodeRunStaticStone::create();
             s->setNodes(piece(5000, 300), game());
             return s->layoutNode();
         },
         {1, 0},
         true,
         [](eng::Node*) { EXPECT_EQ(reviveCount(), 1); }},
        {"ground landing",
         [](RunnerContactTest& t)
         {
             // startRun leaves the monkey running, so it has to be falling first for the landing
             // to show as a change of state.
             monkey()->state = M::kFalling;
             NodeRunGround* g = NodeRunGround::create();
             g->setNodes(piece(5000, 90), game(), 1, 0);
             return g->layoutNode();
         },
         {0, -1},
         true,
         [](eng::Node*) { EXPECT_EQ(monkey()->state, M::kRunning); }},
        {"sky ground from above",
         [](RunnerContactTest&)
         {
             monkey()->state = M::kFalling;
             eng::Node* n = piece(5000, 300);
             // The body ends up on the piece itself, so the piece is what make returns for the
             // dispatch.
             NodeRunSkyGround::create()->setNodes(n, game(), 3);
             return n;
         },
         {0, -1},
         true,
         [](eng::Node*) { EXPECT_EQ(monkey()->state, M::kRunning); }},
        {"sky ground while diving",
         [](RunnerContactTest&)
         {
             // The normal is the same as in the landing case above; only the state differs. A dive
             // goes through the sky ground and ends there, leaving the monkey falling.
             monkey()->state = M::kDiving;
             eng::Node* n = piece(5000, 300);
             NodeRunSkyGround::create()->setNodes(n, game(), 3);
             return n;
         },
         {0, -1},
         false,
         [](eng::Node*) { EXPECT_EQ(monkey()->state, M::kFalling); }},
        {"sky ground from below",
         [](RunnerContactTest&)
         {
             // With a normal of {0, 1} the sky ground is above the monkey, so a jump passes up
             // through it and goes on as a jump.
             monkey()->state = M::kJumping;
             eng::Node* n = piece(5000, 300);
             NodeRunSkyGround::create()->setNodes(n, game(), 3);
             return n;
         },
         {0, 1},
         false,
         [](eng::Node*) { EXPECT_EQ(monkey()->state, M::kJumping); }},
        {"box from above",
         [](RunnerContactTest&)
         {
             // Falling first, so that the landing is visible in the state. The limit is looser
             // than for an enemy: -0.95 still counts as from above here, while -0.995 is too
             // slanted for a stomp.
             monkey()->state = M::kFalling;
             NodeRunBox* b = NodeRunBox::create();
             b->setNodes(piece(5000, 140), game());
             return b->layoutNode();
         },
         down(-0.95f), true, [](eng::Node*) { EXPECT_EQ(monkey()->state, M::kRunning); }},
        {"box from the side",
         [](RunnerContactTest&)
         {
             NodeRunBox* b = NodeRunBox::create();
             b->setNodes(piece(5000, 140), game());
             return b->layoutNode();
         },
         {1, 0},
         false,
         [](eng::Node* n)
         {
             // The box object hangs under its layout node by name, which is how the check gets
             // from the node back to the object.
             auto* box = dynamic_cast<NodeRunBox*>(n->childByName(run_names::name(run_names::kBox)));
             ASSERT_NE(box, nullptr);
             // The skeleton is hidden until the blast, so its being visible shows that the side
             // hit set the blast off.
             EXPECT_TRUE(box->skeleton()->isVisible());
         }},
        {"water drowns through a shield",
         [](RunnerContactTest&)
         {
             // The shield would absorb a hit from an enemy. Taking it first makes the single
             // revive offer prove that water does not ask for it.
             monkey()->takeShield();
             eng::Node* n = piece(5000, 40);
             NodeRunWater::create()->setNodes(n, game(), 3);
             return n;
         },
         {0, -1},
         false,
         [](eng::Node*) { EXPECT_EQ(reviveCount(), 1); }},
        {"turtle landed on flat",
         [](RunnerContactTest&)
         {
             NodeRunTurtle* t = NodeRunTurtle::create();
             t->setNodes(piece(5000, 40, 160, 80), game());
             return t->layoutNode();
         },
         {0, -1},
         true,
         [](eng::Node* n)
         {
             EXPECT_EQ(monkey()->state, M::kOnTurtle);
             auto* turtle = dynamic_cast<NodeRunTurtle*>(n->childByName(run_names::name(run_names::kTurtle)));
             ASSERT_NE(turtle, nullptr);
             // Landing links both sides: the monkey's state changes and the turtle records who
             // rides it.
             EXPECT_EQ(turtle->rider(), monkey());
         }},
        {"last bridge plank from above",
         [](RunnerContactTest&)
         {
             monkey()->state = M::kFalling;
             eng::Node* n = piece(5000, 90);
             NodeRunDropBridge::create()->setNodes(n, game(), 3);
             return n->childByTag(27);
         },
         {0, -1},
         true,
         [](eng::Node* plank)
         {
             // The touched plank is hidden, not removed, so it still counts among the children
             // below while the copy does the falling.
             EXPECT_FALSE(plank->isVisible());
             EXPECT_EQ(plank->parent()->children().size(), 5u) << "three planks, the bridge and a falling copy";
             EXPECT_EQ(monkey()->state, M::kRunning);
         }},
        {"bridge plank from the side",
         [](RunnerContactTest&)
         {
             eng::Node* n = piece(5000, 90);
             NodeRunDropBridge::create()->setNodes(n, game(), 3);
             // A different plank of the same bridge, met sideways: it lets the monkey pass and
             // does not drop.
             return n->childByTag(7);
         },
         {1, 0},
         false,
         [](eng::Node* plank) { EXPECT_TRUE(plank->isVisible()); }},
        {"shield pick-up",
         [](RunnerContactTest&)
         {
             // One shield is worth 10 seconds. The time adds up, so two taken in a row give 20;
             // the exact 10 here also shows that a contact counts once.
             NodeRunShield* s = NodeRunShield::create();
             s->setNodes(piece(5000, 200, 70, 70), game());
             return s->layoutNode();
         },
         {1, 0},
         false,
         [](eng::Node*) { EXPECT_FLOAT_EQ(monkey()->shieldTime, 10); }},
        {"magnet pick-up",
         [](RunnerContactTest&)
         {
             NodeRunMagnet* m = NodeRunMagnet::create();
             m->setNodes(piece(5000, 200, 70, 70), game());
             return m->layoutNode();
         },
         {1, 0},
         false,
         [](eng::Node*) { EXPECT_FLOAT_EQ(monkey()->magnetTime, 10); }},
    };
    for (const Case& c : cases)
        for (bool monkeyFirst : {true, false})
        {
            SCOPED_TRACE(std::string(c.what) + (monkeyFirst ? ", monkey first" : ", monkey second"));
            // A new run for each case and each order, since the cases leave the monkey dead,
            // diving, shielded or riding.
            startRun();
            eng::Node* other = c.make(*this);
            // touch reads the body's node at once, so a piece without a body has to stop the test
            // here.
            ASSERT_NE(other->body(), nullptr);
            EXPECT_EQ(touch(other, c.normal, monkeyFirst), c.collide);
            c.check(other);
            // The scrolling flag and the saved checkpoints are static and outlive the scene, so
            // they are reset before the next case.
            resetStatics();
        }
}

TEST_F(RunnerContactTest, EnemyWalkingIntoABarrelTurnsAndPasses)
{
    for (bool enemyFirst : {true, false})
    {
        SCOPED_TRACE(enemyFirst);
        startRun();
        NodeRunWoman* w = woman();
        NodeRunBarrel* barrel = NodeRunBarrel::create();
        barrel->setNodes(piece(5100, 140), game());
        ASSERT_EQ(w->direction(), 1);
        eng::Node* a = enemyFirst ? w->layoutNode() : barrel->layoutNode();
        eng::Node* b = enemyFirst ? barrel->layoutNode() : w->layoutNode();
        // The barrel is to the right of the woman in both orders: the normal is {1, 0} from her to
        // it and {-1, 0} from it to her.
        EXPECT_FALSE(pair(a, b, {enemyFirst ? 1.0f : -1.0f, 0}));
        EXPECT_EQ(w->direction(), -1);
        // The picture must turn with the direction, or she would walk backwards.
        EXPECT_FLOAT_EQ(w->layoutNode()->scaleX(), -1);
    }
}

TEST_F(RunnerContactTest, PatrollingEnemiesWalkTheirStretchAndFaceTheirWay)
{
    // kind, len, left, the patrol length, the x-scale before and after the end of the stretch, the
    // stomped skeleton's animation and y-scale.
    struct Case
    {
        const char* what;
        std::function<NodeRunWalker*(eng::Node*, int, bool)> make;
        int len;
        bool left;
        int patrol;
        // The scale depends on the kind as well as on the way it walks: the woman has 1 when
        // walking right, the dinosaur and the snake have 1 when walking left.
        float scaleBefore, scaleAfter;
        const char* stomped;
        float stompedScaleY;
    };
    // Each maker calls its own class's setNodes and returns the shared base, so one loop can drive
    // all three kinds.
    const auto woman = [](eng::Node* n, int len, bool left)
    {
        NodeRunWoman* w = NodeRunWoman::create();
        w->setNodes(n, game(), len, left);
        return static_cast<NodeRunWalker*>(w);
    };
    const auto dino = [](eng::Node* n, int len, bool left)
    {
        NodeRunDino* d = NodeRunDino::create();
        d->setNodes(n, game(), len, left);
        return static_cast<NodeRunWalker*>(d);
    };
    const auto snake = [](eng::Node* n, int len, bool left)
    {
        NodeRunSnake* s = NodeRunSnake::create();
        s->setNodes(n, game(), len, left);
        return static_cast<NodeRunWalker*>(s);
    };
    // A length of 0 is the case to watch: the dinosaur and the snake take it as 300, the woman
    // keeps it as it is.
    const Case cases[] = {
        {"woman right", woman, 100, false, 100, 1, -1, "walk", -1},
        {"woman left", woman, 100, true, 100, -1, 1, "walk", -1},
        {"woman len 0 stays 0", woman, 0, false, 0, 1, -1, "walk", -1},
        {"dinosaur left, len 0 reads 300", dino, 0, true, 300, 1, -1, "lose", 1},
        {"dinosaur left 120", dino, 120, true, 120, 1, -1, "lose", 1},
        {"snake right, len 0 reads 300", snake, 0, false, 300, -1, 1, "lose", 1},
        {"snake left 120", snake, 120, true, 120, 1, -1, "lose", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        startRun();
        // Far past the level's pieces, so nothing but its stretch turns it.
        NodeRunWalker* w = c.make(piece(20000, 400), c.len, c.left);
        const int start = c.left ? -1 : 1;
        EXPECT_EQ(w->patrolLength(), c.patrol);
        EXPECT_EQ(w->direction(), start);
        EXPECT_FLOAT_EQ(w->layoutNode()->scaleX(), c.scaleBefore);
        stepSeconds(0.5);
        EXPECT_FLOAT_EQ(w->distance(), 0) << "asleep until the trigger wakes it";
        // Wakes the walker directly, as it stands too far out for the trigger to reach it during
        // the test.
        w->activate();
        // Up to the end of its stretch it keeps its way, past it it turns back.
        while (std::fabs(w->distance()) <= float(c.patrol))
        {
            // The turn falls in the same frame that carries the walker past its stretch. With a
            // patrol of 0 the loop runs once: distance 0 is not past 0, one frame moves it, and it
            // has already turned when the loop ends.
            ASSERT_EQ(w->direction(), start) << w->distance() << " y " << w->layoutNode()->positionY();
            stepFrames(1);
        }
        EXPECT_EQ(w->direction(), -start);
        EXPECT_FLOAT_EQ(w->layoutNode()->scaleX(), c.scaleAfter);
        // A turn at a barrel reverses again and keeps the distance walked.
        const float walked = w->distance();
        w->turn();
        EXPECT_EQ(w->direction(), start);
        EXPECT_FLOAT_EQ(w->layoutNode()->scaleX(), c.scaleBefore);
        EXPECT_FLOAT_EQ(w->distance(), walked);

        auto* skeleton = [&]
        {
            for (const auto& child : w->layoutNode()->children())
                if (auto* s = dynamic_cast<eng::Skeleton*>(child.get()))
                    return s;
            // Both returns of the lambda must have the same type for it to be deduced, so the null
            // needs the cast.
            return static_cast<eng::Skeleton*>(nullptr);
        }();
        ASSERT_NE(skeleton, nullptr);
        // Taken before the stomp, so the body can still be asked about after it has left the
        // world.
        eng::Ptr<eng::Body> body(w->layoutNode()->body());
        w->onStomped();
        EXPECT_FALSE(w->isActive());
        // The woman has no animation of her own for this: she keeps "walk" and is turned upside
        // down by a y-scale of -1, while the others play "lose" upright.
        EXPECT_EQ(skeleton->currentAnimation(), c.stomped);
        // The walker is inactive at once, but the body's removal and the flip are only looked for
        // after two frames.
        stepFrames(2);
        EXPECT_FALSE(body->isInWorld());
        EXPECT_FLOAT_EQ(skeleton->scaleY(), c.stompedScaleY);
        const float at = w->distance();
        stepSeconds(0.5);
        EXPECT_FLOAT_EQ(w->distance(), at) << "a stomped enemy stops";
    }
}

TEST_F(RunnerContactTest, BarrelAndBoxBlastOnceAndGoAfterTheirAnimation)
{
    // kind, the blast animation (its prefix), seconds from the blast to the removal.
    struct Case
    {
        const char* what;
        std::function<NodeRunBlastable*(eng::Node*)> make;
        std::string blast;
        double seconds;
    };
    const Case cases[] = {
        {"barrel",
         [](eng::Node* n)
         {
             NodeRunBarrel* b = NodeRunBarrel::create();
             b->setNodes(n, game());
             return static_cast<NodeRunBlastable*>(b);
         },
         "blast_", 1.5},
        {"box",
         [](eng::Node* n)
         {
             NodeRunBox* b = NodeRunBox::create();
             b->setNodes(n, game());
             return static_cast<NodeRunBlastable*>(b);
         },
         "blast", 0.93333},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        startRun();
        // Both references keep the node and its object alive past their removal; without them the
        // parent checks at the end would read freed memory.
        eng::Ptr<eng::Node> node(piece(5000, 140));
        NodeRunBlastable* piece = c.make(node.get());
        eng::Ptr<NodeRunBlastable> keep(piece);
        EXPECT_FALSE(piece->skeleton()->isVisible());
        // The blast must play through once, because the removal follows the end of the animation.
        EXPECT_FALSE(piece->skeleton()->isLooping());
        piece->onMonkeyTouch();
        EXPECT_TRUE(piece->skeleton()->isVisible());
        EXPECT_EQ(node->childByName(run_names::name(run_names::kSizeHolder)), nullptr);
        const std::string played = piece->skeleton()->currentAnimation();
        EXPECT_EQ(played.substr(0, c.blast.size()), c.blast);
        // The barrel plays one of three blasts, so only the prefix is fixed: "blast_" is six
        // characters, and the seventh, at index 6, must be a digit from 1 to 3. The box has a
        // single blast, compared whole.
        if (c.blast == "blast_")
        {
            ASSERT_EQ(played.size(), 7u);
            EXPECT_GE(played[6], '1');
            EXPECT_LE(played[6], '3');
        }
        else
            EXPECT_EQ(played, c.blast);
        // A second touch does not restart the blast or its removal.
        stepSeconds(c.seconds / 2);
        piece->onMonkeyTouch();
        // For the barrel the second touch comes at 0.75 s, this check at 1.45 s and the last one
        // at 1.55 s, on either side of the 1.5 s removal. Had the second touch restarted it, the
        // barrel would stay until 2.25 s and the last check would fail.
        stepSeconds(c.seconds / 2 - 0.05);
        EXPECT_NE(node->parent(), nullptr);
        stepSeconds(0.1);
        EXPECT_EQ(node->parent(), nullptr);
        EXPECT_EQ(piece->parent(), nullptr);
    }
}

TEST_F(RunnerContactTest, EnemyCollidesWithGroundOnlyOnVerticalContacts)
{
    startRun();
    NodeRunWoman* w = woman();
    NodeRunGround* g = NodeRunGround::create();
    g->setNodes(piece(4800, 90), game(), 1, 0);
    for (auto [normal, collide] :
         {std::pair{eng::Vec2{0, -1}, true}, std::pair{eng::Vec2{0, 1}, true}, std::pair{eng::Vec2{1, 0}, false}})
    {
        // Up and down both collide, so the ground carries the enemy whichever way the normal is
        // given; a sideways contact lets it walk on.
        EXPECT_EQ(pair(w->layoutNode(), g->layoutNode(), normal), collide);
        EXPECT_EQ(pair(g->layoutNode(), w->layoutNode(), {-normal.x, -normal.y}), collide);
    }
}

TEST_F(RunnerContactTest, TwoKillingHitsOpenOneReviveOffer)
{
    startRun();
    NodeRunWoman* first = woman(5000);
    NodeRunSnake* second = NodeRunSnake::create();
    second->setNodes(piece(5200, 90, 120, 40), game(), 0, false);
    EXPECT_FALSE(touch(first->layoutNode(), {1, 0}, true));
    EXPECT_EQ(monkey()->state, M::kDead);
    // The second hit meets a monkey that is already dead, in the other body order, and must not
    // add another offer.
    EXPECT_FALSE(touch(second->layoutNode(), {1, 0}, false));
    EXPECT_EQ(reviveCount(), 1);
    // Asking the scene directly is also ignored while an offer is open, so the rule does not rest
    // on the contact dispatch alone.
    runScene()->openRevive();
    EXPECT_EQ(reviveCount(), 1);
}

TEST_F(RunnerContactTest, BananaTakenInsideTheStepIsGoneAfterIt)
{
    startRun();
    // The counter is static and may carry a value over from an earlier run.
    LayerRunHud::bananaCount = 0;
    // A banana over the monkey's body, in the scrolling content.
    eng::Node* monkeyNode = monkey()->monkeyNode();
    // The monkey and the banana have different parents. The monkey's position is in its parent's
    // space, so it goes through that parent to the world and from there into the scrolling
    // content.
    const eng::Vec2 at = game()->world()->content()->toNode(monkeyNode->parent()->toWorld(monkeyNode->position()));
    eng::Ptr<eng::Node> banana(piece(at.x, at.y + 56));
    NodeRunBanana::create()->setNodes(banana.get(), game());
    eng::Ptr<eng::Body> body(banana->body());
    // No contact is made by hand here: the world's own step finds the overlap, and the banana is
    // removed as a result of it.
    stepFrames(2);
    EXPECT_EQ(LayerRunHud::bananaCount, 1);
    EXPECT_EQ(banana->parent(), nullptr);
    EXPECT_FALSE(body->isInWorld());
    // Waiting longer shows that one banana is not counted again later.
    stepSeconds(1.2);
    EXPECT_EQ(LayerRunHud::bananaCount, 1);
}

TEST_F(RunnerContactTest, MagnetFieldPullsInABananaOutOfReach)
{
    startRun();
    // Stops the scrolling, so the banana is not carried to the monkey and only the field can fetch
    // it.
    LayerRunWorld::canMove = false;
    LayerRunHud::bananaCount = 0;
    monkey()->takeMagnet();
    // Gives the field time to get its body, which is checked before the banana is placed.
    stepSeconds(0.1);
    ASSERT_NE(monkey()->magnetField()->body(), nullptr);
    eng::Node* monkeyNode = monkey()->monkeyNode();
    const eng::Vec2 at = game()->world()->content()->toNode(monkeyNode->parent()->toWorld(monkeyNode->position()));
    eng::Ptr<eng::Node> banana(piece(at.x + 300, at.y + 56));
    NodeRunBanana::create()->setNodes(banana.get(), game());
    stepFrames(2);
    EXPECT_EQ(banana->parent(), nullptr) << "taken by the field at once";
    EXPECT_EQ(LayerRunHud::bananaCount, 0) << "counted when it reaches the monkey";
    // Taking and counting are separate: the banana leaves the content at once, but the counter
    // rises only when its flight ends, within these 0.4 seconds.
    stepSeconds(0.4);
    EXPECT_EQ(LayerRunHud::bananaCount, 1);
    // The field goes with the magnet's time.
    stepSeconds(10);
    // More than 10 seconds have passed since the magnet was taken, longer than its time, so both
    // the picture and the body of the field must be gone.
    EXPECT_FALSE(monkey()->magnetField()->isVisible());
    EXPECT_EQ(monkey()->magnetField()->body(), nullptr);
}

TEST_F(RunnerContactTest, TriggerDropsARollingStoneThatScrollsIntoIt)
{
    startRun();
    NodeRunRollingStone* stone = NodeRunRollingStone::create();
    // Ahead of the trigger (at x 1150 of the game layout), high above the ground.
    stone->setNodes(piece(1400, 500, 110, 110), game());
    eng::Body* body = stone->layoutNode()->body();
    ASSERT_NE(body, nullptr);
    // Until the trigger reaches it the stone is not dynamic, so gravity leaves it hanging at its
    // height.
    EXPECT_FALSE(body->isDynamic());
    // The world has to scroll during this time, since that is what brings the stone to the
    // trigger.
    stepSeconds(0.6);
    EXPECT_TRUE(body->isDynamic());
    EXPECT_LT(stone->layoutNode()->positionY(), 500);
}

TEST_F(RunnerContactTest, StaticStoneFallsOntoAGroundAndRests)
{
    startRun();
    // Without scrolling the stone stays above its ground, and its height is the only thing that
    // changes.
    LayerRunWorld::canMove = false;
    NodeRunGround* g = NodeRunGround::create();
    g->setNodes(piece(3000, 90), game(), 2, 0);
    NodeRunStaticStone* stone = NodeRunStaticStone::create();
    stone->setNodes(piece(3400, 400, 120, 80), game());
    stepSeconds(2);
    const float y = stone->layoutNode()->positionY();
    // The ground's top is at 90 and the stone is 80 high, so its centre comes to rest at 90 + 40 =
    // 130.
    EXPECT_NEAR(y, 90 + 40, 3);
    stepSeconds(1);
    // A second look after another second tells a stone at rest from one that is still sinking.
    EXPECT_NEAR(stone->layoutNode()->positionY(), y, 0.5f);
}

TEST_F(RunnerContactTest, PeelSlowsTheWorldUntilTheMonkeyLeavesIt)
{
    startRun();
    eng::Node* peel = piece(5000, 90);
    // The tag and a body are all the dispatch needs to treat a bare piece as a peel.
    peel->setTag(24);
    peel->setBody(eng::Body::createBox({100, 40}));
    eng::ContactInfo c;
    c.first = peel->body();
    c.second = monkeyBody();
    // The peel is the first body, so the upward normal means the monkey is on top of it.
    c.normal = {0, 1};
    EXPECT_FALSE(game()->onContactBegin(c));
    EXPECT_FLOAT_EQ(LayerRunWorld::speed, LayerRunWorld::kSlowSpeed);
    // Ending the same contact restores the speed. It is static, so a slowdown left in place would
    // outlast the peel.
    game()->onContactSeparate(c);
    EXPECT_FLOAT_EQ(LayerRunWorld::speed, LayerRunWorld::kSpeed);
}

TEST_F(RunnerContactTest, LevelOneKillsAnUntouchedMonkey)
{
    startRun();
    // Eight seconds without any input: the level's own pieces must kill the monkey through real
    // contacts, with one offer and the world stopped.
    stepSeconds(8);
    EXPECT_EQ(monkey()->state, M::kDead);
    EXPECT_EQ(reviveCount(), 1);
    EXPECT_FALSE(LayerRunWorld::canMove);
}

} // namespace
} // namespace runner_test
