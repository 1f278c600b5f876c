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
    entries_.push_back(Entry{Ptr<Action>(action), target});
    action->start(target);
}

void ActionRunner::remove(Action* action)
{
    for (Entry& e : entries_)
        if (!e.removed && e.action.get() == action)
        {
            e.removed = true;
            e.action->stop();
        }
    compact();
}

void ActionRunner::removeAll(Node* target)
{
    bool any = false;
    for (Entry& e : entries_)
        if (!e.removed && e.target == target)
        {
            e.removed = any = true;
            e.action->stop();
        }
    if (any)
        compact();
}

void ActionRunner::removeByTag(Node* target, int tag)
{
    for (Entry& e : entries_)
        if (!e.removed && e.target == target && e.action->tag() == tag)
        {
            e.removed = true;
            e.action->stop();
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
    if (ticking_)
        return;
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
}

void ActionRunner::tick(float dt)
{
    ticking_ = true;
    // Actions started during this tick (by a callback) first advance in the next frame.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i)
    {
        if (entries_[i].removed || !entries_[i].target->isActive())
            continue;
        Ptr<Action> action = entries_[i].action;
        Ptr<Node> keep(entries_[i].target);
        action->advance(dt);
        // The entry may have been removed by the action's own callback, and entries_ may have grown.
        Entry& e = entries_[i];
        if (!e.removed && action->isDone())
        {
            e.removed = true;
            action->stop();
        }
    }
    ticking_ = false;
    compact();
}

void ActionRunner::clear()
{
    std::vector<Entry> old;
    old.swap(entries_);
    for (Entry& e : old)
        if (!e.removed)
            e.action->stop();
}

} // namespace eng
