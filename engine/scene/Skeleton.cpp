#include "engine/scene/Skeleton.h"

#include "engine/base/Log.h"
#include "engine/base/TextHash.h"
#include "engine/scene/DataFile.h"
#include "engine/scene/PictureSurface.h"
#include "engine/storage/Resources.h"

#include <cJSON.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>

namespace eng
{

namespace
{

constexpr double kEpsilon = 1e-6; // summed frame deltas: 60 frames of 1/60 s make one second

std::map<std::pair<std::string, std::string>, float, std::less<>>& lengths()
{
    static auto* table = new std::map<std::pair<std::string, std::string>, float, std::less<>>();
    return *table;
}

constexpr double kMaxLength = 1e6; // seconds: no animation is longer than days

using Lengths = std::map<std::string, float, std::less<>>;

/// The animation lengths of skeleton files' timing files, read once per skeleton file; found by a
/// hash of the file name, as the names share long folder beginnings a tree would compare again at
/// every level.
using FileLengths = std::unordered_map<std::string, Lengths, TextHash, std::equal_to<>>;

FileLengths& fileLengths()
{
    static auto* table = new FileLengths();
    return *table;
}

const Lengths& timingOf(std::string_view skeletonFile)
{
    auto& files = fileLengths();
    if (auto it = files.find(skeletonFile); it != files.end())
        return it->second;
    Lengths read;
    const std::string path = dataFilePath("skeletons", skeletonFile);
    const bool found =
        readJsonResource(path,
                         [&](const cJSON& root)
                         {
                             const cJSON* animations = cJSON_GetObjectItemCaseSensitive(&root, "animations");
                             if (!cJSON_IsObject(animations))
                             {
                                 ENG_LOGW("%s: no \"animations\" object; the default lengths are used", path.c_str());
                                 return;
                             }
                             for (const cJSON* a = animations->child; a; a = a->next)
                             {
                                 if (!cJSON_IsNumber(a) || !std::isfinite(a->valuedouble) || a->valuedouble < 0)
                                 {
                                     ENG_LOGW("%s: animation '%s' has no length in seconds; the default is used",
                                              path.c_str(), a->string ? a->string : "");
                                     continue;
                                 }
                                 read[a->string] = float(std::min(a->valuedouble, kMaxLength));
                             }
                         });
    if (!found)
        logOnce("skeleton timing " + path, LogLevel::Debug,
                "Skeleton: no timing file " + path + "; its animations last " +
                    formatString("%g", double(Skeleton::kDefaultLength)) + " s");
    return files.emplace(std::string(skeletonFile), std::move(read)).first->second;
}

// Bumped whenever the timing files read are forgotten: a file's kept lengths are of an older
// read then.
uint32_t g_timingRound = 1;

} // namespace

struct Skeleton::File
{
    std::string name;
    /// Of the name, by which the kept records are found.
    size_t hash = 0;
    /// Its missing file was logged, which happens once for the life of the process.
    bool loggedMissing = false;
    /// The lengths of its timing file, as read in round timingRound.
    const Lengths* timing = nullptr;
    uint32_t timingRound = 0;
};

namespace
{

using SkeletonFile = Skeleton::File;

/// The kept record of a skeleton or atlas file name: a screen makes dozens of skeletons of one.
SkeletonFile& fileNamed(std::string_view name)
{
    // Never destroyed: skeletons torn down at exit still name their files. The records are kept
    // in an open-addressed table at most half full, each with its name's hash, so a lookup
    // hashes the name once and mostly compares one record.
    struct Table
    {
        std::vector<SkeletonFile*> slots = std::vector<SkeletonFile*>(256);
        size_t count = 0;
        size_t freeSlotOf(size_t hash) const
        {
            const size_t mask = slots.size() - 1;
            size_t at = hash & mask;
            while (slots[at] != nullptr)
                at = (at + 1) & mask;
            return at;
        }
    };
    static auto* table = new Table();
    const size_t hash = wordHash(name);
    const size_t mask = table->slots.size() - 1;
    for (size_t at = hash & mask; SkeletonFile* file = table->slots[at]; at = (at + 1) & mask)
        if (file->hash == hash && file->name == name)
            return *file;
    if (2 * (table->count + 1) > table->slots.size())
    {
        std::vector<SkeletonFile*> old(table->slots.size() * 2);
        old.swap(table->slots);
        for (SkeletonFile* kept : old)
            if (kept != nullptr)
                table->slots[table->freeSlotOf(kept->hash)] = kept;
    }
    auto* file = new SkeletonFile{std::string(name), hash};
    table->slots[table->freeSlotOf(hash)] = file;
    ++table->count;
    return *file;
}

void checkFile(SkeletonFile& file, const char* what)
{
    // The check only logs, and a missing file's line is logged once for the life of the process:
    // a file known logged needs no look again. The key is made in one kept buffer, as a screen
    // checks a few hundred names in a row.
    if (file.loggedMissing)
        return;
    static std::string key;
    key.assign("Skeleton ").append(file.name);
    if (!loggedOnce(key))
    {
        if (Resources::shared().exists(file.name))
            return;
        logMissingArt(ArtKind::Skeleton, key,
                      formatString("Skeleton: %s file '%s' is missing; the skeleton runs unseen", what,
                                   file.name.c_str()));
    }
    file.loggedMissing = true;
}

const Lengths& timingOf(SkeletonFile& file)
{
    if (file.timingRound != g_timingRound)
    {
        file.timing = &timingOf(file.name);
        file.timingRound = g_timingRound;
    }
    return *file.timing;
}

/// The length set in code for an animation of a skeleton file, or none.
const float* lengthSet(std::string_view skeletonFile, std::string_view animation)
{
    // Lengths set in code are rare: the pair of names is only made when there are some.
    if (lengths().empty())
        return nullptr;
    const auto it = lengths().find(std::pair{std::string(skeletonFile), std::string(animation)});
    return it != lengths().end() ? &it->second : nullptr;
}

float lengthIn(const Lengths& timing, std::string_view animation)
{
    const auto fromFile = timing.find(animation);
    return fromFile == timing.end() ? Skeleton::kDefaultLength : fromFile->second;
}

SkeletonFile& noFile()
{
    static SkeletonFile* none = new SkeletonFile{};
    return *none;
}

} // namespace

Skeleton* Skeleton::create(std::string_view skeletonFile, std::string_view atlasFile, float scale)
{
    return makeObject<Skeleton>(skeletonFile, atlasFile, scale);
}

Skeleton::Skeleton() : skeleton_(&noFile()), atlas_(&noFile()) {}

bool Skeleton::init(std::string_view skeletonFile, std::string_view atlasFile, float scale)
{
    SkeletonFile& skeleton = fileNamed(skeletonFile);
    SkeletonFile& atlas = fileNamed(atlasFile);
    skeleton_ = &skeleton;
    atlas_ = &atlas;
    skeletonScale_ = scale;
    setAnchor({0.5f, 0.5f});
    checkFile(skeleton, "skeleton");
    checkFile(atlas, "atlas");
    return true;
}

const std::string& Skeleton::skeletonFile() const
{
    return skeleton_->name;
}

const std::string& Skeleton::atlasFile() const
{
    return atlas_->name;
}

void Skeleton::paint(PictureSurface& surface) const
{
    // The file is not drawn here: a stand-in box the size of a missing picture, never its name.
    const Size size = contentSize();
    paintStandInBox(surface, {anchor().x * size.width, anchor().y * size.height}, kStandInBoxSize, skeleton_->name);
}

template <class Self, class F> void Skeleton::eachTrack(Self& self, F&& f)
{
    auto it = self.others_.begin();
    for (; it != self.others_.end() && it->first < 0; ++it)
        f(it->first, it->second);
    f(0, self.first_);
    for (; it != self.others_.end(); ++it)
        f(it->first, it->second);
}

namespace
{

/// The first of a list's tracks, ordered by index, whose index is not below `index`.
template <class List> auto trackFrom(List& list, int index)
{
    return std::lower_bound(list.begin(), list.end(), index, [](const auto& t, int i) { return t.first < i; });
}

} // namespace

const Skeleton::Track* Skeleton::findTrack(int index) const
{
    if (index == 0)
        return &first_;
    const auto it = trackFrom(others_, index);
    return it != others_.end() && it->first == index ? &it->second : nullptr;
}

Skeleton::Track& Skeleton::trackAt(int index)
{
    if (index == 0)
        return first_;
    auto it = trackFrom(others_, index);
    if (it == others_.end() || it->first != index)
        it = others_.insert(it, {index, Track{}});
    return it->second;
}

std::string Skeleton::describe() const
{
    std::string out = "skeleton=\"" + skeleton_->name + "\"";
    eachTrack(*this,
              [&](int index, const Track& track)
              {
                  if (track.playing)
                      out += formatString(" track%d=%s%s", index, track.current.name.c_str(),
                                          track.current.loop ? " loop" : "");
              });
    if (timeScale_ != 1)
        out += formatString(" timeScale=%g", double(timeScale_));
    return out;
}

void Skeleton::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void Skeleton::update(float dt)
{
    if (timeScale_ <= 0)
        return;
    eachTrack(*this, [&](int, Track& track) { step(track, double(dt) * double(timeScale_)); });
}

void Skeleton::step(Track& track, double dt)
{
    track.time += dt;
    while (!track.queue.empty())
    {
        const Entry& next = track.queue.front();
        double startAt = 0;
        if (!track.playing)
            startAt = std::max(0.0f, next.delay);
        else if (next.delay > 0)
            startAt = next.delay;
        else
            startAt = std::max(0.0, double(track.current.length) + double(next.delay));
        if (track.time + kEpsilon < startAt)
            break;
        track.time = std::max(0.0, track.time - startAt);
        track.current = next;
        track.playing = true;
        track.queue.erase(track.queue.begin());
    }
}

Skeleton::Entry Skeleton::entry(std::string_view name, bool loop, float delay) const
{
    const float* set = lengthSet(skeleton_->name, name);
    // The file's lengths are found through its kept record, not by its name.
    const float length = set ? *set : lengthIn(timingOf(*skeleton_), name);
    return Entry{std::string(name), loop, delay, length};
}

void Skeleton::setAnimation(int track, std::string_view name, bool loop)
{
    Track& t = trackAt(track);
    t.queue.clear();
    t.current = entry(name, loop, 0);
    t.playing = true;
    t.time = 0;
}

void Skeleton::addAnimation(int track, std::string_view name, bool loop, float delay)
{
    Track& t = trackAt(track);
    if (!t.playing && t.queue.empty())
        t.time = 0;
    t.queue.push_back(entry(name, loop, delay));
    // Due at once (an empty track and no delay): it plays from this frame on.
    step(t, 0);
}

void Skeleton::clearTrack(int track)
{
    if (track == 0)
        first_ = Track{};
    else if (const auto it = trackFrom(others_, track); it != others_.end() && it->first == track)
        others_.erase(it);
}

void Skeleton::clearTracks()
{
    others_.clear();
    first_ = Track{};
}

std::string Skeleton::currentAnimation(int track) const
{
    const Track* t = findTrack(track);
    return t != nullptr && t->playing ? t->current.name : std::string();
}

bool Skeleton::isLooping(int track) const
{
    const Track* t = findTrack(track);
    return t != nullptr && t->playing && t->current.loop;
}

float Skeleton::trackTime(int track) const
{
    const Track* t = findTrack(track);
    return t != nullptr && t->playing ? float(t->time) : 0.0f;
}

bool Skeleton::isComplete(int track) const
{
    const Track* t = findTrack(track);
    if (t == nullptr || !t->playing || t->current.loop)
        return false;
    return t->time + kEpsilon >= double(t->current.length);
}

size_t Skeleton::queuedCount(int track) const
{
    const Track* t = findTrack(track);
    return t == nullptr ? 0 : t->queue.size();
}

void Skeleton::setAnimationLength(std::string_view skeletonFile, std::string_view animation, float seconds)
{
    lengths()[{std::string(skeletonFile), std::string(animation)}] = std::max(0.0f, seconds);
}

float Skeleton::animationLength(std::string_view skeletonFile, std::string_view animation)
{
    if (const float* set = lengthSet(skeletonFile, animation))
        return *set;
    return lengthIn(timingOf(skeletonFile), animation);
}

void Skeleton::clearAnimationLengths()
{
    lengths().clear();
    fileLengths().clear();
    ++g_timingRound;
}

} // namespace eng
