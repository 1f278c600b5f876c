/*
 * Keeps sounds as bookkeeping: an accepted play becomes a voice that counts down on the frame
 * clock, an entry in the play record and a count for its file. playEffect and playMusic test their
 * own mute flag, then share start(), which hands out the id that pause, stop and state look up.
 * One-shot voices run out only through advance(), so it has to be called with the frame's delta.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

#include <algorithm>

namespace eng
{
namespace
{
// Tolerance of summed frame deltas, as for actions and schedules.
constexpr double kEpsilon = 1e-6;
} // namespace

Audio& Audio::instance()
{
    // Never destroyed: nodes that outlive main() may still stop their sounds.
    static Audio* audio = new Audio();
    return *audio;
}

int Audio::playEffect(std::string_view file, bool loop, float volume)
{
    if (effectsMuted_)
        return kNoSound;
    return start(file, loop, volume, false);
}

int Audio::playMusic(std::string_view file, bool loop)
{
    // Returns before the erase below, so a muted call leaves music that is already playing alone.
    if (musicMuted_)
        return kNoSound;
    // One music channel: new music replaces the old.
    std::erase_if(voices_, [](const Voice& v) { return v.music; });
    return start(file, loop, 1.0f, true);
}

int Audio::start(std::string_view file, bool loop, float volume, bool music)
{
    // Sound files are optional here: a missing one is reported once and still "plays".
    const Resources& resources = Resources::shared();
    if (!resources.roots().empty() && !resources.exists(file))
        logMissingArt(ArtKind::Sound, std::string("audio:") + std::string(file),
                      "sound file '" + std::string(file) + "' not found; playing silently");

    const int id = nextId_++;
    if (nextId_ <= 0) // wrapped after two billion plays; ids stay positive
        nextId_ = 1;
    const auto length = lengths_.find(std::string(file));
    // The length is fixed here; a later setLength() does not change a voice already running.
    voices_.push_back(Voice{id, loop, music, false, false, length != lengths_.end() ? length->second : kDefaultLength});
    // Drops 64 of the 256 entries at once, so the vector is not shifted again at every play.
    if (played_.size() >= kRecordLimit)
        played_.erase(played_.begin(), played_.begin() + kRecordLimit / 4);
    played_.push_back(Play{id, std::string(file), loop, volume, music, time_});
    ++playCounts_[played_.back().file];
    return id;
}

Audio::Voice* Audio::find(int id)
{
    for (Voice& v : voices_)
        if (v.id == id)
            return &v;
    return nullptr;
}

const Audio::Voice* Audio::find(int id) const
{
    return const_cast<Audio*>(this)->find(id);
}

bool Audio::isPlaying(int id) const
{
    return state(id) == State::Playing;
}

Audio::State Audio::state(int id) const
{
    const Voice* v = find(id);
    // Ids that ran out, were stopped or were never given out, kNoSound included, have no voice.
    if (!v)
        return State::Stopped;
    return v->paused() ? State::Paused : State::Playing;
}

void Audio::stop(int id)
{
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void Audio::stopAll()
{
    voices_.clear();
}

void Audio::pause(int id)
{
    if (Voice* v = find(id))
        v->pausedById = true;
}

void Audio::resume(int id)
{
    if (Voice* v = find(id))
        v->pausedById = v->pausedByAll = false;
}

void Audio::pauseAll()
{
    // Marks only the voices present now; a sound started afterwards plays.
    for (Voice& v : voices_)
        v.pausedByAll = true;
}

void Audio::resumeAll()
{
    for (Voice& v : voices_)
        v.pausedByAll = false;
}

void Audio::setLength(std::string_view file, double seconds)
{
    lengths_[std::string(file)] = std::max(0.0, seconds);
}

void Audio::advance(double dt)
{
    time_ += dt;
    for (Voice& v : voices_)
        if (!v.loop && !v.paused())
            v.remaining -= dt;
    // Ten steps of 0.1 from 1.0 leave a tiny positive rest, not 0; without kEpsilon the sound
    // would last one frame longer.
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.remaining <= kEpsilon; });
}

size_t Audio::playCount(std::string_view file) const
{
    const auto found = playCounts_.find(std::string(file));
    return found != playCounts_.end() ? found->second : 0;
}

void Audio::reset()
{
    voices_.clear();
    played_.clear();
    playCounts_.clear();
    lengths_.clear();
    time_ = 0;
    // Ids start over, so one kept from before the reset may name a new sound.
    nextId_ = 1;
    effectsMuted_ = false;
    musicMuted_ = false;
}

} // namespace eng
