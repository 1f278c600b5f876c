#pragma once
// A layout's timeline: plays a range of frames at 60 frames per second, once or looped, holds a
// frame, pauses and resumes, and applies the layout's keyframes to the nodes below its own.
//
// The timeline is an action of its node: runAction(timeline) binds it and it stays among the
// node's actions, holding its frame after a once-play, until the node's actions are stopped.
// Stopping them stops it (the frame reached stays), and a later play() puts it back on the same
// node. After such a stop the timeline keeps its node alive while the node is in the running
// tree; once the node leaves the tree or dies, a later play() is only logged. So a node should
// not own the timeline that runs on it (keep it in the node's owner), or a stopped timeline and
// its node keep each other alive.

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng::ui
{

enum class TimelineProperty
{
    Position, // a = x, b = y
    Scale,    // a = x, b = y
    Rotation, // a = degrees
    Opacity,  // a = 0..255
    Visible,  // a != 0
};

struct TimelineKey
{
    int frame = 0;
    float a = 0, b = 0;
};

/// The keyframes of one property of one node; the node is a name path below the timeline's node.
struct TimelineTrack
{
    std::string node;
    TimelineProperty property = TimelineProperty::Position;
    /// Sorted by frame; values between keys are interpolated linearly (Visible steps).
    std::vector<TimelineKey> keys;
};

struct TimelineAnimation
{
    std::string name;
    int from = 0;
    int to = 0;
};

struct TimelineData
{
    /// The last frame of the layout's animation; 0 when unknown (any range plays).
    int duration = 0;
    std::vector<TimelineAnimation> animations;
    std::vector<TimelineTrack> tracks;
};

/// The data of a timeline with no keys: one shared by every timeline given none.
const std::shared_ptr<const TimelineData>& emptyTimelineData();

class Timeline : public Action
{
public:
    static constexpr double kFramesPerSecond = 60;

    static Timeline* create(std::shared_ptr<const TimelineData> data = nullptr);
    bool init(std::shared_ptr<const TimelineData> data);

    /// Plays frames from..to (inclusive) from the start: once it stands at to after
    /// (to - from) / 60 s; looped it shows to for one frame and wraps to from.
    void play(int from, int to, bool loop);
    /// Plays a named animation of the layout; false (logged) when the layout has none of the name.
    bool playAnimation(std::string_view name, bool loop);
    /// Shows frame and holds it.
    void gotoFrameAndPause(int frame);
    void pause();
    void resume();

    int currentFrame() const { return frame_; }
    int startFrame() const { return from_; }
    int endFrame() const { return to_; }
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isLooping() const { return loop_; }
    /// Bound to a node's actions right now.
    bool isRunning() const { return inRunner_; }
    int frameCount() const { return data_ ? data_->duration : 0; }
    const TimelineData* data() const { return data_.get(); }
    Node* node() const { return node_; }

    // Action
    void start(Node* target) override;
    double advance(double dt) override;
    /// Never: the timeline leaves its node's actions only when they are stopped.
    bool isDone() const override { return false; }
    void stop() override;
    Action* clone() const override;
    double duration() const override;

private:
    void show(int frame);
    void applyKeys(int frame);
    void attach();

    std::shared_ptr<const TimelineData> data_;
    Node* node_ = nullptr;
    // Set only while stopped on a running node, so that play() can return to it.
    Ptr<Node> hold_;
    double elapsed_ = 0;
    int from_ = 0, to_ = 0, frame_ = 0;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool inRunner_ = false;
    // The stage frame of the last advance: a timeline run twice (runAction again) still moves
    // one frame per frame.
    uint64_t advancedInFrame_ = 0;
};

} // namespace eng::ui
