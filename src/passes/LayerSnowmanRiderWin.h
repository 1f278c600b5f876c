#pragma once
// The snowman rider strip on the level-won screen: it adds the level's snowman tickets to the
// event's tickets when it is made, and runs its bar from the progress towards the next ride before
// to the progress after (through a full bar when a ride became affordable on the way).

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class LayoutRoot;
class ProgressBar;
class Text;
class Timeline;
} // namespace eng::ui

class LayerSnowmanRiderWin : public eng::Node
{
public:
    static constexpr int kLayoutEntry = 7184;
    /// The marker's travel along the bar, in points.
    static constexpr float kMarkerTravel = 222.0f;

    static LayerSnowmanRiderWin* create();
    bool init() override;
    const char* typeName() const override { return "LayerSnowmanRiderWin"; }

    float percentBefore() const { return before_; }
    float percentAfter() const { return after_; }
    eng::ui::ProgressBar* bar() const { return bar_; }
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* ridesLabel() const { return rides_; }
    eng::ui::Text* progressLabel() const { return progress_; }
    eng::Node* marker() const { return marker_; }

private:
    void refreshLabels();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* rides_ = nullptr;
    eng::ui::Text* progress_ = nullptr;
    eng::Node* marker_ = nullptr;
    float before_ = 0;
    float after_ = 0;
};
