#include "engine/input/TouchDispatch.h"

#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <unordered_map>

namespace eng
{

TouchListener* TouchListener::create()
{
    return makeObject<TouchListener>();
}

void TouchDispatch::add(TouchListener* listener, Node* node)
{
    if (!listener || !node)
        return;
    entries_.push_back(Entry{Ptr<TouchListener>(listener), node});
}

void TouchDispatch::remove(TouchListener* listener)
{
    std::erase_if(entries_, [&](const Entry& e) { return e.listener.get() == listener; });
    std::erase_if(claims_, [&](const Claim& c) { return c.listener.get() == listener; });
}

void TouchDispatch::removeAll(Node* node)
{
    std::vector<TouchListener*> gone;
    for (const Entry& e : entries_)
        if (e.node == node)
            gone.push_back(e.listener.get());
    for (TouchListener* l : gone)
        remove(l);
}

void TouchDispatch::inject(Phase phase, int id, Vec2 location)
{
    pending_.push_back(Pending{phase, id, location});
}

void TouchDispatch::injectTap(Vec2 location, int id)
{
    inject(Phase::Began, id, location);
    inject(Phase::Ended, id, location);
}

void TouchDispatch::flush()
{
    std::vector<Pending> batch;
    batch.swap(pending_);
    for (const Pending& p : batch)
        dispatch(p.phase, p.id, p.location);
}

std::vector<TouchDispatch::Entry> TouchDispatch::orderedCandidates() const
{
    std::vector<Entry> out;
    Scene* scene = Stage::instance().runningScene();
    if (!scene || entries_.empty())
        return out;
    std::unordered_multimap<const Node*, size_t> byNode;
    for (size_t i = 0; i < entries_.size(); ++i)
        byNode.emplace(entries_[i].node, i);

    // Draw order: children below zero, the node, then the rest; the last drawn is asked first.
    struct Visit
    {
        float globalZ;
        size_t order;
        size_t entry;
    };
    std::vector<Visit> visits;
    size_t order = 0;
    auto visit = [&](auto&& self, const Node* n) -> void
    {
        if (!n->isVisible())
            return;
        const auto& kids = n->children();
        size_t i = 0;
        for (; i < kids.size() && kids[i]->localZ() < 0; ++i)
            self(self, kids[i].get());
        auto range = byNode.equal_range(n);
        for (auto it = range.first; it != range.second; ++it)
            visits.push_back(Visit{n->globalZ(), order, it->second});
        ++order;
        for (; i < kids.size(); ++i)
            self(self, kids[i].get());
    };
    visit(visit, scene);
    std::stable_sort(visits.begin(), visits.end(),
                     [](const Visit& a, const Visit& b)
                     { return a.globalZ != b.globalZ ? a.globalZ > b.globalZ : a.order > b.order; });
    out.reserve(visits.size());
    for (const Visit& v : visits)
        out.push_back(entries_[v.entry]);
    return out;
}

void TouchDispatch::dispatch(Phase phase, int id, Vec2 location)
{
    if (blocked_ && phase == Phase::Began)
        return;
    auto activeIt = std::find_if(active_.begin(), active_.end(), [&](const Active& a) { return a.touch.id == id; });

    if (phase == Phase::Began)
    {
        if (activeIt != active_.end())
            dispatch(Phase::Cancelled, id, activeIt->touch.location);
        Touch touch{id, location, location, location};
        active_.push_back(Active{touch});
        for (const Entry& e : orderedCandidates())
        {
            TouchListener* l = e.listener.get();
            if (!l->enabled || !l->onBegan || !e.node->isRunning())
                continue;
            Ptr<TouchListener> keep(l);
            if (l->onBegan(touch))
            {
                claims_.push_back(Claim{id, keep});
                if (l->swallows)
                    break;
            }
        }
        return;
    }

    if (activeIt == active_.end())
        return;
    Touch touch = activeIt->touch;
    touch.previous = touch.location;
    touch.location = location;
    activeIt->touch = touch;

    std::vector<Ptr<TouchListener>> claimers;
    for (const Claim& c : claims_)
        if (c.touchId == id)
            claimers.push_back(c.listener);
    if (phase != Phase::Moved)
    {
        std::erase_if(claims_, [&](const Claim& c) { return c.touchId == id; });
        std::erase_if(active_, [&](const Active& a) { return a.touch.id == id; });
    }
    for (auto& l : claimers)
    {
        // A listener removed by an earlier handler of this event gets nothing more.
        const bool stillAttached =
            std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.listener == l; });
        if (!stillAttached)
            continue;
        switch (phase)
        {
        case Phase::Moved:
            if (l->onMoved)
                l->onMoved(touch);
            break;
        case Phase::Ended:
            if (l->onEnded)
                l->onEnded(touch);
            break;
        case Phase::Cancelled:
            if (l->onCancelled)
                l->onCancelled(touch);
            break;
        case Phase::Began:
            break;
        }
    }
}

void TouchDispatch::cancelAll()
{
    std::vector<Active> old = active_;
    for (const Active& a : old)
        dispatch(Phase::Cancelled, a.touch.id, a.touch.location);
    active_.clear();
    claims_.clear();
}

void TouchDispatch::clear()
{
    entries_.clear();
    claims_.clear();
    active_.clear();
    pending_.clear();
    blocked_ = false;
}

} // namespace eng
