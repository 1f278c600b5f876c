// The audio playing model on the stage's frame clock, and its record.

#include "engine/audio/Audio.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Resources.h"
#include "tests/common/StageTest.h"

using namespace eng;
using testing_support::StageTest;

namespace
{

// Steps the shared audio object through the stage's frames and checks its ids, states and counts
// and its record of plays. A playing sound uses up its length as frames go by, so the checks fall
// on the frame before an end and on the end itself. Tests keep the id a play returned and ask
// about it later. The audio object is one instance for the whole process, and a stage reset is
// what clears its sounds, record and clock.
class AudioModel : public StageTest
{
protected:
    Audio& audio = Audio::instance();
};

} // namespace

TEST_F(AudioModel, OneShotEndsAfterItsLengthAndLoopsPlayUntilStopped)
{
    // 2.5 s is 150 frames at 60 per second: after 60 + 89 = 149 the sound still plays, and one
    // more frame ends it.
    audio.setLength("rainfall/long.ogg", 2.5);
    const int shortOne = audio.playEffect("rainfall/click.ogg");
    const int longOne = audio.playEffect("rainfall/long.ogg");
    const int loop = audio.playEffect("rainfall/rain.ogg", true);
    EXPECT_NE(shortOne, longOne);
    // 59 frames is one short of the click's end, so an end that came a frame early would show.
    stepFrames(59);
    EXPECT_TRUE(audio.isPlaying(shortOne));
    stepFrames(1); // the default length of 1 s
    EXPECT_FALSE(audio.isPlaying(shortOne));
    EXPECT_TRUE(audio.isPlaying(longOne));
    stepFrames(89);
    EXPECT_TRUE(audio.isPlaying(longOne));
    stepFrames(1);
    EXPECT_FALSE(audio.isPlaying(longOne));
    stepSeconds(100);
    EXPECT_TRUE(audio.isPlaying(loop));
    audio.stop(loop);
    EXPECT_FALSE(audio.isPlaying(loop));
    // Asking about the no-sound value or an id that was not handed out answers false, so callers
    // need no check of their own first.
    EXPECT_FALSE(audio.isPlaying(Audio::kNoSound));
    EXPECT_FALSE(audio.isPlaying(12345));
}

TEST_F(AudioModel, PausedSoundsHoldTheirRemainingTime)
{
    const int a = audio.playEffect("a.ogg");
    const int b = audio.playEffect("b.ogg");
    const int music = audio.playMusic("theme.mp3", true);
    // Half of the 60 frames are used before the pause. The 600 paused frames cost nothing, so 30
    // remain: 29 keep the sound playing and the next one ends it.
    stepFrames(30);
    audio.pause(a);
    stepFrames(600);
    EXPECT_EQ(audio.state(a), Audio::State::Paused);
    EXPECT_FALSE(audio.isPlaying(a));
    // b started with a and was not paused, which shows that the frames did run down a sound of the
    // same length.
    EXPECT_EQ(audio.state(b), Audio::State::Stopped);
    audio.resume(a);
    stepFrames(29);
    EXPECT_TRUE(audio.isPlaying(a));
    stepFrames(1);
    EXPECT_FALSE(audio.isPlaying(a));

    // Looped, so it cannot run out by itself while it is paused and resumed below.
    const int c = audio.playEffect("c.ogg", true);
    audio.pauseAll();
    EXPECT_EQ(audio.state(c), Audio::State::Paused);
    EXPECT_EQ(audio.state(music), Audio::State::Paused);
    audio.resumeAll();
    EXPECT_TRUE(audio.isPlaying(c));
    EXPECT_TRUE(audio.isPlaying(music));

    // Background and foreground leave a sound the game paused by id paused.
    audio.pause(c);
    audio.pauseAll();
    audio.resumeAll();
    EXPECT_EQ(audio.state(c), Audio::State::Paused);
    EXPECT_TRUE(audio.isPlaying(music));
    audio.resume(c);
    EXPECT_TRUE(audio.isPlaying(c));

    audio.stopAll();
    EXPECT_EQ(audio.activeCount(), 0u);
    EXPECT_EQ(audio.state(music), Audio::State::Stopped);
}

TEST_F(AudioModel, MutedKindsGiveNoIdAndAreNotRecorded)
{
    audio.setEffectsMuted(true);
    EXPECT_EQ(audio.playEffect("tap.ogg"), Audio::kNoSound);
    const int music = audio.playMusic("theme.mp3", true);
    EXPECT_NE(music, Audio::kNoSound);
    audio.setEffectsMuted(false);
    audio.setMusicMuted(true);
    EXPECT_EQ(audio.playMusic("theme.mp3", true), Audio::kNoSound);
    EXPECT_TRUE(audio.isPlaying(music)); // muting stops nothing that already plays
    EXPECT_NE(audio.playEffect("tap.ogg"), Audio::kNoSound);
    // Two calls named this file, and the muted one left no trace in the count; the same holds for
    // the theme.
    EXPECT_EQ(audio.playCount("tap.ogg"), 1u);
    EXPECT_EQ(audio.playCount("theme.mp3"), 1u);
}

TEST_F(AudioModel, RecordHoldsEveryPlayWithItsFrameTime)
{
    stepFrames(30);
    const int a = audio.playEffect("rainfall/x.ogg", false, 0.5f);
    stepFrames(30);
    const int m = audio.playMusic("rainfall/theme.mp3", true);
    ASSERT_EQ(audio.played().size(), 2u);
    // The entries are read through references into the record, so these checks must come before
    // the reset empties it.
    const Audio::Play& first = audio.played()[0];
    EXPECT_EQ(first.id, a);
    EXPECT_EQ(first.file, "rainfall/x.ogg");
    EXPECT_FALSE(first.loop);
    EXPECT_FLOAT_EQ(first.volume, 0.5f);
    EXPECT_FALSE(first.music);
    // 30 frames of 1/60 s; the tolerance allows for rounding in the summed frame times.
    EXPECT_NEAR(first.time, 0.5, 1e-5);
    const Audio::Play& second = audio.played()[1];
    EXPECT_EQ(second.id, m);
    EXPECT_TRUE(second.music && second.loop);
    EXPECT_NEAR(second.time, 1.0, 1e-5);

    // A fresh stage starts a fresh record and clock.
    Stage::instance().reset();
    EXPECT_TRUE(audio.played().empty());
    // m is a loop and would play on for ever, so the reset must have ended it.
    EXPECT_FALSE(audio.isPlaying(m));
    EXPECT_EQ(audio.time(), 0.0);
}

TEST_F(AudioModel, MusicIsOneChannelAndAnIsPlayingCheckAvoidsASecondCopy)
{
    int musicId = Audio::kNoSound;
    auto tryPlayMusic = [&]
    {
        // The id alone is not enough: it stays set after its sound has ended, so the state is
        // asked as well.
        if (musicId != Audio::kNoSound && audio.isPlaying(musicId))
            return;
        musicId = audio.playMusic("rainfall/theme.mp3", true);
    };
    tryPlayMusic();
    stepSeconds(5);
    tryPlayMusic();
    EXPECT_EQ(audio.playCount("rainfall/theme.mp3"), 1u);

    // No stop is called for the theme; starting other music takes over the channel and the old id
    // goes silent.
    const int other = audio.playMusic("rainfall/other.mp3", true);
    EXPECT_FALSE(audio.isPlaying(musicId));
    EXPECT_TRUE(audio.isPlaying(other));
}

TEST_F(AudioModel, MissingFileIsLoggedOnceAndStillPlays)
{
    // Existence is checked only once resources have a root.
    Resources& resources = Resources::shared();
    // A copy, so the shared roots can be put back at the end; otherwise later tests would look for
    // files in the temporary folder.
    const std::vector<std::string> roots = resources.roots();
    resources.setRoots({testing::TempDir()});
    const int first = audio.playEffect("rainfall/not_here_at_all.ogg");
    const int second = audio.playEffect("rainfall/not_here_at_all.ogg");
    EXPECT_TRUE(audio.isPlaying(first));
    EXPECT_TRUE(audio.isPlaying(second));
    EXPECT_EQ(audio.playCount("rainfall/not_here_at_all.ogg"), 2u);
    int lines = 0;
    for (const std::string& line : logLines())
        lines += line.find("not_here_at_all.ogg") != std::string::npos;
    EXPECT_EQ(lines, 1);
    resources.setRoots(roots);
}
