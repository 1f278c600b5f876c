// The monkey on a headless world: taps by state, the swipe dive, the hold glide, checkpoints
// while running, and the shield taking one kill.

#include "tests/runner/RunnerTest.h"

#include "engine/input/TouchDispatch.h"
#include "engine/scene/Stage.h"

namespace runner_test
{
namespace
{

using M = NodeRunMonkey;

class RunnerMonkeyTest : public RunnerTest
{
protected:
    /// One touch event through the stage's touch dispatch, delivered at once (no frame passes).
    static void touch(eng::TouchDispatch::Phase phase, float x, float y)
    {
        eng::Stage::instance().touches().dispatch(phase, 0, {x, y});
    }
    static void down(float x, float y) { touch(eng::TouchDispatch::Phase::Began, x, y); }
    static void move(float x, float y) { touch(eng::TouchDispatch::Phase::Moved, x, y); }
    static void up(float x, float y) { touch(eng::TouchDispatch::Phase::Ended, x, y); }
    /// The monkey high in the air, out of reach of the level.
    void lift()
    {
        monkey()->monkeyNode()->setPosition(513, 600);
        stepFrames(1);
    }
};

TEST_F(RunnerMonkeyTest, TapJumpsOnlyFromRunningOrTurtleAndFlapsWhileRiding)
{
    struct Case
    {
        int state;
        int stateAfter;
        float vy; // the velocity after the tap; 0 = unchanged
    };
    const Case cases[] = {
        {M::kRunning, M::kJumping, 990}, {M::kOnTurtle, M::kJumping, 990}, {M::kJumping, M::kJumping, 0},
        {M::kFalling, M::kFalling, 0},   {M::kGliding, M::kGliding, 0},    {M::kDead, M::kDead, 0},
        {M::kHanging, M::kHanging, 0},   {M::kDiving, M::kDiving, 0},      {M::kRiding, M::kRiding, 700},
    };
    startRun();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.state);
        monkey()->state = c.state;
        monkeyBody()->setVelocity({0, 0});
        down(600, 300);
        up(600, 300);
        EXPECT_EQ(monkey()->state, c.stateAfter);
        EXPECT_FLOAT_EQ(monkeyBody()->velocity().y, c.vy);
    }
}

TEST_F(RunnerMonkeyTest, SwipeDownDivesOnlyWhenNearlyStraight)
{
    startRun();
    for (auto [dx, dives] : {std::pair{20.0f, true}, std::pair{40.0f, false}, std::pair{-20.0f, true}})
    {
        SCOPED_TRACE(dx);
        monkey()->state = M::kJumping;
        down(600, 300);
        move(600 + dx, 240);
        up(600 + dx, 240);
        EXPECT_EQ(monkey()->state, dives ? M::kDiving : M::kJumping);
        if (dives)
        {
            EXPECT_FLOAT_EQ(monkeyBody()->velocity().y, 200);
        }
    }
}

TEST_F(RunnerMonkeyTest, HoldGlidesAfterATenthOfASecond)
{
    startRun();
    lift();
    monkey()->state = M::kJumping;
    monkeyBody()->setVelocity({0, -300});
    down(600, 300);
    stepSeconds(0.05);
    EXPECT_FALSE(monkey()->isHolding());
    EXPECT_EQ(monkey()->state, M::kJumping);
    EXPECT_LT(monkeyBody()->velocity().y, -300);

    stepSeconds(0.07);
    EXPECT_TRUE(monkey()->isHolding());
    EXPECT_EQ(monkey()->state, M::kGliding);
    // The fall is capped each frame; one step of gravity is all it gains in between.
    stepFrames(1);
    EXPECT_GE(monkeyBody()->velocity().y, -90 - 2940.0f / 60.0f - 1);

    up(600, 300);
    stepSeconds(0.5);
    EXPECT_EQ(monkey()->state, M::kFalling);
}

TEST_F(RunnerMonkeyTest, HalfASecondOfRunningSavesOneCheckpoint)
{
    startRun();
    stepSeconds(0.3);
    ASSERT_EQ(monkey()->state, M::kRunning);
    EXPECT_EQ(LayerRunGame::reviviContent.offsets.size(), 1u);
    int frames = 0;
    while (LayerRunGame::reviviContent.offsets.size() == 1 && frames++ < 30)
        stepFrames(1);
    ASSERT_EQ(LayerRunGame::reviviContent.offsets.size(), 2u);
    const eng::Vec2 saved = LayerRunGame::reviviContent.positions.back();
    EXPECT_FLOAT_EQ(saved.x, monkey()->monkeyNode()->positionX());
    EXPECT_GE(saved.y, 90.0f);
    // The content x at the save plus half a second of scrolling, within one frame's scroll.
    const float expected = game()->world()->content()->positionX() + LayerRunWorld::kSpeed * 0.5f;
    EXPECT_NEAR(float(LayerRunGame::reviviContent.offsets.back()), expected, 9.5f);
    stepSeconds(1);
    EXPECT_EQ(LayerRunGame::reviviContent.offsets.size(), 2u) << "one checkpoint per stretch of running";

    // Below the floor the checkpoint is stored at y 90, with the content x plus the lead.
    monkey()->monkeyNode()->setPositionY(40);
    const float contentX = game()->world()->content()->positionX();
    EXPECT_EQ(game()->saveCheckpoint(-251), 3);
    EXPECT_FLOAT_EQ(LayerRunGame::reviviContent.positions.back().y, 90);
    EXPECT_EQ(LayerRunGame::reviviContent.offsets.back(), int(contentX - 251));
}

TEST_F(RunnerMonkeyTest, ShieldAbsorbsOneKillAndBlinksTwoSeconds)
{
    startRun();
    monkey()->takeShield();
    monkey()->takeShield();
    EXPECT_FLOAT_EQ(monkey()->shieldTime, 20);
    EXPECT_FALSE(monkey()->hitByEnemy());
    EXPECT_EQ(monkey()->state, M::kRunning);
    EXPECT_FLOAT_EQ(monkey()->shieldTime, 0);
    EXPECT_FALSE(monkey()->shieldHolder()->isVisible());
    stepSeconds(0.1);
    EXPECT_LT(monkey()->bodyPicture()->opacity(), 255);
    stepSeconds(2.0);
    EXPECT_EQ(monkey()->bodyPicture()->opacity(), 255);

    EXPECT_TRUE(monkey()->hitObstacle());
    EXPECT_EQ(monkey()->state, M::kDead);
    // A fish finds the monkey dead already.
    EXPECT_FALSE(monkey()->hitByFish());
}

TEST_F(RunnerMonkeyTest, MushroomBounceIsHigherWhenDiving)
{
    startRun();
    monkey()->state = M::kDiving;
    monkey()->bounceOnMushroom();
    EXPECT_FLOAT_EQ(monkeyBody()->velocity().y, 1682);
    EXPECT_EQ(monkey()->state, M::kJumping);
    monkey()->bounceOnMushroom();
    EXPECT_FLOAT_EQ(monkeyBody()->velocity().y, 1402);
}

TEST_F(RunnerMonkeyTest, FinishWalksToTheLineAndStops)
{
    startRun();
    NodeRunMonkey* m = monkey();
    LayerRunWorld::isToPos = true;
    LayerRunWorld::canMove = false;
    const float x0 = m->monkeyNode()->positionX();
    stepFrames(6);
    EXPECT_NEAR(m->monkeyNode()->positionX(), x0 + 6 * 502.32553f / 60, 0.5f);
    stepSeconds(3);
    EXPECT_EQ(m->state, M::kFinished);
    EXPECT_LE(m->monkeyNode()->positionX(), LayerRunWorld::screenW - 200);
    EXPECT_STREQ(eng::Stage::instance().runningScene()->typeName(), "ScenePause");
}

} // namespace
} // namespace runner_test
