/*
 * Carries touches from the queue to the listeners. A began walks the attached listeners topmost
 * first and records a claim for each one that takes the touch; its moves and its end then follow
 * the claims, whatever the draw order has become. One-by-one listeners are called at once, while
 * touches for group listeners gather in batches, handed over when the phase changes and at the end
 * of a flush or of a lone dispatch. Handlers may change the lists meanwhile, so the walks that
 * call them run over copies.
 */
#include "engine/input/TouchDispatch.h"

#include "engine/input/InputOrder.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Stage.h"

#include <algorithm>

namespace eng
{
namespace
{

/// What a group listener is called for: began, moved, or ended (cancelled included).
int groupPhase(TouchDispatch::Phase phase)
{
    switch (phase)
    {
    case TouchDispatch::Phase::Began:
        return 0;
    case TouchDispatch::Phase::Moved:
        return 1;
    // Ends and cancels share a number, so one finger lifted and another cancelled in the same run
    // arrive in a single `ended` call.
    case TouchDispatch::Phase::Ended:
    case TouchDispatch::Phase::Cancelled:
        return 2;
    }
    return 2;
}

} // namespace

TouchListener* TouchListener::create()
{
    return makeObject<TouchListener>();
}

TouchListener* TouchListener::createCover(const Node* cover)
{
    TouchListener* listener = create();
    listener->hits = [cover](const Touch& touch)
    { return cover->isRunning() && cover->isVisibleInTree() && cover->worldBoundingBox().contains(touch.location); };
    // The claim has no side effects, so one function serves both: a real touch and the dry hit
    // test get the same answer.
    listener->onBegan = listener->hits;
    listener->swallows = true;
    listener->anywhere = true; // a blocker: reach tries what lies on it, not its own node
    return listener;
}

TouchGroupListener* TouchGroupListener::create()
{
    return makeObject<TouchGroupListener>();
}

void TouchDispatch::add(TouchListener* listener, Node* node)
{
    if (!listener || !node)
        return;
    entries_.push_back(Entry{Ptr<TouchListener>(listener), nullptr, node});
}

void TouchDispatch::add(TouchGroupListener* listener, Node* node)
{
    if (!listener || !node)
        return;
    entries_.push_back(Entry{nullptr, Ptr<TouchGroupListener>(listener), node});
}

void TouchDispatch::remove(TouchListener* listener)
{
    // A null would match every group entry, whose listener pointer is empty, and drop them all.
    if (!listener)
        return;
    std::erase_if(entries_, [&](const Entry& e) { return e.listener.get() == listener; });
    // With its claims gone, a listener removed in the middle of a touch gets neither an end nor a
    // cancel for it.
    std::erase_if(claims_, [&](const Claim& c) { return c.listener.get() == listener; });
}

void TouchDispatch::remove(TouchGroupListener* listener)
{
    // Here a null would match every one-by-one entry.
    if (!listener)
        return;
    std::erase_if(entries_, [&](const Entry& e) { return e.group.get() == listener; });
    std::erase_if(claims_, [&](const Claim& c) { return c.group.get() == listener; });
}

void TouchDispatch::removeAll(Node* node)
{
    // The copies hold the listeners while entries_ shrinks. Removal goes by listener, so one
    // attached to another node as well loses that entry too.
    std::vector<Entry> gone;
    for (const Entry& e : entries_)
        if (e.node == node)
            gone.push_back(e);
    for (const Entry& e : gone)
    {
        if (e.listener)
            remove(e.listener.get());
        else
            remove(e.group.get());
    }
}

std::vector<TouchDispatch::Attached> TouchDispatch::listeners() const
{
    std::vector<Attached> out;
    for (const Entry& e : entries_)
        if (e.listener)
            out.push_back(Attached{e.listener.get(), e.node});
    return out;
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
    // A counter, not a flag: a flush called from a handler must not hand over the outer flush's
    // batches when it ends.
    ++batching_;
    for (const Pending& p : batch)
        dispatch(p.phase, p.id, p.location);
    --batching_;
    if (batching_ == 0)
        deliverGroups();
}

const Node* TouchDispatch::lastScope(const Entry& entry)
{
    // When both flags are set, the layer wins. A node without a parent is its own scope.
    const TouchListener* l = entry.listener.get();
    if (!l)
        return nullptr;
    if (l->lastInItsLayer)
        return layerOf(entry.node);
    if (l->lastUnderItsParent)
        return entry.node->parent() ? entry.node->parent() : entry.node;
    return nullptr;
}

std::vector<TouchDispatch::Entry> TouchDispatch::orderedCandidates() const
{
    std::vector<Entry> out;
    Scene* scene = Stage::instance().runningScene();
    if (!scene || entries_.empty())
        return out;
    std::vector<const Node*> nodes;
    nodes.reserve(entries_.size());
    for (const Entry& e : entries_)
        nodes.push_back(e.node);
    bool anyLast = false;
    for (size_t i : topmostFirst(scene, nodes, true))
    {
        out.push_back(entries_[i]);
        anyLast = anyLast || lastScope(entries_[i]) != nullptr;
    }
    if (!anyLast)
        return out;
    // A listener asked last in its layer (or under its parent) goes below every other listener of
    // that subtree; what lay below it outside the subtree stays below it.
    std::vector<const TouchListener*> moved;
    size_t i = 0;
    while (i < out.size())
    {
        const TouchListener* l = out[i].listener.get();
        const Node* scope = lastScope(out[i]);
        // Each listener is moved only once; without this check two that share a scope would trade
        // places forever. As it is, [L1, L2] becomes [L2, L1], then [L1, L2] again, and both are
        // passed over in their draw order.
        if (!scope || std::find(moved.begin(), moved.end(), l) != moved.end())
        {
            ++i;
            continue;
        }
        moved.push_back(l);
        const auto at = out.begin() + std::ptrdiff_t(i);
        // Take [L, a, x, b] with a and b inside the scope and x outside: the partition gives [L,
        // a, b, x] with `below` at x, and the rotation gives [a, b, L, x]. Being stable, it keeps
        // the order within each side.
        const auto below =
            std::stable_partition(at + 1, out.end(), [&](const Entry& e) { return isWithin(e.node, scope); });
        std::rotate(at, at + 1, below); // what now stands at i is looked at next
    }
    return out;
}

bool TouchDispatch::isAttached(const TouchListener* listener) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.listener.get() == listener; });
}

// The result points into entries_, so it must be used before anything adds or removes a listener.
const TouchDispatch::Entry* TouchDispatch::groupEntry(const TouchGroupListener* group) const
{
    for (const Entry& e : entries_)
        if (e.group.get() == group)
            return &e;
    return nullptr;
}

void TouchDispatch::queueForGroup(const Ptr<TouchGroupListener>& group, const Touch& touch)
{
    // Batches stand in the order their groups were first reached. A touch that moves twice in one
    // run appears twice in its batch.
    for (GroupBatch& b : batches_)
        if (b.group == group)
        {
            b.touches.push_back(touch);
            return;
        }
    batches_.push_back(GroupBatch{group, {touch}});
}

void TouchDispatch::deliverGroups()
{
    // Taken out and reset before any call: a handler that dispatches touches fills new batches
    // instead of the ones being walked.
    std::vector<GroupBatch> batches;
    batches.swap(batches_);
    const int phase = batchPhase_;
    batchPhase_ = -1;
    for (const GroupBatch& b : batches)
    {
        // A listener dropped, or whose node left, since its touches were gathered gets none of them.
        const Entry* entry = groupEntry(b.group.get());
        if (!entry || !entry->node->isRunning() || !b.group->enabled)
            continue;
        const auto& fn = phase == 0 ? b.group->began : phase == 1 ? b.group->moved : b.group->ended;
        if (fn)
        {
            auto call = fn; // the callback may replace itself
            call(b.touches);
        }
    }
}

void TouchDispatch::dispatch(Phase phase, int id, Vec2 location)
{
    // Only new touches are blocked; one already under way still gets its moves and its end.
    if (blocked_ && phase == Phase::Began)
        return;
    // A touch lands on what the player sees: placeholders moved since the last frame first.
    if (phase == Phase::Began)
        Stage::instance().settleLayout();
    // Group listeners take one call per run of one phase: a new phase hands over the last run.
    const int forGroups = groupPhase(phase);
    // With began 1, began 2 and moved 1 queued, the third event finds batchPhase_ 0 against its
    // own 1, so `began` gets both touches before the move is gathered.
    if (batchPhase_ != forGroups && !batches_.empty())
        deliverGroups();
    batchPhase_ = forGroups;

    auto activeIt = std::find_if(active_.begin(), active_.end(), [&](const Active& a) { return a.touch.id == id; });

    if (phase == Phase::Began)
    {
        if (activeIt != active_.end())
        {
            // A began for an id that is still down first ends the old touch where it last was. The
            // nested call erases the element activeIt refers to, so the iterator is not used after
            // it.
            dispatch(Phase::Cancelled, id, activeIt->touch.location);
            // Inside a flush the cancel leaves its touches waiting; they go out as `ended` before
            // this began is gathered.
            if (batchPhase_ != forGroups && !batches_.empty())
                deliverGroups();
            batchPhase_ = forGroups;
        }
        Touch touch{id, location, location, location};
        active_.push_back(Active{touch});
        std::vector<Ptr<Node>> claimed; // held: a later listener's handler may drop an earlier node
        for (const Entry& e : orderedCandidates())
        {
            if (e.group)
            {
                if (!e.group->enabled || !e.node->isRunning())
                    continue;
                // For a group the claim only routes the later events of this touch. The walk goes
                // on, but a group below a swallowing claimer is not reached and gets no claim.
                claims_.push_back(Claim{id, nullptr, e.group});
                queueForGroup(e.group, touch);
                continue;
            }
            TouchListener* l = e.listener.get();
            if (!l->enabled || !l->onBegan || !e.node->isRunning())
                continue;
            Ptr<TouchListener> keep(l);
            if (l->onBegan(touch))
            {
                claims_.push_back(Claim{id, keep, nullptr});
                if (beganWatch_)
                    claimed.emplace_back(e.node);
                if (l->swallows)
                    break;
            }
        }
        // The watch also hears of a touch nobody claimed, with an empty list.
        if (beganWatch_)
        {
            std::vector<Node*> claimers;
            for (const Ptr<Node>& n : claimed)
                claimers.push_back(n.get());
            auto watch = beganWatch_; // the watcher may replace itself
            watch(claimers);
        }
        if (batching_ == 0)
            deliverGroups();
        return;
    }

    // The id is unknown when its began was blocked, or when the touch has already ended.
    if (activeIt == active_.end())
        return;
    Touch touch = activeIt->touch;
    // Saved before the new point is written: a move from x = 10 to x = 14 reports previous 10 and
    // location 14, while startLocation stays.
    touch.previous = touch.location;
    touch.location = location;
    touch.cancelled = phase == Phase::Cancelled;
    activeIt->touch = touch;

    std::vector<Claim> claimers;
    for (const Claim& c : claims_)
        if (c.touchId == id)
            claimers.push_back(c);
    if (phase != Phase::Moved)
    {
        // Forgotten before the handlers run, so one that begins the same id again starts a new
        // touch instead of cancelling this one.
        std::erase_if(claims_, [&](const Claim& c) { return c.touchId == id; });
        std::erase_if(active_, [&](const Active& a) { return a.touch.id == id; });
    }
    for (const Claim& c : claimers)
    {
        if (c.group)
        {
            // Whether the group is enabled and its node runs is checked at delivery.
            if (groupEntry(c.group.get()))
                queueForGroup(c.group, touch);
            continue;
        }
        // A listener removed by an earlier handler of this event gets nothing more.
        TouchListener* l = c.listener.get();
        // Being disabled after the claim does not cut a listener off: it still gets the moves and
        // the end.
        if (!isAttached(l))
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
    if (batching_ == 0)
        deliverGroups();
}

std::vector<Node*> TouchDispatch::hitTest(Vec2 location) const
{
    std::vector<Node*> out;
    for (const Attached& a : hitTestListeners(location))
        out.push_back(a.node);
    return out;
}

std::vector<TouchDispatch::Attached> TouchDispatch::hitTestListeners(Vec2 location) const
{
    std::vector<Attached> out;
    if (blocked_)
        return out;
    const Touch touch{0, location, location, location};
    // The layout is not settled first, as it is for a real began, so the answer is for the nodes
    // as they stand.
    for (const Entry& e : orderedCandidates())
    {
        const TouchListener* l = e.listener.get();
        if (!l || !l->enabled || !l->onBegan || !e.node->isRunning())
            continue;
        if (l->hits && !l->hits(touch))
            continue;
        out.push_back(Attached{l, e.node});
        if (l->swallows)
            break;
    }
    return out;
}

void TouchDispatch::cancelAll()
{
    // A copy, since each cancel erases its touch from active_.
    std::vector<Active> old = active_;
    for (const Active& a : old)
        dispatch(Phase::Cancelled, a.touch.id, a.touch.location);
    // Touches begun by a handler during the cancels are dropped without a call. Events in pending_
    // stay queued.
    active_.clear();
    claims_.clear();
}

void TouchDispatch::clear()
{
    // Unlike cancelAll, this calls no handler. The began watch stays set.
    entries_.clear();
    claims_.clear();
    active_.clear();
    pending_.clear();
    batches_.clear();
    batchPhase_ = -1; // batching_ stays: a clear inside flush (a reset from a handler) ends with it
    blocked_ = false;
}

} // namespace eng
