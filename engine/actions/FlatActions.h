#pragma once
// The action runner's flat store: action trees made only of the common kinds (sequences, spawns,
// repeats, waits, moves, scales, fades and 2D turns, each timed step eased or not) run as plain
// steps in one array shared by every node, stepped in one pass without virtual calls or
// reference counting. The steps follow exactly the rules of the action objects they are made
// from (leftover time flowing on, exact end states, a repeat's restarts), so a tree runs the same
// either way; any other kind in a tree makes the whole tree run as objects.

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/actions/StepMath.h"
#include "engine/base/Math.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace eng
{

class FlatActions
{
public:
    static constexpr uint32_t kNone = UINT32_MAX;
    static constexpr uint16_t kNoCursor = UINT16_MAX;

    enum class Kind : uint8_t
    {
        Sequence,
        Spawn,
        Repeat,
        Delay,
        MoveBy,
        MoveTo,
        ScaleTo,
        ScaleBy,
        FadeTo,
        RotateBy,
    };

    /// One step of a tree, in the tree's pre-order: a composite's children follow it, each with
    /// its subtree. Offsets are relative to the step itself, so a run's steps can move as a block.
    struct alignas(64) Step
    {
        Kind kind;
        Easing easing = Easing::Linear;
        bool eased = false;
        bool done = false;
        bool begun = false; // sequence: its current child has started
        uint8_t toOpacity = 0, fromOpacity = 0;
        uint16_t span = 1;    // this step and its subtree
        uint16_t current = 1; // sequence: the offset of the running child
        float rate = 2.0f;    // the easing's rate
        int32_t times = 0;    // repeat: runs to make, -1 forever
        int32_t count = 0;    // repeat: runs finished
        double duration = 0;
        double elapsed = 0;
        // What the step was given and what it read when it started: a move's offset or end, its
        // start and the offset applied so far (a move to: the way to go); a scale's end (or
        // factor), its start and end; a turn's degrees in given.x and its start in from.x.
        Vec2 given, from, applied;
    };
    static_assert(sizeof(Step) == 64, "a step fills one cache line");
    /// The most steps one tree may have to run flat.
    static constexpr uint32_t kMaxSpan = UINT16_MAX;

    /// Appends the steps of the tree `root`; the index of its first step, or kNone (nothing is
    /// kept) when a part of it runs as an object only.
    uint32_t append(const Action& root);
    /// Called by the kinds while appending (Action::appendFlat).
    Step& addStep(Kind kind, double duration);
    /// The index the next step will take.
    uint32_t size() const { return uint32_t(steps_.size()); }
    Step& at(uint32_t index) { return steps_[index]; }
    /// Closes a composite begun at `first`: its span covers every step appended since.
    /// False when the tree grew too large for a flat run.
    bool closeComposite(uint32_t first)
    {
        if (size() - first > kMaxSpan)
            return false;
        steps_[first].span = uint16_t(size() - first);
        return true;
    }

    /// Starts the run whose first step is `first` on the node.
    void start(uint32_t first, Node& node) { startStep(first, node); }
    /// A run's cursor: the offset of the step that moves the node now (a timed step or a spawn),
    /// kNoCursor for none, how many steps from it on a frame that ends none of them reads, and the
    /// offset of the repeat or sequence that runs it (kNoCursor when it is the run's root).
    struct Cursor
    {
        uint16_t offset = kNoCursor;
        uint8_t steps = 1;
        uint16_t parent = kNoCursor;
    };
    /// The most steps a cursor asks the memory for ahead of a frame (a spawn and its parts).
    static constexpr uint8_t kMaxPrefetch = 4;

    /// Advances the run by dt seconds; true once it is done. The run keeps its cursor up to date,
    /// starting from a default one. Inline: most frames only move the cursor's steps along.
    [[gnu::always_inline]] bool advance(uint32_t first, Cursor& running, Node& node, double dt)
    {
        // Only the walk starts or ends steps, and it finds the running step again after.
        if (running.offset != kNoCursor && advanceWithin(first + running.offset, node, dt))
            return false;
        return walk(first, running, node, dt);
    }

    /// Asks the memory for the steps the run's next advance reads first, without reading them.
    /// Always inlined: a call to it looks free of effects to the optimiser, which drops it.
    [[gnu::always_inline]] void prefetch(uint32_t first, Cursor running) const
    {
        const Step* s = steps_.data() + first + (running.offset != kNoCursor ? running.offset : 0);
        for (uint8_t i = 0; i < running.steps; ++i)
            __builtin_prefetch(s + i);
    }
    /// Drops the steps of finished or removed runs: `eachLiveFirst(fn)` calls fn on the first-step
    /// index of every live run, in the order the runs were appended, and fn moves it.
    template <class Each> void compact(Each&& eachLiveFirst);
    /// Steps no live run holds.
    uint32_t deadSteps() const { return dead_; }
    void release(uint32_t first) { dead_ += steps_[first].span; }
    void clear()
    {
        steps_.clear();
        dead_ = 0;
    }

private:
    void startStep(uint32_t i, Node& node);
    double advanceStep(uint32_t i, Node& node, double dt);
    double advanceChild(uint32_t i, Node& node, double dt);
    double advanceTimed(Step& s, Node& node, double dt);
    static bool endsWithin(const Step& s, double dt);
    void advanceUnended(Step& s, Node& node, double dt);
    bool advanceWithin(uint32_t i, Node& node, double dt);
    double runSequence(uint32_t i, Node& node, double dt);
    double runRepeat(uint32_t i, Node& node, double dt, int runs);
    double endRun(uint32_t i, Node& node, double left, double before);
    double resumeAfterPart(uint32_t i, Node& node, double left, double dt);
    uint32_t parentOf(uint32_t first, uint32_t i) const;
    bool walk(uint32_t first, Cursor& running, Node& node, double dt);
    Cursor runningStep(uint32_t first, uint32_t from) const;
    void apply(Step& s, Node& node, float t);

    std::vector<Step> steps_;
    uint32_t dead_ = 0;
};

template <class Each> void FlatActions::compact(Each&& eachLiveFirst)
{
    uint32_t write = 0;
    eachLiveFirst(
        [&](uint32_t& first)
        {
            const uint32_t span = steps_[first].span;
            if (first != write)
                std::move(steps_.begin() + first, steps_.begin() + first + span, steps_.begin() + write);
            first = write;
            write += span;
        });
    steps_.resize(write);
    dead_ = 0;
}

// A timed step at progress t, as its action object's update(t) (eased first when it is eased).
[[gnu::always_inline]] inline void FlatActions::apply(Step& s, Node& node, float t)
{
    if (s.eased)
        t = easeValue(s.easing, t, s.rate);
    switch (s.kind)
    {
    case Kind::MoveBy:
        step_math::followPath(node, s.from, s.applied, s.given * t);
        break;
    case Kind::MoveTo:
        node.setPosition(t == 1.0f ? s.given : s.from + s.applied * t);
        break;
    case Kind::ScaleTo:
    case Kind::ScaleBy:
        step_math::scaleToward(node, s.from, s.applied, t);
        break;
    case Kind::FadeTo:
        node.setOpacity(step_math::lerpByte(s.fromOpacity, s.toOpacity, t));
        break;
    case Kind::RotateBy:
        node.setRotation(s.from.x + s.given.x * t);
        break;
    default:
        break;
    }
}

// Whether advancing the timed step by dt ends it, as advanceTimed decides.
[[gnu::always_inline]] inline bool FlatActions::endsWithin(const Step& s, double dt)
{
    return s.elapsed + dt + Action::kTimeEpsilon >= s.duration;
}

// Advances a timed step that this frame does not end (endsWithin was false), as advanceTimed
// does.
[[gnu::always_inline]] inline void FlatActions::advanceUnended(Step& s, Node& node, double dt)
{
    s.elapsed += dt;
    apply(s, node, static_cast<float>(s.elapsed / s.duration));
}

// Most frames end no step: the run then only moves the steps it is in along, without the
// composites' bookkeeping. False, having changed nothing, when a step would end this frame (the
// full walk then runs).
[[gnu::always_inline]] inline bool FlatActions::advanceWithin(uint32_t i, Node& node, double dt)
{
    Step& s = steps_[i];
    if (s.done)
        return false;
    if (s.kind != Kind::Spawn)
    {
        if (endsWithin(s, dt))
            return false;
        advanceUnended(s, node, dt);
        return true;
    }
    const uint32_t end = i + s.span;
    for (uint32_t c = i + 1; c < end; c += steps_[c].span)
        if (!steps_[c].done && (steps_[c].kind < Kind::Delay || endsWithin(steps_[c], dt)))
            return false;
    for (uint32_t c = i + 1; c < end; c += steps_[c].span)
        if (!steps_[c].done)
            advanceUnended(steps_[c], node, dt);
    return true;
}

} // namespace eng
