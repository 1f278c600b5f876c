#pragma once
// The root node of a loaded layout: knows its file name, whether it was built without a file
// (an auto layout, grown by the code's lookups), and the layout's timeline data.

#include "engine/input/TouchDispatch.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <memory>
#include <optional>
#include <string>

namespace eng::ui
{

class LayoutRoot final : public Node
{
public:
    static LayoutRoot* create();
    const char* typeName() const override { return "Layout"; }
    /// file="<name>" and "auto" for an auto layout.
    std::string describe() const override;

    const std::string& fileName() const { return fileName_; }
    /// Built without a file: missing children are made as the code asks for them.
    bool isAuto() const { return auto_; }
    const std::shared_ptr<const TimelineData>& timelineData() const { return timeline_; }
    void setSource(std::string fileName, bool isAuto, std::shared_ptr<const TimelineData> timeline);

    /// A new timeline of this layout, running on this root. The caller keeps it (see Timeline).
    Timeline* runTimeline();

    /// Where an auto layout stands, decided at its first layout pass in a scene: a screen layout
    /// (at the screen's origin) fills the screen's box; a part (a card, an icon) flows around its
    /// origin.
    enum class Placement
    {
        Undecided,
        Screen,
        Part,
    };
    Placement placement() const { return placement_; }
    void setPlacement(Placement placement) { placement_ = placement; }
    /// A screen layout whose layer was opened over what its scene already showed (a full-screen
    /// layer or a popup over the map): without a cover of its own, the auto layout draws a
    /// stand-in background over the whole screen behind it, as its missing art would.
    bool opensOver() const { return opensOver_; }
    void setOpensOver(bool over) { opensOver_ = over; }
    /// The code took the layout's background away (a popup that shows what lies below it without
    /// a dim): an auto layout draws no stand-in background either.
    bool isBackgroundRemoved() const { return backgroundRemoved_; }
    void setBackgroundRemoved(bool removed) { backgroundRemoved_ = removed; }
    /// The stand-in background over the whole screen, in the root's space, or none. Like the art
    /// it stands for, it takes the touches that land on it: only those the screen's own controls
    /// and listeners let through (it is asked last in its layer), so a tap on an empty part of
    /// the screen never reaches what lies below the screen.
    void setStandIn(std::optional<Rect> box);
    bool hasStandIn() const { return (layoutFlags() & kLayoutOpaque) != 0; }

    /// A dim the code laid behind the layout's panel (a popup's, in the touch-blocking background
    /// that holds it): the touches landing on it while it shows are taken, once the popup's own
    /// controls and its layer's listeners let them through (asked last under the root's parent),
    /// so no tap around the panel reaches what lies below the popup.
    void setTouchDim(Node* dim);
    /// Whether the root takes touches for a cover: its stand-in or its dim.
    bool takesForCover() const { return hasStandIn() || touchDim_; }

    void onEnter() override;
    void onExit() override;

private:
    /// Whether the stand-in, as drawn now, holds the world point.
    bool standInHolds(Vec2 world) const;
    void registerTouches();

    std::string fileName_;
    std::shared_ptr<const TimelineData> timeline_;
    bool auto_ = false;
    Placement placement_ = Placement::Undecided;
    bool opensOver_ = false;
    bool backgroundRemoved_ = false;
    Ptr<TouchListener> standInTouches_;
    bool standInRegistered_ = false;
    Ptr<Node> touchDim_;
    Ptr<TouchListener> dimTouches_;
    bool dimRegistered_ = false;
};

} // namespace eng::ui
