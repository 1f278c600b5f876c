#pragma once
// Something a library above the scene keeps on a node (a physics body, a contact watcher's
// link): the node keeps it alive and tells it when the node enters the running tree, is cleaned
// up or is destroyed. The scene library knows nothing more of it, so it needs no link to that
// library.

#include "engine/base/RefCounted.h"

#include <string>

namespace eng
{

class Node;

class NodeAttachment : public RefCounted
{
public:
    /// The node (or an ancestor) entered the running tree.
    virtual void nodeEntered(Node& node) {}
    /// The node is cleaned up (removed with cleanup, or its scene ended).
    virtual void nodeCleanedUp(Node& node) {}
    /// The node is being destroyed; the attachment must forget it.
    virtual void nodeDestroyed(Node& node) {}
    /// Extra facts for tree dumps; empty by default.
    virtual std::string describe() const { return {}; }
};

} // namespace eng
