/*
 * Queues key events and hands each one to the watchers, topmost node first. The order is worked
 * out before the first callback runs, so callbacks may add or remove watchers; each watcher is
 * looked up in entries_ again before its turn.
 */
#include "engine/input/KeyDispatch.h"

#include "engine/input/InputOrder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

#include <algorithm>

namespace eng
{

KeyWatcher* KeyWatcher::create()
{
    return makeObject<KeyWatcher>();
}

void KeyDispatch::add(KeyWatcher* watcher, Node* node)
{
    if (!watcher || !node)
        return;
    entries_.push_back(Entry{Ptr<KeyWatcher>(watcher), node});
}

void KeyDispatch::remove(KeyWatcher* watcher)
{
    std::erase_if(entries_, [&](const Entry& e) { return e.watcher.get() == watcher; });
}

void KeyDispatch::removeAll(Node* node)
{
    std::erase_if(entries_, [&](const Entry& e) { return e.node == node; });
}

void KeyDispatch::inject(Phase phase, int code)
{
    pending_.push_back(Pending{phase, code});
}

void KeyDispatch::injectPress(int code)
{
    inject(Phase::Down, code);
    inject(Phase::Up, code);
}

void KeyDispatch::flush()
{
    // Swapped out first, so a key queued by a callback waits for the next flush.
    std::vector<Pending> batch;
    batch.swap(pending_);
    for (const Pending& p : batch)
        dispatch(p.phase, p.code);
}

void KeyDispatch::dispatch(Phase phase, int code)
{
    Scene* scene = Stage::instance().runningScene();
    if (!scene || entries_.empty())
        return;
    std::vector<const Node*> nodes;
    nodes.reserve(entries_.size());
    for (const Entry& e : entries_)
        nodes.push_back(e.node);
    // Strong references, not indices: a removal by a callback shifts entries_ and could free a
    // watcher still to be asked.
    std::vector<Ptr<KeyWatcher>> asked;
    for (size_t i : topmostFirst(scene, nodes, false))
        asked.push_back(entries_[i].watcher);
    for (const Ptr<KeyWatcher>& w : asked)
    {
        // A watcher dropped by an earlier one (its node removed) hears nothing more.
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.watcher == w; });
        if (it == entries_.end() || !it->node->isRunning() || !w->enabled)
            continue;
        // A copy, so a callback that replaces its own function does not destroy the one running.
        auto fn = phase == Phase::Down ? w->down : w->up;
        if (fn)
            fn(code);
    }
}

void KeyDispatch::clear()
{
    entries_.clear();
    pending_.clear();
}

} // namespace eng
