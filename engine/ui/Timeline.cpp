/*
 * Moves nodes through keyframes picked by a whole frame number. play sets the range and shows its
 * first frame; from then on advance turns the elapsed time into a frame, and show records it and
 * has applyKeys write the values to the nodes. start and stop track the binding: node_ is the
 * target, inRunner_ says whether it is among the node's actions, and hold_ keeps a stopped node
 * alive for a later play.
 */
#include "engine/ui/Timeline.h"

#include "engine/base/Log.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <cmath>

namespace eng::ui
{

const std::shared_ptr<const TimelineData>& emptyTimelineData()
{
    // Never destroyed: a timeline made while statics are torn down at exit still gets it.
    static const auto* empty = new std::shared_ptr<const TimelineData>(std::make_shared<const TimelineData>());
    return *empty;
}

Timeline* Timeline::create(std::shared_ptr<const TimelineData> data)
{
    return makeObject<Timeline>(std::move(data));
}

bool Timeline::init(std::shared_ptr<const TimelineData> data)
{
    // Null is swapped for the shared empty data, so playAnimation and applyKeys can dereference
    // data_ unchecked.
    data_ = data ? std::move(data) : emptyTimelineData();
    return true;
}

void Timeline::play(int from, int to, bool loop)
{
    from = std::max(0, from);
    to = std::max(0, to);
    if (to < from)
    {
        ENG_LOGW("timeline: frames %d..%d run backwards; playing %d..%d", from, to, to, from);
        std::swap(from, to);
    }
    from_ = from;
    to_ = to;
    loop_ = loop;
    elapsed_ = 0;
    playing_ = true;
    paused_ = false;
    // The first frame is applied at once instead of on the next advance. Without a node only
    // frame_ changes.
    show(from);
    attach();
}

bool Timeline::playAnimation(std::string_view name, bool loop)
{
    for (const TimelineAnimation& a : data_->animations)
        if (a.name == name)
        {
            play(a.from, a.to, loop);
            return true;
        }
    ENG_LOGW("timeline: no animation named '%.*s'", int(name.size()), name.data());
    return false;
}

void Timeline::gotoFrameAndPause(int frame)
{
    frame = std::max(0, frame);
    // The hold comes from playing_ being false, not from paused_, so resume() does not set it
    // moving. loop_ keeps its value, and a stopped timeline is not attached again.
    from_ = to_ = frame;
    playing_ = false;
    paused_ = false;
    elapsed_ = 0;
    show(frame);
}

void Timeline::pause()
{
    if (playing_)
        paused_ = true;
}

void Timeline::resume()
{
    paused_ = false;
}

void Timeline::attach()
{
    // Already among the actions: the next advance picks up the new range by itself.
    if (inRunner_)
        return;
    if (!node_)
    {
        ENG_LOGW("timeline: play of frames %d..%d without a node (never run, or its node has left)", from_, to_);
        return;
    }
    Ptr<Node> keep = hold_; // start() drops hold_
    node_->runAction(this);
}

void Timeline::start(Node* target)
{
    if (inRunner_)
        ENG_LOGW("timeline: run again while it runs; it still advances once per frame");
    Action::start(target);
    node_ = target;
    inRunner_ = true;
    hold_.reset();
}

void Timeline::stop()
{
    Action::stop();
    inRunner_ = false;
    // Clearing playing_ means resume() cannot continue a stopped timeline; it takes a new play(),
    // which starts at the range's first frame.
    playing_ = false;
    paused_ = false;
    // A node stopped while it is in the running tree may be played again; one that is leaving
    // the tree or being destroyed (no references left) is let go.
    if (node_ && node_->refCount() > 0 && node_->isRunning())
        hold_ = node_;
    else
    {
        node_ = nullptr;
        hold_.reset();
    }
}

double Timeline::advance(double dt)
{
    // Returns before any time is added, so a pause leaves elapsed_ alone and playback resumes at
    // the same frame.
    if (!playing_ || paused_)
        return 0;
    const uint64_t frame = Stage::instance().frameCount();
    if (frame == advancedInFrame_)
        return 0;
    advancedInFrame_ = frame;
    elapsed_ += dt;
    const int span = to_ - from_;
    // The epsilon lets a sum that lands just below a whole frame count as that frame. The cap
    // keeps the value within int's range.
    const int step = int(std::min(std::floor(elapsed_ * kFramesPerSecond + kTimeEpsilon), 1e9));
    if (loop_)
    {
        // Both ends are shown, hence span + 1: for 10..12 the steps 0 to 5 give 10, 11, 12, 10,
        // 11, 12. A one-frame range takes step % 1 and stays put.
        show(from_ + step % (span + 1));
        return 0;
    }
    if (step >= span)
    {
        playing_ = false;
        show(to_);
        // Hands back the time past the end: a span of 30 frames lasts 0.5 s, so an elapsed_ of
        // 0.52 returns 0.02.
        return std::max(0.0, elapsed_ - span / kFramesPerSecond);
    }
    show(from_ + step);
    return 0;
}

Action* Timeline::clone() const
{
    // The copy shares the keyframes but not the range, loop or progress; it needs its own play().
    return create(data_);
}

double Timeline::duration() const
{
    if (loop_)
        return -1;
    return (to_ - from_) / kFramesPerSecond;
}

void Timeline::show(int frame)
{
    frame_ = frame;
    applyKeys(frame);
}

void Timeline::applyKeys(int frame)
{
    if (!node_ || data_->tracks.empty())
        return;
    for (const TimelineTrack& track : data_->tracks)
    {
        if (track.keys.empty())
            continue;
        // Looked up by path each time a frame is applied, so a replaced child is picked up and a
        // missing one just skips its track.
        Node* n = findByPath(node_, track.node);
        if (!n)
            continue;
        // The last key at or before the frame, and the one after it.
        auto next = std::upper_bound(track.keys.begin(), track.keys.end(), frame,
                                     [](int f, const TimelineKey& k) { return f < k.frame; });
        // Outside the keys the nearest one holds: with keys at 10 and 20, frame 5 takes the values
        // of 10 and frame 25 those of 20.
        const TimelineKey& before = next == track.keys.begin() ? *next : *(next - 1);
        float a = before.a, b = before.b;
        if (next != track.keys.begin() && next != track.keys.end() && track.property != TimelineProperty::Visible)
        {
            // The divisor cannot be 0, as upper_bound puts next->frame above frame and
            // before.frame is at most frame. Keys a = 0 at 10 and a = 100 at 20 give t = 0.5 and a
            // = 50 at frame 15.
            const float t = float(frame - before.frame) / float(next->frame - before.frame);
            a += (next->a - before.a) * t;
            b += (next->b - before.b) * t;
        }
        switch (track.property)
        {
        case TimelineProperty::Position:
            n->setPosition(a, b);
            break;
        case TimelineProperty::Scale:
            n->setScale(a, b);
            break;
        case TimelineProperty::Rotation:
            n->setRotation(a);
            break;
        case TimelineProperty::Opacity:
            // Clamped before the narrowing, or a value of 256 would wrap to 0.
            n->setOpacity(uint8_t(std::clamp(std::lround(a), 0L, 255L)));
            break;
        case TimelineProperty::Visible:
            n->setVisible(a != 0);
            break;
        }
    }
}

} // namespace eng::ui
