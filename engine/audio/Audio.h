#pragma once
// Sound effects and music by file name. There is no sound device here: Audio keeps a playing
// model (ids, looping, lengths, pause) on the frame clock, a record of the latest plays and a
// count of plays per file that tests can read. The stage advances it once per frame.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng
{

class Audio
{
public:
    static constexpr int kNoSound = -1;
    /// The length of a one-shot sound whose length was not set.
    static constexpr double kDefaultLength = 1.0;
    /// The record keeps this many of the latest plays.
    static constexpr size_t kRecordLimit = 256;

    enum class State
    {
        Stopped,
        Playing,
        Paused,
    };

    struct Play
    {
        int id;
        std::string file;
        bool loop;
        float volume;
        bool music;
        /// Frame-clock seconds since the last reset.
        double time;
    };

    static Audio& instance();

    /// Starts an effect; kNoSound while effects are muted.
    int playEffect(std::string_view file, bool loop = false, float volume = 1.0f);
    /// Starts the music, stopping any music already playing; kNoSound while music is muted.
    int playMusic(std::string_view file, bool loop = true);
    /// True while the sound runs: a looping one until stopped, a one-shot until its length is
    /// over. A paused sound is not playing.
    bool isPlaying(int id) const;
    State state(int id) const;
    void stop(int id);
    void stopAll();
    void pause(int id);
    /// Resumes the sound, whether it was paused by id or by pauseAll.
    void resume(int id);
    /// Pauses every sound (the app going to the background).
    void pauseAll();
    /// Undoes pauseAll only: a sound the game paused by id stays paused until resumed by id.
    void resumeAll();

    /// Muting only affects plays started afterwards.
    void setEffectsMuted(bool muted) { effectsMuted_ = muted; }
    bool effectsMuted() const { return effectsMuted_; }
    void setMusicMuted(bool muted) { musicMuted_ = muted; }
    bool musicMuted() const { return musicMuted_; }

    /// The length in seconds of a one-shot play of this file (tests; default kDefaultLength).
    void setLength(std::string_view file, double seconds);

    /// Moves the frame clock: one-shot sounds whose length is over stop.
    void advance(double dt);
    double time() const { return time_; }

    /// The latest plays (at most kRecordLimit), oldest first.
    const std::vector<Play>& played() const { return played_; }
    /// The number of plays of this file since the last reset, kept past the record's bound.
    size_t playCount(std::string_view file) const;
    size_t activeCount() const { return voices_.size(); }

    /// Stops everything and forgets the record, mutes, lengths and the clock.
    void reset();

private:
    Audio() = default;
    int start(std::string_view file, bool loop, float volume, bool music);
    struct Voice
    {
        int id;
        bool loop;
        bool music;
        bool pausedById;
        bool pausedByAll;
        double remaining; // seconds left of a one-shot
        bool paused() const { return pausedById || pausedByAll; }
    };
    Voice* find(int id);
    const Voice* find(int id) const;

    std::vector<Voice> voices_;
    std::vector<Play> played_;
    std::unordered_map<std::string, size_t> playCounts_; // one entry per file name met
    std::unordered_map<std::string, double> lengths_;
    double time_ = 0;
    int nextId_ = 1;
    bool effectsMuted_ = false;
    bool musicMuted_ = false;
};

} // namespace eng
