/*
 * Finds which nodes of a scene tree lie under strongly opaque fills. Collecting walks the shown
 * tree and puts each cover and its world box at the same index of two parallel lists. The per-node
 * queries then take the draw order from eachWithDrawnAbove, and either list the covers above a
 * node or test one point against their boxes.
 */
#include "engine/ui/Covers.h"

#include "engine/input/InputOrder.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawWalk.h"
#include "engine/scene/KindOf.h"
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
    // A hidden or fully transparent node ends the walk for its whole subtree, so nothing below it
    // counts as a cover.
    if (!node->isVisible() || node->opacity() == 0)
        return;
    if (const std::optional<Rect> box = coverBox(node))
    {
        // Push to both lists together: later code uses one index for a cover and its box.
        covers.push_back(node);
        boxes.push_back(*box);
    }
    for (const auto& child : node->children())
        collect(child.get(), covers, boxes);
}

} // namespace

std::optional<Rect> coverBox(const Node* node, bool fadesCount)
{
    // With fadesCount, a panel background of 200 at displayed opacity 128 gives 200 * 128 / 255 =
    // 100, below 128, so it is no cover; without it, 200 counts.
    const int opacity = fadesCount ? node->displayedOpacity() : 255;
    if (const auto* layer = kindOf<ColorLayer>(node); layer && layer->fillColor().a >= kHidingAlpha)
        return node->worldBoundingBox(); // a colour layer's opacity is its fill's alpha
    if (const auto* panel = kindOf<Panel>(node);
        panel && panel->hasBackgroundColor() && panel->backgroundOpacity() * opacity / 255 >= kHidingAlpha)
        return node->worldBoundingBox();
    // The layout box is in the node's own coordinates, so it goes through the world transform
    // here.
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

namespace
{

/// Gathers the covers under top into `covers` and `boxes`, then visits the nodes topmost first,
/// each with the covers drawn above it (indices into `covers`; eachWithDrawnAbove).
template <class Visit>
void walkCoversAbove(const Node* top, const std::vector<const Node*>& nodes, std::vector<const Node*>& covers,
                     std::vector<Rect>& boxes, Visit&& visit)
{
    // On this early return visit never runs, so callers keep their initial results: empty lists,
    // or false.
    if (!top || nodes.empty())
        return;
    collect(top, covers, boxes);
    if (!covers.empty())
        eachWithDrawnAbove(top, nodes, covers, visit);
}

} // namespace

std::vector<std::vector<CoverOver>> coversAbove(const Node* top, const std::vector<const Node*>& nodes)
{
    std::vector<std::vector<CoverOver>> out(nodes.size());
    std::vector<const Node*> covers;
    std::vector<Rect> boxes;
    walkCoversAbove(top, nodes, covers, boxes,
                    [&](size_t i, const std::vector<size_t>& above)
                    {
                        // The indices point into covers and boxes alike; a cover inside the node
                        // itself is dropped, even when drawn above it.
                        for (size_t c : above)
                            if (!isWithin(covers[c], nodes[i]))
                                out[i].push_back({covers[c], boxes[c]});
                    });
    return out;
}

std::vector<bool> hiddenByCovers(const Node* top, const std::vector<const Node*>& nodes,
                                 const std::vector<Vec2>& points)
{
    // Only whether a cover above a node holds its point counts: no list per node is gathered.
    std::vector<bool> hidden(nodes.size(), false);
    std::vector<const Node*> covers;
    std::vector<Rect> boxes;
    walkCoversAbove(top, nodes, covers, boxes,
                    [&](size_t i, const std::vector<size_t>& above)
                    {
                        // Entry i of points belongs to entry i of nodes, so points needs at least
                        // as many entries.
                        hidden[i] = std::any_of(above.begin(), above.end(), [&](size_t c)
                                                { return boxes[c].contains(points[i]) && !isWithin(covers[c], nodes[i]); });
                    });
    return hidden;
}

bool coversScreen(const Rect& box, const Rect& screen)
{
    // The slack applies to each edge separately: on a screen from 0 to 1281, a box from 1 to 1280
    // still passes.
    constexpr float kEdge = 1;
    return box.minX() <= screen.minX() + kEdge && box.minY() <= screen.minY() + kEdge &&
           box.maxX() >= screen.maxX() - kEdge && box.maxY() >= screen.maxY() - kEdge;
}

} // namespace eng::ui
