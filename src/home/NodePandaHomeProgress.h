#pragma once
// The panda home strip on the level-won screen: it adds the level's panda home tickets to the
// event once per won level and runs its bar and count from before the credit to after it.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class LayoutRoot;
class ProgressBar;
class Text;
} // namespace eng::ui

class NodePandaHomeProgress : public eng::Node
{
public:
    static constexpr int kNameEntry = 1979;
    static constexpr int kLayoutEntry = 1202;
    /// The marker's travel along the bar, in points.
    static constexpr float kMarkerTravel = 222.0f;

    static NodePandaHomeProgress* create();
    bool init() override;
    const char* typeName() const override { return "NodePandaHomeProgress"; }

    eng::ui::ProgressBar* bar() const { return bar_; }
    eng::ui::Text* countLabel() const { return countLabel_; }
    eng::ui::Text* progressLabel() const { return progress_; }
    eng::Node* marker() const { return marker_; }
    float targetPercent() const { return target_; }

private:
    /// The count node, its label and the progress text for `opens` payable opens.
    void showCounts(int opens, int current, int cost, bool enough);

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::Node* countNode_ = nullptr;
    eng::ui::Text* countLabel_ = nullptr;
    eng::ui::Text* progress_ = nullptr;
    eng::Node* marker_ = nullptr;
    float target_ = 0;
};
