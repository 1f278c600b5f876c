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

/// For each of `nodes` shown under `root`, topmost first, the indices into `drawn` of those of them
/// drawn above it, topmost first: visit(i, above). A node in both lists counts as one of `nodes`
/// there, so it is not above itself.
template <class Visit>
void eachWithDrawnAbove(const Node* root, const std::vector<const Node*>& nodes, const std::vector<const Node*>& drawn,
                        Visit&& visit)
{
    std::vector<const Node*> all = nodes;
    all.insert(all.end(), drawn.begin(), drawn.end());
    std::vector<size_t> above;
    for (size_t i : topmostFirst(root, all, true))
    {
        if (i >= nodes.size())
            above.push_back(i - nodes.size());
        else
            visit(i, static_cast<const std::vector<size_t>&>(above));
    }
}

} // namespace eng
