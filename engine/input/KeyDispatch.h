#pragma once
// Key events. A key watcher is attached to a node and asked while the node runs, the topmost
// drawn node first (engine/input/InputOrder.h; hidden nodes are asked too); every watcher hears
// every key, none takes it from the others. Key codes are the numbers the platform hands over.
// Real keys (through the platform's native entry) and injected ones take the same path: queued,
// then dispatched at the next frame after the touches.
//
// A watcher whose node is cleaned up or freed is dropped and never called again.

#include "engine/base/RefCounted.h"

#include <functional>
#include <vector>

namespace eng
{

class Node;

class KeyWatcher : public RefCounted
{
public:
    static KeyWatcher* create();
    bool init() { return true; }

    std::function<void(int code)> down;
    std::function<void(int code)> up;
    bool enabled = true;
};

class KeyDispatch
{
public:
    enum class Phase
    {
        Down,
        Up,
    };

    void add(KeyWatcher* watcher, Node* node);
    void remove(KeyWatcher* watcher);
    /// Drops every watcher of the node (its cleanup and its destructor call this).
    void removeAll(Node* node);
    size_t watcherCount() const { return entries_.size(); }

    /// Queues a key event, dispatched at the next frame.
    void inject(Phase phase, int code);
    /// A down and an up of the code, dispatched together at the next frame.
    void injectPress(int code);
    /// Dispatches queued events now, in the order they came.
    void flush();
    /// Dispatches one event at once.
    void dispatch(Phase phase, int code);
    void clear();

private:
    struct Entry
    {
        Ptr<KeyWatcher> watcher;
        Node* node;
    };
    struct Pending
    {
        Phase phase;
        int code;
    };
    std::vector<Entry> entries_;
    std::vector<Pending> pending_;
};

} // namespace eng
