/*
 * Checks that a reward tied to a flying node is paid exactly once, however the flight ends. The
 * callable returned by attach pays on landing, while a node that leaves early pays by itself, and
 * both raise the fixture's one counter. A scene that is merely covered counts as neither, so its
 * flight only waits.
 */
#include "src/core/FlyingGrant.h"
#include "tests/common/StageTest.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

using testing_support::StageTest;

namespace
{

class FlyingGrantTest : public StageTest
{
protected:
    /// A node under parent that flies for one second, then lands its grant and leaves.
    eng::Node* launch(eng::Node* parent)
    {
        eng::Node* flyer = eng::Node::create();
        parent->addChild(flyer);
        auto land = FlyingGrant::attach(flyer, [this] { ++grants; });
        flyer->runAction(eng::seq(eng::moveTo(1.0f, {100, 100}), eng::callFunc(land), eng::removeSelf()));
        return flyer;
    }
    int grants = 0;
};

} // namespace

TEST_F(FlyingGrantTest, GrantsWhenTheFlightLandsAndOnlyThen)
{
    launch(scene());
    // The flight takes one second, or 60 frames: after 59 it is still in the air.
    stepFrames(59);
    EXPECT_EQ(grants, 0);
    stepFrames(1);
    EXPECT_EQ(grants, 1);
    stepFrames(120);
    EXPECT_EQ(grants, 1);
}

TEST_F(FlyingGrantTest, AFlightCutShortGrantsAtOnce)
{
    // The parent leaves mid-flight.
    eng::Node* parent = eng::Node::create();
    scene()->addChild(parent);
    launch(parent);
    stepFrames(30);
    parent->removeFromParent();
    EXPECT_EQ(grants, 1);
    stepFrames(60);
    EXPECT_EQ(grants, 1);

    // The scene is replaced mid-flight.
    launch(scene());
    stepFrames(30);
    eng::Stage::instance().runScene(eng::Scene::create());
    stepFrames(1);
    // The counter still holds the first flight's 1, so 2 means one more grant.
    EXPECT_EQ(grants, 2);
    stepFrames(60);
    EXPECT_EQ(grants, 2);

    // Without a node there is nothing to wait for.
    FlyingGrant::attach(nullptr, [this] { ++grants; })();
    EXPECT_EQ(grants, 3);
}

TEST_F(FlyingGrantTest, ACoveredSceneFreezesTheFlightUntilItRunsAgain)
{
    launch(scene());
    stepFrames(30);
    eng::Stage::instance().pushScene(eng::Scene::create());
    stepFrames(120);
    EXPECT_EQ(grants, 0);
    eng::Stage::instance().popScene();
    stepFrames(1);
    // Thirty frames were flown before the scene was covered, so thirty more complete the second.
    stepFrames(30);
    EXPECT_EQ(grants, 1);
    stepFrames(60);
    EXPECT_EQ(grants, 1);
}
