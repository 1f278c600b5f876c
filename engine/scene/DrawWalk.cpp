#include "engine/scene/DrawWalk.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/PictureSurface.h"

#include <algorithm>
#include <cmath>

namespace eng
{
namespace
{

// Below this determinant (points² per point²) a transform collapses what it draws to nothing.
constexpr float kMinDeterminant = 1e-12f;

bool finite(const Transform& t)
{
    return std::isfinite(t.a) && std::isfinite(t.b) && std::isfinite(t.c) && std::isfinite(t.d) &&
           std::isfinite(t.tx) && std::isfinite(t.ty);
}

bool drawable(const Node* node, const Transform& world)
{
    const bool isFinite = finite(world);
    if (isFinite &&
        (node->paintsItsProjection() || std::fabs(world.a * world.d - world.b * world.c) >= kMinDeterminant))
        return true;
    // A node scaled to 0 (a popup before it grows in) is common; a non-finite one is a fault.
    logOnce(formatString("draw-skip:%p", static_cast<const void*>(node)), isFinite ? LogLevel::Info : LogLevel::Warn,
            formatString("draw: %s '%s' has a %s transform; it is not drawn, nor its children", node->typeName(),
                         node->name().c_str(), isFinite ? "singular" : "non-finite"));
    return false;
}

void collect(const Node* node, const Transform& parentTransform, int clip, DrawList& out)
{
    if (!node->isVisible())
        return;
    const Transform world = parentTransform * node->localTransform();
    if (!drawable(node, world))
        return;
    int childClip = clip;
    if (const auto rect = node->childClip())
    {
        out.clips.push_back({world, *rect, clip});
        childClip = int(out.clips.size()) - 1;
    }
    const auto& kids = node->children();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZ() < 0; ++i)
        collect(kids[i].get(), world, childClip, out);
    out.items.push_back({node, world, clip, false});
    for (; i < kids.size(); ++i)
        collect(kids[i].get(), world, childClip, out);
    if (node->paintsOverChildren())
        out.items.push_back({node, world, clip, true});
}

} // namespace

Color4B layoutPanelFill(const Node* node)
{
    return (node->layoutFlags() & Node::kLayoutOpaque) ? kScreenStandInFill : kLayoutPanelFill;
}

void collectDrawList(const Node* root, const Transform& parentTransform, DrawList& out)
{
    out.clear();
    if (!root)
        return;
    collect(root, parentTransform, -1, out);
    std::stable_sort(out.items.begin(), out.items.end(),
                     [](const DrawItem& x, const DrawItem& y) { return x.node->globalZ() < y.node->globalZ(); });
}

void paintDrawList(const DrawList& list, PictureSurface& surface)
{
    // The clips pushed now, outermost first. An item's chain is compared with it, so only the
    // clips that differ are popped and pushed (the global-z order may leave a subtree and return).
    std::vector<int> active;
    std::vector<int> chain;
    for (const DrawItem& item : list.items)
    {
        chain.clear();
        for (int c = item.clip; c >= 0; c = list.clips[size_t(c)].parent)
            chain.push_back(c);
        std::reverse(chain.begin(), chain.end());
        size_t common = 0;
        while (common < active.size() && common < chain.size() && active[common] == chain[common])
            ++common;
        while (active.size() > common)
        {
            surface.popClip();
            active.pop_back();
        }
        for (size_t k = common; k < chain.size(); ++k)
        {
            const DrawClip& clip = list.clips[size_t(chain[k])];
            surface.setTransform(clip.world);
            surface.pushClip(clip.rect);
            active.push_back(chain[k]);
        }
        surface.setTransform(item.world);
        surface.setLook(item.node->displayedOpacity(), item.node->displayedColor());
        surface.setGrey(false);
        if (item.over)
            item.node->paintOver(surface);
        else
        {
            // An auto layout's container stands in for the panel its real layout would draw.
            if (item.node->layoutFlags() & Node::kLayoutPanel)
            {
                surface.fillRect(item.node->layoutBox(), layoutPanelFill(item.node));
                surface.strokeRect(item.node->layoutBox(), kLayoutPanelEdge);
            }
            item.node->paint(surface);
        }
    }
    for (size_t k = 0; k < active.size(); ++k)
        surface.popClip();
}

} // namespace eng
