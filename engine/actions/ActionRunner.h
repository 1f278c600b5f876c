#pragma once
// Runs the actions of all nodes, once per frame, in the order they were started. Trees of the
// common kinds run as plain steps in the flat store (FlatActions); the action object a caller
// started then stands for its run (tag, removal, stopping), and its own progress fields stay as
// they were. Other actions run as objects.

#include "engine/actions/Action.h"
#include "engine/actions/FlatActions.h"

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
        uint32_t flat = FlatActions::kNone; // the run's first step in flat_, or run as an object
        FlatActions::Cursor running;        // the flat run's cursor (FlatActions::advance)
        bool removed = false;
    };
    void markRemoved(Entry& e);

    static constexpr size_t kPrefetchAhead = 8;
    std::vector<Entry> entries_;
    FlatActions flat_;
    size_t removed_ = 0; // entries marked removed and not yet erased
    bool ticking_ = false;
    void compact();
};

} // namespace eng
