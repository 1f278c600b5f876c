#pragma once
// A skeletal animation node. Headless, the ".skel" and ".atlas" files are not read: the node keeps
// per track the animation playing, its time and the queue of animations to follow, stepped by the
// frame clock at the node's time scale.
//
// Only timing is read (the game names animations, tracks, time scales and lengths, never bones or
// slots): a skeleton file "a/b.skel" has its lengths in our own JSON "skeletons/a/b.json" under
// the resource folder,
//
//   { "animations": { "build": 2.4, "idle": 1.0 } }      seconds per animation name
//
// read once per skeleton file. An animation lasts the length set for it in code (tests), else
// the file's, else kDefaultLength; a missing file keeps the defaults.

#include "engine/scene/Node.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng
{

class Skeleton : public Node
{
public:
    static constexpr float kDefaultLength = 1.0f;

    /// A file name kept once for every skeleton of the file, with what is known of the file
    /// (Skeleton.cpp).
    struct File;

    /// Missing files are logged once; the skeleton still runs.
    static Skeleton* create(std::string_view skeletonFile, std::string_view atlasFile, float scale = 1.0f);
    Skeleton();
    using Node::init;
    bool init(std::string_view skeletonFile, std::string_view atlasFile, float scale);

    const char* typeName() const override { return "Skeleton"; }
    /// skeleton="<file>" and per track "track<n>=<animation>" with "loop" when it loops.
    std::string describe() const override;
    /// Its file is not parsed: a translucent stand-in box at the anchor point (paintStandInBox).
    void paint(PictureSurface& surface) const override;
    void onEnter() override;
    void update(float dt) override;

    const std::string& skeletonFile() const;
    const std::string& atlasFile() const;
    /// The scale the skeleton data was made at (apart from the node's scale).
    float skeletonScale() const { return skeletonScale_; }

    /// Plays the animation on the track at once, from its start; the track's queue is dropped.
    void setAnimation(int track, std::string_view name, bool loop);
    /// Queues an animation on the track. A delay above 0 starts it that many seconds after the
    /// previous entry started; a delay of 0 or less starts it when the previous entry has played
    /// its length once, shifted by the delay. On an empty track it starts after the delay.
    void addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// Stops the track: no animation, nothing queued.
    void clearTrack(int track);
    void clearTracks();

    /// The animation playing on the track; "" when none. A finished one-shot stays current
    /// (it holds its last pose).
    std::string currentAnimation(int track = 0) const;
    bool isLooping(int track = 0) const;
    /// Seconds into the current animation, unwrapped for loops.
    float trackTime(int track = 0) const;
    /// A one-shot that has played its length.
    bool isComplete(int track = 0) const;
    size_t queuedCount(int track = 0) const;

    /// 1 is normal speed, 0 freezes; negative values read as 0.
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    float timeScale() const { return timeScale_; }

    /// Sets the length of an animation of a skeleton file, over its timing file's.
    static void setAnimationLength(std::string_view skeletonFile, std::string_view animation, float seconds);
    static float animationLength(std::string_view skeletonFile, std::string_view animation);
    /// Forgets the lengths set and the timing files read (tests).
    static void clearAnimationLengths();

private:
    struct Entry
    {
        std::string name;
        bool loop = false;
        float delay = 0;
        float length = kDefaultLength;
    };
    struct Track
    {
        bool playing = false;
        Entry current;
        double time = 0; // since the current entry started, or since the track was emptied
        // A vector, not a deque: an empty deque allocates its blocks, and every skeleton has a
        // track while queues stay a few entries long.
        std::vector<Entry> queue;
    };
    Entry entry(std::string_view name, bool loop, float delay) const;
    void step(Track& track, double dt);
    /// The track of an index; null when it has none.
    const Track* findTrack(int index) const;
    /// The track of an index, made empty when it has none.
    Track& trackAt(int index);
    /// Calls f(index, track) for every track, in index order (track 0 among them, even empty).
    template <class Self, class F> static void eachTrack(Self& self, F&& f);

    File* skeleton_;
    File* atlas_;
    // Nearly every skeleton plays on track 0 alone: that track is held in the node itself, with
    // no block of its own to make; the others are kept in index order beside it. An empty track
    // (nothing playing, nothing queued) reads as no track at all, so track 0 is always there.
    Track first_;
    std::vector<std::pair<int, Track>> others_;
    float skeletonScale_ = 1;
    float timeScale_ = 1;
};

} // namespace eng
