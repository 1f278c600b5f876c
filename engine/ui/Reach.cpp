#include "engine/ui/Reach.h"

#include "engine/input/TouchDispatch.h"
#include "engine/scene/KindOf.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Covers.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng::ui
{
namespace
{

// The least part of a control on the screen that a finger can tap.
constexpr float kFingertip = 44;

bool hasArea(const Rect& r)
{
    return r.size.width > 0 && r.size.height > 0;
}

/// A screen's stand-in background or a popup's dim (LayoutRoot::setStandIn, setTouchDim): it
/// takes what the screen lets through, and is no listener picking what lies below it by position.
bool isStandIn(const Node* node)
{
    const auto* root = kindOf<LayoutRoot>(node);
    return root && root->takesForCover();
}

bool takesTouches(const Node* node)
{
    const auto* w = kindOf<Widget>(node);
    return w && w->isTouchEnabled() && w->isEnabled();
}

/// The clipping ancestor whose box leaves the point out, null when none does. `scrolls` is set
/// when that ancestor is a scroll panel whose inner container holds the point: scrolling
/// brings it in.
const Widget* cuttingClip(const Node* widget, Vec2 world, bool& scrolls)
{
    scrolls = false;
    for (const Node* n = widget->parent(); n; n = n->parent())
    {
        const auto* w = kindOf<Widget>(n);
        if (!w || !w->clipsChildren() || w->worldBoundingBox().contains(world))
            continue;
        const auto* scroll = kindOf<ScrollPanel>(w);
        scrolls = scroll && isWithin(widget, scroll->inner()) && scroll->inner()->worldBoundingBox().contains(world);
        return w;
    }
    return nullptr;
}

/// A panel over the whole screen that takes the touches (a popup's blocker, a screen's intro
/// lock): what lies below it is behind it on purpose. A layout's panel 1280 wide on a screen a
/// point wider still counts.
bool isModalBlocker(const Node* node, const Rect& screen)
{
    const auto* panel = kindOf<Panel>(node);
    if (!panel)
        return false;
    return coversScreen(panel->worldBoundingBox(), screen);
}

/// A blocker over the whole screen is no control a player aims at: it is there to keep touches
/// from what lies below. It does its work when a touch at its centre reaches it or what its own
/// popup or overlay holds above it (a guide's catcher laid over the whole screen, a popup's panel).
bool blockerHolds(const Node* blocker, const Node* taker, const Rect& screen)
{
    return taker != nullptr && blocker->parent() != nullptr && isModalBlocker(blocker, screen) &&
           isWithin(taker, blocker->parent());
}

bool holdsModalBlocker(const Node* node, const Rect& screen)
{
    if (!node->isVisible())
        return false;
    if (takesTouches(node) && isModalBlocker(node, screen))
        return true;
    for (const auto& child : node->children())
        if (holdsModalBlocker(child.get(), screen))
            return true;
    return false;
}

/// The taker belongs to another layer that holds a blocker over the whole screen (a guide with its
/// catcher, a popup with its buttons): the widget is behind that layer on purpose, wherever the
/// layer's own controls lie.
bool behindModalLayer(const Node* widget, const Node* taker, const Rect& screen)
{
    if (taker == nullptr)
        return false;
    const Node* layer = layerOf(taker);
    return layer != layerOf(widget) && holdsModalBlocker(layer, screen);
}

/// A node a player aims at: a touchable widget, or a node on which a listener that is no widget's
/// own takes touches (its own node, or one it picks by position).
struct Aim
{
    const Node* node = nullptr;
    TouchDispatch::Attached listener{nullptr, nullptr}; // no listener: a widget, taking its own touches
};

using ListenerAims = std::unordered_map<const Node*, TouchDispatch::Attached>;

/// The nodes the shown, enabled listeners that are no widget's own take touches on, each with its
/// listener (the first one added, where two name one node).
ListenerAims listenerAims()
{
    ListenerAims out;
    for (const TouchDispatch::Attached& a : Stage::instance().touches().listeners())
    {
        const TouchListener* l = a.listener;
        if (!l->enabled || !l->onBegan || !a.node->isRunning() || !a.node->isVisibleInTree())
            continue;
        if (const auto* w = kindOf<Widget>(a.node); w && w->ownsListener(l))
            continue;
        if (l->targets)
        {
            for (const Node* target : l->targets())
                if (target)
                    out.try_emplace(target, a);
        }
        else if (!l->anywhere)
            out.try_emplace(a.node, a);
    }
    return out;
}

/// The nodes the shown, enabled listeners drag (TouchListener::pans).
std::vector<const Node*> pannedNodes()
{
    std::vector<const Node*> out;
    for (const TouchDispatch::Attached& a : Stage::instance().touches().listeners())
    {
        const TouchListener* l = a.listener;
        if (!l->enabled || !l->pans || !a.node->isRunning() || !a.node->isVisibleInTree())
            continue;
        if (const Node* panned = l->pans(); panned && panned->isVisibleInTree())
            out.push_back(panned);
    }
    return out;
}

/// Whether the node lies in a node a listener drags, at a point of that node's box: a drag brings
/// it onto the screen, or out from under what another layer shows over it.
bool aDragAway(const Node* node, Vec2 point, const std::vector<const Node*>& panned)
{
    return std::any_of(panned.begin(), panned.end(), [&](const Node* p)
                       { return p != node && isWithin(node, p) && p->worldBoundingBox().contains(point); });
}

/// The aims under node in tree order; the listeners' ones only when `listened` is given.
void collect(const Node* node, const ListenerAims* listened, std::vector<Aim>& out)
{
    if (!node->isVisible())
        return;
    if (const auto* w = kindOf<Widget>(node); w && takesTouches(w) && w->isRunning())
        out.push_back(Aim{w});
    else if (listened && node->isRunning())
        if (const auto it = listened->find(node); it != listened->end())
            out.push_back(Aim{node, it->second});
    for (const auto& child : node->children())
        collect(child.get(), listened, out);
}

/// The indices of the nodes but for those in a scroll panel that lie out of its view (scrolling
/// brings them in) and those off the screen in a room a listener pans (a drag brings them in).
template <class NodeOf> std::vector<size_t> inView(size_t count, const NodeOf& nodeOf)
{
    const Rect screen = Stage::instance().visibleRect();
    const std::vector<const Node*> panned = pannedNodes();
    std::vector<size_t> out;
    for (size_t i = 0; i < count; ++i)
    {
        const Node* node = nodeOf(i);
        bool scrolls = false;
        const Vec2 at = tapPoint(node);
        cuttingClip(node, at, scrolls);
        if (!scrolls && !(!screen.contains(at) && aDragAway(node, at, panned)))
            out.push_back(i);
    }
    return out;
}

/// The aims under root (root included) in view (inView).
std::vector<Aim> aimsUnder(const Node* root, bool withListeners)
{
    std::vector<Aim> all;
    if (root && root->isVisibleInTree())
    {
        const ListenerAims listened = withListeners ? listenerAims() : ListenerAims{};
        collect(root, withListeners ? &listened : nullptr, all);
    }
    std::vector<Aim> out;
    for (size_t i : inView(all.size(), [&](size_t i) { return all[i].node; }))
        out.push_back(all[i]);
    return out;
}

/// Whether a touch beginning at the point reaches the aim's listener; `taker` as touchReaches.
bool listenerReaches(const Aim& aim, Vec2 point, const Node*& taker)
{
    const std::vector<TouchDispatch::Attached> takers = Stage::instance().touches().hitTestListeners(point);
    taker = takers.empty() ? nullptr : takers.back().node;
    return std::any_of(takers.begin(), takers.end(),
                       [&](const TouchDispatch::Attached& t) { return t.listener == aim.listener.listener; });
}

/// The part layout (a card, an icon) the node is in, and the names on the way down to it.
const LayoutRoot* partOf(const Node* node, std::vector<std::string_view>& path)
{
    for (const Node* n = node; n; n = n->parent())
    {
        if (const auto* root = kindOf<LayoutRoot>(n))
            return root;
        path.push_back(n->name());
    }
    return nullptr;
}

/// A control under the same control of another copy of its part that the code stacked over it (a
/// card of the stock under the next one): a pile of which a player sees and taps the top.
bool underItsPile(const Node* widget, const Node* taker)
{
    if (!taker)
        return false;
    std::vector<std::string_view> mine, theirs;
    const LayoutRoot* a = partOf(widget, mine);
    const LayoutRoot* b = partOf(taker, theirs);
    return a && b && a != b && a->fileName() == b->fileName() && mine == theirs && a->parent() && b->parent() &&
           !a->parent()->isPlaceholder() && !b->parent()->isPlaceholder();
}

} // namespace

Vec2 tapPoint(const Node* node)
{
    const Rect box = node->worldBoundingBox();
    const Vec2 centre{box.midX(), box.midY()};
    const Rect screen = Stage::instance().visibleRect();
    if (screen.contains(centre))
        return centre;
    // A control bigger than what shows of it (a guide's catcher grown over the whole screen around
    // a point off it) is tapped where it shows, when that part is a fingertip at least.
    const float x0 = std::max(box.minX(), screen.minX()), x1 = std::min(box.maxX(), screen.maxX());
    const float y0 = std::max(box.minY(), screen.minY()), y1 = std::min(box.maxY(), screen.maxY());
    if (x1 - x0 >= kFingertip && y1 - y0 >= kFingertip)
        return {(x0 + x1) / 2, (y0 + y1) / 2};
    return centre;
}

bool touchReaches(const Node* node, const Node*& taker)
{
    const std::vector<Node*> takers = Stage::instance().touches().hitTest(tapPoint(node));
    taker = takers.empty() ? nullptr : takers.back();
    // A node that takes no touches itself (a sprite a layer's listener picks by position) is
    // reached by any listener that is not another control.
    const bool own = takesTouches(node);
    // A control with an empty box claims only the one point it stands on, which no finger hits.
    const bool empty = !hasArea(node->worldBoundingBox());
    return std::any_of(takers.begin(), takers.end(),
                       [&](const Node* t)
                       {
                           return (isWithin(t, node) && !(t == node && empty)) ||
                                  (!own &&
                                   (isWithin(node, t) || (kindOf<Widget>(t) == nullptr && !isStandIn(t))));
                       });
}

std::vector<const Node*> touchableWidgets(const Node* root)
{
    std::vector<const Node*> out;
    for (const Aim& a : aimsUnder(root, false))
        out.push_back(a.node);
    return out;
}

std::vector<size_t> keptTouchable(const std::vector<const Node*>& widgets)
{
    return inView(widgets.size(), [&](size_t i) { return widgets[i]; });
}

std::vector<ReachProblem> unreachableWidgets(const Node* root, int& checked)
{
    const std::vector<Aim> aims = aimsUnder(root, true);
    checked = int(aims.size());
    std::vector<ReachProblem> out;
    const Rect screen = Stage::instance().visibleRect();
    std::vector<const Node*> nodes;
    std::vector<Vec2> centres;
    for (const Aim& a : aims)
    {
        nodes.push_back(a.node);
        centres.push_back(tapPoint(a.node));
    }
    const Node* top = root;
    while (top && top->parent())
        top = top->parent();
    const std::vector<bool> hidden = hiddenByCovers(top, nodes, centres);
    const std::vector<const Node*> panned = pannedNodes();
    for (size_t i = 0; i < aims.size(); ++i)
    {
        const Node* w = nodes[i];
        const bool listened = aims[i].listener.listener != nullptr;
        if (hidden[i])
        {
            --checked; // under a popup's dim or panel: not on the screen for a player
            continue;
        }
        ReachProblem p{w, centres[i]};
        bool scrolls = false;
        const Widget* clip = cuttingClip(w, p.centre, scrolls);
        const bool dragged = aDragAway(w, p.centre, panned);
        if (!screen.contains(p.centre))
            p.kind = ReachProblem::Kind::OffScreen;
        else if (clip)
        {
            p.kind = ReachProblem::Kind::OutsideClip;
            p.other = clip;
        }
        else if (listened ? listenerReaches(aims[i], p.centre, p.other)
                          : touchReaches(w, p.other) || blockerHolds(w, p.other, screen))
            continue;
        else if (isModalBlocker(p.other, screen) || behindModalLayer(w, p.other, screen) || underItsPile(w, p.other))
        {
            --checked; // behind a popup, or under the top of its pile, as it is meant to be
            continue;
        }
        else if (dragged && p.other && layerOf(p.other) != layerOf(w))
        {
            --checked; // under another layer's control (the map's HUD over its room), a drag away
            continue;
        }
        else
        {
            // A listener's own test says where it takes touches: an empty box is no fault of it.
            p.kind = !listened && !hasArea(w->worldBoundingBox()) ? ReachProblem::Kind::NoSize
                     : p.other                                    ? ReachProblem::Kind::TakenByOther
                                                                  : ReachProblem::Kind::NothingTakes;
        }
        out.push_back(p);
    }
    return out;
}

std::string describeTaker(const Node* taker, const Node* scene)
{
    const auto* root = kindOf<LayoutRoot>(taker);
    const char* what = !root                   ? ""
                       : root->hasStandIn()    ? " (the screen's stand-in background)"
                       : root->takesForCover() ? " (the popup's dim)"
                                               : "";
    return pathOf(scene, taker) + what;
}

std::string describe(const ReachProblem& problem, const Node* scene)
{
    switch (problem.kind)
    {
    case ReachProblem::Kind::TakenByOther:
        return "taken by " + describeTaker(problem.other, scene);
    case ReachProblem::Kind::NothingTakes:
        return "nothing takes the touch";
    case ReachProblem::Kind::NoSize:
        return "its box is empty: no touch can reach it";
    case ReachProblem::Kind::OffScreen:
        return "off the screen";
    case ReachProblem::Kind::OutsideClip:
        return "outside the clip of " + pathOf(scene, problem.other);
    }
    return {};
}

} // namespace eng::ui
