/*
 * Composites share out the frame's delta among their parts and return whatever time is left once
 * the last part is done. A callback inside a part may stop the whole composite; target_ is then
 * null, and advance() returns without touching further parts. appendFlat() writes the same tree as
 * consecutive steps for the runner's store, and clone() copies the parts too, because each part
 * object holds the progress of a single run.
 */
#include "engine/actions/Composite.h"

#include "engine/actions/FlatActions.h"

#include <algorithm>

namespace eng
{
namespace
{

// Run once in the constructors, so the loops over parts can use each pointer without a check.
std::vector<Ptr<Action>> withoutNulls(std::vector<Ptr<Action>> actions)
{
    std::erase_if(actions, [](const Ptr<Action>& a) { return !a; });
    return actions;
}

std::vector<Ptr<Action>> cloneAll(const std::vector<Ptr<Action>>& actions)
{
    std::vector<Ptr<Action>> copies;
    copies.reserve(actions.size());
    for (const Ptr<Action>& a : actions)
        copies.emplace_back(a->clone());
    return copies;
}

// A composite's flat step followed by the steps of its parts.
bool appendComposite(FlatActions& store, FlatActions::Kind kind, double duration, const std::vector<Ptr<Action>>& parts)
{
    // The index is taken before the step is added, so it names the composite's own step. On false
    // the steps appended so far stay in the store; FlatActions::append cuts them off at the root.
    const uint32_t first = store.size();
    store.addStep(kind, duration);
    for (const Ptr<Action>& part : parts)
        if (!part->appendFlat(store))
            return false;
    return store.closeComposite(first);
}

} // namespace

// --- sequence ----------------------------------------------------------------------------------

Sequence::Sequence(std::vector<Ptr<Action>> steps) : steps_(withoutNulls(std::move(steps)))
{
    for (const Ptr<Action>& step : steps_)
    {
        const double d = step->duration();
        // One endless step makes the sequence endless. The sum so far is overwritten, as 2 + (-1)
        // would pass for a duration of 1.
        if (d < 0)
        {
            duration_ = -1;
            break;
        }
        duration_ += d;
    }
}

// No step is started here: each starts in advance() when its turn comes, so that a move following
// another move begins where that one ended.
void Sequence::start(Node* target)
{
    Action::start(target);
    index_ = 0;
    begun_ = false;
    done_ = false;
}

// With timed steps of 0.1 and 0.3 s and dt 0.25, the first returns 0.15, the second starts and
// uses that up, and the call returns 0 with index_ at 1. An empty sequence is done at once and
// returns all of dt.
double Sequence::advance(double dt)
{
    if (done_)
        return dt;
    double left = dt;
    while (index_ < steps_.size())
    {
        Action* step = steps_[index_].get();
        if (!begun_)
        {
            begun_ = true;
            step->start(target_);
        }
        left = step->advance(left);
        if (!target_)
            return 0; // stopped from inside the step
        if (!step->isDone())
            return 0;
        step->stop();
        begun_ = false;
        ++index_;
    }
    done_ = true;
    return left;
}

void Sequence::stop()
{
    // Only the step in progress needs stopping: earlier ones were stopped as they finished, later
    // ones never started.
    if (begun_ && index_ < steps_.size())
    {
        begun_ = false;
        steps_[index_]->stop();
    }
    Action::stop();
}

bool Sequence::appendFlat(FlatActions& store) const
{
    return appendComposite(store, FlatActions::Kind::Sequence, duration_, steps_);
}

Action* Sequence::clone() const
{
    auto* copy = new Sequence(cloneAll(steps_));
    copy->setTag(tag_);
    copy->autorelease();
    return copy;
}

// --- spawn -------------------------------------------------------------------------------------

Spawn::Spawn(std::vector<Ptr<Action>> actions) : actions_(withoutNulls(std::move(actions)))
{
    for (const Ptr<Action>& a : actions_)
    {
        const double d = a->duration();
        if (d < 0)
        {
            duration_ = -1;
            break;
        }
        // Parts run side by side, so the longest decides: 0.2 and 0.5 s give 0.5.
        duration_ = std::max(duration_, d);
    }
}

void Spawn::start(Node* target)
{
    Action::start(target);
    done_ = false;
    for (const Ptr<Action>& a : actions_)
    {
        a->start(target);
        // Starting a part may already have stopped this spawn; the remaining parts are then left
        // unstarted.
        if (!target_)
            return;
    }
}

double Spawn::advance(double dt)
{
    if (done_)
        return dt;
    // The leftover is that of the action that finished last: the smallest of this frame's.
    double left = dt;
    bool allDone = true;
    for (const Ptr<Action>& a : actions_)
    {
        // A finished part is stopped once and skipped from then on, which relies on isDone()
        // staying true after stop().
        if (a->isDone())
            continue;
        Ptr<Action> keep = a;
        const double rest = a->advance(dt);
        if (!target_)
            return 0;
        if (a->isDone())
        {
            // Parts with 0.1 and 0.3 s to go and dt 0.5 return 0.4 and 0.2; 0.2 is what the next
            // step of a sequence may use.
            left = std::min(left, rest);
            a->stop();
        }
        else
            allDone = false;
    }
    if (!allDone)
        return 0;
    done_ = true;
    return left;
}

void Spawn::stop()
{
    for (const Ptr<Action>& a : actions_)
        if (!a->isDone())
            a->stop();
    Action::stop();
}

bool Spawn::appendFlat(FlatActions& store) const
{
    return appendComposite(store, FlatActions::Kind::Spawn, duration_, actions_);
}

Action* Spawn::clone() const
{
    auto* copy = new Spawn(cloneAll(actions_));
    copy->setTag(tag_);
    copy->autorelease();
    return copy;
}

// --- repeat ------------------------------------------------------------------------------------

Repeat::Repeat(Ptr<Action> action, int times) : action_(std::move(action)), times_(times < 0 ? kForever : times) {}

double Repeat::duration() const
{
    if (times_ == kForever)
        return -1;
    if (!action_)
        return 0;
    const double d = action_->duration();
    return d < 0 ? -1 : d * times_;
}

void Repeat::start(Node* target)
{
    Action::start(target);
    count_ = 0;
    // With no action or no runs to do, the repeat is done from the start and advance() hands back
    // all of dt.
    done_ = !action_ || times_ == 0;
    if (!done_)
        action_->start(target);
}

// Runs of 0.1 s given dt 0.25 leave 0.15, then 0.05; the third run takes the 0.05 and goes on in
// the next frame. With times_ at 2 the 0.05 is returned instead.
double Repeat::advance(double dt)
{
    if (done_)
        return dt;
    double left = dt;
    for (int runs = 0; runs < kMaxRunsPerFrame; ++runs)
    {
        const double before = left;
        left = action_->advance(left);
        if (!target_)
            return 0;
        if (!action_->isDone())
            return 0;
        action_->stop();
        ++count_;
        if (times_ != kForever && count_ >= times_)
        {
            done_ = true;
            return left;
        }
        // The restart comes before the return below, so the next frame finds the action started.
        action_->start(target_);
        // A run that took no time repeats once per frame only when repeating forever.
        if (times_ == kForever && left >= before)
            return 0;
    }
    return 0;
}

void Repeat::stop()
{
    if (action_ && !done_)
        action_->stop();
    Action::stop();
}

bool Repeat::appendFlat(FlatActions& store) const
{
    if (!action_)
        return false;
    const uint32_t first = store.size();
    // The count is written before the part is appended, since growing the store may move its
    // steps. The duration stays 0 because a repeat ends by its count.
    store.addStep(FlatActions::Kind::Repeat, 0).times = times_;
    return action_->appendFlat(store) && store.closeComposite(first);
}

// The copy of a RepeatForever is a plain Repeat with kForever, which runs the same way. Progress
// is not copied.
Action* Repeat::clone() const
{
    auto* copy = new Repeat(action_ ? Ptr<Action>(action_->clone()) : Ptr<Action>(), times_);
    copy->setTag(tag_);
    copy->autorelease();
    return copy;
}

} // namespace eng
