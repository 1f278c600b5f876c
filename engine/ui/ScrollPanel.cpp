/*
 * Scrolls by moving one inner node behind a clipping view. Drags, jumps and timed scrolls all end
 * in setInnerPosition, which moves the node and lets moved() report the scroll and any edge
 * reached. With y up and the inner node anchored at its lower left, its position runs from view
 * minus inner size (right, top) to 0 (left, bottom). Touches on the panel and touches passed on
 * from its items share one drag state, which follows a single touch id.
 */
#include "engine/ui/ScrollPanel.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/PictureSurface.h"

#include <algorithm>
#include <cmath>

namespace eng::ui
{

namespace
{
constexpr const char* kAutoScrollKey = "eng.ui.autoscroll";
// Slack for float rounding: with a view 100 wide and an inner width of 300, x = -199.995 already
// counts as the right edge.
constexpr float kEdgeEpsilon = 0.01f;

// Any non-finite percent reads 0, which is the left or the top end.
float clampPercent(float percent)
{
    if (!std::isfinite(percent))
        return 0;
    return std::clamp(percent, 0.0f, 100.0f);
}
} // namespace

ScrollPanel* ScrollPanel::create()
{
    return makeObject<ScrollPanel>();
}

bool ScrollPanel::init()
{
    if (!Widget::init())
        return false;
    setTouchEnabled(true);
    setSwallowTouches(true);
    setClipsChildren(true);
    inner_ = Node::create();
    inner_->setName(kInnerName);
    // Every range, percent and edge computation below takes the inner position as its lower left
    // corner, so this anchor must stay.
    inner_->setAnchor({0, 0});
    addChild(inner_.get());
    return true;
}

void ScrollPanel::paintOver(PictureSurface& surface) const
{
    const Size view = contentSize();
    const Size inner = innerSize();
    const Vec2 at = innerPosition();
    const Color4B bar{128, 128, 128, 160};
    const float w = scrollBarWidth_;
    if (direction_ != ScrollDirection::Horizontal && inner.height > view.height && view.height > 0)
    {
        // Along the right edge; the thumb's share of the track is the view's share of the items.
        const float length = view.height * view.height / inner.height;
        const float shown =
            std::clamp((at.y - (view.height - inner.height)) / (inner.height - view.height), 0.0f, 1.0f);
        surface.fillRect({view.width - w, view.height - length - shown * (view.height - length), w, length}, bar);
    }
    if (direction_ != ScrollDirection::Vertical && inner.width > view.width && view.width > 0)
    {
        // Along the bottom edge.
        const float length = view.width * view.width / inner.width;
        const float shown = std::clamp(-at.x / (inner.width - view.width), 0.0f, 1.0f);
        surface.fillRect({shown * (view.width - length), 0, length, w}, bar);
    }
}

std::string ScrollPanel::describe() const
{
    std::string out = Widget::describe();
    out += formatString("%sview %.0fx%.0f inner %.0fx%.0f at (%.1f,%.1f)%s", out.empty() ? "" : " ",
                        contentSize().width, contentSize().height, innerSize().width, innerSize().height,
                        innerPosition().x, innerPosition().y, isScrollBarVisible() ? "" : " nobar");
    return out;
}

// Also remembers the size as the given one, which setInnerSizeByLayout leaves alone. Neither moves
// the inner node nor emits an event.
void ScrollPanel::setInnerSize(Size size)
{
    givenInnerSize_ = {std::max(0.0f, size.width), std::max(0.0f, size.height)};
    inner_->setContentSize(givenInnerSize_);
}

void ScrollPanel::setInnerSizeByLayout(Size size)
{
    inner_->setContentSize({std::max(0.0f, size.width), std::max(0.0f, size.height)});
}

// Does not clamp: the caller chooses a position in range. Scrolling is emitted even when the
// position is the same as before.
void ScrollPanel::setInnerPosition(Vec2 position)
{
    inner_->setPosition(position);
    moved();
}

// With a view 100 wide and an inner width of 300, 25 % gives -50.
float ScrollPanel::innerXForPercent(float percent) const
{
    const float range = innerSize().width - contentSize().width;
    return range > 0 ? -range * clampPercent(percent) / 100.0f : 0.0f;
}

// Percent counts from the top, while y grows upwards: with a view of 100 and an inner height of
// 400, 0 % gives -300 and 100 % gives 0. Items shorter than the view are put against its top, so a
// height of 60 gives 40.
float ScrollPanel::innerYForPercent(float percent) const
{
    const float range = innerSize().height - contentSize().height;
    return range > 0 ? -range * (1.0f - clampPercent(percent) / 100.0f) : contentSize().height - innerSize().height;
}

void ScrollPanel::scrollToPercentHorizontal(float percent, float seconds, bool slowDown)
{
    startAutoScroll({innerXForPercent(percent), innerPosition().y}, seconds, slowDown);
}

void ScrollPanel::scrollToPercentVertical(float percent, float seconds, bool slowDown)
{
    startAutoScroll({innerPosition().x, innerYForPercent(percent)}, seconds, slowDown);
}

void ScrollPanel::startAutoScroll(Vec2 target, float seconds, bool slowDown)
{
    // A running scroll is replaced without an AutoScrollEnded of its own.
    stopAutoScroll();
    if (!(seconds > 0)) // also NaN
    {
        setInnerPosition(target);
        emit(ScrollEvent::AutoScrollEnded);
        return;
    }
    autoFrom_ = innerPosition();
    autoTo_ = target;
    autoDuration_ = seconds;
    autoElapsed_ = 0;
    autoSlowDown_ = slowDown;
    autoScrolling_ = true;
    schedule([this](float dt) { stepAutoScroll(dt); }, 0, kAutoScrollKey);
}

// Emits nothing, so a scroll cut short by a drag or by a new one never reports AutoScrollEnded.
// Does nothing when no scroll runs.
void ScrollPanel::stopAutoScroll()
{
    if (!autoScrolling_)
        return;
    autoScrolling_ = false;
    unschedule(kAutoScrollKey);
}

void ScrollPanel::stepAutoScroll(float dt)
{
    if (!autoScrolling_)
        return;
    autoElapsed_ += dt;
    if (autoElapsed_ + Action::kTimeEpsilon >= autoDuration_)
    {
        // Stopped before the events go out: a callback may start another scroll, which a later
        // stop would kill. The exact target is set, so rounding in the steps leaves no offset.
        stopAutoScroll();
        setInnerPosition(autoTo_);
        emit(ScrollEvent::AutoScrollEnded);
        return;
    }
    const double t = autoElapsed_ / autoDuration_;
    // Slowing down is a cubic ease-out: halfway through the time, 1 - 0.5^3 = 0.875 of the way is
    // done. The duration is above 0 here, as startAutoScroll handles the rest by a jump.
    const double eased = autoSlowDown_ ? 1.0 - (1.0 - t) * (1.0 - t) * (1.0 - t) : t;
    setInnerPosition(autoFrom_ + (autoTo_ - autoFrom_) * float(eased));
}

Vec2 ScrollPanel::clampToBounds(Vec2 p) const
{
    const Size view = contentSize(), in = innerSize();
    // The min keeps the lower bound from rising above 0, since std::clamp needs its bounds in
    // order. A view of 100 over 300 allows -200..0.
    const float minX = std::min(0.0f, view.width - in.width);
    const float minY = std::min(0.0f, view.height - in.height);
    return {std::clamp(p.x, minX, 0.0f), std::clamp(p.y, minY, 0.0f)};
}

// Edge events fire on arrival only, not while the panel rests at the edge, and only along an axis
// where the items overflow the view.
void ScrollPanel::moved()
{
    emit(ScrollEvent::Scrolling);
    // Read after the Scrolling event, whose callback may itself have moved or resized the items.
    const Size view = contentSize(), in = innerSize();
    const Vec2 p = innerPosition();
    const bool wide = in.width > view.width, tall = in.height > view.height;
    const bool left = wide && p.x >= -kEdgeEpsilon;
    const bool right = wide && p.x <= view.width - in.width + kEdgeEpsilon;
    const bool bottom = tall && p.y >= -kEdgeEpsilon;
    const bool top = tall && p.y <= view.height - in.height + kEdgeEpsilon;
    const bool arrivedLeft = left && !atLeft_, arrivedRight = right && !atRight_;
    const bool arrivedTop = top && !atTop_, arrivedBottom = bottom && !atBottom_;
    // Stored before the edge events are emitted, so that a callback which moves the panel again is
    // compared with the new state and does not announce the same edge twice.
    atLeft_ = left, atRight_ = right, atTop_ = top, atBottom_ = bottom;
    if (arrivedLeft)
        emit(ScrollEvent::ReachedLeft);
    if (arrivedRight)
        emit(ScrollEvent::ReachedRight);
    if (arrivedTop)
        emit(ScrollEvent::ReachedTop);
    if (arrivedBottom)
        emit(ScrollEvent::ReachedBottom);
}

void ScrollPanel::emit(ScrollEvent event)
{
    if (scrollCallback_)
    {
        // Calls a copy, so that the callback can replace or clear scrollCallback_ while it runs.
        ScrollCallback fn = scrollCallback_;
        fn(this, event);
    }
}

bool ScrollPanel::handleBegan(const Touch& touch)
{
    if (!Widget::handleBegan(touch))
        return false;
    // Takes the drag over from any touch that held it, unlike itemTouchBegan. A running auto
    // scroll goes on until the finger passes the drag threshold.
    dragTouch_ = touch.id;
    dragging_ = false;
    dragStartWorld_ = touch.location;
    return true;
}

void ScrollPanel::dragWith(const Touch& touch, bool fromItem)
{
    if (touch.id != dragTouch_)
        return;
    if (!dragging_ && touch.location.distance(dragStartWorld_) >= kDragThreshold)
    {
        const Size view = contentSize(), in = innerSize();
        const bool across = direction_ != ScrollDirection::Vertical && in.width > view.width;
        const bool down = direction_ != ScrollDirection::Horizontal && in.height > view.height;
        // A touch that began on an item becomes a drag only if there is something to scroll along
        // an allowed axis; a touch on the panel itself always does.
        if (!fromItem || across || down)
        {
            dragging_ = true;
            stopAutoScroll();
        }
    }
    if (dragging_)
    {
        // Both points are converted to the panel's space, so its own scale does not change how far
        // the items follow. Only the step since the last move counts: the way covered before the
        // threshold is not caught up.
        Vec2 delta = toNode(touch.location) - toNode(touch.previous);
        if (direction_ == ScrollDirection::Horizontal)
            delta.y = 0;
        else if (direction_ == ScrollDirection::Vertical)
            delta.x = 0;
        const Vec2 next = clampToBounds(innerPosition() + delta);
        // Pushing on against an edge changes nothing, so no events are sent.
        if (!(next == innerPosition()))
            setInnerPosition(next);
    }
}

void ScrollPanel::handleMoved(const Touch& touch)
{
    dragWith(touch, false);
    Widget::handleMoved(touch);
}

void ScrollPanel::itemTouchBegan(const Touch& touch)
{
    // The first touch keeps the drag; a negative id means that none holds it.
    if (dragTouch_ >= 0)
        return;
    dragTouch_ = touch.id;
    dragging_ = false;
    dragStartWorld_ = touch.location;
}

void ScrollPanel::itemTouchMoved(const Touch& touch)
{
    dragWith(touch, true);
}

void ScrollPanel::itemTouchEnded(const Touch& touch)
{
    // Another finger lifting leaves the current drag alone.
    if (touch.id == dragTouch_)
        dragTouch_ = -1, dragging_ = false;
}

void ScrollPanel::handleEnded(const Touch& touch)
{
    // The base class runs while the drag state is still set; it is cleared only afterwards. The
    // items stay where the last move left them.
    Widget::handleEnded(touch);
    if (touch.id == dragTouch_)
        dragTouch_ = -1, dragging_ = false;
}

void ScrollPanel::handleCancelled(const Touch& touch)
{
    Widget::handleCancelled(touch);
    if (touch.id == dragTouch_)
        dragTouch_ = -1, dragging_ = false;
}

} // namespace eng::ui
