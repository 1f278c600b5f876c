#pragma once
// The egg smash strip on the level-won screen: it adds the egg smash tickets the level collected
// to the event's tickets when it is made, and runs its bar from the progress towards the next run
// before to the progress after
// (through a full bar when a smash became affordable on the way).

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class LayoutRoot;
class ProgressBar;
class Text;
class Timeline;
} // namespace eng::ui

class LayerEggSmashWin : public eng::Node
{
public:
    static constexpr int kNameEntry = 1980;
    /// The marker's travel along the bar, in points.
    static constexpr float kMarkerTravel = 222.0f;

    static LayerEggSmashWin* create();
    bool init() override;
    const char* typeName() const override { return "LayerEggSmashWin"; }

    float percentBefore() const { return before_; }
    float percentAfter() const { return after_; }
    eng::ui::ProgressBar* bar() const { return bar_; }
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* playsLabel() const { return plays_; }
    eng::ui::Text* progressLabel() const { return progress_; }
    eng::Node* marker() const { return marker_; }

private:
    void refreshLabels();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* plays_ = nullptr;
    eng::ui::Text* progress_ = nullptr;
    eng::Node* marker_ = nullptr;
    float before_ = 0;
    float after_ = 0;
};
