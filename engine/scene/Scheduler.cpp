/*
 * Runs per-frame updates and then timers from two flat lists, in the order they were added.
 * Removal only marks an entry, and compact() erases the marked ones once no tick is running, so
 * callbacks may schedule and unschedule freely while tick() walks the lists by index. The fresh
 * flag holds back entries added during a tick.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace eng
{
namespace
{
// Tolerance for summed frame deltas: 60 steps of 1/60 s must make exactly one second.
constexpr double kEpsilon = 1e-6;
} // namespace

void Scheduler::schedule(Node* target, std::string_view key, Callback fn, float interval, uint32_t repeat, float delay)
{
    unschedule(target, key);
    timers_.push_back(
        Timer{target, std::string(key), std::move(fn), std::max(0.0f, interval), 0.0, std::max(0.0f, delay), repeat});
}

void Scheduler::scheduleOnce(Node* target, std::string_view key, Callback fn, float delay)
{
    // With interval and repeat both 0 the delay alone decides; a delay of 0 fires on the next
    // tick.
    schedule(target, key, std::move(fn), 0, 0, delay);
}

void Scheduler::unschedule(Node* target, std::string_view key)
{
    for (Timer& t : timers_)
        if (!t.removed && t.target == target && t.key == key)
            t.removed = true;
    compact();
}

bool Scheduler::isScheduled(const Node* target, std::string_view key) const
{
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return !t.removed && t.target == target && t.key == key; });
}

void Scheduler::scheduleUpdate(Node* target)
{
    for (const Update& u : updates_)
        if (!u.removed && u.target == target)
            return;
    updates_.push_back(Update{target});
}

void Scheduler::unscheduleUpdate(Node* target)
{
    for (Update& u : updates_)
        if (u.target == target)
            u.removed = true;
    compact();
}

void Scheduler::unscheduleAll(Node* target)
{
    bool any = false;
    for (Timer& t : timers_)
        if (t.target == target)
            t.removed = any = true;
    for (Update& u : updates_)
        if (u.target == target)
            u.removed = any = true;
    if (any)
        compact();
}

void Scheduler::compact()
{
    // Erasing during a tick would shift the entries under its indices; tick() compacts when it
    // finishes.
    if (ticking_)
        return;
    std::erase_if(timers_, [](const Timer& t) { return t.removed; });
    std::erase_if(updates_, [](const Update& u) { return u.removed; });
}

void Scheduler::tick(float dtf)
{
    const double dt = dtf;
    ticking_ = true;
    for (Update& u : updates_)
        u.fresh = false;
    for (Timer& t : timers_)
        t.fresh = false;

    // Index loops: callbacks may append entries (they wait for the next tick) or remove any.
    for (size_t i = 0; i < updates_.size(); ++i)
    {
        if (updates_[i].removed || updates_[i].fresh)
            continue;
        Node* target = updates_[i].target;
        if (!target->isActive())
            continue;
        Ptr<Node> keep(target);
        target->update(dtf);
    }

    for (size_t i = 0; i < timers_.size(); ++i)
    {
        // The removed flag is tested first because a marked entry's node may already be gone. An
        // inactive target's timer gains no time, so it resumes where it paused.
        if (timers_[i].removed || timers_[i].fresh || !timers_[i].target->isActive())
            continue;
        Ptr<Node> keep(timers_[i].target);
        timers_[i].elapsed += dt;
        // Fire as often as the delta covers, so a long frame loses no ticks.
        for (;;)
        {
            // Fetched anew on each pass, since the callback may have made the vector reallocate.
            Timer& t = timers_[i];
            if (t.removed)
                break;
            const double due = t.delay > 0 ? t.delay : t.interval;
            if (t.elapsed + kEpsilon < due)
                break;
            const double firedAt = t.elapsed;
            // The remainder carries over: an interval of 0.5 s and a delta of 1.2 s fire twice and
            // leave 0.2 s.
            t.elapsed = due > 0 ? t.elapsed - due : 0;
            t.delay = 0;
            // A repeat of 2 is seen here as 2, 1, 0, which makes three calls.
            const bool last = t.remaining == 0;
            if (last)
                t.removed = true;
            else if (t.remaining != kForever)
                --t.remaining;
            Callback fn = t.fn; // the entry may move when a callback schedules more
            // Passes the period that fell due, not the frame's delta; a timer with no period gets
            // the time since its last call.
            fn(static_cast<float>(due > 0 ? due : firedAt));
            // A timer with nothing to wait for is due again at once, so without this stop it would
            // loop forever.
            if (last || due <= 0)
                break;
        }
    }
    ticking_ = false;
    compact();
}

void Scheduler::clear()
{
    timers_.clear();
    updates_.clear();
}

size_t Scheduler::entryCount() const
{
    size_t n = 0;
    // Marked entries stay in the lists until a running tick ends, so they are left out of the
    // count.
    for (const Timer& t : timers_)
        n += !t.removed;
    for (const Update& u : updates_)
        n += !u.removed;
    return n;
}

} // namespace eng
