#include "engine/ui/ShownScene.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/KindOf.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Particles.h"
#include "engine/scene/PictureSurface.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Reach.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <limits>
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

} // namespace

/// The walk in tree order from the top. Covers are gathered in the whole tree (a cover above root
/// hides its texts), the rest only under root.
struct ShownScene::Walk
{
    Walk(ShownScene& into, const Node* under, const Node* treeTop) : out(into), root(under), top(treeTop) {}

    ShownScene& out;
    const Node* root;
    const Node* top;
    uint32_t next = 0;  // the tree-order index of the next node
    uint32_t drawn = 0; // the draw-order index of the next node
    uint32_t rootFirst = 0, rootEnd = 0;
    std::vector<Item> texts, covers; // the whole tree's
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
        const size_t held = out.placeholders_.size();
        if (node->isPlaceholder())
            out.placeholders_.push_back({node, first, 0});
        const uint8_t shows = perType<uint8_t, &showsOfType>(node);
        if (!faded)
        {
            if ((shows & kShowsText) && inRoot)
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
                out.animations_.push_back({node, {}, placeOf()});
        }
        const auto* widget = (shows & kIsWidget) ? static_cast<const Widget*>(node) : nullptr;
        if (widget && inRoot && widget->isTouchEnabled() && widget->isEnabled() && widget->isRunning())
        {
            out.widgets_.push_back(node);
            out.widgetPlaces_.push_back(placeOf());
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
        if (node->isPlaceholder())
            out.placeholders_[held].end = next;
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
    // The lists are reserved for about as much as the last walk gathered, not grown step by step.
    struct Sizes
    {
        size_t places = 0, placeholders = 0, texts = 0, covers = 0, pictures = 0, widgets = 0, animations = 0;
    };
    thread_local Sizes last;
    const Node* top = topOf(root);
    Walk walk(*this, root, top);
    places_.reserve(last.places);
    placeholders_.reserve(last.placeholders);
    walk.texts.reserve(last.texts);
    walk.covers.reserve(last.covers);
    pictures_.reserve(last.pictures);
    widgets_.reserve(last.widgets);
    widgetPlaces_.reserve(last.widgets);
    animations_.reserve(last.animations);
    walk.visit(top, top, false, false);
    last = {places_.size(), placeholders_.size(), walk.texts.size(), walk.covers.size(), pictures_.size(), widgets_.size(), animations_.size()};
    texts_.reserve(walk.texts.size());
    textItems_.reserve(walk.texts.size());
    // What a cover drawn above a text holds the middle of is hidden behind it (drawnTexts).
    for (const Item& t : walk.texts)
    {
        if (!coveredAt(walk.covers, t, {t.box.midX(), t.box.midY()}))
        {
            texts_.push_back({static_cast<const Label*>(t.node), t.box});
            textItems_.push_back(t);
        }
    }
    for (const Item& c : walk.covers)
        if (walk.inRoot(c))
            covers_.push_back(c);
    // Several boxes of one picture keep their order.
    picturesTopmostFirst_ = pictures_;
    std::stable_sort(picturesTopmostFirst_.begin(), picturesTopmostFirst_.end(),
                     [&](const Item& a, const Item& b) { return above(a, b); });
    sortIntoRows();
}

void ShownScene::sortIntoRows()
{
    // Rows of 64 points or more, at most 256 of them, over the texts' height.
    float from = std::numeric_limits<float>::infinity(), to = -from;
    for (const Item& t : textItems_)
    {
        from = std::min(from, t.box.minY());
        to = std::max(to, t.box.maxY());
    }
    if (from < to)
    {
        constexpr uint32_t kMostRows = 256;
        rowsFrom_ = from;
        rowHeight_ = std::max(64.0f, (to - from) / float(kMostRows));
        rowCount_ = std::min(kMostRows, uint32_t((to - from) / rowHeight_) + 1);
    }
    // Counted, then filled in order.
    rowStart_.assign(rowCount_ + 1, 0);
    for (const Item& p : picturesTopmostFirst_)
        for (uint32_t r = rowOf(p.box.minY()), last = rowOf(p.box.maxY()); r <= last; ++r)
            ++rowStart_[r + 1];
    for (uint32_t r = 0; r < rowCount_; ++r)
        rowStart_[r + 1] += rowStart_[r];
    rowPictures_.resize(rowStart_[rowCount_]);
    std::vector<uint32_t> filled(rowStart_.begin(), rowStart_.end() - 1);
    for (uint32_t i = 0; i < picturesTopmostFirst_.size(); ++i)
    {
        const Rect& box = picturesTopmostFirst_[i].box;
        for (uint32_t r = rowOf(box.minY()), last = rowOf(box.maxY()); r <= last; ++r)
            rowPictures_[filled[r]++] = i;
    }
}

const std::vector<ShownScene::Item>& ShownScene::controls() const
{
    if (!controlsKept_)
    {
        controlsKept_ = true;
        for (size_t i : keptTouchable(widgets_))
            controls_.push_back({widgets_[i], widgets_[i]->worldBoundingBox(), widgetPlaces_[i]});
    }
    return controls_;
}

const std::vector<ShownScene::Item>& ShownScene::animations() const
{
    if (!animationsBoxed_)
    {
        animationsBoxed_ = true;
        for (Item& a : animations_)
        {
            const Size size = a.node->contentSize();
            const Size box = kStandInBoxSize;
            const Vec2 at{a.node->anchor().x * size.width - box.width / 2, a.node->anchor().y * size.height - box.height / 2};
            a.box = a.node->worldTransform().applyRect({at, box});
        }
    }
    return animations_;
}

ShownScene::Range ShownScene::rangeOf(const Node* placeholder) const
{
    for (const Held& h : placeholders_)
        if (h.node == placeholder)
            return {true, h.first, h.end};
    return {};
}

bool ShownScene::relatedByParents(const Node* a, const Node* b)
{
    return isWithin(a, b) || isWithin(b, a);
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
