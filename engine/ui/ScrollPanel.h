#pragma once
// A scrolling view: a fixed view box (the panel's content size) over an inner container that
// holds the items and moves. Items go into the inner container (addItem, or inner()->addChild);
// the lookups of engine/ui/Lookup.h and name paths see them under the container's name "inner".
//
// Scrolling is by dragging or to a percentage over a time. Left out: inertia and bounce (no
// screen flicks a list or springs it back; pages are placed by index): a drag stops where the
// finger leaves, and the container stays inside its bounds. A timed scroll runs as a per-frame
// callback of the panel, so pausing the panel node pauses it. Items outside the view box take no
// touches.

#include "engine/ui/Widget.h"

#include <functional>

namespace eng::ui
{

enum class ScrollDirection
{
    Horizontal,
    Vertical,
    Both,
};

enum class ScrollEvent
{
    /// The inner container moved (drag, timed scroll or a set position).
    Scrolling,
    ReachedLeft,
    ReachedRight,
    ReachedTop,
    ReachedBottom,
    /// A timed scroll arrived at its target.
    AutoScrollEnded,
};

class ScrollPanel final : public Widget
{
public:
    static constexpr const char* kInnerName = "inner";
    /// A touch that moves this far (points) from where it began becomes a drag of the list.
    static constexpr float kDragThreshold = 8;
    using ScrollCallback = std::function<void(ScrollPanel*, ScrollEvent)>;

    static ScrollPanel* create();
    bool init() override;
    const char* typeName() const override { return "ScrollPanel"; }
    std::string describe() const override;
    /// The scroll bar, over the items, when it is visible and the items overflow the view.
    bool paintsOverChildren() const override { return isScrollBarVisible(); }
    void paintOver(PictureSurface& surface) const override;

    Node* inner() const { return inner_.get(); }
    void addItem(Node* item) { inner_->addChild(item); }
    void addItem(Node* item, int localZ, std::string_view name) { inner_->addChild(item, localZ, name); }
    Node* item(std::string_view name) const { return inner_->childByName(name); }
    void removeAllItems() { inner_->removeAllChildren(); }

    void setInnerSize(Size size);
    Size innerSize() const { return inner_->contentSize(); }
    /// The inner size a layout file or the code set (zero when none did).
    Size givenInnerSize() const { return givenInnerSize_; }
    /// The auto layout's inner size, which leaves the given one as it was.
    void setInnerSizeByLayout(Size size);
    /// Places the inner container as given (no clamping), reporting Scrolling.
    void setInnerPosition(Vec2 position);
    Vec2 innerPosition() const { return inner_->position(); }

    void setDirection(ScrollDirection direction)
    {
        direction_ = direction;
        directionGiven_ = true;
        markLayoutPending();
    }
    ScrollDirection direction() const { return direction_; }
    /// Whether a layout file or the code chose the direction (an auto layout's list scrolls where
    /// its items overflow otherwise).
    bool isDirectionGiven() const { return directionGiven_; }
    /// The auto layout's choice, which leaves the direction not given.
    void setDirectionByLayout(ScrollDirection direction) { direction_ = direction; }

    void setScrollBarVisible(bool visible) { scrollBarVisible_ = visible; }
    bool isScrollBarVisible() const { return scrollBarVisible_ && scrollBarWidth_ > 0; }
    void setScrollBarWidth(float width) { scrollBarWidth_ = width < 0 ? 0 : width; }
    float scrollBarWidth() const { return scrollBarWidth_; }

    /// Scrolls so that percent (0 = left edge, 100 = right edge of the inner container) shows,
    /// over seconds (0 or less: at once); slowDown eases out instead of moving evenly. The
    /// container lands exactly on the target in the frame the time is used up.
    void scrollToPercentHorizontal(float percent, float seconds, bool slowDown);
    /// As the horizontal form; 0 is the top, 100 the bottom.
    void scrollToPercentVertical(float percent, float seconds, bool slowDown);
    void jumpToPercentHorizontal(float percent) { scrollToPercentHorizontal(percent, 0, false); }
    void jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0, false); }
    /// The container x (y) that shows the given percentage.
    float innerXForPercent(float percent) const;
    float innerYForPercent(float percent) const;
    bool isAutoScrolling() const { return autoScrolling_; }
    void stopAutoScroll();

    void setScrollCallback(ScrollCallback fn) { scrollCallback_ = std::move(fn); }
    bool isDragging() const { return dragTouch_ >= 0 && dragging_; }

    /// A touch that a widget among the items took: once it moves past the drag threshold along a
    /// way the items overflow, the list drags with it and the widget's release is no click (a
    /// finger laid on a button scrolls the list, as on a phone). Widget forwards these.
    void itemTouchBegan(const Touch& touch);
    void itemTouchMoved(const Touch& touch);
    void itemTouchEnded(const Touch& touch);

protected:
    bool isDraggingTouch(int touchId) const override { return dragging_ && dragTouch_ == touchId; }
    bool handleBegan(const Touch& touch) override;
    void handleMoved(const Touch& touch) override;
    void handleEnded(const Touch& touch) override;
    void handleCancelled(const Touch& touch) override;

private:
    void startAutoScroll(Vec2 target, float seconds, bool slowDown);
    void stepAutoScroll(float dt);
    void moved();
    /// Starts (past the threshold) and follows a drag of the touch; an item's touch starts one
    /// only where the items can scroll.
    void dragWith(const Touch& touch, bool fromItem);
    Vec2 clampToBounds(Vec2 p) const;
    void emit(ScrollEvent event);

    Ptr<Node> inner_;
    ScrollCallback scrollCallback_;
    ScrollDirection direction_ = ScrollDirection::Horizontal;
    bool directionGiven_ = false;
    Size givenInnerSize_;
    float scrollBarWidth_ = 4;
    bool scrollBarVisible_ = true;

    Vec2 autoFrom_, autoTo_;
    double autoDuration_ = 0, autoElapsed_ = 0;
    bool autoSlowDown_ = false;
    bool autoScrolling_ = false;

    int dragTouch_ = -1;
    bool dragging_ = false;
    Vec2 dragStartWorld_;
    // Which edges the container stood at after the last move, so edge events fire on arrival.
    bool atLeft_ = false, atRight_ = false, atTop_ = false, atBottom_ = false;
};

} // namespace eng::ui
