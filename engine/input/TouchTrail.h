#pragma once
// Follows the touches that begin while it lives: whether one of them reached a node (the node or
// a node inside it claimed it), and whether that was the first touch or a later one, a touch the
// first one's taker passed on (a guide's catcher taps the control it points at). The host's `tap`
// and the tests' player taps judge a tap by it.

#include "engine/base/RefCounted.h"

namespace eng
{

class Node;

class TouchTrail
{
public:
    explicit TouchTrail(Node* node);
    ~TouchTrail();
    TouchTrail(const TouchTrail&) = delete;
    TouchTrail& operator=(const TouchTrail&) = delete;

    /// A touch that began since reached the node.
    bool reached() const { return reachedBy_ > 0; }
    /// It was not the first touch: the first one's taker passed it on.
    bool passedOn() const { return reachedBy_ > 1; }

private:
    Ptr<Node> node_; // held: what the touches do may take it off the screen
    int begun_ = 0;
    int reachedBy_ = 0; // the touch that reached the node, counted from 1; 0 for none
};

} // namespace eng
