#include "engine/input/InputOrder.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <unordered_map>

namespace eng
{

std::vector<size_t> topmostFirst(const Node* root, const std::vector<const Node*>& nodes, bool visibleOnly)
{
    std::vector<size_t> out;
    if (!root || nodes.empty())
        return out;
    std::unordered_multimap<const Node*, size_t> byNode;
    for (size_t i = 0; i < nodes.size(); ++i)
        byNode.emplace(nodes[i], i);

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
        auto range = byNode.equal_range(n);
        if (range.first != range.second)
        {
            const size_t first = visits.size();
            for (auto it = range.first; it != range.second; ++it)
                visits.push_back(Visit{n->globalZ(), order, it->second});
            // The multimap keeps no order of its own: a node's listeners go in the order added.
            std::sort(visits.begin() + std::ptrdiff_t(first), visits.end(),
                      [](const Visit& a, const Visit& b) { return a.index < b.index; });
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
