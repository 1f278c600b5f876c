#pragma once
// The plane production of an upgraded part of the second build mode: a ring that fills over the
// four hours of its timer (MergeConfig slot 66 + 10 x building + upgrade), "x100" before the
// first collection and "x10" after, and the tap that collects when the timer allows. The tap
// writes the next timer and the planes together; the flight into the plane quest button only
// shows them.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class LayoutRoot;
class RingProgress;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMergeBuildV2;

class ItemMergeBuildLevel : public eng::Node
{
public:
    static constexpr int kPeriod = 14400;
    static constexpr int kFirstYield = 100;
    static constexpr int kYield = 10;

    /// The planes a collection at `now` yields with the timer `timer`: 100 before the first
    /// collection, 10 once the timer is reached, 0 while it runs.
    static int yieldAt(int timer, int now);

    static ItemMergeBuildLevel* create();
    ~ItemMergeBuildLevel() override;
    bool init() override;
    const char* typeName() const override { return "ItemMergeBuildLevel"; }

    void setPart(int building, int upgrade);
    /// The map layer whose plane quest button the planes fly to; else the nearest one above.
    void setOwner(LayerMergeBuildV2* owner) { owner_ = owner; }
    void updateView();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// Collects when the timer allows; the planes collected (0 when nothing happened).
    int collect();
    /// "merge_plane_show_change": the plane view switch turned.
    void onShowChange();

    int building() const { return building_; }
    int upgrade() const { return upgrade_; }
    eng::ui::Button* button() const { return button_; }
    eng::ui::RingProgress* ring() const { return ring_; }
    eng::ui::Text* countText() const { return count_; }
    eng::ui::Text* timeText() const { return time_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }

private:
    LayerMergeBuildV2* ownerLayer() const;

    int building_ = 0;
    int upgrade_ = 0;
    LayerMergeBuildV2* owner_ = nullptr;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::ui::RingProgress* ring_ = nullptr;
    eng::ui::Text* count_ = nullptr;
    eng::ui::Text* time_ = nullptr;
};
