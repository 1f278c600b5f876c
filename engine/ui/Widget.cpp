/*
 * Turns the touches of one TouchListener into highlight changes, touch events and clicks. init
 * wires the listener to the handlers, syncListener copies the widget's flags to it, and onEnter
 * and onExit add it to and remove it from the stage. handleBegan claims a touch by storing its id
 * in heldTouch_; the later handlers ignore other ids, and an end, a cancel or leaving the tree
 * sets it back to -1. Touches the widget keeps are also passed to the nearest ScrollPanel around
 * it.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/Stage.h"
#include "engine/ui/ScrollPanel.h"

namespace eng::ui
{

const char* touchEventName(TouchEvent event)
{
    switch (event)
    {
    case TouchEvent::Began:
        return "began";
    case TouchEvent::Moved:
        return "moved";
    case TouchEvent::Ended:
        return "ended";
    case TouchEvent::Cancelled:
        return "cancelled";
    }
    return "?";
}

Widget* Widget::create()
{
    return makeObject<Widget>();
}

bool Widget::init()
{
    listener_ = TouchListener::create();
    listener_->onBegan = [this](const Touch& t)
    {
        Ptr<Widget> keep(this); // a callback may remove the widget
        return handleBegan(t);
    };
    listener_->hits = [this](const Touch& t) { return wouldTake(t); };
    listener_->onMoved = [this](const Touch& t)
    {
        Ptr<Widget> keep(this);
        handleMoved(t);
    };
    listener_->onEnded = [this](const Touch& t)
    {
        Ptr<Widget> keep(this);
        handleEnded(t);
    };
    listener_->onCancelled = [this](const Touch& t)
    {
        Ptr<Widget> keep(this);
        handleCancelled(t);
    };
    // Setters called before init changed only the fields, since syncListener does nothing without
    // a listener; this brings their values over.
    syncListener();
    return true;
}

std::string Widget::describe() const
{
    // Words are joined by single spaces, as in "disabled touch(pass)". With nothing to tell the
    // result is empty, which Text::describe relies on to leave out its separator.
    std::string out;
    auto add = [&](const char* word)
    {
        if (!out.empty())
            out += ' ';
        out += word;
    };
    if (!enabled_)
        add("disabled");
    if (touchEnabled_)
        add(swallow_ ? "touch" : "touch(pass)");
    if (isHeldDown())
        add("held");
    return out;
}

void Widget::setTouchEnabled(bool enabled)
{
    touchEnabled_ = enabled;
    syncListener();
}

void Widget::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    syncListener();
    // enabled_ is already false when the highlight drops, so onLookChanged sees the new state; a
    // highlighted widget gets that call twice. heldTouch_ is kept, and if the end of that touch
    // arrives, handleEnded reports it as Cancelled.
    if (!enabled)
        setHighlighted(false);
    onLookChanged();
}

void Widget::setSwallowTouches(bool swallow)
{
    swallow_ = swallow;
    syncListener();
}

void Widget::syncListener()
{
    if (!listener_)
        return;
    listener_->enabled = touchEnabled_ && enabled_;
    listener_->swallows = swallow_;
}

Rect Widget::hitArea() const
{
    // A custom area replaces the content box entirely, is in the widget's own space and may reach
    // beyond the content size.
    if (hitArea_)
        return *hitArea_;
    return {Vec2{}, contentSize()};
}

namespace
{
/// The world point in node space; false when the node is squeezed flat (a scale of 0), where
/// no point can lie on it.
bool worldToNode(const Node* node, Vec2 world, Vec2& out)
{
    const Transform t = node->worldTransform();
    if (t.a * t.d - t.b * t.c == 0)
        return false;
    out = t.inverse().apply(world);
    return true;
}
} // namespace

std::optional<Rect> Widget::childClip() const
{
    if (!clipsChildren_)
        return std::nullopt;
    return Rect{{}, contentSize()};
}

bool Widget::hitTest(Vec2 world) const
{
    Vec2 local;
    if (!worldToNode(this, world, local) || !hitArea().contains(local))
        return false;
    // The point must also lie in the content box of each clipping ancestor, tested in that
    // ancestor's own space so that rotation and scale count. An item's part scrolled out of its
    // list thus takes no touch.
    for (const Node* n = parent(); n; n = n->parent())
    {
        const auto* w = dynamic_cast<const Widget*>(n);
        if (w && w->clipsChildren() &&
            (!worldToNode(w, world, local) || !Rect(Vec2{}, w->contentSize()).contains(local)))
            return false;
    }
    return true;
}

void Widget::onEnter()
{
    Node::onEnter();
    // registered_ pairs each add with one remove, even if the widget enters again before it has
    // left.
    if (!registered_ && listener_)
    {
        Stage::instance().touches().add(listener_, this);
        registered_ = true;
    }
}

void Widget::onExit()
{
    if (registered_)
    {
        // Leaving the tree drops any claim; the held state must not outlive it.
        Stage::instance().touches().remove(listener_);
        registered_ = false;
    }
    // The fields are reset directly: neither a Cancelled event nor onLookChanged comes from
    // leaving the tree during a touch.
    heldTouch_ = -1;
    highlighted_ = false;
    Node::onExit();
}

void Widget::report(TouchEvent event)
{
    if (touchCallback_)
    {
        TouchCallback fn = touchCallback_; // the callback may replace itself
        fn(this, event);
    }
}

void Widget::setHighlighted(bool highlighted)
{
    // Repeated moves within the widget stop here, so onLookChanged runs only on a real change.
    if (highlighted_ == highlighted)
        return;
    highlighted_ = highlighted;
    onLookChanged();
}

ScrollPanel* Widget::listAround() const
{
    // A list's own touches are its own, and a widget that lets touches through leaves them to the
    // list as well; the widgets among its items that keep a touch hand it on.
    if (!swallow_ || dynamic_cast<const ScrollPanel*>(this))
        return nullptr;
    for (Node* n = parent(); n; n = n->parent())
        if (auto* list = dynamic_cast<ScrollPanel*>(n))
            return list;
    return nullptr;
}

bool Widget::draggedByAncestor(int touchId) const
{
    // Asks each widget up the tree, not just the nearest list: in nested lists it may be the outer
    // one that drags.
    for (const Node* n = parent(); n; n = n->parent())
        if (const auto* w = dynamic_cast<const Widget*>(n); w && w->isDraggingTouch(touchId))
            return true;
    return false;
}

bool Widget::wouldTake(const Touch& touch) const
{
    // The heldTouch_ test refuses a second finger while one is held. Both the listener's hits and
    // handleBegan ask this, so they judge a touch by the same conditions.
    return touchEnabled_ && enabled_ && heldTouch_ < 0 && isVisibleInTree() && hitTest(touch.location);
}

bool Widget::handleBegan(const Touch& touch)
{
    if (!wouldTake(touch))
        return false;
    heldTouch_ = touch.id;
    beganAt_ = movedAt_ = touch.location;
    setHighlighted(true);
    report(TouchEvent::Began);
    // Looked up after the Began callback, which may have moved the widget elsewhere or out of the
    // tree; the touch still counts as taken.
    if (ScrollPanel* list = listAround())
        list->itemTouchBegan(touch);
    return true;
}

void Widget::handleMoved(const Touch& touch)
{
    if (touch.id != heldTouch_)
        return;
    // The list hears of the move first: if it starts dragging on it, draggedByAncestor below
    // already tells, and the highlight goes out in the same move.
    if (ScrollPanel* list = listAround())
        list->itemTouchMoved(touch);
    movedAt_ = touch.location;
    setHighlighted(enabled_ && hitTest(touch.location) && !draggedByAncestor(touch.id));
    report(TouchEvent::Moved);
}

void Widget::handleEnded(const Touch& touch)
{
    if (touch.id != heldTouch_)
        return;
    endedAt_ = touch.location;
    heldTouch_ = -1;
    // Settled before the list is told of the end, as the list may drop its drag there; asked
    // afterwards, a scroll that ends over the item could pass for a click.
    const bool inside = enabled_ && hitTest(touch.location) && !draggedByAncestor(touch.id);
    if (ScrollPanel* list = listAround())
        list->itemTouchEnded(touch);
    setHighlighted(false);
    if (!inside)
    {
        report(TouchEvent::Cancelled);
        return;
    }
    report(TouchEvent::Ended);
    // The click follows the Ended event and is read only now, so a callback set or cleared during
    // Ended takes effect. The copy keeps the function alive if it replaces itself while running.
    if (clickCallback_)
    {
        ClickCallback fn = clickCallback_;
        fn(this);
    }
}

void Widget::handleCancelled(const Touch& touch)
{
    if (touch.id != heldTouch_)
        return;
    endedAt_ = touch.location;
    heldTouch_ = -1;
    // The list gets a cancel through the same call as a normal end. The widget itself reports
    // Cancelled and never clicks.
    if (ScrollPanel* list = listAround())
        list->itemTouchEnded(touch);
    setHighlighted(false);
    report(TouchEvent::Cancelled);
}

} // namespace eng::ui
