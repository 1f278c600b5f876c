// A skeleton's tracks of any index, below and above 0 and made in any order: they are told and
// stepped in index order, a cleared track reads as none, and a cleared track 0 starts afresh.

#include "engine/scene/Scene.h"
#include "engine/scene/Skeleton.h"
#include "tests/engine/scene/RenderTestSupport.h"

#include <string>

using namespace eng;

namespace
{

class SkeletonTracksTest : public render_test::RenderTest
{
protected:
    void TearDown() override
    {
        Skeleton::clearAnimationLengths();
        RenderTest::TearDown();
    }
    Skeleton* addSkeleton()
    {
        Skeleton* skeleton = Skeleton::create("tracks/rig.skel", "tracks/rig.atlas");
        scene()->addChild(skeleton);
        return skeleton;
    }
};

TEST_F(SkeletonTracksTest, TracksAreToldInIndexOrderWhateverOrderTheyCameIn)
{
    Skeleton* rig = addSkeleton();
    rig->setAnimation(3, "wave", true);
    rig->setAnimation(0, "idle", true);
    rig->setAnimation(-2, "blink", false);
    rig->setAnimation(1, "walk", true);
    EXPECT_EQ(rig->describe(),
              "skeleton=\"tracks/rig.skel\" track-2=blink track0=idle loop track1=walk loop track3=wave loop");

    rig->clearTrack(1);
    rig->clearTrack(7); // no such track: nothing changes
    EXPECT_EQ(rig->describe(), "skeleton=\"tracks/rig.skel\" track-2=blink track0=idle loop track3=wave loop");
    EXPECT_EQ(rig->currentAnimation(1), "");
    EXPECT_EQ(rig->queuedCount(1), 0u);

    rig->clearTrack(0);
    EXPECT_EQ(rig->describe(), "skeleton=\"tracks/rig.skel\" track-2=blink track3=wave loop");
    EXPECT_EQ(rig->currentAnimation(0), "");
    EXPECT_FALSE(rig->isLooping(0));
    EXPECT_FLOAT_EQ(rig->trackTime(0), 0);

    rig->clearTracks();
    EXPECT_EQ(rig->describe(), "skeleton=\"tracks/rig.skel\"");
}

TEST_F(SkeletonTracksTest, EveryTrackStepsAndAClearedOneStartsAfresh)
{
    Skeleton::setAnimationLength("tracks/rig.skel", "blink", 0.5f);
    Skeleton* rig = addSkeleton();
    // Each track, cleared or never used, waits for its own delay from the moment it is given one.
    struct Case
    {
        int track;
        bool clearedFirst;
    };
    for (const Case c : {Case{0, false}, Case{0, true}, Case{-1, false}, Case{2, true}})
    {
        SCOPED_TRACE("track " + std::to_string(c.track) + (c.clearedFirst ? " cleared" : ""));
        if (c.clearedFirst)
        {
            rig->setAnimation(c.track, "idle", true);
            stepSeconds(2);
            rig->clearTrack(c.track);
            stepSeconds(1); // an empty track's time does not carry into its next entry
        }
        rig->addAnimation(c.track, "blink", false, 0.25f);
        EXPECT_EQ(rig->queuedCount(c.track), 1u);
        stepFrames(14);
        EXPECT_EQ(rig->currentAnimation(c.track), "");
        stepFrames(1);
        EXPECT_EQ(rig->currentAnimation(c.track), "blink");
        EXPECT_FALSE(rig->isComplete(c.track));
        stepFrames(30);
        EXPECT_TRUE(rig->isComplete(c.track));
        rig->clearTrack(c.track);
    }
}

} // namespace
