#include "engine/actions/FlatActions.h"

#include "engine/actions/Action.h"
#include "engine/actions/Composite.h"
#include "engine/scene/Node.h"

namespace eng
{

uint32_t FlatActions::append(const Action& root)
{
    const uint32_t first = size();
    if (root.appendFlat(*this))
        return first;
    steps_.resize(first);
    return kNone;
}

FlatActions::Step& FlatActions::addStep(Kind kind, double duration)
{
    Step& step = steps_.emplace_back();
    step.kind = kind;
    step.duration = duration;
    return step;
}

// Each kind starts as its action object's start() does.
void FlatActions::startStep(uint32_t i, Node& node)
{
    Step& s = steps_[i];
    s.done = false;
    s.elapsed = 0;
    switch (s.kind)
    {
    case Kind::Sequence:
        s.current = 1;
        s.begun = false;
        break;
    case Kind::Spawn:
        for (uint32_t c = i + 1; c < i + s.span; c += steps_[c].span)
            startStep(c, node);
        break;
    case Kind::Repeat:
        s.count = 0;
        s.done = s.times == 0;
        if (!s.done)
            startStep(i + 1, node);
        break;
    case Kind::Delay:
        break;
    case Kind::MoveBy:
        s.from = node.position();
        s.applied = {};
        break;
    case Kind::MoveTo:
        s.from = node.position();
        s.applied = s.given - s.from; // the way to go
        break;
    case Kind::ScaleTo:
        s.from = {node.scaleX(), node.scaleY()};
        s.applied = s.given; // the end
        break;
    case Kind::ScaleBy:
        s.from = {node.scaleX(), node.scaleY()};
        s.applied = {s.from.x * s.given.x, s.from.y * s.given.y};
        break;
    case Kind::FadeTo:
        s.fromOpacity = node.opacity();
        break;
    case Kind::RotateBy:
        s.from.x = node.rotation();
        break;
    }
}

// A timed step advances as TimedAction::advance does.
[[gnu::always_inline]] inline double FlatActions::advanceTimed(Step& s, Node& node, double dt)
{
    if (s.done)
        return dt;
    s.elapsed += dt;
    if (s.elapsed + Action::kTimeEpsilon >= s.duration)
    {
        s.done = true;
        apply(s, node, 1.0f);
        return s.elapsed > s.duration ? s.elapsed - s.duration : 0.0;
    }
    apply(s, node, static_cast<float>(s.elapsed / s.duration));
    return 0;
}

// Timed steps are advanced in place; only composites recurse.
[[gnu::always_inline]] inline double FlatActions::advanceChild(uint32_t i, Node& node, double dt)
{
    Step& s = steps_[i];
    return s.kind >= Kind::Delay ? advanceTimed(s, node, dt) : advanceStep(i, node, dt);
}

// Each composite advances as its action object's advance() does: the time left over once a part
// is done flows into the next one in the same frame.
double FlatActions::advanceStep(uint32_t i, Node& node, double dt)
{
    Step& s = steps_[i];
    if (s.done)
        return dt;
    switch (s.kind)
    {
    case Kind::Sequence:
    {
        double left = dt;
        for (uint32_t c = i + s.current; c < i + s.span; c = i + s.current)
        {
            if (!s.begun)
            {
                s.begun = true;
                startStep(c, node);
            }
            left = advanceChild(c, node, left);
            if (!steps_[c].done)
                return 0;
            s.begun = false;
            s.current = uint16_t(s.current + steps_[c].span);
        }
        s.done = true;
        return left;
    }
    case Kind::Spawn:
    {
        // The leftover is that of the part that finished last: the smallest of this frame's.
        double left = dt;
        bool allDone = true;
        for (uint32_t c = i + 1; c < i + s.span; c += steps_[c].span)
        {
            if (steps_[c].done)
                continue;
            const double rest = advanceChild(c, node, dt);
            if (steps_[c].done)
                left = std::min(left, rest);
            else
                allDone = false;
        }
        if (!allDone)
            return 0;
        s.done = true;
        return left;
    }
    case Kind::Repeat:
    {
        double left = dt;
        for (int runs = 0; runs < Repeat::kMaxRunsPerFrame; ++runs)
        {
            const double before = left;
            left = advanceChild(i + 1, node, left);
            if (!steps_[i + 1].done)
                return 0;
            ++s.count;
            if (s.times != Repeat::kForever && s.count >= s.times)
            {
                s.done = true;
                return left;
            }
            startStep(i + 1, node);
            // A run that took no time repeats once per frame only when repeating forever.
            if (s.times == Repeat::kForever && left >= before)
                return 0;
        }
        return 0;
    }
    default:
        return advanceTimed(s, node, dt);
    }
}

// The step that moves the node now, found down the repeats and the sequences' current parts;
// kNoCursor when a part is yet to start or the run is done.
FlatActions::Cursor FlatActions::runningStep(uint32_t first) const
{
    for (uint32_t i = first;;)
    {
        const Step& s = steps_[i];
        if (s.done)
            return {};
        switch (s.kind)
        {
        case Kind::Repeat:
            ++i;
            break;
        case Kind::Sequence:
            if (!s.begun)
                return {};
            i += s.current;
            break;
        default:
            return {uint16_t(i - first), uint8_t(std::min<uint16_t>(s.span, kMaxPrefetch))};
        }
    }
}

// The full walk from the run's root, for a frame that starts or ends a step.
bool FlatActions::walk(uint32_t first, Cursor& running, Node& node, double dt)
{
    advanceChild(first, node, dt);
    running = runningStep(first);
    return steps_[first].done;
}

} // namespace eng
