#pragma once
// One-by-one touch dispatch. Listeners are attached to nodes and asked in scene-graph order,
// the topmost drawn node first; a listener that claims a touch on "began" gets its moves and its
// end; a swallowing claimer hides the touch from every listener below it. Real and injected
// touches take the same path.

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
};

class TouchListener : public RefCounted
{
public:
    static TouchListener* create();
    bool init() { return true; }

    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    bool swallows = false;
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
    void remove(TouchListener* listener);
    void removeAll(Node* node);
    size_t listenerCount() const { return entries_.size(); }

    /// Queues a touch event in world coordinates, dispatched at the next frame.
    void inject(Phase phase, int id, Vec2 location);
    /// A began and an ended at the same point, dispatched together at the next frame.
    void injectTap(Vec2 location, int id = 0);
    /// Dispatches queued events now.
    void flush();
    /// Dispatches one event at once.
    void dispatch(Phase phase, int id, Vec2 location);
    /// Ends every active touch as cancelled (scene change, background).
    void cancelAll();
    /// Blocks all touches while set (scene transitions).
    void setBlocked(bool blocked) { blocked_ = blocked; }
    void clear();

private:
    struct Entry
    {
        Ptr<TouchListener> listener;
        Node* node;
    };
    struct Claim
    {
        int touchId;
        Ptr<TouchListener> listener;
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
    std::vector<Entry> entries_;
    std::vector<Claim> claims_;
    std::vector<Active> active_;
    std::vector<Pending> pending_;
    bool blocked_ = false;

    std::vector<Entry> orderedCandidates() const;
};

} // namespace eng
