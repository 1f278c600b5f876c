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
/// hides its texts), the rest only under root. Walked again under a moved placeholder, it starts
/// at the placeholder's tree-order and draw-order indices and leaves the placeholders and the
/// widgets as they were (a move changes which of them show in no way).
struct ShownScene::Walk
{
    Walk(ShownScene& into, bool walkedAgain) : out(into), root(into.root_), top(into.top_), again(walkedAgain) {}

    ShownScene& out;
    const Node* root;
    const Node* top;
    bool again;
    uint32_t next = 0;  // the tree-order index of the next node
    uint32_t drawn = 0; // the draw-order index of the next node
    std::vector<Item> texts, covers, pictures, animations;
    std::vector<Rect> clips; // the world boxes of the clipping ancestors of the node visited
    std::vector<Rect> boxes; // a picture's boxes

    /// `faded`: under a node of opacity 0, which shows nothing (the one-by-one walks stop there) but
    /// for controls, which still take touches.
    void visit(const Node* node, const Node* layer, bool faded, bool inRoot)
    {
        if (!node->isVisible())
            return;
        const uint8_t shows = perType<uint8_t, &showsOfType>(node);
        if (shows != 0 || (node->layoutFlags() & (Node::kLayoutPlaceholder | Node::kLayoutPanel)) || node == root)
        {
            visitShown(node, shows, layer, faded, inRoot);
            return;
        }
        // Most nodes show nothing themselves (what holds the art, a part's empty anchors): only
        // where they stand in the tree order is kept. Nothing is compared with where such a node is
        // drawn, so it takes no draw-order index, and its children are drawn in their order.
        ++next;
        faded = faded || node->opacity() == 0;
        for (const auto& kid : node->children())
            visit(kid.get(), node == top ? kid.get() : layer, faded, inRoot);
    }

    /// The children of negative local z are drawn before their parent, the rest after it
    /// (topmostFirst's order). Returns the parent's draw-order index.
    uint32_t visitChildren(const Node* node, const Node* layer, bool faded, bool inRoot)
    {
        const auto& kids = node->children();
        size_t i = 0;
        for (; i < kids.size() && kids[i]->localZ() < 0; ++i)
            visit(kids[i].get(), node == top ? kids[i].get() : layer, faded, inRoot);
        const uint32_t drawnAt = drawn++;
        for (; i < kids.size(); ++i)
            visit(kids[i].get(), node == top ? kids[i].get() : layer, faded, inRoot);
        return drawnAt;
    }

    [[gnu::noinline]] void visitShown(const Node* node, uint8_t shows, const Node* layer, bool faded, bool inRoot)
    {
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
        const bool holds = node->isPlaceholder() && !again;
        if (holds)
            out.placeholders_.push_back({node, first, 0, drawn});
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
                    pictures.push_back({node, box, placeOf()});
            }
            if ((shows & kShowsFill) || (node->layoutFlags() & Node::kLayoutPanel))
                if (const std::optional<Rect> box = coverBox(node))
                    covers.push_back({node, *box, placeOf()});
            if ((shows & kShowsAnimation) && inRoot)
                animations.push_back({node, {}, placeOf()});
        }
        const auto* widget = (shows & kIsWidget) ? static_cast<const Widget*>(node) : nullptr;
        if (widget && !again && inRoot && widget->isTouchEnabled() && widget->isEnabled() && widget->isRunning())
        {
            out.widgets_.push_back(node);
            out.widgetPlaces_.push_back(placeOf());
        }
        const bool clipping = widget && widget->clipsChildren();
        if (clipping)
            clips.push_back(widget->worldBoundingBox());
        // Whether a node takes a draw-order index hangs on its type and flags alone, not on what
        // it shows now: a subtree walked again after a move takes the indices it took before.
        const uint32_t drawnAt = visitChildren(node, layer, faded, inRoot);
        if (clipping)
            clips.pop_back();
        if (place >= 0)
        {
            out.places_[size_t(place)].drawn = drawnAt;
            out.places_[size_t(place)].end = next;
        }
        if (holds)
            out.placeholders_[held].end = next;
        if (node == root)
        {
            out.rootFirst_ = first;
            out.rootEnd_ = next;
        }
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
    root_ = root;
    top_ = topOf(root);
    Walk walk(*this, false);
    places_.reserve(last.places);
    placeholders_.reserve(last.placeholders);
    walk.texts.reserve(last.texts);
    walk.covers.reserve(last.covers);
    walk.pictures.reserve(last.pictures);
    widgets_.reserve(last.widgets);
    widgetPlaces_.reserve(last.widgets);
    walk.animations.reserve(last.animations);
    walk.visit(top_, top_, false, false);
    last = {places_.size(), placeholders_.size(), walk.texts.size(), walk.covers.size(), walk.pictures.size(), widgets_.size(), walk.animations.size()};
    allTexts_ = std::move(walk.texts);
    allCovers_ = std::move(walk.covers);
    pictures_ = std::move(walk.pictures);
    animations_ = std::move(walk.animations);
    keepShown();
}

ShownScene::ShownScene(const ShownScene& before, std::span<const Node* const> moved) : ShownScene(before)
{
    for (const Node* node : moved)
        if (!walkAgain(node))
        {
            *this = ShownScene(root_);
            return;
        }
    keepShown();
}

void ShownScene::keepShown()
{
    texts_.clear();
    textItems_.clear();
    covers_.clear();
    texts_.reserve(allTexts_.size());
    textItems_.reserve(allTexts_.size());
    // What a cover drawn above a text holds the middle of is hidden behind it (drawnTexts).
    for (const Item& t : allTexts_)
    {
        if (!coveredAt(allCovers_, t, {t.box.midX(), t.box.midY()}))
        {
            texts_.push_back({static_cast<const Label*>(t.node), t.box});
            textItems_.push_back(t);
        }
    }
    for (const Item& c : allCovers_)
        if (const uint32_t at = places_[c.place].first; rootFirst_ <= at && at < rootEnd_)
            covers_.push_back(c);
    rowsSorted_ = false;
}

bool ShownScene::walkAgain(const Node* moved)
{
    const auto held = std::find_if(placeholders_.begin(), placeholders_.end(), [&](const Held& h) { return h.node == moved; });
    // Root itself or what holds it moved: the covers above root that hide its texts moved with it.
    if (held == placeholders_.end() || held->first <= rootFirst_ || moved == top_)
        return false;
    // Where the walk stood on reaching the placeholder: its clipping ancestors' boxes (the
    // outermost first), whether one of them is of opacity 0 or is root, and the layer.
    Walk walk(*this, true);
    bool faded = false, inRoot = false;
    const Node* layer = moved;
    for (const Node* n = moved->parent(); n; n = n->parent())
    {
        if ((perType<uint8_t, &showsOfType>(n) & kIsWidget) && static_cast<const Widget*>(n)->clipsChildren())
            walk.clips.push_back(n->worldBoundingBox());
        faded = faded || n->opacity() == 0;
        inRoot = inRoot || n == root_;
        if (n->parent() == top_)
            layer = n;
    }
    if (moved->parent() == top_)
        layer = moved;
    std::reverse(walk.clips.begin(), walk.clips.end());
    walk.next = held->first;
    walk.drawn = held->drawnFrom;
    const uint32_t first = held->first, end = held->end;
    walk.visit(moved, layer, faded, inRoot);
    // Each list holds the subtree's items side by side, in tree order.
    const auto replace = [&](std::vector<Item>& list, std::vector<Item>& again)
    {
        const auto firstOf = [&](const Item& item) { return places_[item.place].first; };
        const auto from = std::partition_point(list.begin(), list.end(), [&](const Item& i) { return firstOf(i) < first; });
        const auto to = std::partition_point(from, list.end(), [&](const Item& i) { return firstOf(i) < end; });
        const auto at = list.erase(from, to);
        list.insert(at, again.begin(), again.end());
    };
    replace(allTexts_, walk.texts);
    replace(pictures_, walk.pictures);
    replace(allCovers_, walk.covers);
    // What was worked out of the boxes under the placeholder is worked out again.
    if (animationsBoxed_)
        for (Item& a : walk.animations)
            boxAnimation(a);
    replace(animations_, walk.animations);
    if (controlsKept_)
    {
        std::vector<const Node*> widgets;
        std::vector<uint32_t> places; // each one's place
        std::vector<Item> controls;
        for (size_t i = 0; i < widgets_.size(); ++i)
            if (const uint32_t at = places_[widgetPlaces_[i]].first; first <= at && at < end)
            {
                widgets.push_back(widgets_[i]);
                places.push_back(widgetPlaces_[i]);
            }
        for (size_t i : keptTouchable(widgets))
            controls.push_back({widgets[i], widgets[i]->worldBoundingBox(), places[i]});
        replace(controls_, controls);
    }
    return true;
}

void ShownScene::sortIntoRows() const
{
    rowsSorted_ = true;
    // Several boxes of one picture keep their order.
    picturesTopmostFirst_ = pictures_;
    std::stable_sort(picturesTopmostFirst_.begin(), picturesTopmostFirst_.end(),
                     [&](const Item& a, const Item& b) { return above(a, b); });
    // Rows of 64 points or more, at most 256 of them, over the texts' height.
    float from = std::numeric_limits<float>::infinity(), to = -from;
    rowsFrom_ = 0;
    rowHeight_ = 1;
    rowCount_ = 1;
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

void ShownScene::boxAnimation(Item& a)
{
    const Size size = a.node->contentSize();
    const Size box = kStandInBoxSize;
    const Vec2 at{a.node->anchor().x * size.width - box.width / 2, a.node->anchor().y * size.height - box.height / 2};
    a.box = a.node->worldTransform().applyRect({at, box});
}

const std::vector<ShownScene::Item>& ShownScene::animations() const
{
    if (!animationsBoxed_)
    {
        animationsBoxed_ = true;
        for (Item& a : animations_)
            boxAnimation(a);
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
