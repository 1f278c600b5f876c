#pragma once
// Runs the actions of all nodes, once per frame, in the order they were started.

#include "engine/actions/Action.h"

#include <vector>

namespace eng
{

class ActionRunner
{
public:
    /// Starts the action on the node; the runner keeps it alive until it is done or removed.
    void add(Action* action, Node* target);
    void remove(Action* action);
    void removeAll(Node* target);
    void removeByTag(Node* target, int tag);
    Action* byTag(const Node* target, int tag) const;
    size_t count(const Node* target) const;
    size_t total() const;
    /// Advances every action whose node is active; finished actions are removed.
    void tick(float dt);
    void clear();

private:
    struct Entry
    {
        Ptr<Action> action;
        Node* target;
        bool removed = false;
        bool fresh = true;
    };
    std::vector<Entry> entries_;
    bool ticking_ = false;
    void compact();
};

} // namespace eng
