/*
 * Turns nodes into the world boxes where they draw pictures, and finds which of those pictures lie
 * above given nodes. Both pictureBoxes overloads share addPictureBoxes and differ only in how a
 * box is cut: one climbs the node's parents for clips, the other uses a list the caller gathered.
 * picturesIn walks a tree through collect, and picturesAbove matches that list against the draw
 * order. Nothing is cached, so results hold only for the tree as it stood at the call, and each
 * PictureBox carries a bare node pointer.
 */
#include "engine/ui/Pictures.h"

#include "engine/input/InputOrder.h"
#include "engine/scene/KindOf.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <optional>

namespace eng::ui
{
namespace
{

/// A picture at least this opaque hides the text below it.
constexpr int kHidingAlpha = 128;

/// Where the two boxes overlap; none when they only touch or lie apart.
std::optional<Rect> common(const Rect& a, const Rect& b)
{
    // Boxes spanning x 0 to 10 and 6 to 20 share x 6 to 10, a width of 4; boxes 0 to 10 and 10 to
    // 20 give x1 == x0 and so none.
    const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    if (x1 <= x0 || y1 <= y0)
        return std::nullopt;
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Cuts a world box to each clipping widget above the node, innermost first, and stops climbing
// once nothing is left. The node's own clipping is not applied, as the walk starts at its parent.
std::optional<Rect> clipped(const Rect& box, const Node* node)
{
    std::optional<Rect> out = box;
    for (const Node* n = node->parent(); n && out; n = n->parent())
        if (const auto* w = kindOf<Widget>(n); w && w->clipsChildren())
            out = common(*out, w->worldBoundingBox());
    return out;
}

void collect(const Node* node, std::vector<PictureBox>& out)
{
    // Returning here drops the whole subtree, so children of a hidden or fully transparent node
    // are never asked.
    if (!node->isVisible() || node->opacity() == 0)
        return;
    for (const Rect& box : pictureBoxes(node))
        out.push_back({node, box});
    for (const auto& child : node->children())
        collect(child.get(), out);
}

/// pictureBoxes: `clip` cuts a world box to the node's clipping ancestors.
template <class Clip> void addPictureBoxes(const Node* node, std::vector<Rect>& out, const Clip& clip)
{
    const auto* sprite = kindOf<Sprite>(node);
    const auto* button = sprite ? nullptr : kindOf<Button>(node);
    if ((!sprite && !(button && button->drawsStandIn())) || node->displayedOpacity() < kHidingAlpha)
        return;
    const Size size = node->contentSize();
    if (size.width <= 0 || size.height <= 0)
        return;
    const Transform world = node->worldTransform();
    const Rect own{{0, 0}, size};
    // A box in the node's space, cut to its own box, then in the world to its clips.
    const auto add = [&](const Rect& inNode)
    {
        // Cutting in node space first keeps a texture box that reaches past the sprite from
        // claiming world area outside it.
        if (const std::optional<Rect> inOwn = common(inNode, own))
            if (const std::optional<Rect> box = clip(world.applyRect(*inOwn)))
                out.push_back(*box);
    };
    if (button)
        add(own);
    else if (const RenderTexture* texture = sprite->texture())
    {
        // The result is shown stretched over the sprite's box, stored bottom-up (a sprite that
        // shows it upright is flipped on Y).
        const Size pic = texture->size();
        // An empty texture would make the scales below divide by zero.
        if (pic.width <= 0 || pic.height <= 0)
            return;
        // Maps texture units to sprite units: a 50 high texture on a 100 high sprite gives sy = 2.
        const float sx = size.width / pic.width, sy = size.height / pic.height;
        for (const Rect& r : texture->shownBoxes())
        {
            float x = r.minX() * sx, y = r.minY() * sy;
            const float w = r.size.width * sx, h = r.size.height * sy;
            if (sprite->flipX())
                x = size.width - x - w;
            // Mirrors y unless the sprite is flipped. With height 100 and sy 2, a shown box at y
            // 10 of height 5 becomes y 20, h 10, and lands at 100 - 20 - 10 = 70.
            if (!sprite->flipY())
                y = size.height - y - h;
            add({x, y, w, h});
        }
    }
    else if (!sprite->frameName().empty())
        add(own);
}

} // namespace

std::vector<Rect> pictureBoxes(const Node* node)
{
    std::vector<Rect> out;
    addPictureBoxes(node, out, [&](const Rect& box) { return clipped(box, node); });
    return out;
}

void pictureBoxes(const Node* node, std::span<const Rect> clips, std::vector<Rect>& out)
{
    // The innermost clip first, as clipped() cuts.
    addPictureBoxes(node, out,
                    [&](const Rect& box)
                    {
                        // With an empty clip list the box passes through whole; once a cut leaves
                        // nothing, the loop ends and the box is dropped.
                        std::optional<Rect> cut = box;
                        for (auto c = clips.rbegin(); c != clips.rend() && cut; ++c)
                            cut = common(*cut, *c);
                        return cut;
                    });
}

std::vector<PictureBox> picturesIn(const Node* top)
{
    std::vector<PictureBox> out;
    if (top)
        collect(top, out);
    return out;
}

std::vector<std::vector<PictureBox>> picturesAbove(const Node* top, const std::vector<const Node*>& nodes)
{
    // Sized up front so that out[i] belongs to nodes[i], also on the early returns, where each
    // list is empty.
    std::vector<std::vector<PictureBox>> out(nodes.size());
    if (!top || nodes.empty())
        return out;
    const std::vector<PictureBox> pictures = picturesIn(top);
    if (pictures.empty())
        return out;
    // Runs parallel to pictures, one entry per box, so a node with several boxes appears several
    // times and an index into drawn is also an index into pictures.
    std::vector<const Node*> drawn;
    drawn.reserve(pictures.size());
    for (const PictureBox& p : pictures)
        drawn.push_back(p.picture);
    eachWithDrawnAbove(top, nodes, drawn,
                       [&](size_t i, const std::vector<size_t>& above)
                       {
                           // Tested both ways, so a picture inside the node is left out as well as
                           // one that holds it.
                           for (size_t p : above)
                               if (!isWithin(pictures[p].picture, nodes[i]) && !isWithin(nodes[i], pictures[p].picture))
                                   out[i].push_back(pictures[p]);
                       });
    return out;
}

} // namespace eng::ui
