#include "engine/ui/Covers.h"

#include "engine/input/InputOrder.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawWalk.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodePath.h"
#include "engine/ui/Panel.h"

#include <algorithm>
#include <optional>

namespace eng::ui
{
namespace
{

/// A fill at least this opaque hides what lies below it.
constexpr int kHidingAlpha = 128;

void collect(const Node* node, std::vector<const Node*>& covers, std::vector<Rect>& boxes)
{
    if (!node->isVisible() || node->opacity() == 0)
        return;
    if (const std::optional<Rect> box = coverBox(node))
    {
        covers.push_back(node);
        boxes.push_back(*box);
    }
    for (const auto& child : node->children())
        collect(child.get(), covers, boxes);
}

} // namespace

std::optional<Rect> coverBox(const Node* node, bool fadesCount)
{
    const int opacity = fadesCount ? node->displayedOpacity() : 255;
    if (const auto* layer = dynamic_cast<const ColorLayer*>(node); layer && layer->fillColor().a >= kHidingAlpha)
        return node->worldBoundingBox(); // a colour layer's opacity is its fill's alpha
    if (const auto* panel = dynamic_cast<const Panel*>(node);
        panel && panel->hasBackgroundColor() && panel->backgroundOpacity() * opacity / 255 >= kHidingAlpha)
        return node->worldBoundingBox();
    if ((node->layoutFlags() & Node::kLayoutPanel) && layoutPanelFill(node).a * opacity / 255 >= kHidingAlpha)
        return node->worldTransform().applyRect(node->layoutBox());
    return std::nullopt;
}

std::vector<CoverOver> coversIn(const Node* top)
{
    std::vector<CoverOver> out;
    if (!top)
        return out;
    std::vector<const Node*> covers;
    std::vector<Rect> boxes;
    collect(top, covers, boxes);
    for (size_t i = 0; i < covers.size(); ++i)
        out.push_back({covers[i], boxes[i]});
    return out;
}

std::vector<std::vector<CoverOver>> coversAbove(const Node* top, const std::vector<const Node*>& nodes)
{
    std::vector<std::vector<CoverOver>> out(nodes.size());
    if (!top || nodes.empty())
        return out;
    std::vector<const Node*> covers;
    std::vector<Rect> boxes;
    collect(top, covers, boxes);
    if (covers.empty())
        return out;
    std::vector<const Node*> all = nodes;
    all.insert(all.end(), covers.begin(), covers.end());
    // Topmost first: the covers met before a node are drawn above it. A node listed both as a
    // target and as a cover comes first as the target, so it is not above itself.
    std::vector<size_t> above;
    for (size_t i : topmostFirst(top, all, true))
    {
        if (i >= nodes.size())
        {
            above.push_back(i - nodes.size());
            continue;
        }
        for (size_t c : above)
            if (!isWithin(covers[c], nodes[i]))
                out[i].push_back({covers[c], boxes[c]});
    }
    return out;
}

std::vector<bool> hiddenByCovers(const Node* top, const std::vector<const Node*>& nodes,
                                 const std::vector<Vec2>& points)
{
    const std::vector<std::vector<CoverOver>> above = coversAbove(top, nodes);
    std::vector<bool> hidden(nodes.size(), false);
    for (size_t i = 0; i < nodes.size(); ++i)
        hidden[i] = std::any_of(above[i].begin(), above[i].end(),
                                [&](const CoverOver& c) { return c.box.contains(points[i]); });
    return hidden;
}

bool coversScreen(const Rect& box, const Rect& screen)
{
    constexpr float kEdge = 1;
    return box.minX() <= screen.minX() + kEdge && box.minY() <= screen.minY() + kEdge &&
           box.maxX() >= screen.maxX() - kEdge && box.maxY() >= screen.maxY() - kEdge;
}

} // namespace eng::ui
