// The frame animation action: exact frame timing on the frame clock, loops and restore.

#include "engine/scene/FrameAnimation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "tests/engine/scene/RenderTestSupport.h"

using namespace eng;
using render_test::RenderTest;

namespace
{

// Plays a short sequence on a sprite and checks, after an exact count of stepped frames, which
// picture shows, its size and how many actions still run. Before a test body runs, the fixture
// registers the sheet and puts an idle sprite in the running scene, so an action started on it
// advances as the test steps frames. The tests then cover plain timing, loops with restore, bad
// input and a target that dies midway.
class FrameAnimationTest : public RenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // The last two numbers of a frame line are the size the sprite takes on, different for the
        // four pictures, so contentSize() also tells which one shows. The sequence line gives its
        // name, the delay in seconds and the frames in playing order.
        FrameAtlas::instance().addSheetText("walk.plist", "frame idle.png 0 0 10 10\n"
                                                          "frame walk1.png 0 0 20 20\n"
                                                          "frame walk2.png 0 0 30 30\n"
                                                          "frame walk3.png 0 0 40 40\n"
                                                          "sequence walk 0.1 walk1.png walk2.png walk3.png\n");
        sprite = Sprite::createWithFrameName("idle.png");
        // The scene's hold keeps the sprite alive; the fixture has only a plain pointer.
        scene()->addChild(sprite, 0, "walker");
    }

    Sprite* sprite = nullptr;
};

} // namespace

TEST_F(FrameAnimationTest, EachFrameShowsForExactlyItsDelay)
{
    sprite->runAction(FrameAnimation::create("walk"));
    EXPECT_EQ(sprite->frameName(), "walk1.png"); // the first frame at once
    EXPECT_EQ(sprite->contentSize(), Size(20, 20));

    // frame count at which each frame shows: 0.1 s is 6 frames of 1/60 s.
    struct Step
    {
        int frame;
        const char* shown;
    };
    int done = 0;
    for (const Step s : {Step{5, "walk1.png"}, Step{6, "walk2.png"}, Step{11, "walk2.png"}, Step{12, "walk3.png"},
                         Step{17, "walk3.png"}})
    {
        // The table counts from the start of the action but stepFrames() counts from now, so only
        // the difference is stepped: 5, 1, 5, 1, 5. The pairs 5/6 and 11/12 pin the change to a
        // single frame.
        stepFrames(s.frame - done);
        done = s.frame;
        EXPECT_EQ(sprite->frameName(), s.shown) << "at frame " << s.frame;
    }
    EXPECT_EQ(sprite->runningActionCount(), 1u);
    stepFrames(1); // 18 frames: 0.3 s, the end
    EXPECT_EQ(sprite->runningActionCount(), 0u);
    EXPECT_EQ(sprite->frameName(), "walk3.png");
}

TEST_F(FrameAnimationTest, LoopsThenRestoresTheOriginalFrame)
{
    // A copy, so the edits below leave the registered "walk" as it was.
    FrameSequence seq = *FrameAtlas::instance().sequence("walk");
    seq.delay = 0.05f; // 3 frames each, 9 a loop
    seq.loops = 2;
    seq.restoreOriginal = true;
    FrameAtlas::instance().addSequence("walk_twice", seq);
    auto* action = FrameAnimation::create("walk_twice");
    // 3 pictures x 0.05 s x 2 loops; the tolerance allows for 0.05f being inexact.
    EXPECT_NEAR(action->duration(), 0.3, 1e-6);
    sprite->runAction(action);

    // The third picture covers frames 6 to 8 of a loop, so 8 is its last frame and the next step
    // wraps round.
    stepFrames(8);
    EXPECT_EQ(sprite->frameName(), "walk3.png");
    stepFrames(1);
    EXPECT_EQ(sprite->frameName(), "walk1.png"); // the second loop
    stepFrames(8);
    EXPECT_EQ(sprite->frameName(), "walk3.png");
    stepFrames(1);
    EXPECT_EQ(sprite->frameName(), "idle.png");
    EXPECT_EQ(sprite->contentSize(), Size(10, 10));
    EXPECT_EQ(sprite->runningActionCount(), 0u);

    // Endless: still cycling after a minute.
    seq.loops = FrameSequence::kForever;
    seq.restoreOriginal = false;
    sprite->runAction(FrameAnimation::create(seq));
    stepSeconds(60); // 3600 frames: 400 loops, back at the first frame
    EXPECT_EQ(sprite->frameName(), "walk1.png");
    EXPECT_EQ(sprite->runningActionCount(), 1u);
}

TEST_F(FrameAnimationTest, MissingSequenceOrTargetEndsAtOnce)
{
    sprite->runAction(FrameAnimation::create("no_walk_once"));
    sprite->runAction(FrameAnimation::create("no_walk_once"));
    // Both actions ask for the same missing name, yet it is logged once.
    EXPECT_EQ(logCount("no_walk_once"), 1);
    stepFrames(1);
    EXPECT_EQ(sprite->runningActionCount(), 0u);
    EXPECT_EQ(sprite->frameName(), "idle.png");

    Node* plain = Node::create();
    scene()->addChild(plain, 0, "plain");
    plain->runAction(FrameAnimation::create("walk"));
    stepFrames(1);
    EXPECT_EQ(plain->runningActionCount(), 0u);
    EXPECT_TRUE(logContains("is no sprite"));

    // A frame missing from the atlas shows as a stand-in and the animation goes on.
    FrameSequence seq;
    seq.frames = {"walk1.png", "walk_gone.png"};
    seq.delay = 0.1f;
    sprite->runAction(FrameAnimation::create(seq));
    // 6 frames are the 0.1 s of walk1.png, so the missing second picture is now due.
    stepFrames(6);
    EXPECT_TRUE(sprite->isFrameMissing());
    EXPECT_EQ(sprite->contentSize(), FrameAtlas::kDefaultSize);
}

TEST_F(FrameAnimationTest, ASpriteDestroyedMidwayTakesItsAnimationAlong)
{
    FrameSequence seq = *FrameAtlas::instance().sequence("walk");
    seq.restoreOriginal = true;
    // This hold lets the action be queried after its sprite is gone.
    Ptr<FrameAnimation> action = FrameAnimation::create(seq);
    sprite->runAction(action);
    stepFrames(7);
    sprite->removeFromParent(); // the last reference: the sprite dies at the frame's end
    sprite = nullptr;
    // Well past the 18 frames the sequence lasts, so neither a later picture nor the restore at
    // the end may need the dead sprite.
    stepFrames(30);
    EXPECT_TRUE(action->isDone());
    EXPECT_EQ(Stage::instance().actions().total(), 0u);
}
