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
        return runSequence(i, node, dt);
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
        return runRepeat(i, node, dt, 0);
    default:
        return advanceTimed(s, node, dt);
    }
}

// A sequence from its current part on, given dt: each part that finishes hands what is left to the
// next.
double FlatActions::runSequence(uint32_t i, Node& node, double dt)
{
    Step& s = steps_[i];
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

// A repeat's runs of its part from run `runs` of this frame on, given dt.
double FlatActions::runRepeat(uint32_t i, Node& node, double dt, int runs)
{
    double left = dt;
    for (; runs < Repeat::kMaxRunsPerFrame; ++runs)
    {
        const double before = left;
        left = advanceChild(i + 1, node, left);
        if (!steps_[i + 1].done)
            return 0;
        if (const double stop = endRun(i, node, left, before); stop >= 0)
            return stop;
    }
    return 0;
}

// A repeat's part finished a run that was given `before`, with `left` over: the run is counted and
// the next one started. What the repeat returns when it stops for this frame, or -1 to go on.
double FlatActions::endRun(uint32_t i, Node& node, double left, double before)
{
    Step& s = steps_[i];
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
    return -1;
}

// The rest of the advance of the repeat or sequence `i`, given dt, whose running part finished
// with `left` over: as advanceStep goes on from there.
double FlatActions::resumeAfterPart(uint32_t i, Node& node, double left, double dt)
{
    Step& s = steps_[i];
    if (s.kind == Kind::Repeat)
    {
        if (const double stop = endRun(i, node, left, dt); stop >= 0)
            return stop;
        return runRepeat(i, node, left, 1);
    }
    s.begun = false;
    s.current = uint16_t(s.current + steps_[i + s.current].span);
    return runSequence(i, node, left);
}

// The repeat or sequence holding step i, found down the spans from the run's root.
uint32_t FlatActions::parentOf(uint32_t first, uint32_t i) const
{
    for (uint32_t p = first;;)
    {
        uint32_t c = p + 1;
        while (c + steps_[c].span <= i)
            c += steps_[c].span;
        if (c == i)
            return p;
        p = c;
    }
}

// The step that moves the node now, found from step `from` (the root, or a repeat or sequence
// still running) down the repeats and the sequences' current parts; kNoCursor when a part is yet
// to start or the run is done.
FlatActions::Cursor FlatActions::runningStep(uint32_t first, uint32_t from) const
{
    uint16_t parent = kNoCursor;
    for (uint32_t i = from;;)
    {
        const Step& s = steps_[i];
        if (s.done)
            return {};
        switch (s.kind)
        {
        case Kind::Repeat:
            parent = uint16_t(i - first);
            ++i;
            break;
        case Kind::Sequence:
            if (!s.begun)
                return {};
            parent = uint16_t(i - first);
            i += s.current;
            break;
        default:
            return {uint16_t(i - first), uint8_t(std::min<uint16_t>(s.span, kMaxPrefetch)), parent};
        }
    }
}

// A frame that starts or ends a step. With a cursor, the running step advances as the repeats and
// sequences above it would advance it (each of them was given dt, and none is done), and only the
// ones whose part finished go on from there, innermost first; the steps above the first that
// goes on running are not visited. Without one, the walk goes down from the run's root.
bool FlatActions::walk(uint32_t first, Cursor& running, Node& node, double dt)
{
    if (running.offset == kNoCursor)
    {
        advanceChild(first, node, dt);
        running = runningStep(first, first);
        return steps_[first].done;
    }
    const uint32_t part = first + running.offset;
    double left = advanceChild(part, node, dt);
    if (!steps_[part].done)
        return false; // a spawn with parts still running: nothing above it changes
    for (uint32_t holder = running.parent == kNoCursor ? kNone : first + running.parent; holder != kNone;
         holder = holder == first ? kNone : parentOf(first, holder))
    {
        left = resumeAfterPart(holder, node, left, dt);
        if (!steps_[holder].done)
        {
            running = runningStep(first, holder);
            return false;
        }
    }
    running = {};
    return true;
}

} // namespace eng
