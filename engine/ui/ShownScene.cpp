#include "engine/ui/ShownScene.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/KindOf.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Particles.h"
#include "engine/scene/PictureSurface.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Reach.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <optional>

namespace eng::ui
{
namespace
{

/// What a node may show, by its type: the one-by-one walks ask each of these of every node.
enum Shows : uint8_t
{
    kShowsText = 1 << 0,
    kShowsPicture = 1 << 1, // a sprite or a button (pictureBoxes)
    kShowsFill = 1 << 2,    // a colour layer or a panel (coverBox)
    kIsWidget = 1 << 3,
    kShowsAnimation = 1 << 4, // a skeleton or a particle system
};

uint8_t showsOfType(const Node* node)
{
    uint8_t out = 0;
    if (dynamic_cast<const Label*>(node))
        out |= kShowsText;
    if (dynamic_cast<const Sprite*>(node) || dynamic_cast<const Button*>(node))
        out |= kShowsPicture;
    if (dynamic_cast<const ColorLayer*>(node) || dynamic_cast<const Panel*>(node))
        out |= kShowsFill;
    if (dynamic_cast<const Widget*>(node))
        out |= kIsWidget;
    if (dynamic_cast<const Skeleton*>(node) || dynamic_cast<const Particles*>(node))
        out |= kShowsAnimation;
    return out;
}

const Node* topOf(const Node* node)
{
    while (node->parent())
        node = node->parent();
    return node;
}

} // namespace

/// The walk in tree order from the top. Texts are gathered in the whole tree (a cover above root
/// hides them), the rest only under root.
struct ShownScene::Walk
{
    Walk(ShownScene& into, const Node* under, const Node* treeTop) : out(into), root(under), top(treeTop) {}

    ShownScene& out;
    const Node* root;
    const Node* top;
    uint32_t next = 0;  // the tree-order index of the next node
    uint32_t drawn = 0; // the draw-order index of the next node
    uint32_t rootFirst = 0, rootEnd = 0;
    std::vector<Item> texts, covers;   // the whole tree's
    std::vector<const Node*> controls; // root's shown, enabled, touchable, running widgets
    std::vector<uint32_t> controlPlaces;
    std::vector<Rect> clips; // the world boxes of the clipping ancestors of the node visited
    std::vector<Rect> boxes; // a picture's boxes

    /// `faded`: under a node of opacity 0, which shows nothing (the one-by-one walks stop there) but
    /// for controls, which still take touches.
    void visit(const Node* node, const Node* layer, bool faded, bool inRoot)
    {
        if (!node->isVisible())
            return;
        const uint32_t first = next++;
        inRoot = inRoot || node == root;
        faded = faded || node->opacity() == 0;
        int place = -1;
        const auto placeOf = [&]
        {
            if (place < 0)
            {
                place = int(out.places_.size());
                out.places_.push_back(Place{first, 0, 0, node->globalZ(), layer});
            }
            return uint32_t(place);
        };
        const uint8_t shows = perType<uint8_t, &showsOfType>(node);
        if (!faded)
        {
            if (shows & kShowsText)
                if (const std::optional<Rect> box = drawnBox(static_cast<const Label*>(node), clips))
                    texts.push_back({node, *box, placeOf()});
            if ((shows & kShowsPicture) && inRoot)
            {
                boxes.clear();
                pictureBoxes(node, clips, boxes);
                for (const Rect& box : boxes)
                    out.pictures_.push_back({node, box, placeOf()});
            }
            if ((shows & kShowsFill) || (node->layoutFlags() & Node::kLayoutPanel))
                if (const std::optional<Rect> box = coverBox(node))
                    covers.push_back({node, *box, placeOf()});
            if ((shows & kShowsAnimation) && inRoot)
            {
                const Size size = node->contentSize();
                const Size box = kStandInBoxSize;
                const Vec2 at{node->anchor().x * size.width - box.width / 2,
                              node->anchor().y * size.height - box.height / 2};
                out.animations_.push_back({node, node->worldTransform().applyRect({at, box}), placeOf()});
            }
        }
        const auto* widget = (shows & kIsWidget) ? static_cast<const Widget*>(node) : nullptr;
        if (widget && inRoot && widget->isTouchEnabled() && widget->isEnabled() && widget->isRunning())
        {
            controls.push_back(node);
            controlPlaces.push_back(placeOf());
        }
        const bool clipping = widget && widget->clipsChildren();
        if (clipping)
            clips.push_back(widget->worldBoundingBox());
        // The children of negative local z are drawn before their parent, the rest after it
        // (topmostFirst's order).
        const auto& kids = node->children();
        size_t i = 0;
        for (; i < kids.size() && kids[i]->localZ() < 0; ++i)
            visit(kids[i].get(), node == top ? kids[i].get() : layer, faded, inRoot);
        const uint32_t drawnAt = drawn++;
        for (; i < kids.size(); ++i)
            visit(kids[i].get(), node == top ? kids[i].get() : layer, faded, inRoot);
        if (clipping)
            clips.pop_back();
        if (place >= 0)
        {
            out.places_[size_t(place)].drawn = drawnAt;
            out.places_[size_t(place)].end = next;
        }
        if (node == root)
        {
            rootFirst = first;
            rootEnd = next;
        }
    }

    bool inRoot(const Item& item) const
    {
        const uint32_t at = out.places_[item.place].first;
        return rootFirst <= at && at < rootEnd;
    }
};

ShownScene::ShownScene(const Node* root)
{
    if (!root)
        return;
    const Node* top = topOf(root);
    Walk walk(*this, root, top);
    walk.visit(top, top, false, false);
    // What a cover drawn above a text holds the middle of is hidden behind it (drawnTexts).
    for (const Item& t : walk.texts)
    {
        if (!coveredAt(walk.covers, t, {t.box.midX(), t.box.midY()}) && walk.inRoot(t))
        {
            texts_.push_back({static_cast<const Label*>(t.node), t.box});
            textItems_.push_back(t);
        }
    }
    for (const Item& c : walk.covers)
        if (walk.inRoot(c))
            covers_.push_back(c);
    for (size_t i : keptTouchable(walk.controls))
        controls_.push_back({walk.controls[i], walk.controls[i]->worldBoundingBox(), walk.controlPlaces[i]});
    // Several boxes of one picture keep their order.
    picturesTopmostFirst_ = pictures_;
    std::stable_sort(picturesTopmostFirst_.begin(), picturesTopmostFirst_.end(),
                     [&](const Item& a, const Item& b) { return above(a, b); });
}

bool ShownScene::coveredAt(const std::vector<Item>& covers, const Item& item, Vec2 point) const
{
    return std::any_of(covers.begin(), covers.end(),
                       [&](const Item& c) { return above(c, item) && c.box.contains(point) && !within(c, item); });
}

bool ShownScene::hiddenAt(const Item& item, Vec2 point) const
{
    return coveredAt(covers_, item, point);
}

} // namespace eng::ui
