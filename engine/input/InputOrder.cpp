#include "engine/input/InputOrder.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace eng
{

std::vector<size_t> topmostFirst(const Node* root, const std::vector<const Node*>& nodes, bool visibleOnly)
{
    std::vector<size_t> out;
    if (!root || nodes.empty())
        return out;
    // The listed nodes by address, each node's entries in the order listed: one block, searched
    // for every node of the tree.
    std::vector<std::pair<const Node*, size_t>> byNode;
    byNode.reserve(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i)
        byNode.emplace_back(nodes[i], i);
    std::sort(byNode.begin(), byNode.end());

    struct Visit
    {
        float globalZ;
        size_t order;
        size_t index;
    };
    std::vector<Visit> visits;
    size_t order = 0;
    auto visit = [&](auto&& self, const Node* n) -> void
    {
        if (visibleOnly && !n->isVisible())
            return;
        const auto& kids = n->children();
        size_t i = 0;
        for (; i < kids.size() && kids[i]->localZ() < 0; ++i)
            self(self, kids[i].get());
        // A node's entries go in the order listed (a node's listeners in the order added).
        auto it = std::lower_bound(byNode.begin(), byNode.end(), std::pair<const Node*, size_t>(n, 0));
        if (it != byNode.end() && it->first == n)
        {
            const float z = n->globalZ();
            for (; it != byNode.end() && it->first == n; ++it)
                visits.push_back(Visit{z, order, it->second});
        }
        ++order;
        for (; i < kids.size(); ++i)
            self(self, kids[i].get());
    };
    visit(visit, root);
    std::stable_sort(visits.begin(), visits.end(),
                     [](const Visit& a, const Visit& b)
                     { return a.globalZ != b.globalZ ? a.globalZ > b.globalZ : a.order > b.order; });
    out.reserve(visits.size());
    for (const Visit& v : visits)
        out.push_back(v.index);
    return out;
}

} // namespace eng
