#pragma once
// The order in which input asks the nodes that listen: the last drawn first. Draw order is by
// global z, then tree order (children of negative local z before their parent, the others
// after it), as render targets draw.

#include <cstddef>
#include <vector>

namespace eng
{

class Node;

/// Indices into `nodes`, topmost first, of those in the tree under `root` (and, with
/// visibleOnly, not in a hidden subtree). Several entries of one node keep their order.
std::vector<size_t> topmostFirst(const Node* root, const std::vector<const Node*>& nodes, bool visibleOnly);

} // namespace eng
