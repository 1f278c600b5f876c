#pragma once
// Touch dispatch. Listeners are attached to nodes and asked in scene-graph order, the topmost
// drawn node first (engine/input/InputOrder.h).
//
// A one-by-one listener that claims a touch on "began" gets its moves and its end; a swallowing
// claimer hides the touch from every listener below it. A group listener takes every touch that
// reaches it (it never claims or swallows) and gets the touches of one phase together: events of
// one phase queued one after another for the same frame arrive in one call (two fingers down
// together: one `began` with two touches; a down, an up and a down again make three calls), and
// a cancelled touch arrives in `ended` with its cancelled flag.
// Real and injected touches take the same path. A listener marked `lastInItsLayer` is asked once
// every other listener of its layer declined the touch, one marked `lastUnderItsParent` once every
// other listener under its node's parent did (TouchListener).
//
// Touches are taken on the z = 0 plane of the design rectangle: the scene's camera does not
// move them. A listener whose node is cleaned up or freed is dropped and never called again.

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"

#include <functional>
#include <vector>

namespace eng
{

class Node;

struct Touch
{
    int id = 0;
    Vec2 location;      // world (scene) point, design units
    Vec2 startLocation; // where it began
    Vec2 previous;      // location at the last event
    bool cancelled = false;
};

class TouchListener : public RefCounted
{
public:
    static TouchListener* create();
    /// A swallowing listener that claims the touches landing on the cover's box while the cover
    /// runs and shows: a popup's dim, or an overlay that keeps touches from what lies below it. A
    /// blocker to the reach check (`anywhere`). It keeps no hold on the cover: attach it to the
    /// cover or to a node that holds it.
    static TouchListener* createCover(const Node* cover);
    bool init() { return true; }

    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    /// Whether `onBegan` would claim this touch, answered without its effects: the dry hit test
    /// (TouchDispatch::hitTest) asks it. Unset: the listener is taken to claim every touch it is
    /// asked, as a blocker does.
    std::function<bool(const Touch&)> hits;
    bool swallows = false;
    bool enabled = true;
    /// Asked after every other listener of its node's layer (the node's ancestor just below the
    /// scene), whatever their draw order, and before the listeners drawn below it outside that
    /// layer: a screen's background takes what the screen's own controls and listeners let through.
    bool lastInItsLayer = false;
    /// The same within the node's parent: asked after every other listener under the parent (the
    /// parent's own included) and before those outside it. A popup's dim takes what the popup's
    /// controls and its layer's own listeners let through, and nothing reaches what lies below.
    bool lastUnderItsParent = false;
    /// Where a player aims at it, for the reach check (engine/ui/Reach.h), which tries a dry touch
    /// at the tap point of each node it names and reports the ones another node takes: the nodes
    /// it picks by the touch's position (a board's tiles, a dragged pet). Unset: its own node,
    /// unless `anywhere`.
    std::function<std::vector<const Node*>()> targets;
    /// Takes touches anywhere on the screen by design (a blocker, a screen's background, a drag
    /// of a whole layer that scrolls it, a watcher of every touch): the reach check tries no point
    /// of its own node, only its `targets`.
    bool anywhere = false;
    /// The node a drag of this listener moves (a room the player pans), null when none: the reach
    /// check counts what that node holds within its box as a drag away when it lies off the
    /// screen or under a control of another layer.
    std::function<const Node*()> pans;
};

/// Several touches at once (pan, pinch): each call holds every touch of its phase.
class TouchGroupListener : public RefCounted
{
public:
    static TouchGroupListener* create();
    bool init() { return true; }

    std::function<void(const std::vector<Touch>&)> began;
    std::function<void(const std::vector<Touch>&)> moved;
    /// Ended and cancelled touches; a cancelled one has `cancelled` set.
    std::function<void(const std::vector<Touch>&)> ended;
    bool enabled = true;
};

class TouchDispatch
{
public:
    enum class Phase
    {
        Began,
        Moved,
        Ended,
        Cancelled,
    };

    /// Attaches a listener to a node: asked only while the node runs and is visible in the tree.
    void add(TouchListener* listener, Node* node);
    void add(TouchGroupListener* listener, Node* node);
    void remove(TouchListener* listener);
    void remove(TouchGroupListener* listener);
    /// Drops every listener of the node (its cleanup and its destructor call this).
    void removeAll(Node* node);
    size_t listenerCount() const { return entries_.size(); }
    struct Attached
    {
        const TouchListener* listener;
        Node* node;
    };
    /// The one-by-one listeners and their nodes, in the order they were added.
    std::vector<Attached> listeners() const;

    /// Queues a touch event in world coordinates, dispatched at the next frame.
    void inject(Phase phase, int id, Vec2 location);
    /// A began and an ended at the same point, dispatched together at the next frame.
    void injectTap(Vec2 location, int id = 0);
    /// Dispatches queued events now; group listeners get each run of one phase in one call.
    void flush();
    /// Dispatches one event at once.
    void dispatch(Phase phase, int id, Vec2 location);
    /// The nodes a touch beginning at this point would reach, topmost first, asked in the order
    /// `began` asks but delivered to nobody: the nodes of the one-by-one listeners that would
    /// claim it, up to and with the first that swallows it. Empty while touches are blocked.
    std::vector<Node*> hitTest(Vec2 location) const;
    /// The same, listener by listener: several listeners may share a node.
    std::vector<Attached> hitTestListeners(Vec2 location) const;
    /// Called with the nodes that claimed each touch as it began, topmost first: a watcher follows
    /// where touches land, a touch a control passes on included (the host's tap). Unset: none.
    using BeganWatch = std::function<void(const std::vector<Node*>& claimers)>;
    void setBeganWatch(BeganWatch watch) { beganWatch_ = std::move(watch); }
    /// Ends every active touch as cancelled (scene change, background).
    void cancelAll();
    /// Blocks all touches while set (scene transitions).
    void setBlocked(bool blocked) { blocked_ = blocked; }
    void clear();

private:
    struct Entry
    {
        Ptr<TouchListener> listener; // one of the two
        Ptr<TouchGroupListener> group;
        Node* node;
    };
    struct Claim
    {
        int touchId;
        Ptr<TouchListener> listener;
        Ptr<TouchGroupListener> group;
    };
    struct Active
    {
        Touch touch;
    };
    struct Pending
    {
        Phase phase;
        int id;
        Vec2 location;
    };
    struct GroupBatch
    {
        Ptr<TouchGroupListener> group;
        std::vector<Touch> touches;
    };

    std::vector<Entry> orderedCandidates() const;
    /// The subtree whose other listeners are asked before this one (lastInItsLayer,
    /// lastUnderItsParent), or null for one asked in draw order.
    static const Node* lastScope(const Entry& entry);
    bool isAttached(const TouchListener* listener) const;
    const Entry* groupEntry(const TouchGroupListener* group) const;
    void queueForGroup(const Ptr<TouchGroupListener>& group, const Touch& touch);
    /// Hands the batches gathered for the current phase to their group listeners.
    void deliverGroups();

    std::vector<Entry> entries_;
    std::vector<Claim> claims_;
    std::vector<Active> active_;
    std::vector<Pending> pending_;
    std::vector<GroupBatch> batches_;
    int batchPhase_ = -1; // the group phase (began, moved, ended) of batches_
    int batching_ = 0;    // inside flush: batches wait for the end of their phase's run
    bool blocked_ = false;
    BeganWatch beganWatch_;
};

} // namespace eng
