#include "engine/actions/ActionRunner.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace eng
{

void ActionRunner::add(Action* action, Node* target)
{
    if (!action || !target)
        return;
    // One action object holds the progress of one run; a second run gets its own copy.
    if (action->target())
    {
        ENG_LOGW("action already running on another node; running a copy");
        action = action->clone();
        if (!action)
            return;
    }
    const uint32_t flat = flat_.append(*action);
    entries_.push_back(Entry{Ptr<Action>(action), target, flat, {}});
    if (flat == FlatActions::kNone)
    {
        action->start(target);
        return;
    }
    // The object stands for the run: it is bound to the node (a second run of it gets a copy)
    // and its steps start in the store.
    action->Action::start(target);
    flat_.start(flat, *target);
}

void ActionRunner::markRemoved(Entry& e)
{
    e.removed = true;
    ++removed_;
    if (e.flat == FlatActions::kNone)
    {
        e.action->stop();
        return;
    }
    // Only the object the run was started with was bound; its parts never ran as objects.
    flat_.release(e.flat);
    e.action->Action::stop();
}

void ActionRunner::remove(Action* action)
{
    for (Entry& e : entries_)
        if (!e.removed && e.action.get() == action)
            markRemoved(e);
    compact();
}

void ActionRunner::removeAll(Node* target)
{
    bool any = false;
    for (Entry& e : entries_)
        if (!e.removed && e.target == target)
        {
            any = true;
            markRemoved(e);
        }
    if (any)
        compact();
}

void ActionRunner::removeByTag(Node* target, int tag)
{
    for (Entry& e : entries_)
        if (!e.removed && e.target == target && e.action->tag() == tag)
        {
            markRemoved(e);
            break;
        }
    compact();
}

Action* ActionRunner::byTag(const Node* target, int tag) const
{
    for (const Entry& e : entries_)
        if (!e.removed && e.target == target && e.action->tag() == tag)
            return e.action.get();
    return nullptr;
}

size_t ActionRunner::count(const Node* target) const
{
    return size_t(std::count_if(entries_.begin(), entries_.end(),
                                [&](const Entry& e) { return !e.removed && e.target == target; }));
}

size_t ActionRunner::total() const
{
    return size_t(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionRunner::compact()
{
    if (ticking_ || removed_ == 0)
        return;
    removed_ = 0;
    // Freeing an action can free the last reference to a node whose destructor removes its own
    // actions, which re-enters here: the list is made consistent first and the actions are freed
    // only after that, outside the erase.
    std::vector<Ptr<Action>> dead;
    for (Entry& e : entries_)
        if (e.removed)
            dead.push_back(std::move(e.action));
    if (dead.empty())
        return;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    // The finished runs' steps are dropped once they are as many as the live ones, so that a
    // run ending moves the others' steps only now and then.
    if (flat_.deadSteps() * 2 > flat_.size())
        flat_.compact(
            [this](auto&& move)
            {
                for (Entry& e : entries_)
                    if (e.flat != FlatActions::kNone)
                        move(e.flat);
            });
}

void ActionRunner::tick(float dt)
{
    ticking_ = true;
    // Actions started during this tick (by a callback) first advance in the next frame.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i)
    {
        // The steps and the node a few entries ahead are fetched while this one runs: runs are
        // far apart in the store, so each would otherwise wait on memory.
        if (i + kPrefetchAhead < n)
        {
            if (const Entry& ahead = entries_[i + kPrefetchAhead]; !ahead.removed)
            {
                ahead.target->prefetchActionFields();
                if (ahead.flat != FlatActions::kNone)
                    flat_.prefetch(ahead.flat, ahead.running);
            }
        }
        if (entries_[i].removed || !entries_[i].target->isActive())
            continue;
        if (const uint32_t flat = entries_[i].flat; flat != FlatActions::kNone)
        {
            // Flat steps call nothing outside the node's setters: no callback can remove the
            // node or its actions meanwhile.
            if (flat_.advance(flat, entries_[i].running, *entries_[i].target, dt))
                markRemoved(entries_[i]);
            continue;
        }
        Ptr<Action> action = entries_[i].action;
        Ptr<Node> keep(entries_[i].target);
        action->advance(dt);
        // The entry may have been removed by the action's own callback, and entries_ may have grown.
        Entry& e = entries_[i];
        if (!e.removed && action->isDone())
            markRemoved(e);
    }
    ticking_ = false;
    compact();
}

void ActionRunner::clear()
{
    std::vector<Entry> old;
    old.swap(entries_);
    removed_ = 0;
    flat_.clear();
    for (Entry& e : old)
        if (!e.removed)
            e.action->stop();
}

} // namespace eng
