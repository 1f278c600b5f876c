#pragma once
// The base of the UI widgets: a node that takes touches through the stage's TouchDispatch.
//
// A touch that begins inside the widget's hit area is claimed (and hidden from everything below
// when the widget swallows). The widget reports Began, Moved, Ended and Cancelled to its touch
// callback: Ended only for a release inside the hit area, Cancelled for a release outside it, a
// cancel from the dispatcher, a drag taken over by a scrolling ancestor, or a widget disabled
// while held. The click callback follows an Ended.

#include "engine/input/TouchDispatch.h"
#include "engine/scene/Node.h"

#include <functional>
#include <optional>
#include <string>

namespace eng::ui
{

class ScrollPanel;

enum class TouchEvent
{
    Began,
    Moved,
    Ended,
    Cancelled,
};

const char* touchEventName(TouchEvent event);

class Widget : public Node
{
public:
    using TouchCallback = std::function<void(Widget*, TouchEvent)>;
    using ClickCallback = std::function<void(Widget*)>;

    static Widget* create();
    bool init() override;
    const char* typeName() const override { return "Widget"; }
    /// "disabled", "touch", "held" flags for tree dumps.
    std::string describe() const override;

    void setTouchCallback(TouchCallback fn) { touchCallback_ = std::move(fn); }
    void setClickCallback(ClickCallback fn) { clickCallback_ = std::move(fn); }

    /// Whether the widget takes touches at all.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// A disabled widget takes no touches (they reach what lies below it).
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// A swallowing widget hides the touches it claims from every listener below it.
    void setSwallowTouches(bool swallow);
    bool swallowsTouches() const { return swallow_; }

    /// The touch area in node space; by default the content-size box. It may be larger than the
    /// picture (a bigger tap target).
    void setHitArea(Rect nodeRect) { hitArea_ = nodeRect; }
    void clearHitArea() { hitArea_.reset(); }
    Rect hitArea() const;
    /// Whether a world point lies in the hit area and inside every clipping ancestor.
    bool hitTest(Vec2 world) const;
    /// Whether a touch beginning here would be claimed: touchable, enabled, shown, not held by
    /// another finger and inside the hit area (what the dispatch's dry hit test asks).
    bool wouldTake(const Touch& touch) const;
    /// Whether the listener is the widget's own (the one its touch state follows).
    bool ownsListener(const TouchListener* listener) const { return listener == listener_.get(); }

    /// Held down by a touch, whether or not the touch is still inside.
    bool isHeldDown() const { return heldTouch_ >= 0; }
    /// Held down and the touch is inside the hit area (the pressed look).
    bool isHighlighted() const { return highlighted_; }

    Vec2 touchBeganPosition() const { return beganAt_; }
    Vec2 touchMovedPosition() const { return movedAt_; }
    Vec2 touchEndedPosition() const { return endedAt_; }

    /// Children outside the widget's box take no touches (scroll panels).
    bool clipsChildren() const { return clipsChildren_; }
    void setClipsChildren(bool clips)
    {
        clipsChildren_ = clips;
        markLayoutPending();
    }
    /// The content box when the widget clips its children, so pictures cut them as touches are.
    std::optional<Rect> childClip() const override;

    void onEnter() override;
    void onExit() override;

protected:
    /// Called when the highlighted or enabled state changes, so subclasses can switch pictures.
    virtual void onLookChanged() {}
    /// True while this widget has turned the touch into a drag of its own (scroll panels): the
    /// descendants that hold the same touch end it as cancelled.
    virtual bool isDraggingTouch(int touchId) const { return false; }

    virtual bool handleBegan(const Touch& touch);
    virtual void handleMoved(const Touch& touch);
    virtual void handleEnded(const Touch& touch);
    virtual void handleCancelled(const Touch& touch);

    void report(TouchEvent event);
    void setHighlighted(bool highlighted);

private:
    void syncListener();
    bool draggedByAncestor(int touchId) const;
    /// The nearest scroll list this widget lies in (none for a list itself).
    ScrollPanel* listAround() const;

    Ptr<TouchListener> listener_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    std::optional<Rect> hitArea_;
    Vec2 beganAt_, movedAt_, endedAt_;
    int heldTouch_ = -1;
    bool registered_ = false;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool swallow_ = true;
    bool highlighted_ = false;
    bool clipsChildren_ = false;
};

} // namespace eng::ui
