/*
 * Drives the sound, delay, effect, timeline, particle and frame-animation helpers, then reads the
 * outcome back from the scene tree, the audio play list, the frame atlas and the log. Time moves
 * only where a test steps frames or seconds, so delays are checked one frame before and at or just
 * after the moment they end. The expected counts need each test to begin with an empty scene and
 * an empty play list. Null parents, nodes and timelines are passed as well, because the helpers
 * must take them without effect.
 */
#include "src/core/GameEffects.h"

#include "engine/audio/Audio.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Timeline.h"
#include "tests/common/GameTest.h"

#include <string>

using testing_support::GameTest;

using GameEffects = GameTest;

TEST_F(GameEffects, PlaySoundPlaysTheEffectFileOnlyWithSoundOn)
{
    eng::Audio& audio = eng::Audio::instance();
    const int id = playSound("twostoryOnto_htt_zoo", false);
    EXPECT_GE(id, 0);
    ASSERT_EQ(audio.played().size(), 1u);
    EXPECT_EQ(audio.played().back().file, "rainfall/twostoryOnto_htt_zoo.ogg");
    EXPECT_FLOAT_EQ(audio.played().back().volume, 1.0f);
    EXPECT_FALSE(audio.played().back().loop);

    // This second play brings the list to two entries, the number that must stand unchanged once
    // sound is off.
    EXPECT_GE(playSound("loop_me", true), 0);
    EXPECT_TRUE(audio.played().back().loop);

    // A stored 1 turns sound off; the call then returns -1 and adds nothing to the play list.
    eng::KeyValueStore::shared().setInt("sound", 1);
    EXPECT_EQ(playSound("twostoryOnto_htt_zoo", false), -1);
    EXPECT_EQ(audio.played().size(), 2u);
}

TEST_F(GameEffects, AnOverlongSoundPathIsRefusedNotCut)
{
    // "rainfall/" + name + ".ogg" is 13 characters around the name.
    EXPECT_FALSE(soundPath(std::string(114, 'a')).empty());
    // 114 + 13 = 127 characters still fits, while 115 + 13 = 128 gives an empty path instead of a
    // shortened one that would name another file.
    EXPECT_TRUE(soundPath(std::string(115, 'a')).empty());
    EXPECT_EQ(playSound(std::string(200, 'a'), false), -1);
    EXPECT_TRUE(eng::Audio::instance().played().empty());
    EXPECT_TRUE(logContains("longer than 127 characters"));
}

TEST_F(GameEffects, RunAfterDelayCallsOnceAfterTheDelayAndCleansUp)
{
    eng::Node* parent = eng::Node::create();
    scene()->addChild(parent);
    int calls = 0;
    runAfterDelay(
        parent, [&] { ++calls; }, 0.5f);
    // The wait is held by a helper child of the parent, which must be gone again after the call.
    EXPECT_EQ(parent->childCount(), 1u);
    // At 60 frames a second 0.5 s is 30 frames: 29 are too few, and two more pass the end with a
    // frame to spare for rounding.
    stepFrames(29);
    EXPECT_EQ(calls, 0);
    stepFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(parent->childCount(), 0u);
    stepSeconds(1);
    EXPECT_EQ(calls, 1);

    // A parent that leaves first takes the call with it; no parent drops it.
    runAfterDelay(
        parent, [&] { ++calls; }, 0.1f);
    parent->removeFromParent();
    runAfterDelay(
        nullptr, [&] { ++calls; }, 0.0f);
    stepSeconds(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameEffects, CsbEffectLeavesAfterItsFramesAndTheExtraTime)
{
    eng::Node* effect = playCsbEffect(scene(), "fx/sparkle.csb", {100, 200}, 30, 0.5f);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->position(), (eng::Vec2{100, 200}));
    EXPECT_EQ(effect->parent(), scene());
    // 30 animation frames plus 0.5 s, another 30 frames, make 60: the node is still attached after
    // 59 and gone after one more.
    stepFrames(59);
    EXPECT_EQ(effect->parent(), scene());
    stepFrames(1);
    EXPECT_EQ(scene()->childCount(), 0u);
    EXPECT_EQ(playCsbEffect(nullptr, "fx/sparkle.csb", {}, 30, 0.5f), nullptr);
}

TEST_F(GameEffects, TimelinePlayedLaterStartsItsLoopAfterTheFramesBetween)
{
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load("fx/glow.csb");
    scene()->addChild(root);
    eng::Ptr<eng::ui::Timeline> timeline = playNodeTimeline(root, "fx/glow.csb", 0, 10, false);
    ASSERT_NE(timeline.get(), nullptr);
    stepFrames(12);
    EXPECT_EQ(timeline->currentFrame(), 10);

    // The new range must not take hold at once: looping is still off after 29 frames and on after
    // the 30th.
    playTimelineDelayed(root, timeline.get(), 40, 60, 10);
    stepFrames(29);
    EXPECT_FALSE(timeline->isLooping());
    stepFrames(1);
    EXPECT_TRUE(timeline->isLooping());
    EXPECT_EQ(timeline->startFrame(), 40);
    EXPECT_EQ(timeline->endFrame(), 60);

    // With either the root or the timeline null nothing is scheduled, so the range that starts at
    // 40 survives the next two frames.
    playTimelineDelayed(nullptr, timeline.get(), 0, 5, 0);
    playTimelineDelayed(root, nullptr, 0, 5, 0);
    stepFrames(2);
    EXPECT_EQ(timeline->startFrame(), 40);
}

TEST_F(GameEffects, ParticlesArePlacedAndLeaveWhenFinished)
{
    eng::Particles* particles = addParticle(scene(), "fx/stars.plist", {0.5f, 0}, {10, 20}, 2.0f);
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->anchor(), (eng::Vec2{0.5f, 0}));
    EXPECT_EQ(particles->position(), (eng::Vec2{10, 20}));
    EXPECT_FLOAT_EQ(particles->scale(), 2.0f);
    EXPECT_TRUE(particles->autoRemoveOnFinish());
    EXPECT_EQ(particles->parent(), scene());
    // The extra 0.1 s carries the clock past the exact end, where the emitter removes itself from
    // the scene.
    stepSeconds(eng::Particles::kDefaultDuration + 0.1);
    EXPECT_EQ(scene()->childCount(), 0u);
}

TEST_F(GameEffects, AnimationFramesCountFromTheFirstAndWrap)
{
    // The last argument is a zero-based offset while file names count from 1: offset 2 of 3 frames
    // gives 3, then wraps to 1 and 2.
    const eng::FrameSequence sequence = makeAnimation("coin_", 3, 0.1f, "coin_spin", 2);
    EXPECT_EQ(sequence.frames, (std::vector<std::string>{"coin_3.png", "coin_1.png", "coin_2.png"}));
    EXPECT_FLOAT_EQ(sequence.delay, 0.1f);
    EXPECT_EQ(sequence.loops, 1);
    const eng::FrameSequence* stored = eng::FrameAtlas::instance().sequence("coin_spin");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->frames, sequence.frames);
    // A count of zero must give an empty sequence rather than fail on the wrap.
    EXPECT_TRUE(makeAnimation("x_", 0, 0.1f, "empty_spin", 0).frames.empty());
}

TEST_F(GameEffects, StopNodeActionsStopsEverything)
{
    eng::Node* node = eng::Node::create();
    scene()->addChild(node);
    int calls = 0;
    runAfterDelay(
        node, [&] { ++calls; }, 0.2f);
    playNodeTimeline(node, "fx/glow.csb", 0, 10, true);
    EXPECT_GT(node->runningActionCount(), 0u);
    // Only the node's own actions are stopped; its children are left running.
    stopNodeActions(node);
    EXPECT_EQ(node->runningActionCount(), 0u);
    stopNodeActions(nullptr);
    stepSeconds(0.5);
    // The delayed call ran on a helper child, which has its own actions.
    EXPECT_EQ(calls, 1);
}
