// Easing curves at their key points, alone and driving actions on the frame clock.

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/common/StageTest.h"

#include <cmath>

using namespace eng;
using testing_support::StageTest;

TEST(Easing, CurvesPassTheirKeyPoints)
{
    struct Case
    {
        Easing kind;
        float rate;
        float t;
        float expected;
    };
    // kind, rate (rate kinds only), t, eased value
    const Case cases[] = {
        {Easing::Linear, 2, 0.3f, 0.3f},
        {Easing::SineIn, 2, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Easing::SineOut, 2, 0.5f, std::sqrt(0.5f)},
        {Easing::SineInOut, 2, 0.5f, 0.5f},
        {Easing::SineInOut, 2, 0.25f, 0.5f - std::sqrt(0.5f) / 2},
        {Easing::CubicIn, 2, 0.5f, 0.125f},
        {Easing::CubicOut, 2, 0.5f, 0.875f},
        {Easing::CubicInOut, 2, 0.25f, 0.0625f},
        {Easing::CubicInOut, 2, 0.5f, 0.5f},
        {Easing::CubicInOut, 2, 0.75f, 0.9375f},
        {Easing::QuartIn, 2, 0.5f, 0.0625f},
        // The back curves dip below 0 (in) and overshoot 1 (out).
        {Easing::BackIn, 2, 0.5f, -0.0876975f},
        {Easing::BackOut, 2, 0.5f, 1.0876975f},
        {Easing::RateIn, 2, 0.5f, 0.25f},
        {Easing::RateIn, 3, 0.5f, 0.125f},
        {Easing::RateOut, 2, 0.25f, 0.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " t " << c.t << " rate " << c.rate);
        EXPECT_NEAR(easeValue(c.kind, c.t, c.rate), c.expected, 1e-5f);
        // Every curve starts and ends exactly, so eased actions land on their end values.
        EXPECT_EQ(easeValue(c.kind, 0.0f, c.rate), 0.0f);
        EXPECT_EQ(easeValue(c.kind, 1.0f, c.rate), 1.0f);
    }
    EXPECT_LT(easeValue(Easing::BackIn, 0.2f), 0.0f);
    EXPECT_GT(easeValue(Easing::BackOut, 0.8f), 1.0f);
}

using EasedActions = StageTest;

TEST_F(EasedActions, EasedMovesFollowTheCurveAndNest)
{
    Node* once = Node::create();
    Node* twice = Node::create();
    Node* back = Node::create();
    scene()->addChild(once);
    scene()->addChild(twice);
    scene()->addChild(back);
    once->runAction(ease(moveTo(1.0f, {100, 0}), Easing::SineOut));
    twice->runAction(ease(ease(moveTo(1.0f, {100, 0}), Easing::SineOut), Easing::SineOut));
    back->runAction(ease(scaleTo(1.0f, 2.0f), Easing::BackOut));
    stepFrames(30);
    EXPECT_NEAR(once->positionX(), 100 * std::sqrt(0.5f), 1e-3);
    EXPECT_NEAR(twice->positionX(), 100 * std::sin(kPi / 2 * std::sqrt(0.5f)), 1e-3);
    stepFrames(18);
    EXPECT_GT(back->scale(), 2.0f); // overshoots before it settles
    stepFrames(12);
    EXPECT_EQ(once->position(), (Vec2{100, 0}));
    EXPECT_EQ(twice->position(), (Vec2{100, 0}));
    EXPECT_EQ(back->scale(), 2.0f);

    // Back-in first pulls away from the target before it flies there.
    Node* card = Node::create();
    scene()->addChild(card);
    card->setPosition(100, 0);
    card->runAction(ease(moveTo(0.5f, {200, 0}), Easing::BackIn));
    stepFrames(6);
    EXPECT_LT(card->positionX(), 100);
    stepFrames(24);
    EXPECT_EQ(card->position(), (Vec2{200, 0}));
}

TEST_F(EasedActions, EasedChainRunsItsStepsOnTheEasedClock)
{
    Node* node = Node::create();
    scene()->addChild(node);
    int arrived = 0;
    // Cubic in: half of the time covers an eighth of the chain.
    node->runAction(
        ease(seq(moveBy(0.5f, {100, 0}), callFunc([&] { ++arrived; }), moveBy(0.5f, {100, 0})), Easing::CubicIn));
    stepFrames(30);
    EXPECT_NEAR(node->positionX(), 25, 1e-2);
    EXPECT_EQ(arrived, 0);
    stepFrames(18); // t = 0.8: eased 0.512, just past the first move
    EXPECT_EQ(arrived, 1);
    stepFrames(12);
    EXPECT_EQ(node->position(), (Vec2{200, 0}));
    EXPECT_EQ(node->runningActionCount(), 0u);
}
